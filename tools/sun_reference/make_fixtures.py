#!/usr/bin/python3
"""Prints the tables of known values that the tests keep: sunrise, sunset, twilight and solar noon
from python3-ephem for tests/sun/precise_sun_test.cpp, and zone offsets from Python's zoneinfo (the
system's tzdata) for tests/zones/system_zones_test.cpp. Run by hand; the tests never run it.

    tools/sun_reference/make_fixtures.py sun     # rows of kEphemCases
    tools/sun_reference/make_fixtures.py zones   # rows of kZoneOffsets
"""

import math
import sys
from datetime import date, datetime, timedelta, timezone
from zoneinfo import ZoneInfo

import reference

# (where, latitude, longitude, zone, local date, depression or None for sunrise and sunset)
SUN_CASES = [
    ("Jerusalem, summer", 31.78, 35.22, "Asia/Jerusalem", "2026-07-01", None),
    ("Jerusalem, clocks forward", 31.78, 35.22, "Asia/Jerusalem", "2026-03-27", None),
    ("Jerusalem, clocks back", 31.78, 35.22, "Asia/Jerusalem", "2026-10-25", None),
    ("Jerusalem, 1700 (local mean time)", 31.78, 35.22, "Asia/Jerusalem", "1700-04-01", None),
    ("Jerusalem, 2100", 31.78, 35.22, "Asia/Jerusalem", "2100-09-21", None),
    ("New York, summer", 40.6943, -73.9249, "America/New_York", "2026-07-01", None),
    ("New York, clocks forward", 40.6943, -73.9249, "America/New_York", "2026-03-08", None),
    ("New York, clocks back", 40.6943, -73.9249, "America/New_York", "2026-11-01", None),
    ("New York, 1700 (local mean time)", 40.6943, -73.9249, "America/New_York", "1700-07-01",
     None),
    ("New York, 2100", 40.6943, -73.9249, "America/New_York", "2100-12-21", None),
    ("Quito, equator", -0.2298, -78.525, "America/Guayaquil", "2026-03-20", None),
    ("Singapore, zone far east of the meridian", 1.29, 103.85, "Asia/Singapore", "2026-09-23",
     None),
    ("Sydney, southern summer", -33.87, 151.21, "Australia/Sydney", "2026-12-21", None),
    ("Sydney, 2100", -33.87, 151.21, "Australia/Sydney", "2100-03-01", None),
    ("Buenos Aires, southern winter", -34.6, -58.38, "America/Argentina/Buenos_Aires",
     "2026-06-21", None),
    ("Adelaide, half-hour zone", -34.93, 138.6, "Australia/Adelaide", "2026-01-15", None),
    ("Mumbai, half-hour zone", 19.07, 72.88, "Asia/Kolkata", "2026-02-01", None),
    ("Kathmandu, 45-minute zone", 27.7, 85.32, "Asia/Kathmandu", "2026-05-10", None),
    ("Chatham, 45-minute zone", -43.95, -176.55, "Pacific/Chatham", "2026-01-10", None),
    ("Kiritimati, +14", 1.87, -157.43, "Pacific/Kiritimati", "2026-04-01", None),
    ("Apia, +13", -13.83, -171.77, "Pacific/Apia", "2024-01-01", None),
    ("Helsinki, midsummer", 60.17, 24.94, "Europe/Helsinki", "2026-06-21", None),
    ("Helsinki, midwinter", 60.17, 24.94, "Europe/Helsinki", "2026-12-21", None),
    ("Reykjavik, midsummer", 64.15, -21.94, "Atlantic/Reykjavik", "2026-06-21", None),
    ("Fairbanks, midsummer", 64.84, -147.72, "America/Anchorage", "2026-06-21", None),
    ("Murmansk, polar day", 68.97, 33.08, "Europe/Moscow", "2026-06-21", None),
    ("Murmansk, polar night", 68.97, 33.08, "Europe/Moscow", "2026-12-21", None),
    ("Tromso, last night before the midnight sun", 69.65, 18.96, "Europe/Oslo", "2026-05-17",
     None),
    ("Tromso, first sunrise after the polar night", 69.65, 18.96, "Europe/Oslo", "2026-01-15",
     None),
    ("McMurdo, polar night", -77.85, 166.67, "Antarctica/McMurdo", "2026-06-21", None),
    ("McMurdo, polar day", -77.85, 166.67, "Antarctica/McMurdo", "2026-12-21", None),
    ("Jerusalem, dawn 16.1", 31.78, 35.22, "Asia/Jerusalem", "2026-03-20", 16.1),
    ("Jerusalem, 11.5", 31.78, 35.22, "Asia/Jerusalem", "2026-03-20", 11.5),
    ("Jerusalem, 8.5", 31.78, 35.22, "Asia/Jerusalem", "2026-08-01", 8.5),
    ("Jerusalem, 7.083", 31.78, 35.22, "Asia/Jerusalem", "2026-12-01", 7.083),
    ("Jerusalem, 6.45", 31.78, 35.22, "Asia/Jerusalem", "2026-06-21", 6.45),
    ("London, no 16.1 in midsummer", 51.5, -0.13, "Europe/London", "2026-06-21", 16.1),
    ("London, 16.1 in spring", 51.5, -0.13, "Europe/London", "2026-03-20", 16.1),
    ("Helsinki, no 6.45 in midsummer", 60.17, 24.94, "Europe/Helsinki", "2026-06-21", 6.45),
    ("Warsaw, the first night the sun reaches 16.1 again", 51.85, 19.4167, "Europe/Warsaw",
     "2026-07-12", 16.1),
    ("Oulu, the last 11.5, after midnight, none that evening", 65.0142, 25.4719,
     "Europe/Helsinki", "2026-04-26", 11.5),
    ("Oulu, 11.5 at 23:58 the evening before and 00:08 the night after", 65.0142, 25.4719,
     "Europe/Helsinki", "2026-04-22", 11.5),
]

