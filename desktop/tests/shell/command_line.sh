#!/usr/bin/env bash
# The built program's command line: which line it prints for which arguments, and what
# it does without a display.
# usage: command_line.sh <morkat binary>
set -uo pipefail
bin=$1
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"
failures=0

version='MORKAT Mechanical Engineering 1.2.0 (model mechanical_engineering)'
usage='usage: morkat-mechanical-engineering [--open <model>/<capability>] [--theme dark|light] [--ask "question"] | --selftest | --version'
window_error='^MORKAT could not open its window: .+$'

# run <expected stdout> <expected status> <args...>: exactly that line, nothing on stderr.
run() {
  local want=$1 want_status=$2
  shift 2
  without_display timeout 20 "$bin" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" != "$want_status" ] || [ "$(cat "$work/out")" != "$want" ] || [ -s "$work/err" ] ||
     [ "$(wc -l <"$work/out")" != 1 ]; then
    echo "FAIL: morkat $* -> status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
}

# no_window <args...>: the arguments ask for the window, which cannot open without a
# display: one line on standard error, nothing on standard output, status 1.
no_window() {
  without_display timeout 20 "$bin" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" != 1 ] || [ -s "$work/out" ] || [ "$(wc -l <"$work/err")" != 1 ] ||
     ! grep -Eq "$window_error" "$work/err"; then
    echo "FAIL: morkat $* without a display -> status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
}

run "$version" 0 --version
run "$version" 0 -V
run "$version" 0 --help --version
run "$version" 0 --version --help
run "$version" 0 --version --selftest
run "$version" 0 --ask --version          # an option's value is still an argument
run "$version" 0 x y --theme dark -V
run "$usage" 0 --help
run "$usage" 0 -h
run "$usage" 0 --selftest --help
run "$usage" 0 --open x -h

no_window
no_window --open
no_window --open mechanical_engineering/cantilever_point_load --open other
no_window --theme --ask x
no_window --version=1 -v --HELP -hV --selftest=1 -help

# The self-test needs no display: its report opens with the title and closes with the
# summary, whose verdict the exit status follows.
without_display timeout 50 "$bin" --selftest >"$work/out" 2>"$work/err"
status=$?
verdict=$(selftest_verdict "$work/out")
if [ "$(head -n 1 "$work/out")" != 'MORKAT Mechanical Engineering 1.2.0 self-test: 1 models' ] ||
   ! { [ "$verdict" = PASS ] && [ "$status" = 0 ]; } && ! { [ "$verdict" = FAIL ] && [ "$status" = 1 ]; } ||
   [ -s "$work/err" ]; then
  echo "FAIL: morkat --selftest -> status $status, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
  failures=$((failures + 1))
fi

# Workers that cannot get their stacks check nothing: that run fails. Each limit leaves less
# than one 64 MiB stack above what the program maps at start; how much that is depends on the
# libraries the machine maps, so a few limits are tried. A run that runs out of memory before
# its workers start (the model pack itself cannot be read) proves nothing either way, but no
# run may report PASS while checking nothing.
starved_fail=0
for limit in 170000 230000 150000 260000; do
  (ulimit -v "$limit" && without_display timeout 50 "$bin" --selftest) >"$work/out" 2>"$work/err"
  status=$?
  summary=$(tail -n 1 "$work/out")
  if [ "$status" = 0 ] && grep -Eq '^SUMMARY .* capabilities=0 ' <<<"$summary"; then
    echo "FAIL: morkat --selftest under ulimit -v $limit reports success having checked nothing: '$summary'"
    failures=$((failures + 1))
  fi
  if [ "$status" = 1 ] && grep -Eq '^SUMMARY .* capabilities=0 .* => FAIL$' <<<"$summary"; then
    starved_fail=1
    break
  fi
done
if [ "$starved_fail" = 0 ]; then
  echo "FAIL: morkat --selftest without memory for its workers never ended in FAIL; last: status $status, stdout '$(cat "$work/out")'"
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures command line case(s) failed"
  exit 1
fi
echo "PASS: command line"
