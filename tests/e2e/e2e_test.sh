#!/usr/bin/env bash
# The real program under a virtual X server, driven like a user with xdotool: Datei > Neu by
# its access keys, a click on a cell, typed digits, a move on a digit panel, a screenshot read
# back at a few pixels, Beenden; then a game file opened from the command line and saved
# under a new name through the real save dialog, byte for byte; then a puzzle played by keys
# alone to its end, the program killed, and the game brought back from Zuletzt gespielt.
# Usage: e2e_test.sh PATH_TO_TESSARIN
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$(realpath "$0")")/../support/under_xvfb.sh"
[ -n "${TESSARIN_XVFB_RUN:-}" ] || RunUnderXvfb e2e "$0" "$@"
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
# The program's settings and its autosave stay in the run's own folder.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
shot=$work/shot.png
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "e2e: $*" >&2
  cat "$work/stderr" >&2 2>/dev/null || true
  if [ -n "${TESSARIN_E2E_SHOTS:-}" ] && [ -f "$shot" ]; then cp "$shot" "$TESSARIN_E2E_SHOTS/e2e-failure.png"; fi
  exit 1
}

window_named() {
  [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "$1" ]
}

# True once the program shows a window; a program that has ended shows none, so stop there.
window_of_program() {
  kill -0 "$pid" 2>/dev/null || return 0
  xdotool search --onlyvisible --pid "$pid"
}

start_program() {
  "$program" "$@" 2>>"$work/stderr" &
  pid=$!
  wait_for window_of_program || fail "no window appeared"
  if ! kill -0 "$pid" 2>/dev/null; then
    if grep -q "could not connect to display" "$work/stderr"; then
      cat "$work/stderr" >&2
      exit "$NoDisplay"
    fi
    fail "the program ended at start"
  fi
  wid=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  xdotool windowfocus --sync "$wid"
}

# The program's shown windows other than the main window: menus and dialogs.
other_windows() {
  xdotool search --onlyvisible --pid "$pid" | grep -v -x "$wid"
}

# Opens the Datei menu with Alt+D and chooses an item by its access letter.
choose_from_datei() {
  xdotool windowfocus --sync "$wid"
  xdotool key --clearmodifiers alt+d
  wait_for other_windows || fail "Alt+D opened no menu"
  xdotool key "$1"
}

quit_program() {
  choose_from_datei e
  wait_for bash -c "! kill -0 $pid" || fail "Beenden did not end the program"
  pid=
}

# The colour of a screen pixel as RRGGBB.
colour_at() {
  convert "$shot" -crop "1x1+$1+$2" +repage txt:- | sed -n '2s/.*#\([0-9A-F]\{6\}\).*/\1/p'
}

# Whether a colour occurs in a rectangle (x y width height) of the screen.
region_has() {
  # grep -c reads to the end: an early exit would break convert's pipe.
  [ "$(convert "$shot" -crop "$3x$4+$1+$2" +repage txt:- | grep -c "#$5")" -gt 0 ]
}

expect_colour() {
  local actual
  actual=$(colour_at $((cx + $1)) $((cy + $2)))
  [ "$actual" = "$3" ] || fail "client pixel ($1, $2) is $actual, not $3 ($4)"
}

# --- A new puzzle, typed and played ---
start_program
window_named "Velkaro Tessarin" || fail "first caption is $(xdotool getwindowname "$wid")"
choose_from_datei n
wait_for window_named "Velkaro Tessarin    -    Neue Datei" || fail "Neu did not run"

eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "246,127,780,588" ] || fail "window geometry $X,$Y,$WIDTH,$HEIGHT"
# The client area starts below the menu bar: the first white pixel down column 100 is the
# top row of the board.
import -window root "$shot"
menu=$(convert "$shot" -crop "1x80+$((X + 100))+$Y" +repage txt:- | awk -F'[,:]' '/#FFFFFF/ && !found { print $2; found = 1 }')
[ -n "$menu" ] || fail "no board below the menu bar"
cx=$X
cy=$((Y + menu))

xdotool mousemove $((cx + 36)) $((cy + 36)) click 1
xdotool type --delay 60 53
xdotool mousemove $((cx + 237)) $((cy + 237)) click 1
xdotool mousemove $((cx + 506)) $((cy + 58)) click 1
# The move is on the screen once E5 shows its red digit.
new_digit_shown() {
  import -window root "$shot"
  region_has $((cx + 216)) $((cy + 216)) 42 42 FF0000
}
wait_for new_digit_shown || fail "the new 7 in E5 is not red"

