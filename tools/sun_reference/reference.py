"""The reference moments of the sun from python3-ephem, and the moments of the program's precise
routine from sun_instants, for one place and one civil date on the zone's clock.

ephem is set as the almanacs set it for sunrise and sunset: sea level, no atmosphere (pressure 0)
and the upper limb at 34 minutes of arc below the horizon; for the sun below the horizon at a
depression, the sun's centre at that depression. The day is [local midnight, next local midnight),
as the program's own is; where it holds two risings or two settings (at the edge of polar day or of
polar twilight, one just after midnight and one just before the next), the one of the day's own
transit counts: the rising before it and the setting after it.
"""

import subprocess
from datetime import date, datetime, time, timedelta, timezone
from pathlib import Path
from zoneinfo import ZoneInfo

import ephem

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SUNRISE_ZENITH = 90.833
EPOCH = datetime(1970, 1, 1)


def local_day(zone, day):
    """The UTC instants of the start of day and of the next day on the zone's clock."""
    info = ZoneInfo(zone)
    start = datetime.combine(day, time(0), tzinfo=info).astimezone(timezone.utc)
    end = datetime.combine(day + timedelta(days=1), time(0), tzinfo=info).astimezone(timezone.utc)
    return start.replace(tzinfo=None), end.replace(tzinfo=None)


def seconds(moment):
    """An ephem date as whole seconds since 1970, rounded."""
    return round((ephem.Date(moment).datetime() - EPOCH).total_seconds())


def ephem_moments(latitude, longitude, zone, day, depression=None):
    """(rising, setting, transit) in seconds since 1970, None for a moment the day lacks.
    depression None: sunrise and sunset; else the sun's centre that many degrees below."""
    start, end = local_day(zone, day)
    observer = ephem.Observer()
    observer.lat = str(latitude)
    observer.lon = str(longitude)
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = "-0:34" if depression is None else str(-depression)
    use_center = depression is not None
    sun = ephem.Sun()
    first, limit = seconds(ephem.Date(start)), seconds(ephem.Date(end))

    def found(search, since):
        """search's moment from since, when it falls on the day."""
        observer.date = since
        try:
            moment = search(sun, use_center=use_center)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None
        return seconds(moment) if first <= seconds(moment) < limit else None

    observer.date = ephem.Date(start)
    transit = observer.next_transit(sun)
    if seconds(transit) >= limit:
        return (found(observer.next_rising, ephem.Date(start)),
                found(observer.next_setting, ephem.Date(start)), None)
    rising = found(observer.previous_rising, transit)
    if rising is None:
        rising = found(observer.next_rising, transit)
    setting = found(observer.next_setting, transit)
    if setting is None:
        setting = found(observer.previous_setting, transit)
    return rising, setting, seconds(transit)


def seconds_per_arc_minute(latitude, longitude, moment):
    """The seconds the sun's centre takes to climb or sink one minute of arc at moment (seconds
    since 1970): how far in time an error of the sun's height moves a rising or setting."""
    observer = ephem.Observer()
    observer.lat = str(latitude)
    observer.lon = str(longitude)
    observer.pressure = 0
    heights = []
    for shift in (-30, 30):
        observer.date = ephem.Date(EPOCH + timedelta(seconds=moment + shift))
        heights.append(ephem.Sun(observer).alt)
    per_second = abs(heights[1] - heights[0]) / 60 * 180 / 3.141592653589793 * 60
    return 1 / per_second if per_second > 0 else float("inf")


def program_moments(rows, build):
    """The precise routine's (rising, setting, transit) for rows of (latitude, longitude, zone, day,
    zenith), through the sun_instants probe of the build folder."""
    probe = Path(build) / "bin" / "sun_instants"
    if not probe.exists():
        raise SystemExit(f"{probe} is missing: cmake --build {build} --target sun_instants")
    lines = "".join(f"{lat!r} {lon!r} {zone} {day.isoformat()} {zenith!r}\n"
                    for lat, lon, zone, day, zenith in rows)
    result = subprocess.run([str(probe)], input=lines, text=True, capture_output=True, check=True)
    return [tuple(None if field == "-" else int(field) for field in line.split())
            for line in result.stdout.splitlines()]


def shipped_places():
    """(display text, latitude, longitude, zone) of every place of data/."""
    def lines(name):
        return (ROOT / "data" / name).read_text(encoding="ascii").splitlines()
    return list(zip(lines("locco.dat"), map(float, lines("lat.dat")), map(float, lines("long.dat")),
                    lines("zone.dat")))


def parse_date(text):
    return date.fromisoformat(text)
