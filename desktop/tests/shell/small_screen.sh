#!/usr/bin/env bash
# The window on the smallest screen it supports, 760 x 520, under a virtual X server with
# Mesa's software OpenGL: it opens inside the screen with its top bar, search and side panel
# in view, and is used with the mouse alone: a topic of the side panel opens, the wheel
# scrolls its list, and a click on a capability opens its page. What is on screen is read
# back by OCR.
# usage: small_screen.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"

start_window_test "$1" "$2" 760x520x24
start_app --theme light

# The window lies inside the screen.
info=$(xwininfo -id "$win")
frame=$(awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
             END { print x, y, w, h }' <<<"$info")
read -r x y w h <<<"$frame"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 760 ] && [ $((y + h)) -le 520 ] ||
  fail "the window is ${w}x${h} at ($x, $y) on a 760x520 screen"

# The words of one part of the screen (a geometry) with their places, read at twice the
# size: "x y word" per word, x and y the middle of the word on the screen.
words_in() {
  local name=$1 geometry=$2
  photograph "$name" || return 1
  local left=${geometry#*+}
  local top=${left#*+}
  left=${left%%+*}
  convert "$shots/$name.png" -crop "$geometry" +repage -resize 200% "$work/part.png"
  tesseract "$work/part.png" - tsv 2>/dev/null |
    awk -F'\t' -v l="$left" -v t="$top" 'NR > 1 && $12 != "" { printf "%d %d %s\n", l + ($7 + $9 / 2) / 2, t + ($8 + $10 / 2) / 2, $12 }' \
      >"$work/words"
}

# Waits until the part of the screen shows a word matching the pattern; sets word_x, word_y.
find_word() {
  local name=$1 geometry=$2 pattern=$3
  for _ in $(seq 60); do
    if words_in "$name" "$geometry"; then
      local at
      at=$(awk -v p="$pattern" '$3 ~ p { print $1, $2; exit }' "$work/words")
      if [ -n "$at" ]; then
        read -r word_x word_y <<<"$at"
        return 0
      fi
    fi
    sleep 0.5
  done
  fail "$name: no word '$pattern' in $geometry; it reads: $(cut -d' ' -f3- "$work/words" | tr '\n' ' ')"
}

side=330x470+0+50
page=430x470+330+50
# The top bar and the side panel are in view.
find_word top 760x50+0+0 '^About$'
find_word topics "$side" '^Fatigue$'

# A topic opens with a click, and the wheel scrolls its list of capabilities.
xdotool mousemove --window "$win" "$word_x" "$word_y" click 1
find_word topic-open "$side" '^Miner'
cp "$shots/topic-open.png" "$work/before.png"
wheel 160 300 5 5
photograph wheeled || fail "no screenshot"
expect_wheel_moved "$work/before.png" "$shots/wheeled.png" "$side" "the side list"

# A capability of the scrolled list opens with a click.
find_word capability "$side" '^Rainflow$'
xdotool mousemove --window "$win" "$word_x" "$word_y" click 1
find_word capability-open "$page" '^Holds$'
grep -q 'Rainflow' "$work/words" || fail "the page opened is not the capability clicked: $(cut -d' ' -f3- "$work/words" | tr '\n' ' ')"
alive
echo "PASS: the window opens at ${w}x${h}+$x+$y on a 760x520 screen; a topic, the wheel and a capability work by mouse"
