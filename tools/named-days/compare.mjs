#!/usr/bin/env node
// compare.mjs [TEVORIN_CLI]: the days that `tevorin-cli days --more-days` names besides the holidays
// and fasts, 1600 to 2500, against two peer calendars: Debian's `hebcal` program and the pinned
// @hebcal/core, in the diaspora's and Israel's rules and in both name forms. Run by hand; exits 1
// on a difference that is not one of the explained ones below.
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {HebrewCalendar, flags} from '@hebcal/core';

const here = path.dirname(fileURLToPath(import.meta.url));

const FIRST_YEAR = 1600;
const LAST_YEAR = 2500;
const cli = process.argv[2] || path.join(here, '..', '..', 'build', 'bin', 'tevorin-cli');

// Differences that are known and explained. Debian's hebcal (4.31) begins the days with the first
// years they were kept; the program, like @hebcal/core, begins them with the years of the events.
const onlyOurs = (year, rule) => (date, mine, theirs) =>
  date.startsWith(year) && theirs.length === 0 && mine.length === 1 && mine[0] === rule;
const EXPLAINED = [
  {
    peer: 'hebcal',
    reason: 'Debian\'s hebcal keeps Yom HaZikaron and Yom HaAtzmaut from 5709, not 5708',
    test: (...a) => onlyOurs('1948', 'Yom HaZikaron')(...a) || onlyOurs('1948', 'Yom HaAtzmaut')(...a),
  },
  {
    peer: 'hebcal',
    reason: 'Debian\'s hebcal keeps Yom Yerushalayim from 5728, not 5727',
    test: onlyOurs('1967', 'Yom Yerushalayim'),
  },
];

const MONTHS = {
  Nisan: 'Nisan', Iyyar: 'Iyar', Iyar: 'Iyar', Sivan: 'Sivan', Tamuz: 'Tammuz', Tammuz: 'Tammuz',
  Av: 'Av', Elul: 'Elul', Cheshvan: 'Heshvan', Heshvan: 'Heshvan', Kislev: 'Kislev',
  Tevet: 'Tevet', Teves: 'Tevet', "Sh'vat": 'Shevat', Shevat: 'Shevat', Adar: 'Adar',
  'Adar I': 'Adar I', 'Adar II': 'Adar II',
};
const SHABBATOT = {
  Shuva: 'Shuva', Shuvah: 'Shuva', Shekalim: 'Shekalim', Zachor: 'Zachor', Parah: 'Parah',
  HaChodesh: 'HaChodesh', HaGadol: 'HaGadol', Chazon: 'Chazon', Nachamu: 'Nachamu',
};
const SINGLE = {
  'Yom HaShoah': 'Yom HaShoah',
  'Yom HaZikaron': 'Yom HaZikaron',
  "Yom HaAtzma'ut": 'Yom HaAtzmaut',
  'Yom HaAtzmaut': 'Yom HaAtzmaut',
  'Yom Yerushalayim': 'Yom Yerushalayim',
  "Ta'anit Bechorot": "Ta'anit Bechorot",
  "Ta'anis Bechoros": "Ta'anit Bechorot",
  'Erev Shavuot': 'Erev Shavuot',
  'Erev Shavuos': 'Erev Shavuot',
  "Erev Tish'a B'Av": "Erev Tisha B'av",
  "Erev Tisha B'av": "Erev Tisha B'av",
  'Leil Selichot': 'Leil Selichot',
  'Leil Selichos': 'Leil Selichot',
  'Lag BaOmer': "Lag B'Omer",
  "Lag B'Omer": "Lag B'Omer",
};

// The rule a name stands for, the same for every spelling; none for a day this check leaves out.
// @hebcal/core writes typographic apostrophes.
function ruleOf(name) {
  name = name.replaceAll('’', "'");
  let m = /^Rosh Chodesh (.+)$/.exec(name);
  if (m) return MONTHS[m[1]] && 'Rosh Chodesh ' + MONTHS[m[1]];
  m = /^Shabb(?:at|os) (\S+)$/.exec(name);
  if (m) return SHABBATOT[m[1]] && 'Shabbat ' + SHABBATOT[m[1]];
  return SINGLE[name];
}

// date -> sorted rules, with the spellings seen for each rule.
class Days {
  constructor() {
    this.byDate = new Map();
    this.spellings = new Map();
  }
  add(date, name) {
    const rule = ruleOf(name);
    if (!rule) return false;
    if (!this.byDate.has(date)) this.byDate.set(date, []);
    this.byDate.get(date).push(rule);
    if (!this.spellings.has(rule)) this.spellings.set(rule, new Set());
    this.spellings.get(rule).add(name);
    return true;
  }
  count() {
    let n = 0;
    for (const rules of this.byDate.values()) n += rules.length;
    return n;
  }
}

