# Sourced by the window tests that read what the whole window shows, after
# virtual_display.sh: each check photographs the window again and again until it shows what it
# checks or a generous deadline passes (a loaded machine may be slow to compute and draw), so
# no test waits a fixed time for a frame.
# A check's photographs go to $shots/<name>.png, the text read to $work/text.

# Seconds a check keeps reading the window before it fails.
WINDOW_WAIT=${WINDOW_WAIT:-60}

# Photographs the window into <name>.png and reads its text into $work/text: only the part a
# geometry names when one is given, at SCALE per cent (200 unless set).
read_window() {
  alive
  photograph "$1" || return 1
  read_text "$1" "${2:-}" "${SCALE:-200}"
}

# Waits until the window (or the part the geometry names; "" for the whole) shows every
# pattern (extended regular expressions).
wait_for_text() {
  local name=$1 geometry=$2 deadline=$((SECONDS + WINDOW_WAIT))
  shift 2
  while [ "$SECONDS" -le "$deadline" ]; do
    read_window "$name" "$geometry" && text_shows -E "$@" && return 0
  done
  fail "$name: the window does not show: $*"
}

# Waits until the window (or the part the geometry names) no longer shows the pattern.
wait_for_no_text() {
  local name=$1 geometry=$2 pattern=$3 deadline=$((SECONDS + WINDOW_WAIT))
  while [ "$SECONDS" -le "$deadline" ]; do
    read_window "$name" "$geometry" && ! text_shows -E "$pattern" && return 0
  done
  fail "$name: the window still shows: $pattern"
}

# Fails unless the window shows no text matching the pattern, read once: the window has
# settled, since the check before waited for it.
shows_no_text() {
  local name=$1 geometry=$2 pattern=$3
  read_window "$name" "$geometry" || fail "$name: no photograph"
  text_shows -E "$pattern" && fail "$name: the window shows: $pattern"
  return 0
}

# One key pressed and let go (xdotool key names; "shift+Tab" holds Shift). The window gives
# each press a frame of its own.
key() {
  alive
  xdotool key "$1"
}

# How many pixels of one colour (within a few per cent) one part of the photograph holds.
colour_count() {
  local name=$1 geometry=$2 colour=$3
  convert "$shots/$name.png" -crop "$geometry" +repage -fuzz "${4:-6}%" -fill black +opaque "$colour" \
    -fill white -opaque "$colour" -colorspace Gray -format '%[fx:round(mean * w * h)]' info:
}

# Waits until one part of the window holds at least `least` pixels of the colour.
wait_for_colour() {
  local name=$1 geometry=$2 colour=$3 least=$4 n=0 deadline=$((SECONDS + WINDOW_WAIT))
  while [ "$SECONDS" -le "$deadline" ]; do
    alive
    photograph "$name" || continue
    n=$(colour_count "$name" "$geometry" "$colour")
    [ "$n" -ge "$least" ] && return 0
  done
  fail "$name: $geometry holds $n pixels of $colour, not $least"
}

# The window photographed once more, and the words of one part of it with their places, read
# at twice the size: "x y word" per word in $work/words, x and y the word's middle in the
# window.
window_words() {
  local name=$1 geometry=$2 left top
  photograph "$name" || return 1
  left=${geometry#*+}
  top=${left#*+}
  left=${left%%+*}
  convert "$shots/$name.png" -crop "$geometry" +repage -resize 200% "$work/part.png"
  tesseract "$work/part.png" - tsv 2>/dev/null |
    awk -F'\t' -v l="$left" -v t="$top" 'NR > 1 && $12 != "" { printf "%d %d %s\n", l + ($7 + $9 / 2) / 2, t + ($8 + $10 / 2) / 2, $12 }' \
      >"$work/words"
}

# Waits until one part of the window shows a word matching the pattern; sets word_x, word_y
# to its middle.
wait_for_word() {
  local name=$1 geometry=$2 pattern=$3 at deadline=$((SECONDS + WINDOW_WAIT))
  while [ "$SECONDS" -le "$deadline" ]; do
    alive
    window_words "$name" "$geometry" || continue
    at=$(awk -v p="$pattern" '$3 ~ p { print $1, $2; exit }' "$work/words")
    if [ -n "$at" ]; then
      read -r word_x word_y <<<"$at"
      return 0
    fi
  done
  fail "$name: no word '$pattern' in $geometry; it reads: $(cut -d' ' -f3- "$work/words" | tr '\n' ' ')"
}

# Makes the window `w` x `h` and waits until X reports that size.
window_size() {
  local w=$1 h=$2 deadline=$((SECONDS + WINDOW_WAIT)) size
  xdotool windowsize "$win" "$w" "$h"
  while [ "$SECONDS" -le "$deadline" ]; do
    size=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END { print w "x" h }')
    [ "$size" = "${w}x$h" ] && return 0
  done
  fail "the window is $size, not ${w}x$h"
}
