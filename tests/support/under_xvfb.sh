# Sourced by the tests that run the real program under a virtual X server. RunUnderXvfb NAME
# SCRIPT ARGS... runs the script again inside xvfb-run, through the command in the array
# XvfbWrapper when one is set (such as dbus-run-session --), with TESSARIN_XVFB_RUN set, and
# exits with its status.
# xvfb-run -a can hand two runs that start at once the same display number; the loser cannot
# connect, exits with NoDisplay, and runs again. No window manager runs: a window's outer size
# is its own size, and focus is set by hand. No reset when the last client leaves, or the next
# program could not connect. wait_for COMMAND... retries a command every 0.1 s for up to 10 s.

# Exit status of a run whose X server was not there for it.
NoDisplay=75

RunUnderXvfb() {
  local name=$1 attempt status
  shift
  for attempt in 1 2 3; do
    status=0
    env TESSARIN_XVFB_RUN=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${XvfbWrapper[@]}" bash "$@" || status=$?
    [ "$status" -eq "$NoDisplay" ] || exit "$status"
    echo "$name: no X server for this run (attempt $attempt)" >&2
  done
  exit 1
}

wait_for() {
  local i
  for i in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}
