// Compares `tevorin-cli reading` with @hebcal/leyning's getLeyningOnDate over every Saturday and
// festival day of 1600-2500, in the diaspora and in Israel. Prints one line per kind of
// difference with its count and first dates, then the totals.
//   node compare.mjs ../../build/bin/tevorin-cli [FROM-YEAR TO-YEAR]
import {execFile} from 'node:child_process';
import {promisify} from 'node:util';
import {HDate, greg} from '@hebcal/core';
import {getLeyningOnDate} from '@hebcal/leyning';

const run = promisify(execFile);
const [cli, fromYear = '1600', toYear = '2500'] = process.argv.slice(2);
if (!cli) {
  console.error('usage: node compare.mjs TEVORIN-CLI [FROM-YEAR TO-YEAR]');
  process.exit(2);
}

function iso(date) {
  const pad = (n, w) => String(n).padStart(w, '0');
  return `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1, 2)}-${pad(date.getDate(), 2)}`;
}

// The festival days (Yom Tov) of the Hebrew date, where a reading of their own is called.
function isFestivalDay(hd, israel) {
  const m = hd.getMonth();
  const d = hd.getDate();
  const {TISHREI, NISAN, SIVAN} = {TISHREI: 7, NISAN: 1, SIVAN: 3};
  if (m === TISHREI) return [1, 2, 10, 15, 22].includes(d) || (!israel && [16, 23].includes(d));
  if (m === NISAN) return [15, 21].includes(d) || (!israel && [16, 22].includes(d));
  if (m === SIVAN) return d === 6 || (!israel && d === 7);
  return false;
}

// "Genesis 1:1-2:3" as the command writes a passage.
function range(k, b, e) {
  const [bc, bv] = b.split(':');
  const [ec, ev] = e.split(':');
  if (b === e) return `${k} ${b}`;
  return bc === ec ? `${k} ${b}-${ev}` : `${k} ${b}-${e}`;
}

function peerLines(hd, israel) {
  const reading = getLeyningOnDate(hd, israel);
  if (!reading || !reading.fullkriyah) return null;
  const lines = [];
  for (const label of ['1', '2', '3', '4', '5', '6', '7']) {
    const aliyah = reading.fullkriyah[label];
    if (aliyah) lines.push([label, range(aliyah.k, aliyah.b, aliyah.e)]);
  }
  const maftir = reading.fullkriyah.M;
  if (maftir) lines.push(['maftir', range(maftir.k, maftir.b, maftir.e)]);
  if (reading.haftara) lines.push(['haftarah', reading.haftara]);
  const sephardi = reading.sephardic ?? reading.haftara;
  if (sephardi && sephardi !== reading.haftara) lines.push(['haftarah-sephardi', sephardi]);
  return lines;
}

async function ourLines(date, israel) {
  const args = ['reading', iso(date)];
  if (israel) args.push('--israel');
  const {stdout} = await run(cli, args);
  if (!stdout) return null;
  return stdout.trimEnd().split('\n').slice(1).map((line) => line.split('\t'));
}

const differences = new Map();
let days = 0;
let agreeing = 0;

function note(kind, date) {
  const seen = differences.get(kind) ?? {count: 0, dates: []};
  seen.count += 1;
  if (seen.dates.length < 3) seen.dates.push(date);
  differences.set(kind, seen);
}

async function compareDay(date, israel) {
  const hd = new HDate(date);
  const peer = peerLines(hd, israel);
  const ours = await ourLines(date, israel);
  if (!peer && !ours) return;
  ++days;
  const where = israel ? 'israel' : 'diaspora';
  const day = `${iso(date)} ${where}`;
  if (!peer || !ours) {
    note(`${where}: ${peer ? 'only the peer' : 'only tevorin'} reads ${hd.render('en')}`, day);
    return;
  }
  const peerMap = new Map(peer);
  const ourMap = new Map(ours);
  let same = true;
  for (const label of new Set([...peerMap.keys(), ...ourMap.keys()])) {
    const p = peerMap.get(label) ?? '-';
    const o = ourMap.get(label) ?? '-';
    if (p === o) continue;
    same = false;
    note(`${where} ${label}: peer ${p} / tevorin ${o}`, day);
  }
  if (same) ++agreeing;
}

const jobs = [];
for (let year = Number(fromYear); year <= Number(toYear); ++year) {
  const first = greg.greg2abs(new Date(year, 0, 1));
  const last = greg.greg2abs(new Date(year, 11, 31));
  for (let abs = first; abs <= last; ++abs) {
    const hd = new HDate(abs);
    const date = hd.greg();
    for (const israel of [false, true]) {
      if (date.getDay() === 6 || isFestivalDay(hd, israel)) jobs.push([date, israel]);
    }
  }
}

// Two at a time: the command is run once a day.
let next = 0;
async function worker() {
  while (next < jobs.length) {
    const [date, israel] = jobs[next++];
    await compareDay(date, israel);
  }
}
await Promise.all([worker(), worker()]);

const sorted = [...differences.entries()].sort((a, b) => b[1].count - a[1].count);
for (const [kind, {count, dates}] of sorted) console.log(`${count}\t${kind}\t${dates.join(', ')}`);
console.log(`${days} days compared, ${agreeing} agree in every line, ${days - agreeing} differ`);
