#!/usr/bin/env bash
# A capability page from the keyboard alone, under a virtual X server with Mesa's software
# OpenGL, read back by OCR: End takes the page to its last figure and Home back to its top,
# PageDown and PageUp move it by a screen, and Shift+Tab from the top reaches the last control,
# the last figure's copy button, with the figure brought into view.
# usage: page_keys.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
source "$here/window_reading.sh"
start_window_test "$1" "$2" 1600x1200x24

TOP_BAR_GAP=(1130 23)
PAGE=990x860+330+0
TOP_OF_PAGE="Holds when"

start_app --theme light --open mechanical_engineering/cantilever_point_load
wait_for_text opened "$PAGE" "$TOP_OF_PAGE" "Compute"
# Without a window manager the window has the keyboard once it is clicked: on no control.
click_at "${TOP_BAR_GAP[@]}"
key End
wait_for_text end "$PAGE" "Copy SVG" "Your inputs: L"
shows_no_text end-not-top "$PAGE" "$TOP_OF_PAGE"
key Home
wait_for_text home "$PAGE" "$TOP_OF_PAGE"
key Next
wait_for_no_text page-down "$PAGE" "$TOP_OF_PAGE"
key Prior
wait_for_text page-up "$PAGE" "$TOP_OF_PAGE"
# From no control Shift+Tab goes to the last one: the last figure's copy button, in view.
key shift+Tab
wait_for_text last-control "$PAGE" "Copy SVG" "Your inputs: L"
shows_no_text last-control-not-top "$PAGE" "$TOP_OF_PAGE"
stop_app
echo "PASS: End, Home, PageDown and PageUp scroll the page; Tab reaches the last figure"
