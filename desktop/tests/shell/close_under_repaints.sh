#!/usr/bin/env bash
# The window closed, the way a window manager does, while worker threads keep asking it for
# repaints, round after round in one program, with the X server handling the process's other
# connections late (see the program): each round's close falls at another moment, most of
# them while the window sleeps. Every round ends with its window closed, and the program
# with status 0 and no error written (an X error would end it with status 1).
# usage: close_under_repaints.sh <morkat-close-under-repaints binary> [rounds]
set -uo pipefail
bin=$(realpath "$1")
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"
start_virtual_display 1024x768x24
export MESA_SHADER_CACHE_DISABLE=true

"$bin" ${2:+"$2"} >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] || fail "exit status $status, expected 0"
[ -s "$work/err" ] && fail "the program wrote errors"
echo "PASS: $(cat "$work/out")"
