#!/usr/bin/env bash
# The self-test with too little memory (ulimit -v): whatever runs short, it ends with a
# verdict, PASS or FAIL, and status 0 or 1; a FAIL says why on a line of its report. It
# never aborts, and no library's dying words reach standard error.
# usage: selftest_memory.sh <morkat binary>
set -uo pipefail
bin=$(realpath "$1")
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"
failures=0
reason='^  (stopped|not started|not checked|not answered|crashed|figure not drawn|formula not typeset): '
# Limits in KiB: where the fonts, the renderer's threads or the workers' stacks ran short.
for limit in 76800 102400 200000 230400 307200 332800 400000 550000 691200 800000 896000; do
  (ulimit -v "$limit" && without_display timeout 200 "$bin" --selftest) >"$work/out" 2>"$work/err"
  status=$?
  verdict=$(selftest_verdict "$work/out")
  problem=
  if [ "$verdict" = PASS ]; then
    [ "$status" = 0 ] || problem="PASS with status $status"
  elif [ "$verdict" = FAIL ]; then
    [ "$status" = 1 ] || problem="FAIL with status $status"
    grep -Eq "$reason" "$work/out" || tail -n 1 "$work/out" | grep -q '^SUMMARY self-test stopped: ' ||
      problem="FAIL without a reason"
  else
    problem="no verdict (status $status)"
  fi
  [ -s "$work/err" ] && problem="${problem:+$problem; }standard error: $(head -c 300 "$work/err")"
  if [ -n "$problem" ]; then
    echo "FAIL: morkat --selftest under ulimit -v $limit: $problem; last line: '$(tail -n 1 "$work/out")'"
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] || exit 1
echo "PASS: the self-test ends with a verdict and its reason under every memory limit tried"
