// Checks the days that `tevorin-cli days --more-days` names for the moon and the sun (Shabbat
// Mevarchim with the molad it announces, Birkat HaChamah, Yom HaAliyah, Sigd) against
// @hebcal/core's holiday list with its shabbatMevarchim option, for every day of 1600 to 2500.
// Usage: node named_days.mjs PATH/TO/tevorin-cli
import {execFileSync} from 'node:child_process';
import {HebrewCalendar, Molad} from '@hebcal/core';

const cli = process.argv[2];
if (!cli) {
  console.error('usage: node named_days.mjs PATH/TO/tevorin-cli');
  process.exit(2);
}
const wanted = /^(Shabbat Mevarchim Chodesh |Birkat HaChamah$|Yom HaAliyah$|Sigd$)/;
const weekdays = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
// The peer's spelling of the months and the sun's blessing, as the program spells them.
const spelling = (text) => text.replace("Sh'vat", 'Shevat').replace('Cheshvan', 'Heshvan')
                               .replace('Iyyar', 'Iyar').replace('Tamuz', 'Tammuz')
                               .replace('Birkat Hachamah', 'Birkat HaChamah');

// The days are compared in both rule sets and both name forms: Israel's calendar and the
// Ashkenazi spellings must name the same days.
const ruleSets = [
  {flags: [], il: false},
  {flags: ['--israel'], il: true},
  {flags: ['--ashkenazi'], il: false},
  {flags: ['--israel', '--ashkenazi'], il: true},
];
// The Ashkenazi form spells the Saturday's name its own way; the month keeps its spelling.
const sephardi = (text) => text.replace('Shabbos Mevorchim', 'Shabbat Mevarchim');

function oursOf(flags) {
  const ours = new Map();
  const text = execFileSync(cli, ['days', '1600-01-01', '2500-12-31', '--more-days', '--place', '4935', ...flags],
                            {encoding: 'utf8', maxBuffer: 1 << 28});
  for (const line of text.split('\n')) {
    if (!line) continue;
    const columns = line.split('\t');
    for (const name of columns[3].split('; ').map(sephardi)) {
      if (wanted.test(name) || name.startsWith('Molad ')) ours.set(`${columns[0]} ${name}`, true);
    }
  }
  return ours;
}

function theirsOf(il) {
  const theirs = new Map();
  const events = HebrewCalendar.calendar({
    start: new Date(1600, 0, 1),
    end: new Date(2500, 11, 31),
    shabbatMevarchim: true,
    il,
  });
  for (const event of events) {
    const name = spelling(event.getDesc());
    if (!wanted.test(name)) continue;
    const date = event.getDate();
    const iso = date.greg().toISOString().slice(0, 10);
    theirs.set(`${iso} ${name}`, true);
    if (name.startsWith('Shabbat Mevarchim')) {
      // Eight days after the 23rd to 29th are in the month blessed.
      const next = date.add(8, 'd');
      const molad = new Molad(next.getFullYear(), next.getMonth());
      const minute = String(molad.getMinutes()).padStart(2, '0');
      const monthName = name.replace('Shabbat Mevarchim Chodesh ', '');
      theirs.set(`${iso} Molad ${monthName}: ${weekdays[molad.getDow()]} ${molad.getHour()}:${minute} and ` +
                 `${molad.getChalakim()} chalakim`, true);
    }
  }
  return theirs;
}

let failed = false;
for (const {flags, il} of ruleSets) {
  const ours = oursOf(flags);
  const theirs = theirsOf(il);
  const counts = {};
  const differences = [];
  for (const [key] of ours) if (!theirs.has(key)) differences.push(`only tevorin: ${key}`);
  for (const [key] of theirs) if (!ours.has(key)) differences.push(`only @hebcal/core: ${key}`);
  for (const key of ours.keys()) {
    const kind = key.slice(11).replace(/ Chodesh .*| [A-Z][a-z]+( I+)?:.*/, '');
    counts[kind] = (counts[kind] ?? 0) + 1;
  }
  console.log(`${flags.join(' ') || '(diaspora)'}: tevorin names, by kind:`, JSON.stringify(counts));
  console.log(`  @hebcal/core: ${theirs.size}, tevorin: ${ours.size}, differences: ${differences.length}`);
  for (const line of differences.sort()) console.log(`  ${line}`);
  failed = failed || differences.length > 0;
}
process.exit(failed ? 1 : 0);
