#!/usr/bin/env bash
# The real program's command line: --help and --version answer on standard output and end at
# once, with no display at all; "tessarin -- NAME" opens a game file whose name begins with a
# dash, seen in the window's caption under a virtual X server.
# Usage: command_line_test.sh PATH_TO_TESSARIN VERSION
set -euo pipefail

program=$(realpath "$1")
version=$2

work=$(mktemp -d)
# The program's settings and its autosave stay in the run's own folder.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
xvfb_pid=
program_pid=
cleanup() {
  local pid
  for pid in "$program_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "command line: $*" >&2
  exit 1
}

# --- The options, with no display and no platform named ---
without_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@"
}
status=0
without_display --help >"$work/help" 2>"$work/help.err" || status=$?
[ "$status" -eq 0 ] || fail "--help ended with $status: $(cat "$work/help.err")"
[ ! -s "$work/help.err" ] || fail "--help wrote to standard error: $(cat "$work/help.err")"
for part in --help --version Spieldatei; do
  grep -qe "$part" "$work/help" || fail "--help names no $part: $(cat "$work/help")"
done
status=0
without_display --version >"$work/version" 2>"$work/version.err" || status=$?
[ "$status" -eq 0 ] || fail "--version ended with $status: $(cat "$work/version.err")"
[ "$(cat "$work/version")" = "tessarin $version" ] || fail "--version says '$(cat "$work/version")'"
status=0
without_display --version --bunt >"$work/wrong" 2>"$work/wrong.err" || status=$?
[ "$status" -ne 0 ] && [ -s "$work/wrong.err" ] || fail "an unknown option is no error"

# --- A game file whose name begins with a dash ---
printf '%s\r\n' 53--7---- 6--195--- -98----6- 8---6---3 4--8-3--1 7---2---6 -6----28- ---419--5 ----8--79 \
  '' '[C1]=4' >"$work/-heute.sud"
# The server picks a free display itself and writes its number once it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 30 display <"$work/display" || fail "no X server: $(cat "$work/xvfb.log")"
(cd "$work" && exec env DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$program" -- -heute.sud) 2>"$work/stderr" &
program_pid=$!
wid=$(DISPLAY=":$display" timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" | head -1) ||
  fail "no window: $(cat "$work/stderr")"
caption=$(DISPLAY=":$display" xdotool getwindowname "$wid")
[ "$caption" = "Velkaro Tessarin    -    -heute" ] || fail "the caption is '$caption'"

echo "command line: passed"
