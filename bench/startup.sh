#!/usr/bin/env bash
# Time from launch to the first window shown, for the program and for a bare
# Qt Widgets program, side by side under a private X server.
#   bench/startup.sh [runs]      (needs xvfb and xdotool; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
give_up_s=20 # for the X server to start, and for each launch to show its window

# The X server picks a free display itself and tells its number.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq $((give_up_s * 10))); do
  [ -s "$number_file" ] && break
  kill -0 $xvfb 2>/dev/null || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number_file" ] || { echo "startup.sh: Xvfb gave no display within ${give_up_s} s" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$number_file")

# Milliseconds from launch until the program's first window is mapped.
launch_ms() {
  local start pid deadline
  start=$(date +%s%N)
  deadline=$((start + give_up_s * 1000000000))
  "$@" >/dev/null 2>&1 &
  pid=$!
  # poll finely: xdotool's own --sync waits half a second between looks
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$(date +%s%N)" -gt "$deadline" ]; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo "startup.sh: $1 showed no window within ${give_up_s} s" >&2
      return 1
    fi
    sleep 0.005
  done
  echo $((($(date +%s%N) - start) / 1000000))
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

cd "$root/build/resources" 2>/dev/null || cd "$root/build"
program=() bare=()
for _ in $(seq "$runs"); do
  program+=("$(launch_ms "$root/build/app/zovi")") || exit 1
  bare+=("$(launch_ms "$root/build/bench/bare_window")") || exit 1
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "launch to first window, median of $runs: zovi $p ms, bare Qt window $b ms, ratio $(awk "BEGIN {printf \"%.2f\", $p / $b}")"