expect_colour 0 0 FFFFFF "board background"
expect_colour 16 16 E8E8FF "square of A1"
expect_colour 60 36 FFFFFF "gap between A1 and B1"
expect_colour 160 100 000000 "block line"
expect_colour 313 100 000000 "block line"
expect_colour 213 237 FF00FF "cursor frame around E5"
region_has $((cx + 15)) $((cy + 15)) 42 42 000000 || fail "no black 5 in A1"
region_has $((cx + 63)) $((cy + 15)) 42 42 000000 || fail "no black 3 in B1"
region_has $((cx + 120)) $((cy + 15)) 30 42 000000 && fail "C1 is not empty"
quit_program

# --- A game from the command line, saved under a new name through the save dialog ---
printf '%s\r\n' 53--7---- 6--195--- -98----6- 8---6---3 4--8-3--1 7---2---6 -6----28- ---419--5 \
  ----8--79 '' '[C1]=4' 'X:B8 B9 C5 C6 D6 G3 G5 G6 G8 H5 I3 I7 ' >"$work/start.sud"
start_program "$work/start.sud"
wait_for window_named "Velkaro Tessarin    -    $work/start" || fail "command-line open: $(xdotool getwindowname "$wid")"

# A shown window with a caption of its own; menus bear the application's name.
dialog_window() {
  local window
  for window in $(other_windows); do
    if [ "$(xdotool getwindowname "$window")" != Tessarin ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
choose_from_datei s
wait_for dialog_window || fail "no save dialog"
dialog=$(dialog_window)
[ "$(xdotool getwindowname "$dialog")" = "Speichern unter" ] || fail "the save dialog speaks no German"
xdotool windowfocus --sync "$dialog"
sleep 0.3
# The name field holds the current name: replace it; the dialog adds ".sud".
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 40 kopie
xdotool key Return
wait_for window_named "Velkaro Tessarin    -    $work/kopie" || fail "save did not take the new name"
cmp "$work/start.sud" "$work/kopie.sud" || fail "the saved game differs"
quit_program

# --- Keys only: a puzzle from outside played from its first move to the end; kill -9 after the
# --- last move; after a restart, Datei > Zuletzt gespielt brings the game back ---
solution=534678912672195348198342567859761423426853791713924856961537284287419635345286179
printf '%s\r\n' 53--7---- 6--195--- -98----6- 8---6---3 4--8-3--1 7---2---6 -6----28- ---419--5 \
  ----8--79 '' >"$work/zeitung.sud"
start_program "$work/zeitung.sud"
wait_for window_named "Velkaro Tessarin    -    $work/zeitung" || fail "the puzzle did not open"
xdotool key --clearmodifiers F6
# The board has the keys at the start; else Tab brings them there. Right moves the frame to B1.
cursor_at_b1() {
  import -window root "$shot"
  [ "$(colour_at $((cx + 84 - 24)) $((cy + 36)))" = FF00FF ]
}
for attempt in $(seq 25); do
  xdotool key Right
  sleep 0.2
  cursor_at_b1 && break
  xdotool key Tab
done
cursor_at_b1 || fail "keyboard play: the arrows never moved the frame"
xdotool key Left
# A wrong digit first, taken back with Ctrl+Z; then every empty cell in reading order.
xdotool key Right Right 9
xdotool key ctrl+z Left Left
keys=()
for row in $(seq 0 8); do
  for col in $(seq 0 8); do
    given=$(sed -n "$((row + 1))p" "$work/zeitung.sud" | cut -c$((col + 1)))
    if [ "$given" = - ]; then
      keys+=("${solution:$((row * 9 + col)):1}")
      last="[$(printf "\\x$(printf %x $((65 + col)))")$((row + 1))]=${solution:$((row * 9 + col)):1}"
    fi
    [ "$col" -lt 8 ] && keys+=(Right)
  done
  [ "$row" -lt 8 ] && keys+=(Down Left Left Left Left Left Left Left Left)
done
xdotool key --delay 25 "${keys[@]}"
finish_shown() {
  local window
  for window in $(other_windows); do
    [ "$(xdotool getwindowname "$window")" = "Gelöst" ] && return 0
  done
  return 1
}
wait_for finish_shown || fail "no note that the puzzle is solved"
sleep 0.3
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
kept=$(grep -l -F "$last" "$XDG_DATA_HOME"/Tessarin/Tessarin/spiel-*.sud) || fail "the last move $last is not in the autosave"
head -c 99 "$kept" | cmp - <(head -c 99 "$work/zeitung.sud") || fail "the starting puzzle changed"

start_program
choose_from_datei g
sleep 0.5
xdotool key Return
wait_for window_named "Velkaro Tessarin    -    $work/zeitung" || fail "Zuletzt gespielt did not bring the game back"
import -window root "$shot"
region_has $((cx + 321)) $((cy + 417)) 42 42 000000 || fail "G9 is empty after the restart"
quit_program

echo "e2e: passed"
