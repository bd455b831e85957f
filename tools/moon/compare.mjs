// Checks `tevorin-cli molad` against two peers: every molad of 5360-6260 against @hebcal/core's
// Molad, and the four bounds of Kiddush Levana of 5700-5900 against kosher-zmanim's JewishCalendar,
// at a place with daylight saving. Usage: node compare.mjs PATH/TO/tevorin-cli
import {execFileSync} from 'node:child_process';
import {HDate, Molad} from '@hebcal/core';
import {JewishCalendar} from 'kosher-zmanim';
import luxon from 'luxon';

const cli = process.argv[2];
if (!cli) {
  console.error('usage: node compare.mjs PATH/TO/tevorin-cli');
  process.exit(2);
}
const weekdays = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

function monthsFromTishri(year) {
  const leap = HDate.isLeapYear(year);
  return [7, 8, 9, 10, 11, 12, ...(leap ? [13] : []), 1, 2, 3, 4, 5, 6];
}

function moladLines(from, to, place) {
  const text = execFileSync(cli, ['molad', String(from), String(to), '--place', String(place)], {
    encoding: 'utf8',
    maxBuffer: 1 << 26,
  });
  const rows = text.trimEnd().split('\n').map((line) => line.split('\t'));
  const byYear = new Map();
  for (const row of rows) {
    const year = Number(row[0]);
    if (!byYear.has(year)) byYear.set(year, []);
    byYear.get(year).push(row);
  }
  return byYear;
}

let faults = 0;

// 1. The molads.
{
  const byYear = moladLines(5360, 6260, 4935);
  let count = 0;
  for (let year = 5360; year <= 6260; ++year) {
    const rows = byYear.get(year) ?? [];
    const months = monthsFromTishri(year);
    if (rows.length !== months.length) {
      console.log(`${year}: ${rows.length} lines for ${months.length} months`);
      ++faults;
      continue;
    }
    months.forEach((month, i) => {
      const m = new Molad(year, month);
      const minute = String(m.getMinutes()).padStart(2, '0');
      const want = `${weekdays[m.getDow()]}\t${m.getHour()}:${minute} and ${m.getChalakim()} chalakim`;
      const got = `${rows[i][2]}\t${rows[i][3]}`;
      ++count;
      if (want !== got) {
        ++faults;
        if (faults < 20) console.log(`${year} ${rows[i][1]}: @hebcal/core ${want}, tevorin ${got}`);
      }
    });
  }
  console.log(`molads 5360-6260: ${count} months compared with @hebcal/core`);
}

// 2. Kiddush Levana, on the clock of a place with daylight saving.
const places = [
  {index: 6311, zone: 'America/Los_Angeles'},
  {index: 4935, zone: 'Asia/Jerusalem'},
];
const getters = [
  ['getTchilasZmanKidushLevana3Days', 'up'],
  ['getTchilasZmanKidushLevana7Days', 'up'],
  ['getSofZmanKidushLevanaBetweenMoldos', 'down'],
  ['getSofZmanKidushLevana15Days', 'down'],
];
for (const place of places) {
  const byYear = moladLines(5700, 5900, place.index);
  let count = 0;
  let differ = 0;
  let worstSeconds = 0;
  for (let year = 5700; year <= 5900; ++year) {
    monthsFromTishri(year).forEach((month, i) => {
      const row = byYear.get(year)[i];
      const calendar = new JewishCalendar(year, month, 1);
      getters.forEach(([getter, rounding], j) => {
        const instant = calendar[getter]().setZone(place.zone);
        const minuteStart = instant.startOf('minute');
        const shown =
          rounding === 'up' && +instant !== +minuteStart ? minuteStart.plus({minutes: 1}) : minuteStart;
        const want = shown.toFormat('yyyy-MM-dd HH:mm');
        const got = row[4 + j];
        ++count;
        if (want !== got) {
          ++differ;
          // A difference is explained when the instant lies within a second of the minute's
          // edge: the peer takes Jerusalem's mean time as 2:20:56.496 and drops the molad's
          // milliseconds, where the program keeps 2:20:56.5 and the parts exactly.
          const gotInstant = luxon.DateTime.fromFormat(got, 'yyyy-MM-dd HH:mm', {zone: place.zone});
          const edge = Math.abs(instant.diff(rounding === 'up' ? gotInstant : gotInstant.plus({minutes: 1})).as('seconds'));
          worstSeconds = Math.max(worstSeconds, edge);
          if (edge > 1) {
            ++faults;
            console.log(`${year} ${row[1]} ${getter} at ${place.zone}: kosher-zmanim ${want}, tevorin ${got}`);
          }
        }
      });
    });
  }
  console.log(
      `Kiddush Levana 5700-5900 at place ${place.index} (${place.zone}): ${count} times compared ` +
      `with kosher-zmanim, ${differ} a minute apart within ${worstSeconds.toFixed(3)} s of the minute's edge`);
}
console.log(faults === 0 ? 'no unexplained difference' : `${faults} unexplained differences`);
process.exit(faults === 0 ? 0 : 1);
