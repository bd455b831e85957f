#!/bin/bash
# Pictures of the window's four pages in three settings, for comparing two builds pixel for pixel:
# tools/outputs/window-shots.sh BIN OUT_FOLDER; then compare -metric AE a.png b.png null:.
set -euo pipefail
bin=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
# One fixed folder, so that the dates page names the same path in every run.
work=/tmp/tevorin-window-shots
rm -rf "$work"
mkdir -p "$work"
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$display_file")"
rm -f "$display_file"

shoot() {
  local name="$1" settings="$2"
  # A copy of the programs with their data is a portable folder: its settings lie beside them.
  local copy="$work/$name"
  mkdir -p "$copy"
  cp "$bin/tevorin" "$bin"/*.dat "$bin"/*.htm "$copy/"
  printf '%b' "$settings" >"$copy/tvrn.ini"
  printf '%s\n' "Yahrzeit; Avraham; 10 Tevet 5700" "Birthday; Dina; 30 Kislev 5750" \
    "Anniversary; Wedding; 1 Tevet 5785" >"$copy/dates.txt"
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
    FAKETIME='@2026-12-13 10:00:00' "$copy/tevorin" >/dev/null 2>&1 &
  local pid=$!
  local window=""
  for _ in $(seq 1000); do
    window=$(xdotool search --onlyvisible --name '^Tevorin [0-9]' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.01
  done
  sleep 1.5
  # The tabs' captions, left to right.
  local page=1
  for x in 70 215 355 462; do
    xdotool mousemove --window "$window" "$x" 10 click 1
    sleep 0.7
    import -window "$window" "$out/$name-$page.png"
    page=$((page + 1))
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shoot default '[CHMonth]\nMonth=11\nYear=2026\n'
shoot clock '[CHMonth]\nMonth=11\nYear=2026\n[Rules]\nMoreDays=1\n[Times]\nClockTime=1\n'
shoot hebrew '[CHMonth]\nMonth=3\nYear=2026\n[Rules]\nHebrewNames=1\nMoreDays=1\nInIsrael=1\n[Times]\nClockTime=1\n'
