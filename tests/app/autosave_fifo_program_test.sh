#!/usr/bin/env bash
# The real program with a FIFO named like the autosave's index, under a virtual X server: a game
# opened from the command line is autosaved without a hang, the user is told once, and Beenden
# ends the program within seconds; the game is in the autosave folder, the FIFO untouched.
# Usage: autosave_fifo_program_test.sh PATH_TO_TESSARIN
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/../support/under_xvfb.sh"
[ -n "${TESSARIN_XVFB_RUN:-}" ] || RunUnderXvfb "autosave FIFO" "$0" "$@"
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
folder=$work/data/Tessarin/Tessarin
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "autosave FIFO: $*" >&2
  cat "$work/stderr" >&2 2>/dev/null || true
  exit 1
}

shown_windows() {
  kill -0 "$pid" 2>/dev/null || return 0
  xdotool search --onlyvisible --pid "$pid"
}

# The shown window of that caption.
window_named() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

mkdir -p "$folder"
mkfifo "$folder/index.txt"
printf '%s\r\n' 53--7---- 6--195--- -98----6- 8---6---3 4--8-3--1 7---2---6 -6----28- ---419--5 ----8--79 \
  '' '[C1]=4' >"$work/buch1.sud"

(cd "$work" && exec "$program" buch1.sud) 2>"$work/stderr" &
pid=$!
wait_for shown_windows || fail "no window appeared"
if ! kill -0 "$pid" 2>/dev/null; then
  grep -q "could not connect to display" "$work/stderr" && exit "$NoDisplay"
  fail "the program ended at start"
fi

# The opened game is autosaved at once; the index cannot be written, which the user is told.
wait_for window_named "Automatisch sichern" || fail "the user was not told"
dialog=$(window_named "Automatisch sichern")
xdotool windowfocus --sync "$dialog"
xdotool key Return
wait_for bash -c "! xdotool search --onlyvisible --name '^Automatisch sichern$'" || fail "the message stays"

wid=$(window_named "Velkaro Tessarin    -    buch1") || fail "no game window"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+d
sleep 0.3
xdotool key e
wait_for bash -c "! kill -0 $pid" || fail "Beenden did not end the program"
pid=

games=$(find "$folder" -name 'spiel-*.sud' | wc -l)
[ "$games" -eq 1 ] || fail "the autosave folder holds $games games"
[ -p "$folder/index.txt" ] || fail "the FIFO was replaced"
echo "autosave FIFO: passed"
