#!/bin/bash
# What a screen reader meets on the window's four pages: tools/accessibility/walk.sh BIN [SETTINGS]
# starts the program from a copy of BIN with the settings file SETTINGS (text, \n for lines) on a
# virtual display, inside a D-Bus session of its own with the accessibility bus, and prints every
# showing control's role and name, page by page.
set -euo pipefail
bin=$(realpath "$1")
settings="${2:-}"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$bin/tevorin" "$bin"/*.dat "$bin"/*.htm "$work/"
printf '%b' "$settings" >"$work/tvrn.ini"
here=$(dirname "$(realpath "$0")")
export work here
dbus-run-session -- bash -c '
  Xvfb :79 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  sleep 0.7
  export DISPLAY=:79 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  sleep 1
  ${PRE:-env} "$work/tevorin" >/dev/null 2>&1 &
  sleep 2
  /usr/bin/python3 "$here/walk.py" Tevorin
  kill %3 %2 %1 2>/dev/null || true
'
