#!/usr/bin/env node
// bench.mjs: the job of `tevorin-cli learning 1923-09-11 2500-12-31 --schedule daf-yomi,rambam-1`
// done by the pinned @hebcal/learning's DailyLearning.lookup, its lines as tevorin-cli prints
// them, on stdout; timed as a whole process beside tevorin-cli (README.md).
import {DailyLearning, HDate} from '@hebcal/core';
import {greg2abs} from '@hebcal/hdate';
import '@hebcal/learning';

const cycles = [['dafYomi', 'Daf Yomi'], ['rambam1', 'Rambam']];
const first = greg2abs(new Date(1923, 8, 11));
const last = greg2abs(new Date(2500, 11, 31));
const two = n => String(n).padStart(2, '0');
let out = '';
for (let abs = first; abs <= last; abs++) {
  const hd = new HDate(abs);
  const date = hd.greg();
  const iso = `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}`;
  for (const [name, title] of cycles) {
    let ev = null;
    try {
      ev = DailyLearning.lookup(name, hd);
    } catch (e) {
      if (!(e instanceof RangeError)) throw e;
    }
    if (ev) out += `${iso}\t${title}\t${ev.render('en').replace(/^Daf Yomi: /, '')}\n`;
  }
  if (out.length >= 1 << 16) {
    process.stdout.write(out);
    out = '';
  }
}
process.stdout.write(out);