# (zone, UTC instant): the clock's offset there, as zoneinfo reads the system's tzdata.
ZONE_INSTANTS = [
    ("America/New_York", "1700-07-01 12:00:00"),
    ("America/New_York", "1883-11-18 16:59:59"),
    ("America/New_York", "1883-11-18 17:00:00"),
    ("America/New_York", "2026-03-08 06:59:59"),
    ("America/New_York", "2026-03-08 07:00:00"),
    ("America/New_York", "2026-11-01 05:59:59"),
    ("America/New_York", "2026-11-01 06:00:00"),
    ("America/New_York", "2038-07-01 12:00:00"),
    ("America/New_York", "2100-07-01 12:00:00"),
    ("America/New_York", "2500-12-31 12:00:00"),
    ("Asia/Jerusalem", "1700-01-01 00:00:00"),
    ("Asia/Jerusalem", "2026-03-26 23:59:59"),
    ("Asia/Jerusalem", "2026-03-27 00:00:00"),
    ("Asia/Jerusalem", "2026-10-24 22:59:59"),
    ("Asia/Jerusalem", "2026-10-24 23:00:00"),
    ("Asia/Jerusalem", "2100-07-01 12:00:00"),
    ("Europe/London", "1700-07-01 12:00:00"),
    ("Europe/London", "2026-07-01 12:00:00"),
    ("Europe/Dublin", "2026-01-15 12:00:00"),
    ("Europe/Dublin", "2026-07-15 12:00:00"),
    ("Asia/Kolkata", "2026-07-01 12:00:00"),
    ("Asia/Kathmandu", "1900-01-01 00:00:00"),
    ("Asia/Kathmandu", "2026-07-01 12:00:00"),
    ("Australia/Adelaide", "2026-01-15 12:00:00"),
    ("Australia/Adelaide", "2026-07-15 12:00:00"),
    ("Australia/Lord_Howe", "2026-01-15 12:00:00"),
    ("Australia/Lord_Howe", "2026-07-15 12:00:00"),
    ("Australia/Sydney", "2100-01-15 12:00:00"),
    ("Pacific/Chatham", "2026-01-15 12:00:00"),
    ("Pacific/Chatham", "2026-07-15 12:00:00"),
    ("Pacific/Kiritimati", "1600-01-01 00:00:00"),
    ("Pacific/Kiritimati", "1994-12-30 12:00:00"),
    ("Pacific/Kiritimati", "1995-01-01 12:00:00"),
    ("Pacific/Apia", "2011-12-30 09:59:59"),
    ("Pacific/Apia", "2011-12-30 10:00:00"),
    ("Pacific/Tongatapu", "2026-07-01 12:00:00"),
    ("Asia/Tehran", "2026-07-01 12:00:00"),
    ("America/St_Johns", "2026-07-01 12:00:00"),
    ("UTC", "2026-07-01 12:00:00"),
]


