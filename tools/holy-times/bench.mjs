#!/usr/bin/env node
// bench.mjs: the jobs of bench/times_bench.cpp done by the pinned @hebcal/core, in one run: ten
// years (2021-2030) of candle lighting, Havdalah and fast times in New York, each a line as
// `tevorin-cli candles` prints it, and 1000 months (2001-2084) of holidays, portions, the Omer
// and those times with 30-minute alarms as an iCalendar file (@hebcal/icalendar). Prints the best
// and the median of the repetitions in milliseconds. Run with TZ=UTC.
import {performance} from 'node:perf_hooks';
import {HebrewCalendar, Location} from '@hebcal/core';
import {eventsToIcalendar} from '@hebcal/icalendar';

const REPETITIONS = Number(process.env.REPETITIONS || 5);
const KINDS = new Set(['Candle lighting', 'Havdalah', 'Fast begins', 'Fast ends']);
const newYork = new Location(40.6943, -73.9249, false, 'America/New_York',
    'New York, United States');
const clock = new Intl.DateTimeFormat('en-GB', {
  timeZone: 'America/New_York', hour: 'numeric', minute: '2-digit', hourCycle: 'h23',
});

function candlesTenYears() {
  const events = HebrewCalendar.calendar({
    start: new Date(Date.UTC(2021, 0, 1)), end: new Date(Date.UTC(2030, 11, 31)),
    location: newYork, candlelighting: true, candleLightingMins: 18, havdalahDeg: 8.5,
    fastEndDeg: 7.083,
  });
  let out = '';
  let lines = 0;
  for (const ev of events) {
    if (!ev.eventTime || !KINDS.has(ev.getDesc())) continue;
    const parts = Object.fromEntries(clock.formatToParts(ev.eventTime).map((p) => [p.type, p.value]));
    out += `${ev.getDate().greg().toISOString().slice(0, 10)}\t${ev.getDesc()}\t` +
           `${Number(parts.hour)}:${parts.minute}\n`;
    ++lines;
  }
  return {lines, bytes: out.length};
}

async function icsCandles1000Months() {
  const events = HebrewCalendar.calendar({
    start: new Date(Date.UTC(2001, 0, 1)), end: new Date(Date.UTC(2084, 3, 30)),
    location: newYork, candlelighting: true, candleLightingMins: 18, havdalahDeg: 8.5,
    fastEndDeg: 7.083, sedrot: true, omer: true,
  });
  const ics = await eventsToIcalendar(events, {location: newYork, candlelighting: true,
    emoji: false, sedrot: true, omer: true});
  return {events: events.length, bytes: ics.length};
}

async function timed(name, job) {
  const times = [];
  let result;
  for (let i = 0; i < REPETITIONS; ++i) {
    const start = performance.now();
    result = await job();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  console.log(`${name}: best ${times[0].toFixed(1)} ms, median ` +
              `${times[Math.floor(times.length / 2)].toFixed(1)} ms, ${JSON.stringify(result)}`);
}

if (process.env.TZ !== 'UTC') {
  console.error('run with TZ=UTC: @hebcal/core reads dates on the local clock');
  process.exit(2);
}
await timed('candles, ten years', candlesTenYears);
await timed('ics with candles, 1000 months', icsCandles1000Months);
