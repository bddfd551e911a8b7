#!/usr/bin/env bash
# A question asked from the question box of a 1320 x 900 and a 760 x 520 window, under a
# virtual X server with Mesa's software OpenGL, read back by OCR: once it is answered, the
# answer's first value is in view without scrolling, the form says the question filled it,
# and when the box is then edited without Ask the reading still shows the question it read.
# usage: question_asked.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/window_reading.sh"
start_window_test "$1" "$2" 1600x1200x24

QUESTION_BOX=(300 23)
asked="Cantilever with end load: L = 3 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4"
edited="Helical compression spring: d = 2 mm"

# Asks the question in a window of that size, then edits the box without asking.
ask_then_edit() {
  local w=$1 h=$2
  start_app --theme light
  window_size "$w" "$h"
  wait_for_text "home-${w}x$h" "" "Mechanical"
  click_at "${QUESTION_BOX[@]}"
  xdotool type --delay 30 "$asked"
  key Return
  # The answer's first value (the tip deflection) is in view as it comes, the page not
  # scrolled by hand.
  wait_for_text "answered-${w}x$h" "" "Answer" "deflection.mm ?= ?28\\.125"
  # The box edited, not asked: the reading is still the question's it read. Tab lets the box
  # go, and Home takes the page to its top, where the reading stands.
  click_at "${QUESTION_BOX[@]}"
  key ctrl+a
  xdotool type --delay 30 "$edited"
  key Tab
  key Home
  wait_for_text "edited-${w}x$h" "" "Your question: Cantilever with end load" "Read as: Cantilever with a point load"
  shows_no_text "edited-${w}x$h-reading" "" "Your question: Helical"
}

ask_then_edit 1320 900
# On the taller window the form, between the reading and the answer, says where its values came from.
SCALE=200 wait_for_text "answered-form" "" "prefilled from your question"
stop_app

ask_then_edit 760 520
stop_app
echo "PASS: a question's answer is brought into view at 1320x900 and 760x520; the reading keeps the question it read"
