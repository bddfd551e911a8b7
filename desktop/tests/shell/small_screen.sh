#!/usr/bin/env bash
# The window on the smallest screen it supports, 760 x 520, under a virtual X server with
# Mesa's software OpenGL: it opens inside the screen with its top bar, search and side panel
# in view, and is used with the mouse alone: a topic of the side panel opens, the wheel
# scrolls its list, and a click on a capability opens its page. What is on screen is read
# back by OCR.
# usage: small_screen.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/window_reading.sh"

start_window_test "$1" "$2" 760x520x24
start_app --theme light

# The window lies inside the screen.
info=$(xwininfo -id "$win")
frame=$(awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
             END { print x, y, w, h }' <<<"$info")
read -r x y w h <<<"$frame"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 760 ] && [ $((y + h)) -le 520 ] ||
  fail "the window is ${w}x${h} at ($x, $y) on a 760x520 screen"

side=330x470+0+50
page=430x470+330+50
# The top bar and the side panel are in view.
wait_for_word top 760x50+0+0 '^About$'
wait_for_word topics "$side" '^Fatigue$'

# A topic opens with a click, and the wheel scrolls its list of capabilities.
xdotool mousemove --window "$win" "$word_x" "$word_y" click 1
wait_for_word topic-open "$side" '^Miner'
cp "$shots/topic-open.png" "$work/before.png"
wheel 160 300 5 5
photograph wheeled || fail "no screenshot"
expect_wheel_moved "$work/before.png" "$shots/wheeled.png" "$side" "the side list"

# A capability of the scrolled list opens with a click.
wait_for_word capability "$side" '^Rainflow$'
xdotool mousemove --window "$win" "$word_x" "$word_y" click 1
wait_for_word capability-open "$page" '^Holds$'
grep -q 'Rainflow' "$work/words" || fail "the page opened is not the capability clicked: $(cut -d' ' -f3- "$work/words" | tr '\n' ' ')"
alive
echo "PASS: the window opens at ${w}x${h}+$x+$y on a 760x520 screen; a topic, the wheel and a capability work by mouse"
