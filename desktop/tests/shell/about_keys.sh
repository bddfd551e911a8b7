#!/usr/bin/env bash
# The About window from the keyboard, in both themes, under a virtual X server with Mesa's
# software OpenGL, read back by OCR and from its pixels: while it is open Tab stays inside it,
# on its close button, outlined in the theme's focus colour, where Enter closes it; Esc closes
# it too.
# usage: about_keys.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/window_reading.sh"
start_window_test "$1" "$2" 1600x1200x24

# Places in the 1320 x 860 window: the top bar's empty stretch, the About button, and the
# right end of the About window's title bar, where its close button is, wherever its height
# puts it around the window's middle.
TOP_BAR_GAP=(1130 23)
ABOUT_BUTTON=(1276 24)
ABOUT_CLOSE=110x320+770+250
ABOUT_TEXT="1 models, 90 capabilities"

about_from_keys() {
  local theme=$1 focus=$2
  start_app --theme "$theme"
  wait_for_text "$theme-home" "" "Mechanical"
  click_at "${TOP_BAR_GAP[@]}"
  click_at "${ABOUT_BUTTON[@]}"
  wait_for_text "$theme-about" "" "$ABOUT_TEXT"
  # Three presses of Tab go round the window's one control, not to the controls behind it.
  key Tab
  key Tab
  key Tab
  wait_for_colour "$theme-about-close-focused" "$ABOUT_CLOSE" "$focus" 40
  key Return
  wait_for_no_text "$theme-about-closed" "" "$ABOUT_TEXT"
  # Esc closes it, opened again.
  click_at "${ABOUT_BUTTON[@]}"
  wait_for_text "$theme-about-again" "" "$ABOUT_TEXT"
  key Escape
  wait_for_no_text "$theme-about-escaped" "" "$ABOUT_TEXT"
  stop_app
}

about_from_keys light "rgb(0,96,204)"
about_from_keys dark "rgb(110,178,255)"
echo "PASS: the About window keeps Tab on its close button, Enter and Esc close it, in both themes"
