#!/bin/bash
# Prints a SHA-256 for every output of tevorin-cli in its option sets, one line a command, so that
# two builds can be compared byte for byte: tools/outputs/output-hashes.sh BIN > hashes; diff them.
set -uo pipefail
bin=$(realpath "$1")
cli="$bin/tevorin-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' \
  "Yahrzeit; Miriam Cohen; 1998-03-14 after sunset" \
  "Birthday; Dina; 17 Adar 5770" \
  "Anniversary; Wedding; 30 Kislev 5760" \
  "Yahrzeit; Fast day; 10 Tevet 5700" \
  "Birthday; עמית; 1 Nisan 5750" \
  "Yahrzeit; Adar I; 12 Adar I 5784" >"$work/dates.txt"

# A calendar file's DTSTAMP is the time of the run: left out.
run() {
  local hash
  hash=$("$cli" "$@" 2>&1 | grep -av '^DTSTAMP:' | sha256sum | cut -c1-16)
  echo "$hash  ${*//$work/W}"
}

# Every file of a run of documents, as one hash.
run_files() {
  local out="$work/out-$RANDOM"
  mkdir "$out"
  "$cli" "$@" --out "$out/doc.html" >/dev/null 2>&1
  local hash
  hash=$(cd "$out" && find . -type f | sort | xargs cat 2>/dev/null | sha256sum | cut -c1-16)
  echo "$hash  ${*//$work/W} --out FILE"
  rm -rf "$out"
}

for flags in "" "--israel" "--ashkenazi --more-days" "--hebrew --more-days" \
  "--israel --hebrew" "--clock" "--clock --place 9050" "--more-days --dates $work/dates.txt" \
  "--hebrew --dates $work/dates.txt" "--lat 40.7 --lon -74 --utc -5" \
  "--clock --lat 40.7 --lon -74 --utc -5 --zone America/New_York"; do
  # shellcheck disable=SC2086
  run days 1600-01-01 2500-12-31 $flags
done
for place in 4935 9050 4282 7163; do
  run candles 2026-01-01 2027-12-31 --place $place
  run candles 2026-01-01 2027-12-31 --place $place --israel --havdalah-minutes 72 --candle-minutes 30
  run zmanim 2026-06-20 --place $place
  run zmanim 2026-12-13 --place $place --more-days
done
run convert 2026-12-13
run convert 2026-12-13 --hebrew
run convert "4 Tevet 5787"
run convert 1998-03-14 --after-sunset
run anniversary --yahrzeit "12 Adar I 5784" --from 2020 --to 2060
run anniversary --birthday 1990-03-01 --after-sunset --from 2000 --to 2040 --hebrew
run places
run places jeru
run today
run today --clock --hebrew
for flags in "" "--israel --hebrew --more-days" "--clock" "--clock --candle-minutes 40 --havdalah-minutes 50" \
  "--dates $work/dates.txt --ashkenazi" "--place 9050 --clock"; do
  # shellcheck disable=SC2086
  run_files html --month 1 --year 2026 --months 24 $flags
done
for flags in "" "--sun" "--sun --clock" "--hebrew-dates --more-days" "--candles" \
  "--candles --alarm 30 --sun --clock" "--no-holidays --no-portions --no-omer --sun" \
  "--hebrew --dates $work/dates.txt" "--israel --ashkenazi --candles --havdalah-minutes 42"; do
  # shellcheck disable=SC2086
  run ics --month 1 --year 2026 --months 24 --out - $flags
done
