// Compares `tevorin-cli learning` with the pinned peer (peer.mjs) over every day from each cycle's
// start to 2500-12-31 (the monthly Tehillim from 1600-01-01): node compare.mjs [PATH/tevorin-cli].
// Prints each difference after the rewritings named below, and exits 1 if there is any.
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';

const cli = process.argv[2] ?? fileURLToPath(new URL('../../build/bin/tevorin-cli', import.meta.url));
const peer = fileURLToPath(new URL('peer.mjs', import.meta.url));
const last = '2500-12-31';
const cycles = [
  ['daf-yomi', '1923-09-11'],
  ['yerushalmi', '1980-02-02'],
  ['mishna-yomit', '1947-05-20'],
  ['nach-yomi', '2007-11-01'],
  ['rambam-1', '1984-04-29'],
  ['rambam-3', '1984-04-29'],
  ['tehillim', '1600-01-01'],
];
const run = (file, args) =>
  execFileSync(file, args, {maxBuffer: 1 << 30, encoding: 'utf8'}).split('\n').filter(Boolean);
// The peer writes the second number of a range within Psalm 119 as "119:176"; the short form
// writes it once ("Psalms 119:97-176").
// The peer spells the prophet Nachum, the program Nahum as English Bibles do.
const peerForm = line =>
  line.replace(/(\d+):(\d+)-\1:(\d+)$/, '$1:$2-$3').replace(/\tNachum (\d+)$/, '\tNahum $1');

let differences = 0;
for (const [key, first] of cycles) {
  // A day before the cycle began has no line on either side.
  const ours = run(cli, ['learning', '1600-01-01', last, '--schedule', key])
    .map(line => line.split('\t'))
    .map(([date, , text]) => `${date}\t${text}`);
  const theirs = run(process.execPath, [peer, key, first, last]).map(peerForm);
  const ourByDate = new Map(ours.map(line => [line.slice(0, 10), line]));
  const theirByDate = new Map(theirs.map(line => [line.slice(0, 10), line]));
  let cycleDifferences = 0;
  for (const date of new Set([...ourByDate.keys(), ...theirByDate.keys()])) {
    if (date < first) continue;
    const our = ourByDate.get(date);
    const their = theirByDate.get(date);
    if (our === their) continue;
    if (++cycleDifferences <= 20) console.log(`${key}\t${date}\tours: ${our ?? '(none)'}\tpeer: ${their ?? '(none)'}`);
  }
  const before = ours.filter(line => line < first).length;
  console.log(`${key}: ${theirs.length} days of the peer from ${first}, ${cycleDifferences} differences` +
              (before ? `, ${before} of our lines before ${first}` : ''));
  differences += cycleDifferences + (key === 'tehillim' ? 0 : before);
}
process.exit(differences === 0 ? 0 : 1);
