#!/usr/bin/env bash
# Wall time of the whole self-test (every worked example solved, explained and drawn, every
# documented question read, every formula typeset), pinned to two cores as a small
# machine would run it; target: at most 2 s.
# usage: bench/selftest.sh [morkat binary] [runs]
set -euo pipefail
bin=${1:-build/desktop/morkat}
runs=${2:-5}
out=$(mktemp)
trap 'rm -f "$out"' EXIT

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s.%N)
  env -u DISPLAY -u WAYLAND_DISPLAY taskset -c 0,1 "$bin" --selftest >"$out" || true
  end=$(date +%s.%N)
  times+=("$(echo "$end - $start" | bc)")
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
printf 'selftest wall seconds on cores 0,1 over %d runs: min %.3f  median %.3f  max %.3f\n' \
  "$runs" "$(echo "$sorted" | head -n 1)" "$median" "$(echo "$sorted" | tail -n 1)"
grep -E '^(ASK|MATH|SUMMARY) ' "$out"
if [ "$(echo "$median > 2.0" | bc)" = 1 ]; then
  echo "median above the 2 s target"
fi
