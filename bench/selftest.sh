#!/usr/bin/env bash
# Wall time of the whole self-test (every worked example solved, explained and drawn, every
# documented question read, every formula typeset), pinned to two cores as a small
# machine would run it; target: at most 2 s. The processor time (user and system) is shown
# beside it: on a busy machine the wall time grows, the processor time hardly.
# usage: bench/selftest.sh [morkat binary] [runs]
set -euo pipefail
bin=${1:-build/desktop/morkat}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for i in $(seq "$runs"); do
  env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f "%e %U %S" -o "$work/time.$i" \
    taskset -c 0,1 "$bin" --selftest >"$work/out" || true
done

# median of column $1 over the runs
median() { cat "$work"/time.* | awk "{print \$$1}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
wall=$(median 1)
cpu=$(cat "$work"/time.* | awk '{print $2 + $3}' | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
printf 'selftest on cores 0,1, median of %d runs: wall %.2f s, processor %.2f s (min wall %.2f s)\n' \
  "$runs" "$wall" "$cpu" "$(cat "$work"/time.* | awk '{print $1}' | sort -n | head -n 1)"
grep -E '^(ASK|MATH|SUMMARY) ' "$work/out"
if [ "$(echo "$wall > 2.0" | bc)" = 1 ]; then
  echo "median wall time above the 2 s target (load average: $(cut -d' ' -f1 /proc/loadavg))"
fi
