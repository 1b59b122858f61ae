#!/usr/bin/env bash
# Start-up time under a virtual X server: from starting tessarin to its window being mapped,
# against a minimal Qt window program measured the same way in the same run, alternating.
# Prints each program's median and the ratio.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
runs=${2:-21}

if [ -z "${TESSARIN_BENCH_DISPLAY:-}" ]; then
  # No reset when the last client leaves, or the next program could not connect.
  exec env TESSARIN_BENCH_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$build" "$runs"
fi
export QT_QPA_PLATFORM=xcb
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Milliseconds from the start of the program to its first mapped window.
time_to_window() {
  local start end pid
  start=$(date +%s%N)
  "$@" 2>>"$log" &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ $(($(date +%s%N) - start)) -gt 10000000000 ]; then
      echo "startup: $1 showed no window" >&2
      cat "$log" >&2
      exit 1
    fi
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

tessarin_times=()
minimal_times=()
for _ in $(seq "$runs"); do
  tessarin_times+=("$(time_to_window "$build/src/app/tessarin")")
  minimal_times+=("$(time_to_window "$build/bench/minimal_window")")
done
tessarin=$(printf '%s\n' "${tessarin_times[@]}" | median)
minimal=$(printf '%s\n' "${minimal_times[@]}" | median)
echo "runs: $runs"
echo "tessarin: median ${tessarin} ms to its window"
echo "minimal Qt window: median ${minimal} ms to its window"
awk -v a="$tessarin" -v b="$minimal" 'BEGIN { printf "ratio: %.2f\n", a / b }'
