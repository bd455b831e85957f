#!/usr/bin/python3
"""Compares the program's precise sun routine with python3-ephem over many places and dates and
prints the mean and the largest difference, in seconds, of sunrise, sunset, solar noon and the
twilight depressions (the largest also within 60 degrees of the equator), with the days on which
one of the two has a moment the other lacks.

Run by hand (Debian: python3-ephem, tzdata) after building the probe:
    cmake --build build --target sun_instants
    tools/sun_reference/compare_ephem.py [--build build] [--every 20] [--dates 12]
Every EVERY-th shipped place, each on DATES dates spread over 1700 to 2100 (the same on every run).
"""

import argparse
import random
from datetime import date, datetime, timedelta

import reference

DEPRESSIONS = (16.1, 11.5, 8.5, 7.083, 6.45)


def utc(moment):
    return "none" if moment is None else f"{datetime(1970, 1, 1) + timedelta(seconds=moment)} UTC"


def spread_dates(count, rng):
    first, last = date(1700, 1, 1), date(2100, 12, 31)
    return [first + timedelta(days=rng.randrange((last - first).days + 1)) for _ in range(count)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--every", type=int, default=20)
    parser.add_argument("--dates", type=int, default=12)
    arguments = parser.parse_args()

    rng = random.Random(5786)
    places = reference.shipped_places()[::arguments.every]
    rows = []
    for _, latitude, longitude, zone in places:
        for day in spread_dates(arguments.dates, rng):
            for depression in (None,) + DEPRESSIONS:
                zenith = reference.SUNRISE_ZENITH if depression is None else 90 + depression
                rows.append((latitude, longitude, zone, day, zenith, depression))

    ours = reference.program_moments([row[:5] for row in rows], arguments.build)
    kinds = {}
    for row, found in zip(rows, ours):
        latitude, longitude, zone, day, _, depression = row
        expected = reference.ephem_moments(latitude, longitude, zone, day, depression)
        names = (("sunrise", "sunset", "noon") if depression is None else
                 (f"dawn {depression}", f"dusk {depression}", None))
        for name, mine, theirs in zip(names, found, expected):
            if name is None:
                continue
            stats = kinds.setdefault(name, {"differences": [], "only": []})
            if mine is None and theirs is None:
                continue
            if mine is None or theirs is None:
                stats["only"].append((row, mine, theirs))
                continue
            stats["differences"].append((abs(mine - theirs), row))

    print(f"{len(places)} places x {arguments.dates} dates in 1700..2100")
    print(f"{'moment':<12} {'compared':>8} {'mean s':>7} {'max s':>6} {'max s, 60':>9} "
          f"{'> 30 s':>6} {'one only':>8}  largest at")
    for name, stats in kinds.items():
        differences = stats["differences"]
        largest, where = max(differences, key=lambda item: item[0])
        mean = sum(d for d, _ in differences) / len(differences)
        # Within 60 degrees of the equator the sun's path is steep enough for seconds to matter.
        temperate = max(d for d, row in differences if abs(row[0]) <= 60)
        over = sum(1 for d, _ in differences if d > 30)
        print(f"{name:<12} {len(differences):>8} {mean:>7.1f} {largest:>6} {temperate:>9} "
              f"{over:>6} {len(stats['only']):>8}  {where[0]:.4f},{where[1]:.4f} {where[2]} "
              f"{where[3]}")
    for name, stats in kinds.items():
        for row, mine, theirs in stats["only"]:
            print(f"only one has {name}: {row[0]:.4f},{row[1]:.4f} {row[2]} {row[3]}: "
                  f"program {utc(mine)}, ephem {utc(theirs)}")


if __name__ == "__main__":
    main()