function cliArgs(israel, ashkenazi) {
  const args = ['days', `${FIRST_YEAR}-01-01`, `${LAST_YEAR}-12-31`, '--lat', '0', '--lon', '0',
    '--utc', '0'];
  if (israel) args.push('--israel');
  if (ashkenazi) args.push('--ashkenazi');
  return args;
}

function run(program, args) {
  return execFileSync(program, args, {maxBuffer: 1 << 30, encoding: 'utf8'});
}

// The names --more-days adds: those of the column that the column without it does not hold.
function ours(israel, ashkenazi) {
  const plain = run(cli, cliArgs(israel, ashkenazi)).split('\n');
  const more = run(cli, [...cliArgs(israel, ashkenazi), '--more-days']).split('\n');
  if (plain.length !== more.length) throw new Error('--more-days changed the number of days');
  const days = new Days();
  for (let i = 0; i < more.length; ++i) {
    if (!more[i]) continue;
    const fields = more[i].split('\t');
    const classic = plain[i].split('\t')[3];
    const names = fields[3] ? fields[3].split('; ') : [];
    if (classic && names[0] !== classic) throw new Error(`${fields[0]}: ${classic} is not first`);
    for (const name of names.slice(classic ? 1 : 0)) {
      if (!days.add(fields[0], name)) throw new Error(`${fields[0]}: unknown name ${name}`);
    }
  }
  return days;
}

function debianHebcal(israel, ashkenazi) {
  const args = ['-g', '--years', String(LAST_YEAR - FIRST_YEAR + 1), String(FIRST_YEAR)];
  if (israel) args.unshift('-i');
  if (ashkenazi) args.unshift('-a');
  const days = new Days();
  for (const line of run('hebcal', args).split('\n')) {
    const m = /^(\d{4}-\d\d-\d\d) (.+)$/.exec(line);
    if (m) days.add(m[1], m[2]);
  }
  return days;
}

function hebcalCore(israel, ashkenazi) {
  const events = HebrewCalendar.calendar({
    start: new Date(FIRST_YEAR, 0, 1),
    end: new Date(LAST_YEAR, 11, 31),
    il: israel,
    locale: ashkenazi ? 'ashkenazi' : 'en',
  });
  const days = new Days();
  for (const ev of events) {
    if (ev.getFlags() & flags.SHABBAT_MEVARCHIM) continue;
    const g = ev.getDate().greg();
    const date = [g.getFullYear(), g.getMonth() + 1, g.getDate()]
        .map((n, i) => String(n).padStart(i ? 2 : 4, '0')).join('-');
    days.add(date, ev.render(ashkenazi ? 'ashkenazi' : 'en'));
  }
  return days;
}

function explained(peer, date, ourRules, peerRules) {
  return EXPLAINED.find((e) => e.peer === peer && e.test(date, ourRules, peerRules));
}

// Prints the differences and returns how many nobody explained.
function compare(label, peer, mine, theirs) {
  const dates = new Set([...mine.byDate.keys(), ...theirs.byDate.keys()]);
  const counts = new Map();
  let unexplained = 0;
  for (const date of [...dates].sort()) {
    const a = (mine.byDate.get(date) || []).slice().sort();
    const b = (theirs.byDate.get(date) || []).slice().sort();
    if (a.join('|') === b.join('|')) continue;
    const why = explained(peer, date, a, b);
    if (why) {
      counts.set(why.reason, (counts.get(why.reason) || 0) + 1);
    } else {
      ++unexplained;
      if (unexplained <= 20) console.log(`  ${date}: ours [${a.join(', ')}] ${peer} [${b.join(', ')}]`);
    }
  }
  console.log(`${label} vs ${peer}: ${mine.count()} names ours, ${theirs.count()} ${peer}'s; ` +
              `${unexplained} unexplained differences`);
  for (const [reason, n] of counts) console.log(`  ${n} explained: ${reason}`);
  return unexplained;
}

function spellings(label, mine, theirs) {
  for (const [rule, names] of mine.spellings) {
    const peer = [...(theirs.spellings.get(rule) || [])].join(' / ');
    const own = [...names].join(' / ');
    if (own !== peer) console.log(`  ${label} spelling: ours ${own}, peer ${peer}`);
  }
}

let failures = 0;
for (const israel of [false, true]) {
  for (const ashkenazi of [false, true]) {
    const label = `${israel ? 'Israel' : 'diaspora'}, ${ashkenazi ? 'Ashkenazi' : 'Sephardi'}`;
    const mine = ours(israel, ashkenazi);
    failures += compare(label, 'hebcal', mine, debianHebcal(israel, ashkenazi));
    const core = hebcalCore(israel, ashkenazi);
    failures += compare(label, '@hebcal/core', mine, core);
    spellings(label, mine, core);
  }
}
console.log(failures === 0 ? 'no unexplained differences' : `${failures} unexplained differences`);
process.exit(failures === 0 ? 0 : 1);