def utc_text(seconds):
    if seconds is None:
        return "nullptr"
    moment = datetime(1970, 1, 1) + timedelta(seconds=seconds)
    return f'"{moment:%Y-%m-%d %H:%M:%S}"'


def offset_at(zone, moment):
    return int(moment.astimezone(ZoneInfo(zone)).utcoffset().total_seconds())


def clock_around(zone, day):
    """The zone's clock near the local day as (offset, change instant or None, offset after): the
    days a clock changes have one change."""
    start = datetime.combine(day, datetime.min.time(), tzinfo=timezone.utc) - timedelta(days=2)
    hours = [start + timedelta(hours=h) for h in range(24 * 5)]
    offsets = [offset_at(zone, h) for h in hours]
    changes = [i for i in range(1, len(hours)) if offsets[i] != offsets[i - 1]]
    if not changes:
        return offsets[0], None, offsets[0]
    if len(changes) > 1:
        raise SystemExit(f"{zone} {day}: more than one change")
    low, high = hours[changes[0] - 1], hours[changes[0]]
    while high - low > timedelta(seconds=1):
        middle = low + (high - low) / 2
        middle = middle.replace(microsecond=0)
        if offset_at(zone, middle) == offsets[0]:
            low = middle
        else:
            high = middle
    change = (high.replace(tzinfo=None) - datetime(1970, 1, 1)).total_seconds()
    return offsets[0], round(change), offsets[-1]


def tolerance(latitude, longitude, moments):
    """Seconds a moment may differ: those in which the sun's height changes by one minute of arc,
    the model's own error (its sun's fixed radius and series, ephem's parallax), at least five."""
    slowest = max((reference.seconds_per_arc_minute(latitude, longitude, moment)
                   for moment in moments if moment is not None), default=0)
    return max(5, math.ceil(slowest))


def sun_rows():
    for where, latitude, longitude, zone, text, depression in SUN_CASES:
        day = date.fromisoformat(text)
        rising, setting, noon = reference.ephem_moments(latitude, longitude, zone, day, depression)
        before, change, after = clock_around(zone, day)
        zenith = reference.SUNRISE_ZENITH if depression is None else 90 + depression
        print(f'    {{"{where}", {latitude}, {longitude}, "{text}", {zenith!r}, '
              f'{{{before}, {utc_text(change)}, {after}}},')
        print(f"     {utc_text(rising)}, {utc_text(setting)}, {utc_text(noon)}, "
              f"{tolerance(latitude, longitude, (rising, setting))}}},")


def zone_rows():
    for zone, text in ZONE_INSTANTS:
        moment = datetime.fromisoformat(text).replace(tzinfo=timezone.utc)
        print(f'    {{"{zone}", "{text}", {offset_at(zone, moment)}}},')


if __name__ == "__main__":
    {"sun": sun_rows, "zones": zone_rows}[sys.argv[1] if len(sys.argv) > 1 else "sun"]()
