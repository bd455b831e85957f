#!/usr/bin/env node
// make_fixtures.mjs: the tables of known times of tests/times/ from the pinned @hebcal/core, for
// the cases below: each day's candle lighting, Havdalah and fast times, and the day's times of a
// few days. @hebcal/core drops a sunset's seconds before it takes the candle minutes off; the
// program rounds them, so the candle lighting here is the rounded sunset less the minutes. A time
// within 4 seconds of a half minute, where two good routines may round apart, is marked EDGE and
// is left out of the tests. Run with TZ=UTC; prints C++ rows to paste.
import {HebrewCalendar, Location, Zmanim} from '@hebcal/core';

if (process.env.TZ !== 'UTC') {
  console.error('run with TZ=UTC: @hebcal/core reads dates on the local clock');
  process.exit(2);
}

const PLACES = {
  newYork: {lat: 40.6943, lon: -73.9249, zone: 'America/New_York', il: false, candles: 18},
  jerusalem: {lat: 31.78, lon: 35.22, zone: 'Asia/Jerusalem', il: true, candles: 40},
  haifa: {lat: 32.8192, lon: 34.9992, zone: 'Asia/Jerusalem', il: true, candles: 30},
  sydney: {lat: -33.8678, lon: 151.21, zone: 'Australia/Sydney', il: false, candles: 18},
  helsinki: {lat: 60.1708, lon: 24.9375, zone: 'Europe/Helsinki', il: false, candles: 18},
};

// [place, first day, last day, Havdalah minutes (0: 8.5 degrees)]
const RUNS = [
  ['newYork', '2026-09-10', '2026-09-22', 0],
  ['newYork', '2025-04-10', '2025-04-14', 0],
  ['newYork', '2020-04-08', '2020-04-11', 0],
  ['newYork', '2019-08-09', '2019-08-11', 0],
  ['newYork', '2022-08-05', '2022-08-07', 0],
  ['newYork', '2024-03-21', '2024-03-21', 0],
  ['newYork', '2024-10-02', '2024-10-06', 0],
  ['newYork', '2022-07-17', '2022-07-17', 0],
  ['newYork', '2020-12-25', '2020-12-26', 0],
  ['newYork', '2026-05-21', '2026-05-24', 72],
  ['newYork', '2026-05-21', '2026-05-24', 50],
  ['jerusalem', '2026-09-10', '2026-09-22', 0],
  ['jerusalem', '2025-04-10', '2025-04-14', 0],
  ['jerusalem', '2024-10-04', '2024-10-06', 0],
  ['jerusalem', '2026-05-21', '2026-05-23', 42],
  ['haifa', '2026-10-02', '2026-10-03', 0],
  ['sydney', '2026-10-01', '2026-10-04', 0],
  ['helsinki', '2026-06-19', '2026-06-20', 0],
  ['helsinki', '2026-07-02', '2026-07-02', 0],
];

const ZMANIM_DAYS = [
  ['jerusalem', '2026-09-21'],
  ['newYork', '2026-06-21'],
  ['sydney', '2026-12-18'],
  ['helsinki', '2026-06-21'],
];

const KINDS = ['Candle lighting', 'Havdalah', 'Fast begins', 'Fast ends'];

function clockText(date, zone) {
  const parts = Object.fromEntries(new Intl.DateTimeFormat('en-GB', {
    timeZone: zone, hour: 'numeric', minute: '2-digit', hourCycle: 'h23',
  }).formatToParts(date).map((p) => [p.type, p.value]));
  return `${Number(parts.hour)}:${parts.minute}`;
}

function edge(date) {
  return Math.abs(((date.getTime() / 1000) % 60) - 30) <= 4;
}

function location(place) {
  return new Location(place.lat, place.lon, place.il, place.zone, 'here');
}

for (const [name, first, last, havdalahMins] of RUNS) {
  const place = PLACES[name];
  const options = {
    start: new Date(`${first}T00:00:00Z`), end: new Date(`${last}T00:00:00Z`),
    location: location(place), il: place.il, candlelighting: true,
    candleLightingMins: place.candles, fastEndDeg: 7.083,
  };
  if (havdalahMins) options.havdalahMins = havdalahMins;
  else options.havdalahDeg = 8.5;
  console.log(`// ${name} ${first}..${last}${havdalahMins ? `, Havdalah ${havdalahMins}` : ''}`);
  const seen = new Set();
  for (const ev of HebrewCalendar.calendar(options)) {
    for (const e of [ev, ev.startEvent, ev.endEvent].filter(Boolean)) {
      const kind = e.getDesc();
      if (!KINDS.includes(kind) || !e.eventTime) continue;
      const date = e.getDate().greg().toISOString().slice(0, 10);
      if (seen.has(date + kind)) continue;
      seen.add(date + kind);
      const zmanim = new Zmanim(location(place), new Date(`${date}T12:00:00Z`), false);
      const sunset = zmanim.sunset();
      let at = e.eventTime;
      let near = false;
      if (kind === 'Candle lighting' && Math.abs(at - sunset) < 2 * 3600000 && at < sunset) {
        at = new Date(Zmanim.roundTime(sunset).getTime() - place.candles * 60000);
        near = edge(sunset);
      } else {
        const exact = [sunset, zmanim.tzeit(8.5), zmanim.tzeit(7.083), zmanim.tzeit(6.45),
          zmanim.alotHaShachar(), new Date(sunset.getTime() + havdalahMins * 60000)]
            .filter((t) => !isNaN(t.getTime()) && Zmanim.roundTime(t).getTime() === at.getTime());
        near = exact.some(edge);
      }
      console.log(`    {"${date}", "${kind}", "${clockText(at, place.zone)}"},${near ? '  // EDGE' : ''}`);
    }
  }
}

const ZMANIM = [
  (z) => z.alotHaShachar(), (z) => z.misheyakir(), (z) => z.sunrise(), (z) => z.sofZmanShmaMGA(),
  (z) => z.sofZmanShma(), (z) => z.sofZmanTfilla(), (z) => z.chatzot(), (z) => z.minchaGedola(),
  (z) => z.minchaKetana(), (z) => z.plagHaMincha(), (z) => z.sunset(), (z) => z.tzeit(8.5),
];
for (const [name, date] of ZMANIM_DAYS) {
  const place = PLACES[name];
  const zmanim = new Zmanim(location(place), new Date(`${date}T12:00:00Z`), false);
  const times = ZMANIM.map((time) => time(zmanim));
  const texts = times.map((t) => isNaN(t.getTime()) ? '--:--' : clockText(Zmanim.roundTime(t), place.zone));
  const edges = times.map((t, i) => (!isNaN(t.getTime()) && edge(t) ? i : -1)).filter((i) => i >= 0);
  console.log(`// ${name} ${date}${edges.length ? `  EDGE at ${edges.join(', ')}` : ''}`);
  console.log(`    {${texts.map((t) => `"${t}"`).join(', ')}},`);
}
