#!/usr/bin/env bash
# The window as a user drives it, under a virtual X server with Mesa's software OpenGL,
# with what is on screen read back by OCR: a page opened from the command line computes
# its worked example, a question is read, the light theme starts light, Ctrl+K searches
# and the keyboard opens a match, the wheel brings a match below the first screen into
# view and a click opens it, the home button shows the overview from its top, the About
# window opens and closes, and the smallest window shows a long formula whole.
# usage: app_window.sh <morkat binary> <folder for the screenshots>
set -uo pipefail
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"
start_window_test "$1" "$2" 1600x1200x24

# Photographs the window into <name>.png and reads its text into $work/text (only the part
# $CROP names, a geometry, when it is set).
read_screen() {
  photograph "$1" || return 1
  read_text "$1" "${CROP:-}"
}

# Waits until the screen shows every given text (a fixed-string match each).
expect_text() {
  local name=$1; shift
  for _ in $(seq 40); do
    xdotool mousemove --window "$win" 5 5 mousemove --window "$win" 6 6 2>/dev/null
    sleep 0.25
    read_screen "$name" || continue
    text_shows -F "$@" && return 0
  done
  fail "$name: the screen does not show: $*"
}

expect_no_text() {
  local name=$1 t=$2
  for _ in $(seq 20); do
    sleep 0.25
    read_screen "$name" || continue
    text_shows -F "$t" || return 0
  done
  fail "$name: the screen still shows: $t"
}

# A page opened from the command line computes its worked example.
start_app --open mechanical_engineering/cantilever_point_load
expect_text open "Cantilever with a point load" "Answer" "R = 5000"
[ "$(pixel open 1300 840)" = "18,17,23" ] || fail "the dark page is $(pixel open 1300 840)"
stop_app

# --theme light starts light.
start_app --theme light --open mechanical_engineering/cantilever_point_load
expect_text light "Cantilever with a point load" "Answer"
[ "$(pixel light 1300 840)" = "245,244,248" ] || fail "the light page is $(pixel light 1300 840)"
stop_app

# A question is read as its capability, with the question's values.
start_app --ask "Cantilever with end load: L = 3 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4"
# The answer is brought into view; the reading stands at the page's top.
expect_text ask-answered "Answer"
wheel 800 500 4 20
expect_text ask "Read as: Cantilever with a point load" "Read from the question:"
# The values are further down the page, below the form.
wheel 800 500 5 6
expect_text ask-values "Answer" "= 15000 N"
stop_app

# The keyboard alone: Ctrl+K, a query, the arrows and Enter open a match.
start_app
expect_text home "Mechanical Engineering" "90 capabilities in 13 topics"
# Without a window manager the window has the keyboard once it is clicked: the top bar's
# empty stretch between the question and the theme switch.
click_at 1130 23
xdotool key ctrl+k
sleep 0.3
xdotool type --delay 40 "euler buckling"
expect_text search "euler buckling"
xdotool key Down
sleep 0.3
xdotool key Up
sleep 0.3
xdotool key Return
expect_text search-open "Euler buckling load of a column" "Answer"

# The wheel moves the matches (the highlight on the first does not hold the list at the
# top): a row below the first screen comes into view, and a click on it opens it.
panel=330x740+0+110
xdotool mousemove --window "$win" 160 72 click 1
xdotool key ctrl+a
xdotool type --delay 40 "stress"
# the list of matches is drawn before the wheel turns it
expect_text matches "Mechanical"
wheel 160 500 5 30
photograph matches-wheeled || fail "no screenshot"
expect_wheel_moved "$shots/matches.png" "$shots/matches-wheeled.png" $panel "the matches"
convert "$shots/matches-wheeled.png" -crop $panel +repage "$work/matches.png"
# The last match whose title starts a row, read from the wheeled list: its place and words.
row=$(tesseract "$work/matches.png" - tsv 2>/dev/null | awk -F'\t' '
    NR > 1 && $12 != "" { key = $3 "." $4 "." $5; if (!(key in top)) { order[++n] = key; top[key] = $8 + $10 / 2 }
                          words[key] = words[key] (words[key] == "" ? "" : " ") $12 }
    END { for (i = 2; i <= n; i++)
            if (words[order[i - 1]] ~ /^Mechanical/ && words[order[i]] !~ /^Mechanical/ && top[order[i]] < 680)
              last = order[i]
          if (last != "") printf "%d %s\n", 110 + top[last], words[last] }')
[ -n "$row" ] || fail "no match read from the wheeled list"
title=$(cut -d' ' -f2-4 <<<"$row")
xdotool mousemove --window "$win" 60 "${row%% *}" click 1
CROP=990x860+330+0 expect_text match-open "$title" "Holds when"

# Home shows the overview from its top, however far the page was scrolled.
wheel 800 500 5 12
xdotool mousemove --window "$win" 60 23 click 1
CROP=990x860+330+0 expect_text home-again "90 capabilities in 13 topics" "Cantilever with a uniformly distributed load"

# The About window opens with its count line and closes with its close button, which
# sits at the right end of its title bar (the window is 420 wide, centred in the window);
# the title bar is the line the reader finds "About" on in that column of the photograph.
xdotool mousemove --window "$win" 1276 23 click 1
expect_text about "1 models, 90 capabilities."
convert "$shots/about.png" -crop 420x860+450+0 -colorspace Gray -negate "$work/about-column.png"
title_y=$(tesseract "$work/about-column.png" - tsv 2>/dev/null |
  awk -F'\t' '$12 ~ /About$/ { print $8 + int($10 / 2); exit }')
[ -n "$title_y" ] || fail "no title bar of the About window"
xdotool mousemove --window "$win" $((1320 / 2 + 420 / 2 - 19)) "$title_y" click 1
expect_no_text about-closed "1 models, 90 capabilities."
stop_app

# The smallest window: a formula too wide for its page is set in lines, broken at its
# operators (inside its brackets too), from its first symbol to its last denominator
# (S_ut, which was cut off when the formula was only shrunk).
start_app --theme light --open mechanical_engineering/shaft_diameter_de_goodman
xdotool windowsize "$win" 760 520
CROP=420x520+340+0 expect_text narrow "16n" "Se" "Sut"
stop_app
echo "PASS: open, light theme, question, keyboard and wheel search, home from the top, About, a whole formula at 760 x 520"
