#!/usr/bin/python3
"""compare_pyluach.py BUILD [FIRST LAST]: the Hebrew date that `tevorin-cli days --hebrew` writes
for every day of the Gregorian years FIRST..LAST (1600..2239) against Debian's python3-pyluach,
HebrewDate.hebrew_date_string(). pyluach leaves the thousands out unless asked for them, and then
writes them for every year; the program writes them from 6000 on, so the years from 6000 are asked
for with them. Prints each difference and the count; exits 1 when there is one."""
import sys

from pyluach import dates

from cli_days import DATE, HEBREW_DATE, days


def main():
    build = sys.argv[1]
    first, last = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (1600, 2239)
    lines = days(build, first, last, "--hebrew")
    differences = 0
    for columns in lines:
        iso, ours = columns[DATE], columns[HEBREW_DATE]
        year, month, day = map(int, iso.split("-"))
        hebrew = dates.GregorianDate(year, month, day).to_heb()
        theirs = hebrew.hebrew_date_string(thousands=hebrew.year >= 6000)
        if ours != theirs:
            differences += 1
            print(f"{iso}: ours {ours}, pyluach {theirs}")
    print(f"{len(lines)} days {first}-01-01..{last}-12-31 compared, {differences} differences")
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
