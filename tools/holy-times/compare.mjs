#!/usr/bin/env node
// compare.mjs [TEVORIN_CLI]: candle lighting, Havdalah, the fasts' beginning and end (`tevorin-cli
// candles`) and the day's times (`tevorin-cli zmanim`) against the pinned @hebcal/core, over many
// places of the place list and many years, in the diaspora's and Israel's rules and with each
// Havdalah choice. Run by hand with TZ=UTC; prints what agrees, each kind of difference with its
// reason, and exits 1 on a difference no reason explains.
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {HebrewCalendar, Location, Zmanim, HDate, flags} from '@hebcal/core';

const here = path.dirname(fileURLToPath(import.meta.url));
const cli = process.argv[2] || path.join(here, '..', '..', 'build', 'bin', 'tevorin-cli');
if (process.env.TZ !== 'UTC') {
  console.error('run with TZ=UTC: @hebcal/core reads dates on the local clock');
  process.exit(2);
}

const KINDS = ['Candle lighting', 'Havdalah', 'Fast begins', 'Fast ends'];

function run(args) {
  return execFileSync(cli, args, {encoding: 'utf8', maxBuffer: 1 << 28});
}

// The place list: index, name, latitude, longitude, offset, zone.
const places = run(['places']).trim().split('\n').map((line) => {
  const [index, name, lat, lon, , zone] = line.split('\t');
  return {index: Number(index), name, lat: Number(lat), lon: Number(lon), zone};
});

// The places looked at closely (many years): both hemispheres, Israel's customs, high latitudes,
// the equator, zones of half and three quarters of an hour, +13 and +14, far from their meridian.
const CLOSE = [
  'Jerusalem, Israel', 'Haifa, Israel', "Zikhron Ya'akov, Israel", 'Tel Aviv-Yafo, Israel',
  'New York, United States', 'Los Angeles, United States', 'London, United Kingdom', 'Paris, France',
  'Helsinki, Finland', 'Reykjavik, Iceland', 'Anchorage, United States', 'Sydney, Australia',
  'Adelaide, Australia', 'Buenos Aires, Argentina', 'Johannesburg, South Africa',
  'Quito, Ecuador', 'Kathmandu, Nepal', 'Auckland, New Zealand', 'Apia, Samoa',
  'Longyearbyen, Svalbard',
  'Moscow, Russia', 'Madrid, Spain', 'Ushuaia, Argentina',
];
const closePlaces = CLOSE.map((name) => {
  const place = places.find((p) => p.name === name);
  if (!place) throw new Error(`no place ${name} in the list`);
  return place;
});
// And a spread of the whole list, every STEPth place, over fewer years.
const STEP = Number(process.env.STEP || 97);
const spreadPlaces = places.filter((p) => p.index % STEP === 0 && p.zone);

// Before 29 February 2000 and after 28 February 2100 @hebcal/core's sun is that of the next day
// (python3-ephem agrees with the program there): the years are those between.
const CLOSE_YEARS = [Number(process.env.FIRST || 2001), Number(process.env.LAST || 2099)];
const SPREAD_YEARS = [2020, 2031];

function inIsrael(place) {
  return place.name.endsWith(', Israel');
}

// The program's custom of candle minutes, given to @hebcal/core as a number.
function candleMinutes(place) {
  if (!inIsrael(place)) return 18;
  const own = place.name.slice(0, place.name.indexOf(','));
  if (own === 'Jerusalem') return 40;
  if (own === 'Haifa' || own === "Zikhron Ya'akov") return 30;
  return 20;
}

const clockFormats = new Map();
// "H:MM" of an instant on the zone's clock.
function clockText(date, zone) {
  if (!clockFormats.has(zone)) {
    clockFormats.set(zone, new Intl.DateTimeFormat('en-GB', {
      timeZone: zone, hour: 'numeric', minute: '2-digit', hourCycle: 'h23',
    }));
  }
  const parts = Object.fromEntries(
      clockFormats.get(zone).formatToParts(date).map((p) => [p.type, p.value]));
  return `${Number(parts.hour)}:${parts.minute}`;
}

function isoDate(date) {
  return date.toISOString().slice(0, 10);
}

function minutesOf(text) {
  const [h, m] = text.split(':').map(Number);
  return h * 60 + m;
}

// Seconds past the minute of an instant: how near a half minute it lies.
function secondsOf(date) {
  return (date.getTime() / 1000) % 60;
}

