#!/usr/bin/env bash
# A capability page used as an engineer uses it, under a virtual X server: edit an input
# with its unit and press Enter, read the new answer, copy a value, go back to the worked
# example, and give inputs the engine refuses. What the window shows is read by OCR.
# usage: capability_page.sh <morkat binary>   (SHOTS=<folder> keeps the screenshots)
set -uo pipefail
source "$(dirname "$0")/page_driver.sh" "$1"

# Places in the cantilever's page scrolled to its top.
P_VALUE=(1000 503); P_UNIT=(1230 503); L_VALUE=(545 503); RESET=(530 694); COPY_X=1223

start_app --open mechanical_engineering/cantilever_point_load --theme light
expect_screen worked-example "Cantilever with a point load" "Holds when" "Euler-Bernoulli beam" \
  "Fill in the inputs" "Compute" "Reset"

# P = 10 kN, Enter: the deflections double.
type_into "${P_VALUE[@]}" 10
type_into "${P_UNIT[@]}" kN
press Return
scroll_to ten-kilonewtons "Computed in .* on this computer"
expect_screen ten-kilonewtons "Answer" "R = 10000(\\.0)? ?N" "tip.deflection.mm = 16.6667" \
  "deflection of the free end in mm" "Assumes: 0 < a <= L; Euler-Bernoulli beam" "Computed in .* on this computer"

# Copy puts every digit on the clipboard.
tip=$(word_at "^tip_deflection")
[ -n "$tip" ] || fail "no tip deflection row to copy"
click_at "$COPY_X" "${tip#* }"
copied=$(xclip -o -selection clipboard 2>/dev/null)
[[ "$copied" == 16.666666666* ]] || fail "copied '$copied', expected the tip deflection's digits"

# The explanation and the figures follow the answer.
scroll_to explanation "What this means"
scroll_to figures "Figures for these inputs"

# Reset brings the worked example back and computes it.
page_top
click_at "${RESET[@]}"
scroll_to reset "Computed in .* on this computer"
expect_screen reset "R = 5000(\\.0)? ?N" "tip.deflection.mm = 8.33333"

# Refused inputs: the engine's message on the answer card, the typed text kept in the form.
page_top
bad_input() {
  local name=$1 x=$2 y=$3 text=$4 caption=$5 kept=$6
  type_into "$x" "$y" "$text"
  press Return
  expect_screen "$name" "$caption" "$kept"
  alive
}
bad_input letter-in-number "${P_VALUE[@]}" 5x00 "An input cannot be used" "5x00"
type_into "${P_VALUE[@]}" 5000
# (the reader now and then drops a zero of 5000: the unit is what is checked here)
bad_input wrong-unit "${P_UNIT[@]}" m "An input cannot be used" "50{2,3} +m"
type_into "${P_UNIT[@]}" N
bad_input empty-required "${L_VALUE[@]}" "" "A value is missing" "value for L \\(length of the cantilever\\)"
echo "PASS: cantilever page computed, copied, reset and refused bad inputs with the engine's message"
