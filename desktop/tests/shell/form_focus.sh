#!/usr/bin/env bash
# The form's focus from the keyboard, under a virtual X server with Mesa's software OpenGL,
# read back by OCR and from its pixels: the outline on Compute, whose fill is the accent, is in
# the focus colour, in both themes; Shift+Tab back onto a box of the form's first row, scrolled
# out of view above, brings the box into view with its label.
# usage: form_focus.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/window_reading.sh"
start_window_test "$1" "$2" 1600x1200x24

PAGE=990x860+330+0
ROW_LABEL="point load .downward."

# Compute outlined in the theme's focus colour: Reset is clicked (the keyboard rests on it,
# unoutlined), and Shift+Tab goes back to Compute once the computation Reset started is done.
compute_outlined() {
  local theme=$1 focus=$2
  start_app --theme "$theme" --open mechanical_engineering/cantilever_point_load
  wait_for_text "$theme-opened" "$PAGE" "Holds when" "Compute"
  wait_for_word "$theme-reset" "$PAGE" '^Reset$'
  click_at "$word_x" "$word_y"
  wait_for_no_text "$theme-reset-done" "$PAGE" "Computing"
  key shift+Tab
  # The band of the two buttons, left of Reset: Compute and its outline.
  wait_for_colour "$theme-compute-focused" "190x60+$((word_x - 180))+$((word_y - 30))" "$focus" 150
}

compute_outlined dark "rgb(110,178,255)"
stop_app
compute_outlined light "rgb(0,96,204)"

# P's box, in the form's first row, is clicked; the wheel takes the row out of view above.
key Home
wait_for_word p-label "$PAGE" '^.downward.$'
click_at "$word_x" $((word_y + 26))
for _ in $(seq 10); do
  read_window scrolled "$PAGE" && ! text_shows -E "$ROW_LABEL" && break
  wheel 800 500 5 2
done
shows_no_text scrolled-away "$PAGE" "$ROW_LABEL"
# Back to L's unit box, in the same row: it comes into view under its label.
key shift+Tab
wait_for_text back-to-first-row "$PAGE" "$ROW_LABEL"
stop_app
echo "PASS: Compute's focus outline is in the focus colour in both themes; a box reached by Shift+Tab shows its label"
