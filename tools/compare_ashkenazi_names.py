#!/usr/bin/env python3
"""Sets the program's Ashkenazi names of the weekly portions and holidays beside those of Debian's
hebcal (`hebcal -a`), day by day, and prints what differs.

The names are the rows of tests/calendar/ashkenazi_names.tsv, the test's table of the program's
spelling; each row's day is looked up in hebcal's diaspora calendar of the same years. The
program keeps its own names: the report is for a person to read, not a list of faults.

    tools/compare_ashkenazi_names.py        (needs `apt-get install hebcal`)
"""
import collections
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "tests", "calendar", "ashkenazi_names.tsv")

# What hebcal adds to a holiday's name that the program leaves out: the day of a festival
# ("Pesach I", "Sukkos III (CH''M)"), the year of Rosh Hashana, the candles of Chanukah.
DAY_NUMBERING = re.compile(r"( [IVX]+)?( \(CH''M\))?( \d{4})?(: \d+(st|nd|rd|th)? (Candles?|Day))?$")


def table_rows():
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield line.split("\t")


def hebcal_days(first_year, last_year):
    """Every event of hebcal's Ashkenazi diaspora calendar, by ISO date."""
    out = subprocess.run(
        ["hebcal", "-a", "-s", "-g", "--no-modern", "-x", "--years",
         str(last_year - first_year + 1), str(first_year)],
        check=True, capture_output=True, text=True).stdout
    days = collections.defaultdict(list)
    for line in out.splitlines():
        date, _, event = line.partition(" ")
        days[date].append(event)
    return days


def verdict(kind, name, events):
    """How hebcal's events of the day name what the program calls name."""
    if kind == "portion":
        events = [e[len("Parshas "):] for e in events if e.startswith("Parshas ")]
        if name in events:
            return "same", events
        if name.replace("-", " ") in [e.replace("-", " ") for e in events]:
            return "same but for a hyphen", events
        return "spelled otherwise", events
    events = [e for e in events if not e.startswith("Parshas ") and not e.startswith("Shabbos ")]
    if name in events:
        return "same", events
    if name in [DAY_NUMBERING.sub("", e) for e in events]:
        return "same; hebcal numbers the days", events
    return "spelled otherwise", events


def main():
    rows = list(table_rows())
    years = [int(date[:4]) for date, _, _ in rows]
    days = hebcal_days(min(years), max(years))
    counts = collections.Counter()
    print("date\tkind\tprogram\thebcal -a\tverdict")
    for date, kind, name in rows:
        found, events = verdict(kind, name, days.get(date, []))
        counts[found] += 1
        print(f"{date}\t{kind}\t{name}\t{' | '.join(events) or '(nothing)'}\t{found}")
    print()
    print(f"{len(rows)} names: " + ", ".join(f"{n} {v}" for v, n in sorted(counts.items())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
