#!/usr/bin/env bash
# The window's speed and memory under a virtual X server with Mesa's software OpenGL:
#   start   milliseconds from starting the program to its first drawn frame on screen, for
#           morkat opening a capability page (--open) and for a bare SDL2 + OpenGL window
#           (bench-bare-window) measured the same way in the same run; their difference is
#           what morkat spends of its own. The probe (first_frame.py) is started first and
#           reads the screen every few milliseconds; the program starts only once it polls,
#           so the probe's own start-up is never counted. Both programs run on the cores in
#           MK_BENCH_CORES (0,1 unless set), the probe on the others. Beside the wall time,
#           the processor time each program has spent by its first frame (user and system,
#           all threads, in clock ticks of 10 ms): on a busy machine the wall time grows,
#           the processor time hardly.
#   rss     resident memory with a capability page and its figures open;
#   heap    bytes the program holds from malloc at that moment;
#   frame   CPU milliseconds of one frame of the open page (all threads, over many frames)
#           while the pointer moves over it, and of a frame that scrolls it.
# Targets: own start <= 100 ms (median), rss <= 160 MiB, heap <= 60 MiB, frame <= 4 ms.
# usage: window_bench.sh <morkat binary> [runs] [bare window binary]
set -uo pipefail
bin=$(realpath "$1")
runs=${2:-5}
bare=$(realpath "${3:-$(dirname "$bin")/../bench/bench-bare-window}")
[ -x "$bare" ] || { echo "no bare window program at $bare (build the target bench-bare-window)"; exit 1; }
cores=${MK_BENCH_CORES:-0,1}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/tests/shell/virtual_display.sh"
start_virtual_display 1600x1200x24

# The probe keeps off the program's cores when the machine has others.
probe_cores=$(python3 -c 'import os, sys
taken = {int(c) for c in sys.argv[1].split(",")}
print(",".join(str(c) for c in range(os.cpu_count()) if c not in taken) or "0")' "$cores")

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# first_frame <window name prefix> <command...>: starts the probe, waits until it polls,
# starts the command (left running as $app_pid) and sets $shown_ms to the milliseconds to
# its first drawn frame and $cpu_ms to the processor time it had spent by then.
first_frame() {
  local prefix=$1
  shift
  : >"$work/probe"
  rm -f "$work/pid"
  taskset -c "$probe_cores" python3 "$here/first_frame.py" "$prefix" 60 "$work/pid" >"$work/probe" &
  local probe_pid=$!
  for _ in $(seq 1000); do
    grep -q '^polling$' "$work/probe" && break
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.01
  done
  grep -q '^polling$' "$work/probe" || fail "the probe did not start"
  local t0=$EPOCHREALTIME
  taskset -c "$cores" "$@" >/dev/null 2>"$work/err" &
  app_pid=$!
  echo "$app_pid" >"$work/pid.new" && mv "$work/pid.new" "$work/pid"
  wait "$probe_pid" || fail "no frame drawn by $1"
  shown_ms=$(awk -v t0="$t0" 'NR == 2 { printf "%.0f", $1 - t0 * 1000 }' "$work/probe")
  cpu_ms=$(awk 'NR == 2 { print $2 }' "$work/probe")
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for f in bare morkat own bare_cpu morkat_cpu own_cpu; do : >"$work/$f"; done
for run in $(seq "$runs"); do
  first_frame BARE "$bare" BARE
  floor=$shown_ms floor_cpu=$cpu_ms
  stop_app
  first_frame MORKAT "$bin" --open mechanical_engineering/cantilever_point_load
  start=$shown_ms start_cpu=$cpu_ms
  echo "$floor" >>"$work/bare"
  echo "$start" >>"$work/morkat"
  echo $((start - floor)) >>"$work/own"
  echo "$floor_cpu" >>"$work/bare_cpu"
  echo "$start_cpu" >>"$work/morkat_cpu"
  echo $((start_cpu - floor_cpu)) >>"$work/own_cpu"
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
  printf 'run %d: first frame bare %d ms (cpu %d), morkat %d ms (cpu %d), own %d ms (cpu %d); rss %.1f MiB, heap %.1f MiB, frame %s ms, scrolled frame %s ms\n' \
    "$run" "$floor" "$floor_cpu" "$start" "$start_cpu" $((start - floor)) $((start_cpu - floor_cpu)) \
    "$(awk -v k="$rss_kib" 'BEGIN { print k / 1024 }')" "$(awk -v b="${heap:-0}" 'BEGIN { print b / 1048576 }')" \
    "$frame_ms" "$scroll_ms"
  stop_app
done
printf 'median of %d runs on cores %s: first frame bare %d ms, morkat %d ms, own %d ms (target 100 ms); processor time by then bare %d ms, morkat %d ms, own %d ms; load average %s\n' \
  "$runs" "$cores" "$(median <"$work/bare")" "$(median <"$work/morkat")" "$(median <"$work/own")" \
  "$(median <"$work/bare_cpu")" "$(median <"$work/morkat_cpu")" "$(median <"$work/own_cpu")" \
  "$(cut -d' ' -f1 /proc/loadavg)"
