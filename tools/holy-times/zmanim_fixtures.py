"""The day's times of tests/times/zmanim_test.cpp from python3-ephem (Debian): the sun's centre at
16.1 and 11.5 degrees below the horizon before the day's transit and at 8.5 after it, sunrise and
sunset at 50' (refraction and radius, at sea level), and the hours between them, each as a UTC
instant to the second.

    /usr/bin/python3 zmanim_fixtures.py
"""

import datetime
import zoneinfo

import ephem

# name, latitude, longitude, zone, dates
DAYS = [
    ("Jerusalem", "31.78", "35.22", "Asia/Jerusalem", ["2026-09-21"]),
    ("New York", "40.6943", "-73.9249", "America/New_York", ["2026-06-21"]),
    ("Sydney", "-33.8678", "151.21", "Australia/Sydney", ["2026-12-18"]),
    ("Helsinki", "60.1708", "24.9375", "Europe/Helsinki", ["2026-06-21"]),
]


def crossing(lat, lon, zone, date, horizon, rising):
    """The passage around the day's transit: the rising before it, the setting after it."""
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.pressure, observer.horizon = lat, lon, 0, horizon
    local_noon = datetime.datetime.fromisoformat(date + "T12:00").replace(tzinfo=zone)
    observer.date = ephem.Date(local_noon.astimezone(datetime.timezone.utc).replace(tzinfo=None))
    observer.date = observer.next_transit(ephem.Sun())
    try:
        if rising:
            moment = observer.previous_rising(ephem.Sun(), use_center=True)
        else:
            moment = observer.next_setting(ephem.Sun(), use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    moment = moment.datetime().replace(tzinfo=datetime.timezone.utc)
    # ephem goes on to another day's passage where the day has none
    if abs(moment - observer.date.datetime().replace(tzinfo=datetime.timezone.utc)) > \
            datetime.timedelta(hours=12):
        return None
    return moment


def text(moment):
    if moment is None:
        return "nullptr"
    moment = (moment + datetime.timedelta(microseconds=500000)).replace(microsecond=0)
    return '"' + moment.strftime("%Y-%m-%d %H:%M:%S") + '"'


def main():
    for name, lat, lon, zone_name, dates in DAYS:
        zone = zoneinfo.ZoneInfo(zone_name)
        for date in dates:
            dawn = crossing(lat, lon, zone, date, "-16.1", True)
            misheyakir = crossing(lat, lon, zone, date, "-11.5", True)
            rise = crossing(lat, lon, zone, date, "-0:50", True)
            set_ = crossing(lat, lon, zone, date, "-0:50", False)
            nightfall = crossing(lat, lon, zone, date, "-8.5", False)

            def hours(start, end, count):
                if start is None or end is None:
                    return None
                return start + (end - start) * (count / 12)

            margin = datetime.timedelta(minutes=72)
            mga = hours(rise - margin, set_ + margin, 3) if rise and set_ else None
            times = [dawn, misheyakir, rise, mga, hours(rise, set_, 3), hours(rise, set_, 4),
                     hours(rise, set_, 6), hours(rise, set_, 6.5), hours(rise, set_, 9.5),
                     hours(rise, set_, 10.75), set_, nightfall]
            print(f"// {name} {date}")
            print("    {" + ", ".join(text(t) for t in times) + "},")


if __name__ == "__main__":
    main()