function nearHalfMinute(date) {
  const s = secondsOf(date);
  return Math.abs(s - 30) <= 10;
}

const tally = new Map();
const unexplained = [];
function count(what, example) {
  const entry = tally.get(what) || {count: 0, example};
  entry.count++;
  tally.set(what, entry);
}

function location(place) {
  return new Location(place.lat, place.lon, inIsrael(place), place.zone, place.name);
}

// hebcal's times of the run, "date|kind" -> {text, date (the instant)}.
function peerTimes(place, years, havdalahMins) {
  const options = {
    start: new Date(Date.UTC(years[0], 0, 1)),
    end: new Date(Date.UTC(years[1], 11, 31)),
    location: location(place),
    il: inIsrael(place),
    candlelighting: true,
    candleLightingMins: candleMinutes(place),
    fastEndDeg: 7.083,
    noModern: true,
    noRoshChodesh: true,
    noSpecialShabbat: true,
  };
  if (havdalahMins) options.havdalahMins = havdalahMins;
  else options.havdalahDeg = 8.5;
  const times = new Map();
  for (const ev of HebrewCalendar.calendar(options)) {
    const timed = [ev, ev.startEvent, ev.endEvent].filter(Boolean);
    for (const e of timed) {
      const kind = e.getDesc();
      if (!KINDS.includes(kind) || !e.eventTime) continue;
      const date = isoDate(e.getDate().greg());
      times.set(`${date}|${kind}`, {text: clockText(e.eventTime, place.zone), at: e.eventTime});
    }
  }
  return times;
}

function ourTimes(place, years, havdalahMins) {
  const args = ['candles', `${years[0]}-01-01`, `${years[1]}-12-31`, '--place', String(place.index),
    '--more-days'];
  if (inIsrael(place)) args.push('--israel');
  if (havdalahMins) args.push('--havdalah-minutes', String(havdalahMins));
  const times = new Map();
  for (const line of run(args).trim().split('\n')) {
    if (!line) continue;
    const [date, kind, text] = line.split('\t');
    times.set(`${date}|${kind}`, text);
  }
  return times;
}

function weekday(date) {
  return new Date(`${date}T12:00:00Z`).getUTCDay();
}

// Hours the zone's clock is ahead of UTC at noon UTC of date.
function clockOffset(place, date) {
  const noon = new Date(`${date}T12:00:00Z`);
  return (new Date(noon.toLocaleString('en-US', {timeZone: place.zone})) -
          new Date(noon.toLocaleString('en-US', {timeZone: 'UTC'}))) / 3600000;
}

// A clock more than half a day ahead of the place's sun (Samoa at +13 and +14, west of 180
// degrees): @hebcal/core takes the sun of the UTC date there, which is the clock's next day.
function clockDayAhead(place, date) {
  return clockOffset(place, date) - place.lon / 15 > 12;
}

// Minutes of the clock between a time and the middle of the night by the place's longitude (the
// equation of time leaves it within a quarter of an hour), at most 12 hours either way.
function fromMidnight(place, date, text) {
  const midnight = Math.round((clockOffset(place, date) - place.lon / 15) * 60);
  const apart = (((minutesOf(text) - midnight) % 1440) + 1440) % 1440;
  return Math.min(apart, 1440 - apart);
}

// The sun's passage of a time (the sunset of a candle lighting before it too) lies within an hour
// of midnight: near the edge of the polar day, or of the nights the sun reaches an angle,
// where the moment moves by many minutes from one day to the next.
function nearMidnight(place, date, text) {
  const shifted = (minutesOf(text) + candleMinutes(place)) % 1440;
  const asText = `${Math.floor(shifted / 60)}:${String(shifted % 60).padStart(2, '0')}`;
  return fromMidnight(place, date, text) <= 60 || fromMidnight(place, date, asText) <= 60;
}

// Minutes the system's tzdata (which the program reads) puts the zone's clock ahead of Node's
// time-zone data at noon UTC of date.
const systemOffsets = new Map();
function zoneDataDifference(place, date) {
  const key = `${place.zone} ${date}`;
  if (!systemOffsets.has(key)) {
    const noon = new Date(`${date}T12:00:00Z`);
    const text = execFileSync('date', ['-d', `@${noon.getTime() / 1000}`, '+%z'],
        {encoding: 'utf8', env: {TZ: place.zone}}).trim();
    const system = (text[0] === '-' ? -1 : 1) * (Number(text.slice(1, 3)) * 60 + Number(text.slice(3)));
    systemOffsets.set(key, system - Math.round(clockOffset(place, date) * 60));
  }
  return systemOffsets.get(key);
}

