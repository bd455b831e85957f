#!/usr/bin/env node
// candles.mjs [TEVORIN_CLI]: the candle lightings of `tevorin-cli candles` against the pinned
// @hebcal/core's, minute for minute: ten places of both hemispheres and Israel's customs, away from
// the white nights, over 2025 to 2027 (about 1,900 candle lightings). Prints how many agree and how
// many are a minute later or earlier than the peer's. Run by hand with TZ=UTC.
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {HebrewCalendar, Location, Zmanim} from '@hebcal/core';

const here = path.dirname(fileURLToPath(import.meta.url));
const cli = process.argv[2] || path.join(here, '..', '..', 'build', 'bin', 'tevorin-cli');
if (process.env.TZ !== 'UTC') {
  console.error('run with TZ=UTC: @hebcal/core reads dates on the local clock');
  process.exit(2);
}

const PLACES = [
  'Jerusalem, Israel', 'Haifa, Israel', 'Tel Aviv-Yafo, Israel', 'New York, United States',
  'Los Angeles, United States', 'London, United Kingdom', 'Paris, France', 'Sydney, Australia',
  'Buenos Aires, Argentina', 'Johannesburg, South Africa',
];
const YEARS = [2025, 2027];

function run(args) {
  return execFileSync(cli, args, {encoding: 'utf8', maxBuffer: 1 << 26});
}

const places = run(['places']).trim().split('\n').map((line) => {
  const [index, name, lat, lon, , zone] = line.split('\t');
  return {index: Number(index), name, lat: Number(lat), lon: Number(lon), zone};
});

function candleMinutes(name) {
  if (!name.endsWith(', Israel')) return 18;
  if (name.startsWith('Jerusalem,')) return 40;
  if (name.startsWith('Haifa,')) return 30;
  return 20;
}

const tally = {same: 0, later: 0, earlier: 0, other: 0, onlyOneSide: 0, nearMinute: 0};
const examples = [];
for (const name of PLACES) {
  const place = places.find((p) => p.name === name);
  const israel = name.endsWith(', Israel');
  const clock = new Intl.DateTimeFormat('en-GB',
      {timeZone: place.zone, hour: 'numeric', minute: '2-digit', hourCycle: 'h23'});
  const theirs = new Map();
  const events = HebrewCalendar.calendar({
    start: new Date(Date.UTC(YEARS[0], 0, 1)), end: new Date(Date.UTC(YEARS[1], 11, 31)),
    location: new Location(place.lat, place.lon, israel, place.zone, name), il: israel,
    candlelighting: true, candleLightingMins: candleMinutes(name), havdalahDeg: 8.5,
  });
  for (const ev of events) {
    if (ev.getDesc() !== 'Candle lighting' || !ev.eventTime) continue;
    const parts = Object.fromEntries(clock.formatToParts(ev.eventTime).map((p) => [p.type, p.value]));
    theirs.set(ev.getDate().greg().toISOString().slice(0, 10), Number(parts.hour) * 60 + Number(parts.minute));
  }
  const args = ['candles', `${YEARS[0]}-01-01`, `${YEARS[1]}-12-31`, '--place', String(place.index)];
  if (israel) args.push('--israel');
  for (const line of run(args).trim().split('\n')) {
    const [date, kind, text] = line.split('\t');
    if (kind !== 'Candle lighting') continue;
    const peer = theirs.get(date);
    theirs.delete(date);
    if (peer === undefined) {
      ++tally.onlyOneSide;
      continue;
    }
    const [h, m] = text.split(':').map(Number);
    const diff = h * 60 + m - peer;
    if (diff === 0) {
      ++tally.same;
      continue;
    }
    // The peer's sunset within a few seconds of a whole minute, where two good routines part.
    const sunset = new Zmanim(new Location(place.lat, place.lon, israel, place.zone, name),
        new Date(`${date}T12:00:00Z`), false).sunset();
    const seconds = (sunset.getTime() / 1000) % 60;
    if (seconds < 5 || seconds > 55) ++tally.nearMinute;
    if (examples.length < 5) examples.push(`${name} ${date}: ${text}, sunset at ${seconds.toFixed(1)} s`);
    if (diff === 1) ++tally.later;
    else if (diff === -1) ++tally.earlier;
    else ++tally.other;
  }
  tally.onlyOneSide += theirs.size;
}
const compared = tally.same + tally.later + tally.earlier + tally.other;
console.log(`${compared} candle lightings of ${PLACES.length} places over ${YEARS[0]}-${YEARS[1]} ` +
            `against @hebcal/core 6.9.3: ${tally.same} the same, ${tally.later} a minute later, ` +
            `${tally.earlier} a minute earlier, ${tally.other} further apart; ` +
            `${tally.onlyOneSide} on one side only; of those apart, ${tally.nearMinute} have the ` +
            `peer's sunset within 5 seconds of a whole minute`);
for (const example of examples) console.log(`  ${example}`);
