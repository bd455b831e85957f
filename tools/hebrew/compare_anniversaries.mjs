// node compare_anniversaries.mjs BUILD: `tevorin-cli anniversary` of BUILD/bin against
// @hebcal/core's HebrewCalendar.getYahrzeit and getBirthdayOrAnniversary (the version pinned in
// package.json; `npm ci` first). Dates of death and birth: the edges of the rules in years of every
// kind (30 Heshvan and 30 Kislev with and without the 30th in the year after, Adar, Adar I and
// Adar II at their ends), and Gregorian dates drawn from 1600-2400, after sunset or not; each over
// a run of Gregorian years from shortly before it. Prints the count of runs and of days compared
// and every difference; exits 1 when there is one.
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {HDate, HebrewCalendar} from '@hebcal/core';

const cli = path.resolve(process.argv[2] ?? 'build', 'bin', 'tevorin-cli');

// The program's month names: Nisan = 1 .. Adar II = 13, Adar I for 12 of a leap year.
const MONTHS = ['', 'Nisan', 'Iyar', 'Sivan', 'Tammuz', 'Av', 'Elul', 'Tishri', 'Heshvan',
  'Kislev', 'Tevet', 'Shevat', 'Adar', 'Adar II'];
const monthName = (month, year) =>
  month === 12 && HDate.isLeapYear(year) ? 'Adar I' : MONTHS[month];
const hebrewText = (hd) =>
  `${hd.getDate()} ${monthName(hd.getMonth(), hd.getFullYear())} ${hd.getFullYear()}`;
const pad = (n, width) => String(n).padStart(width, '0');
const isoText = (date) =>
  `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1, 2)}-${pad(date.getDate(), 2)}`;

// What hebcal keeps in the Gregorian years first..last, as the command prints it.
function expected(kind, original, first, last) {
  const lines = [];
  for (let year = first + 3760; year <= last + 3761; year++) {
    const kept = kind === 'yahrzeit' ? HebrewCalendar.getYahrzeit(year, original)
                                     : HebrewCalendar.getBirthdayOrAnniversary(year, original);
    if (!kept) continue;
    const date = kept.greg();
    if (date.getFullYear() >= first && date.getFullYear() <= last)
      lines.push(`${isoText(date)}\t${hebrewText(kept)}`);
  }
  return lines;
}

// A small fixed generator, so that every run draws the same dates.
let seed = 5787;
const random = (n) => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
};

const cases = [];
for (let year = 5700; year <= 5800; year += 1) {
  const edges = [[8, 29], [8, 30], [9, 29], [9, 30], [11, 30], [12, 1], [12, 29], [12, 30],
    [13, 1], [13, 29], [1, 1], [6, 29], [7, 1], [10, 10]];
  for (const [month, day] of edges) {
    if (month === 13 && !HDate.isLeapYear(year)) continue;
    if (day > HDate.daysInMonth(month, year)) continue;
    for (const kind of ['yahrzeit', 'birthday']) {
      const first = new HDate(day, month, year).greg().getFullYear() - 1;
      cases.push({kind, original: new HDate(day, month, year),
        argument: `${day} ${monthName(month, year)} ${year}`, first, last: first + 60});
    }
  }
}
for (let i = 0; i < 1000; i++) {
  const date = new Date(1600 + random(800), random(12), 1 + random(28));
  const afterSunset = random(2) === 1;
  const hd = new HDate(date);
  for (const kind of ['yahrzeit', 'birthday']) {
    const first = date.getFullYear() - random(3);
    cases.push({kind, original: afterSunset ? hd.next() : hd,
      argument: `${isoText(date)}${afterSunset ? ' --after-sunset' : ''}`, first,
      last: first + 40 + random(60)});
  }
}

let days = 0;
let differences = 0;
for (const c of cases) {
  const args = ['anniversary', `--${c.kind}`, ...c.argument.split(' '), '--from', String(c.first),
    '--to', String(c.last)];
  const ours = execFileSync(cli, args, {encoding: 'utf8'}).split('\n').filter((line) => line);
  const theirs = expected(c.kind, c.original, c.first, c.last);
  days += theirs.length;
  if (ours.join('\n') !== theirs.join('\n')) {
    differences++;
    const at = ours.findIndex((line, i) => line !== theirs[i]);
    console.log(`${args.join(' ')}: ours ${ours[at] ?? 'nothing'}, hebcal ${theirs[at] ?? 'nothing'}`);
  }
}
console.log(`${cases.length} runs, ${days} days compared, ${differences} runs differ`);
process.exit(differences ? 1 : 0);