// Why our time and hebcal's differ, or none.
function reason(place, key, mine, theirs, havdalahMins) {
  const [date, kind] = key.split('|');
  if (clockDayAhead(place, date)) {
    return "a clock over 12 hours ahead of the place's sun: @hebcal/core takes the next day's sun";
  }
  if (theirs === undefined) {
    if (mine === '--:--') return 'none on both sides: the sun does not reach the angle';
    if (nearMidnight(place, date, mine)) {
      return 'the first or last night the sun reaches the angle: the program finds the passage ' +
             'near midnight, @hebcal/core none';
    }
    const hd = new HDate(new Date(`${date}T12:00:00Z`));
    if (kind === 'Fast ends' && weekday(date) === 5) {
      return 'a minor fast on a Friday: @hebcal/core gives no end, the program nightfall at 7.083 degrees';
    }
    if (kind === 'Fast ends' && hd.getMonth() === 1 && hd.getDate() === 14) {
      return "Ta'anit Bechorot on 14 Nisan: @hebcal/core gives no end, the program nightfall at 7.083 degrees";
    }
    return null;
  }
  if (mine === undefined) return null;
  if (mine === '--:--') return null;
  const diff = minutesOf(mine) - minutesOf(theirs.text);
  const zmanim = new Zmanim(location(place), new Date(`${date}T12:00:00Z`), false);
  if (kind === 'Candle lighting' && diff === 1 && secondsOf(zmanim.sunset()) >= 55) {
    return 'one minute: the sunset lies within 5 seconds of a whole minute';
  }
  if (kind === 'Fast begins' && diff === -1) {
    // The program takes the minute the dawn or sunset falls in; hebcal rounds the fast's beginning.
    const moment = weekday(date) !== 6 && zmanim.alotHaShachar();
    const atSunset = zmanim.sunset();
    if ([moment, atSunset].some((at) => at && !isNaN(at.getTime()) && secondsOf(at) >= 30)) {
      return "a fast's beginning: the program takes the minute of its dawn or sunset, " +
             '@hebcal/core rounds it';
    }
  }
  // hebcal's moment before it was rounded: the one of the kind's angles that gives its minute.
  if (nearMidnight(place, date, mine)) {
    return "the sun's passage lies near midnight, at the edge of the polar day or of the nights " +
           'the sun reaches the angle, where it moves by minutes a day';
  }
  const sunset = zmanim.sunset();
  const atEdge = [sunset, zmanim.tzeit(8.5), zmanim.tzeit(7.083), zmanim.tzeit(6.45),
    zmanim.alotHaShachar(), new Date(sunset.getTime() + havdalahMins * 60000)].some((at) =>
    !isNaN(at.getTime()) && nearHalfMinute(at) &&
    clockText(Zmanim.roundTime(at), place.zone) === theirs.text);
  if (Math.abs(diff) === 1 && atEdge) {
    return 'one minute: the moment lies within 10 seconds of a half minute';
  }
  const zoneData = zoneDataDifference(place, date);
  if (zoneData !== 0 && Math.abs(diff - zoneData) <= 2) {
    return `the zone's rules differ between the system's tzdata and Node's (tz ${process.versions.tz})`;
  }
  return null;
}

function compareTimes(place, years, havdalahMins) {
  const mine = ourTimes(place, years, havdalahMins);
  const theirs = peerTimes(place, years, havdalahMins);
  for (const key of new Set([...mine.keys(), ...theirs.keys()])) {
    const a = mine.get(key);
    const b = theirs.get(key);
    const kind = key.split('|')[1];
    if (a !== undefined && b !== undefined && a === b.text) {
      count(`same: ${kind}`);
      continue;
    }
    const why = reason(place, key, a, b, havdalahMins);
    if (why) {
      count(why, `${place.name} ${key}: ${a ?? 'none'} / ${b ? b.text : 'none'}`);
    } else {
      count('UNEXPLAINED');
      unexplained.push(`${place.name} ${key}${havdalahMins ? ` (Havdalah ${havdalahMins} minutes)` : ''}: ` +
                       `program ${a ?? 'none'}, @hebcal/core ${b ? b.text : 'none'}`);
    }
  }
}

