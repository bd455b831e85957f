#!/usr/bin/python3
"""compare_hebcal.py BUILD [YEAR]: the Hebrew texts of `tevorin-cli days --hebrew` for the
Gregorian year YEAR (2026) against Debian's hebcal --lang he (diaspora rules), its vowel points
taken off: the Hebrew date of every day, the holidays and fasts, the weekly portions, Lag B'Omer,
and the names of the days the program names only with --more-days (Rosh Chodesh, the special
Sabbaths, the modern days, the minor observances), which are matched on their day through hebcal's
English names and the program's. Prints the pairs that differ with their count, and what only one
side names."""
import collections
import re
import subprocess
import sys

from cli_days import DATE, HEBREW_DATE, NAMES, OMER, PORTION, days

POINTS = re.compile("[\u0591-\u05BD\u05BF-\u05C7]")

# hebcal's English names of the "More days" days, as the program spells them.
MORE_DAYS = {
    "Rosh Chodesh Cheshvan": "Rosh Chodesh Heshvan",
    "Rosh Chodesh Iyyar": "Rosh Chodesh Iyar",
    "Rosh Chodesh Sh'vat": "Rosh Chodesh Shevat",
    "Rosh Chodesh Tamuz": "Rosh Chodesh Tammuz",
    "Yom HaAtzma'ut": "Yom HaAtzmaut",
    "Erev Tish'a B'Av": "Erev Tisha B'av",
}
MORE_DAYS_AS_WRITTEN = re.compile(
    r"^(Rosh Chodesh .*|Shabbat (Shuva|Shekalim|Zachor|Parah|HaChodesh|HaGadol|Chazon|Nachamu)|"
    r"Yom HaShoah|Yom HaZikaron|Yom Yerushalayim|Ta'anit Bechorot|Erev Shavuot|Leil Selichot)$")


def hebcal(year, *options):
    return subprocess.run(["hebcal", "-g", "-d", "-s", "-o", *options, str(year)], check=True,
                          capture_output=True, text=True).stdout.splitlines()


def main():
    build = sys.argv[1]
    year = int(sys.argv[2]) if len(sys.argv) > 2 else 2026
    ours = {}
    for columns in days(build, year, year, "--hebrew"):
        ours[columns[DATE]] = {"date": columns[HEBREW_DATE], "holiday": columns[NAMES],
                               "portion": columns[PORTION], "omer": columns[OMER]}
    # Each day's names with --more-days, the English one to its Hebrew one.
    named = {}
    for english_columns, hebrew_columns in zip(days(build, year, year, "--more-days"),
                                               days(build, year, year, "--more-days", "--hebrew")):
        english_names = english_columns[NAMES].split("; ") if english_columns[NAMES] else []
        hebrew_names = hebrew_columns[NAMES].split("; ") if hebrew_columns[NAMES] else []
        named[english_columns[DATE]] = dict(zip(english_names, hebrew_names))

    english = hebcal(year)
    hebrew = [POINTS.sub("", line) for line in hebcal(year, "--lang", "he")]
    assert len(english) == len(hebrew)
    events = collections.defaultdict(list)  # date: [(English, Hebrew)]
    for english_line, hebrew_line in zip(english, hebrew):
        iso, english_name = english_line.split(" ", 1)
        events[iso].append((english_name, hebrew_line.split(" ", 1)[1]))

    differing = collections.Counter()
    same = collections.Counter()
    only_ours = collections.Counter()
    only_hebcal = collections.Counter()
    more_days = []

    def compare(kind, our_text, their_text):
        (same if our_text == their_text else differing)[(kind, our_text, their_text)] += 1

    for iso, day in sorted(ours.items()):
        holiday_events = []
        for english_name, hebrew_name in events.get(iso, []):
            if re.match(r"^\d+\w\w of ", english_name):
                compare("date", day["date"], hebrew_name)
            elif english_name.startswith("Parashat "):
                compare("portion", "פרשת " + day["portion"], hebrew_name)
            elif english_name == "Lag BaOmer":
                compare("omer", day["omer"], hebrew_name)
                more_days.append((iso, "Lag B'Omer", hebrew_name))
            elif english_name.endswith("day of the Omer"):
                continue
            elif english_name in MORE_DAYS or MORE_DAYS_AS_WRITTEN.match(english_name):
                more_days.append((iso, MORE_DAYS.get(english_name, english_name), hebrew_name))
            else:
                holiday_events.append((english_name, hebrew_name))
        if day["holiday"] and holiday_events:
            compare("holiday", day["holiday"], holiday_events[0][1])
            holiday_events = holiday_events[1:]
        elif day["holiday"]:
            only_ours[("holiday", day["holiday"])] += 1
        for english_name, hebrew_name in holiday_events:
            only_hebcal[(english_name, hebrew_name)] += 1

    for iso, name, theirs in more_days:
        if name in named[iso]:
            compare("more days", named[iso][name], theirs)
        else:
            only_hebcal[(name + " on " + iso, theirs)] += 1

    print(f"Gregorian year {year}, diaspora: {sum(same.values())} texts the same, "
          f"{sum(differing.values())} different")
    for (kind, our_text, their_text), count in sorted(differing.items()):
        print(f"  {kind}: ours {our_text} | hebcal {their_text}  x{count}")
    for (kind, our_text), count in sorted(only_ours.items()):
        print(f"  only ours, {kind}: {our_text}  x{count}")
    for (english_name, hebrew_name), count in sorted(only_hebcal.items()):
        print(f"  only hebcal: {english_name} ({hebrew_name})  x{count}")


if __name__ == "__main__":
    main()
