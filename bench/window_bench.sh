#!/usr/bin/env bash
# The window's speed and memory under a virtual X server with Mesa's software OpenGL:
#   start   milliseconds from starting the program to its first drawn frame on screen
#           (the screen is read every few milliseconds by first_frame.py);
#   rss     resident memory with a capability page and its figures open;
#   heap    bytes the program holds from malloc at that moment;
#   frame   CPU milliseconds of one frame of the open page (all threads, over many frames)
#           while the pointer moves over it, and of a frame that scrolls it.
# Targets: start <= 300 ms, rss <= 160 MiB, heap <= 60 MiB, frame <= 4 ms.
# usage: window_bench.sh <morkat binary> [runs]
set -uo pipefail
bin=$(realpath "$1")
runs=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/tests/shell/virtual_display.sh"
start_virtual_display 1600x1200x24
export HOME="$work"

now_ms() { date +%s%3N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

for run in $(seq "$runs"); do
  t0=$(now_ms)
  python3 "$here/first_frame.py" "$t0" MORKAT 60 >"$work/start" &
  probe_pid=$!
  "$bin" --open mechanical_engineering/cantilever_point_load >/dev/null 2>&1 &
  app_pid=$!
  wait "$probe_pid" || fail "no frame drawn"
  start=$(cat "$work/start")
  win=$(xdotool search --name '^MORKAT' 2>/dev/null | head -n1)
  # The worked example's answer and figures have arrived once the screen stops changing.
  sleep 3
  xdotool mousemove --window "$win" 700 500
  sleep 0.5
  rss_kib=$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")
  heap=$(gdb -p "$app_pid" -batch -ex 'p (long)mallinfo2().uordblks + (long)mallinfo2().hblkhd' 2>/dev/null |
         awk '/^\$1 =/ { print $3 }')
  # Each pointer move is one event, drawn in at most four frames (the event's and three
  # that settle it): CPU ticks over many moves, divided by that many frames.
  moves=100
  c0=$(cpu_ticks "$app_pid")
  for i in $(seq "$moves"); do xdotool mousemove --window "$win" $((600 + i % 7)) 500; done
  sleep 1
  c1=$(cpu_ticks "$app_pid")
  hz=$(getconf CLK_TCK)
  frames=$((moves * 4))
  frame_ms=$(awk -v d=$((c1 - c0)) -v hz="$hz" -v f="$frames" 'BEGIN { printf "%.2f", d * 1000 / hz / f }')
  # A pointer move over the page mostly draws what is already on screen; a wheel step
  # scrolls the page, and its frame is drawn in full: CPU ticks per step (its one drawn
  # frame and the settling ones).
  steps=40
  c0=$(cpu_ticks "$app_pid")
  # Real button events (XTEST): the program ignores events sent to its window directly.
  for i in $(seq "$steps"); do xdotool click $((4 + i % 2)); done
  sleep 1
  c1=$(cpu_ticks "$app_pid")
  scroll_ms=$(awk -v d=$((c1 - c0)) -v hz="$hz" -v f="$steps" 'BEGIN { printf "%.2f", d * 1000 / hz / f }')
  printf 'run %d: start %d ms, rss %.1f MiB, heap %.1f MiB, frame %s ms, scrolled frame %s ms\n' "$run" "$start" \
    "$(awk -v k="$rss_kib" 'BEGIN { print k / 1024 }')" "$(awk -v b="${heap:-0}" 'BEGIN { print b / 1048576 }')" \
    "$frame_ms" "$scroll_ms"
  stop_app
done
