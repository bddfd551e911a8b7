#!/usr/bin/env bash
# The window from the keyboard alone, under a virtual X server with Mesa's software OpenGL,
# with what is on screen read back by OCR and from its pixels: Tab and Shift+Tab move
# through every control of the window in reading order, out of the question and search
# boxes too (what is typed after Tab no longer lands in the box left); the control with the
# focus is outlined in both themes; Enter or Space acts on it: Ask, the theme switch, About
# and its close button, a match, the form's choice box, Compute and Reset.
# usage: keyboard.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"
start_window_test "$1" "$2" 1600x1200x24

# Places in the 1320 x 860 window: the theme switch and the About button at the right end of
# the top bar, the top bar's empty stretch, the page column, and the clutch page's first box
# and choice box.
THEME=84x44+1160+2
ABOUT=62x44+1245+2
TOP_BAR_GAP=(1130 23)
SEARCH_BOX=296x22+16+62  # inside its outline
PAGE=990x860+330+0
PAGE_TALL=990x1100+330+0
CLUTCH_F=(540 506)
CLUTCH_MODEL=380x22+380+633  # the text of the model's choice box, not its label's
# What the About box says of the family catalog the program holds: its models and their
# capabilities, counted in the catalog itself.
ABOUT_COUNTS=$(python3 -c '
import json, sys
models = json.load(open(sys.argv[1], encoding="utf-8"))
print("%d models, %d capabilities." % (len(models), sum(len(t["caps"]) for m in models for t in m["topics"])))
' "$(dirname "$0")/../../src/data/catalog.json") || fail "the family catalog cannot be read"
# The focus outline's colour in each theme.
LIGHT_FOCUS="rgb(0,96,204)" DARK_FOCUS="rgb(110,178,255)"

# One key, given a frame of its own (xdotool key names; "shift+Tab" holds Shift).
key() {
  alive
  xdotool key "$1"
  sleep 0.3
}

# Photographs the window into <name>.png.
shoot() {
  alive
  sleep 0.5
  photograph "$1" || fail "no screenshot"
}

# The text of one part (a geometry) of the photograph <name>, into $work/text, read at twice
# the size, or with SCALE at another size (per cent); with PSM=7 as one line (a text box).
read_part() { read_text "$1" "$2" "${SCALE:-200}"; }

# Waits until one part of the window shows every pattern given (extended regular expressions).
expect_in() {
  local name=$1 geometry=$2; shift 2
  for _ in $(seq 30); do
    shoot "$name"
    read_part "$name" "$geometry"
    text_shows -E "$@" && return 0
  done
  fail "$name: $geometry does not show: $*"
}

# Waits until one part of the window no longer shows the text (a fixed string).
expect_not_in() {
  local name=$1 geometry=$2 t=$3
  for _ in $(seq 20); do
    shoot "$name"
    read_part "$name" "$geometry"
    text_shows -F "$t" || return 0
  done
  fail "$name: $geometry still shows: $t"
}

# How many pixels of one colour (within a few per cent) one part of the photograph holds.
pixels_of() {
  local name=$1 geometry=$2 colour=$3
  convert "$shots/$name.png" -crop "$geometry" +repage -fuzz "${4:-6}%" -fill black +opaque "$colour" \
    -fill white -opaque "$colour" -colorspace Gray -format '%[fx:round(mean * w * h)]' info:
}

# Waits until the control of that part of the window carries the focus outline, in the
# theme's focus colour.
expect_outlined() {
  local name=$1 geometry=$2 accent=$3 n
  for _ in $(seq 20); do
    shoot "$name"
    n=$(pixels_of "$name" "$geometry" "$accent")
    [ "$n" -ge 100 ] && return 0
  done
  fail "$name: no focus outline in $geometry ($n pixels of $accent)"
}
# The control of that part of the window carries no outline (the window has settled: the
# last step waited for the screen).
expect_plain() {
  local name=$1 geometry=$2 accent=$3 n
  shoot "$name"
  n=$(pixels_of "$name" "$geometry" "$accent")
  [ "$n" -lt 20 ] || fail "$name: an outline in $geometry with the focus elsewhere ($n pixels of $accent)"
}

# Waits until the pixel of the window at x, y has the colour "r,g,b".
expect_pixel() {
  local name=$1 x=$2 y=$3 colour=$4 got
  for _ in $(seq 20); do
    shoot "$name"
    got=$(pixel "$name" "$x" "$y")
    [ "$got" = "$colour" ] && return 0
  done
  fail "$name: the pixel at $x, $y is $got, not $colour"
}

# --- The top bar, light theme: the question box, Ask, About and its close button, the theme.
start_app --theme light
expect_in home "$PAGE" "Mechanical Engineering"
# Without a window manager the window has the keyboard once it is clicked.
click_at "${TOP_BAR_GAP[@]}"
expect_plain nothing-focused "$THEME" "$LIGHT_FOCUS"
# Home, then the question box, where the question is typed; Tab leaves it for Ask, and
# Space asks.
key Tab
key Tab
xdotool type --delay 30 "Cantilever with end load: L = 3 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^"
# The last character and the Tab reach the window together, as when it is busy: the box
# takes the character before Tab lets go of it. The program is held while they are sent.
kill -STOP "$app_pid"
xdotool type "4"
xdotool key Tab
kill -CONT "$app_pid"
sleep 0.3
key space
# The answer is brought into view: no character was lost.
expect_in asked "$PAGE" "Answer" "28\\.125"
text_shows -F "could not be read" && fail "asked: the question lost a character typed just before Tab"
# From Ask to the theme switch, outlined; on to About, whose Enter opens its window with the
# keyboard on its close button; Enter there closes it.
key Tab
expect_outlined theme-focused "$THEME" "$LIGHT_FOCUS"
expect_plain about-not-focused "$ABOUT" "$LIGHT_FOCUS"
key Tab
expect_outlined about-focused "$ABOUT" "$LIGHT_FOCUS"
key Return
expect_in about "$PAGE" "${ABOUT_COUNTS//./\\.}"
key Return
expect_not_in about-closed "$PAGE" "$ABOUT_COUNTS"
# Back on About, Shift+Tab goes back to the theme switch; Space switches the theme, the focus
# stays on the switch, outlined in the dark theme's accent, and no border of the light theme
# is left on the page.
key shift+Tab
key space
expect_pixel dark 1300 840 "18,17,23"
expect_outlined dark-theme-focused "$THEME" "$DARK_FOCUS"
light_borders=$(pixels_of dark 960x800+340+50 "rgb(224,222,232)" 0)
[ "$light_borders" -lt 50 ] || fail "the dark page keeps $light_borders pixels of the light theme's borders"

# --- The search box: Tab leaves it, so what is typed next does not land in it; Shift+Tab
# comes back to it; Tab then reaches the first match, and Enter opens it.
key ctrl+k
xdotool type --delay 40 "spring"
PSM=7 SCALE=300 expect_in typed "$SEARCH_BOX" "spring"
key Tab
xdotool type --delay 40 "beam"
PSM=7 SCALE=300 expect_in tabbed-out "$SEARCH_BOX" "spring"
grep -qiF "springbeam" "$work/text" && fail "the character typed after Tab landed in the search box"
key shift+Tab
xdotool type --delay 40 "s"
PSM=7 SCALE=300 expect_in tabbed-back "$SEARCH_BOX" "springs"
key BackSpace
key Tab
key Return
expect_in match-opened "$PAGE" "Holds when" "Compute"
stop_app

# --- The form from the keyboard: from its first box, Tab through the inputs to the choice
# box, whose arrows change the choice; Space on Compute computes, Enter on Reset restores.
start_app --theme light --open mechanical_engineering/disc_clutch_torque
# Taller, so the answer shows under the form.
xdotool windowsize "$win" 1320 1100
expect_in clutch "$PAGE_TALL" "Compute" "Answer" "T = 9[0O] ?N"
click_at "${CLUTCH_F[@]}"
# F's value and unit, f, D's value and unit, d's value and unit: the seventh Tab is the model.
for _ in 1 2 3 4 5 6 7; do key Tab; done
key Down
PSM=7 SCALE=300 expect_in pressure-chosen "$CLUTCH_MODEL" "^uniform pressure"
key Tab
key Tab
key space
expect_in pressure-computed "$PAGE_TALL" "T = 93\.3333 ?N"
key Tab
key Return
expect_in reset "$PAGE_TALL" "T = 9[0O] ?N"
PSM=7 SCALE=300 expect_in reset-model "$CLUTCH_MODEL" "^uniform wear"
stop_app
echo "PASS: Tab and Shift+Tab through the top bar, the search box, its matches and the form; Enter and Space act; the focus is outlined in both themes"
