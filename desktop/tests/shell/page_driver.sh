# Sourced by the page tests with the program as its argument: starts a virtual display
# (virtual_display.sh, whose start_app starts the program), then drives the window as a user
# does (pointer, keys, wheel) and reads what it shows from screenshots by OCR. Positions are
# in the window's 1320 x 860 layout.
bin=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
start_virtual_display 1600x1200x24

# Seconds a screen is read again and again for what it should show before the test fails:
# a shared machine may be slow to compute and draw.
PAGE_WAIT=${PAGE_WAIT:-45}

# The page column's text as OCR reads it (the side panel left out), from one screenshot;
# the words with their places are kept in $work/words.
screen_text() {
  alive
  sleep 0.6
  import -window "$win" "$work/shot.png" 2>/dev/null || fail "no screenshot"
  [ -n "${SHOTS:-}" ] && cp "$work/shot.png" "$SHOTS/$1.png"
  convert "$work/shot.png" -crop 990x860+330+0 +repage -resize 150% "$work/page.png"
  timeout 60 tesseract "$work/page.png" "$work/words" tsv 2>/dev/null
  awk -F'\t' 'NR > 1 && $12 != "" { key = $3 "." $4 "." $5; if (key != last && NR > 2) printf "\n"; last = key; printf "%s ", $12 }
               END { printf "\n" }' "$work/words.tsv"
}

# The window position "x y" of the middle of the n-th word (the first without n) of the
# last screen matching the pattern (extended regular expression), or nothing. With a
# third pattern only the words after the first word matching it count; with a fourth
# argument only the words below that window row.
word_at() {
  awk -F'\t' -v pat="$1" -v n="${2:-1}" -v after="${3:-}" -v below="${4:-0}" '
      NR > 1 && after != "" && $12 ~ after { after = ""; next }
      NR > 1 && after == "" && $8 / 1.5 > below && $12 ~ pat && ++seen == n {
      printf "%d %d\n", 330 + ($7 + $9 / 2) / 1.5, ($8 + $10 / 2) / 1.5; exit }' "$work/words.tsv"
}

# Waits until the screen shows a word matching the pattern and sets word_x, word_y to its
# place (the n-th such word when n is given; the further arguments as for word_at); fails
# with what the screen reads otherwise.
find_word() {
  local name=$1 pattern=$2 nth=${3:-1} after=${4:-} below=${5:-0} text at
  local deadline=$((SECONDS + PAGE_WAIT))
  while [ "$SECONDS" -le "$deadline" ]; do
    text=$(screen_text "$name")
    at=$(word_at "$pattern" "$nth" "$after" "$below")
    if [ -n "$at" ]; then
      word_x=${at% *} word_y=${at#* }
      return 0
    fi
  done
  fail "$name: no word '$pattern' on the screen; it reads:
$text"
}

# Clicks the word matching the pattern (see find_word).
click_word() {
  find_word "$@"
  click_at "$word_x" "$word_y"
}

# The words of the form's labels come after its intro line.
form_intro='^(Fill|Choose)$'

# Replaces the text of the box under the input label holding the word: the box is 26 units
# below the middle of the label line and spans the label's start.
type_below() {
  find_word "$1" "$2" 1 "$form_intro"
  type_into "$word_x" $((word_y + 26)) "$3"
}

# Opens the combo box under the input label holding the word and picks the item from the
# list that opens below it.
choose_below() {
  find_word "$1" "$2" 1 "$form_intro"
  local combo_y=$((word_y + 26))
  click_at "$word_x" "$combo_y"
  click_word "$1-list" "$3" 1 "" $((combo_y + 10))
}


# Waits until the screen no longer shows the pattern.
expect_gone() {
  local name=$1 pattern=$2 text
  local deadline=$((SECONDS + PAGE_WAIT))
  while [ "$SECONDS" -le "$deadline" ]; do
    text=$(screen_text "$name")
    grep -Eq -- "$pattern" <<<"$text" || return 0
  done
  fail "$name: '$pattern' is still on the screen; it reads:
$text"
}

# Scrolls down two notches at a time until the screen shows the pattern.
scroll_to() {
  local name=$1 pattern=$2
  for _ in $(seq 12); do
    grep -Eq -- "$pattern" <<<"$(screen_text "$name")" && return 0
    scroll_page 5 2
  done
  fail "$name: '$pattern' never came into view"
}

# Waits until the screen shows every pattern (extended grep), or fails naming the first missing.
expect_screen() {
  local name=$1; shift
  local text pattern missing
  local deadline=$((SECONDS + PAGE_WAIT))
  while [ "$SECONDS" -le "$deadline" ]; do
    text=$(screen_text "$name")
    missing=
    for pattern in "$@"; do grep -Eq -- "$pattern" <<<"$text" || { missing=$pattern; break; }; done
    [ -z "$missing" ] && return 0
  done
  fail "$name: '$missing' not on the screen; it reads:
$text"
}

# One key held long enough for a frame to see it: the toolkit reads keys as held, not as
# events, so a press and release between two frames would go unseen.
press() {
  xdotool keydown "$1"
  sleep 0.12
  xdotool keyup "$1"
  sleep 0.3
}

# Replaces the text of the box at x, y.
type_into() {
  click_at "$1" "$2"
  xdotool keydown ctrl keydown a
  sleep 0.12
  xdotool keyup a keyup ctrl
  press BackSpace
  [ -n "$3" ] && xdotool type --delay 40 "$3"
  sleep 0.2
}

scroll_page() { wheel 800 500 "$1" "$2"; }
page_bottom() { scroll_page 5 20; }
page_top() { scroll_page 4 20; }
