#!/usr/bin/env bash
# Time from launch to the first window shown, for the program and for a bare
# Qt Widgets program, side by side under a private X server.
#   bench/startup.sh [runs]      (needs xvfb and xdotool; build first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display

# Milliseconds from launch until the program's first window is mapped.
launch_ms() {
  local start pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  # poll finely: xdotool's own --sync waits half a second between looks
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
  echo $((($(date +%s%N) - start) / 1000000))
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

cd "$root/build/resources" 2>/dev/null || cd "$root/build"
program=() bare=()
for _ in $(seq "$runs"); do
  program+=("$(launch_ms "$root/build/app/zovi")")
  bare+=("$(launch_ms "$root/build/bench/bare_window")")
done
p=$(printf '%s\n' "${program[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "launch to first window, median of $runs: zovi $p ms, bare Qt window $b ms, ratio $(awk "BEGIN {printf \"%.2f\", $p / $b}")"
