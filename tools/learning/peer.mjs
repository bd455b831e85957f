// The peer's readings of one cycle from FROM to TO, as `tevorin-cli learning` prints them:
// node peer.mjs KEY FROM TO (the keys of tevorin-cli).
import {DailyLearning, HDate} from '@hebcal/core';
import {greg2abs} from '@hebcal/hdate';
import '@hebcal/learning';

const peerNames = {
  'daf-yomi': 'dafYomi',
  'yerushalmi': 'yerushalmi-vilna',
  'mishna-yomit': 'mishnaYomi',
  'nach-yomi': 'nachYomi',
  'rambam-1': 'rambam1',
  'rambam-3': 'rambam3',
  'tehillim': 'psalms',
};
const [key, fromText, toText] = process.argv.slice(2);
const absOf = text => {
  const [y, m, d] = text.split('-').map(Number);
  const date = new Date(0);
  date.setFullYear(y, m - 1, d);
  return greg2abs(date);
};
const iso = date => `${String(date.getFullYear()).padStart(4, '0')}-` +
  `${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
// The peer's Daf Yomi and Yerushalmi events name their cycle before the page.
const text = ev => ev.render('en').replace(/^Daf Yomi: /, '').replace(/^Yerushalmi /, '');

const lines = [];
for (let abs = absOf(fromText), last = absOf(toText); abs <= last; abs++) {
  let ev = null;
  try {
    ev = DailyLearning.lookup(peerNames[key], new HDate(abs));
  } catch (e) {
    if (!(e instanceof RangeError)) throw e;
  }
  if (ev) lines.push(`${iso(new HDate(abs).greg())}\t${text(ev)}`);
  if (lines.length >= 4096) {
    process.stdout.write(lines.join('\n') + '\n');
    lines.length = 0;
  }
}
if (lines.length) process.stdout.write(lines.join('\n') + '\n');
