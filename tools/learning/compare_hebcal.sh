#!/bin/bash
# Compares the Daf Yomi of `tevorin-cli learning` with Debian's `hebcal -F` over every day of
# 1923-2500: tools/learning/compare_hebcal.sh [PATH/tevorin-cli]. Prints the days that differ and
# their count; exits 1 if there is any.
set -euo pipefail
cli=${1:-$(dirname "$0")/../../build/bin/tevorin-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for year in $(seq 1923 2500); do hebcal -F "$year"; done |
  sed -n 's#^\([0-9]*\)/\([0-9]*\)/\([0-9]*\) Daf Yomi: #\3 \1 \2\t#p' |
  awk -F'\t' '{ split($1, d, " "); printf "%04d-%02d-%02d\t%s\n", d[1], d[2], d[3], $2 }' \
    >"$work/hebcal"
"$cli" learning 1923-01-01 2500-12-31 --schedule daf-yomi | cut -f1,3 >"$work/ours"
differences=$(diff "$work/hebcal" "$work/ours" | grep -c '^[<>]' || true)
diff "$work/hebcal" "$work/ours" || true
echo "daf-yomi: $(wc -l <"$work/hebcal") days of hebcal -F, $differences differing lines"
[ "$differences" -eq 0 ]