const ZMANIM = [
  ['Alot Hashachar', (z) => z.alotHaShachar()],
  ['Misheyakir', (z) => z.misheyakir()],
  ['Sunrise', (z) => z.sunrise()],
  ['Sof Zman Shma (MGA)', (z) => z.sofZmanShmaMGA()],
  ['Sof Zman Shma (GRA)', (z) => z.sofZmanShma()],
  ['Sof Zman Tfilla (GRA)', (z) => z.sofZmanTfilla()],
  ['Chatzot', (z) => z.chatzot()],
  ['Mincha Gedola', (z) => z.minchaGedola()],
  ['Mincha Ketana', (z) => z.minchaKetana()],
  ['Plag Hamincha', (z) => z.plagHaMincha()],
  ['Sunset', (z) => z.sunset()],
  ['Tzeit Hakochavim', (z) => z.tzeit(8.5)],
];

function compareZmanim(place, date) {
  const lines = run(['zmanim', date, '--place', String(place.index)]).trim().split('\n');
  const mine = new Map(lines.map((l) => l.split('\t')));
  const zmanim = new Zmanim(location(place), new Date(`${date}T12:00:00Z`), false);
  for (const [name, time] of ZMANIM) {
    const at = time(zmanim);
    const ours = mine.get(name);
    if (isNaN(at.getTime())) {
      if (ours === '--:--') count(`zmanim none on both sides`);
      else {
        count('UNEXPLAINED');
        unexplained.push(`${place.name} ${date} ${name}: program ${ours}, @hebcal/core none`);
      }
      continue;
    }
    const theirs = clockText(Zmanim.roundTime(at), place.zone);
    if (ours === theirs) {
      count(`zmanim same: ${name}`);
    } else if (clockDayAhead(place, date)) {
      count("zmanim: a clock over 12 hours ahead of the place's sun, @hebcal/core takes the next " +
            "day's sun", `${place.name} ${date} ${name}: ${ours} / ${theirs}`);
    } else if (ours !== '--:--' && Math.abs(minutesOf(ours) - minutesOf(theirs)) === 1 &&
               nearHalfMinute(at)) {
      count('zmanim one minute: the moment lies within 10 seconds of a half minute',
          `${place.name} ${date} ${name}: ${ours} / ${theirs}`);
    } else if (ours !== '--:--' && zoneDataDifference(place, date) !== 0 &&
               Math.abs(minutesOf(ours) - minutesOf(theirs) - zoneDataDifference(place, date)) <= 2) {
      count(`zmanim: the zone's rules differ between the system's tzdata and Node's`,
          `${place.name} ${date} ${name}: ${ours} / ${theirs}`);
    } else {
      count('UNEXPLAINED');
      unexplained.push(`${place.name} ${date} ${name}: program ${ours}, @hebcal/core ${theirs}`);
    }
  }
}

const started = Date.now();
for (const place of closePlaces) compareTimes(place, CLOSE_YEARS, 0);
for (const place of spreadPlaces) compareTimes(place, SPREAD_YEARS, 0);
for (const minutes of [42, 50, 72]) {
  for (const place of closePlaces.slice(0, 8)) compareTimes(place, [2020, 2030], minutes);
}
const ZMANIM_DATES = ['2026-01-15', '2026-03-20', '2026-06-21', '2026-09-22', '2026-12-18',
  '2003-07-04', '2045-11-02', '2098-02-10'];
for (const place of [...closePlaces, ...spreadPlaces.filter((_, i) => i % 2 === 0)]) {
  for (const date of ZMANIM_DATES) compareZmanim(place, date);
}

console.log(`@hebcal/core 6.9.3 against ${cli}: ${closePlaces.length} places over ` +
            `${CLOSE_YEARS[0]}-${CLOSE_YEARS[1]}, ${spreadPlaces.length} more over ` +
            `${SPREAD_YEARS[0]}-${SPREAD_YEARS[1]}, Havdalah at 42, 50 and 72 minutes for 8 ` +
            `places over 2020-2030, the day's times of ${ZMANIM_DATES.length} days at ` +
            `${closePlaces.length + Math.ceil(spreadPlaces.length / 2)} places ` +
            `(${Math.round((Date.now() - started) / 1000)} s)`);
for (const [what, {count: n, example}] of [...tally.entries()].sort()) {
  console.log(`${String(n).padStart(8)}  ${what}${example ? `  (e.g. ${example})` : ''}`);
}
for (const line of unexplained.slice(0, 40)) console.log(`  ${line}`);
process.exit(unexplained.length ? 1 : 0);
