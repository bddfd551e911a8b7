# Sourced by the program's shell tests and the window benchmark: a scratch folder, a virtual X
# server with Mesa's software OpenGL for this run alone, the program's window on it, and what
# the tests share to drive the window and read it back.
# Sets $work (the scratch folder) and, once started, $xvfb_pid, DISPLAY, $app_pid and $win.
# The test sets $bin (the program start_app runs) and, to keep photographs, $shots (the
# folder they go to), or start_window_test sets both.
# On exit the program and the X server are ended and the scratch folder removed.
# The program's output goes to $work/out and $work/err by convention, and the text read from
# the screen to $work/text; fail shows the text read and the program's last errors.
work=$(mktemp -d)
xvfb_pid=
app_pid=
win=

fail() {
  echo "FAIL: $*"
  [ -s "$work/text" ] && { echo "--- text read on screen:"; cat "$work/text"; }
  [ -s "$work/err" ] && { echo "--- program stderr:"; tail -n 20 "$work/err"; }
  exit 1
}

end_virtual_display() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap end_virtual_display EXIT

# Xvfb picks a free display itself and writes its number to the descriptor given. It never
# resets: by default an X server resets when its last client leaves, and a program started
# while it does (the next start after stop_app, on a loaded machine) is turned away and ends
# at once with "x11 not available".
# What runs on the display has a home of its own under $work/home, and the OCR reader
# (tesseract) one thread: on a shared machine its thread pool spins for minutes, and idle
# cores are no faster than one busy core.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER
  export LIBGL_ALWAYS_SOFTWARE=1
  mkdir -p "$work/home"
  export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config"
  export XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state"
  export OMP_THREAD_LIMIT=1
}

# The start of a test that drives the window: the program, the folder its photographs are kept
# in, and the virtual display with a screen of the size given.
start_window_test() {
  bin=$(realpath "$1")
  shots=$2
  mkdir -p "$shots"
  start_virtual_display "$3"
}

# Runs a command with no display to open a window on.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER "$@"; }

# Waits up to 30 s for the window of the program $app_pid whose title matches the pattern
# and sets $win; false when the program ends first or no such window comes.
window_opened() {
  win=
  for _ in $(seq 600); do
    win=$(xdotool search --name "$1" 2>/dev/null | head -n1)
    [ -n "$win" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# As window_opened, failing the test when no window comes.
wait_for_window() {
  window_opened "$1" && return 0
  kill -0 "$app_pid" 2>/dev/null && fail "no window titled '$1'"
  fail "the program ended before its window appeared"
}

# Starts the program $bin with the arguments given, in the scratch folder, and waits for its
# window.
start_app() {
  (cd "$work" && exec "$bin" "$@") >"$work/out" 2>"$work/err" &
  app_pid=$!
  wait_for_window '^MORKAT'
}

# Fails the test when the program has ended.
alive() { kill -0 "$app_pid" 2>/dev/null || fail "the program ended"; }

# Ends the program under test and waits for it.
stop_app() {
  [ -n "$app_pid" ] || return 0
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
}

# A click at x, y in the window, given time for a frame to take it.
click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }

# Turns the wheel with the pointer at x, y in the window: button 5 scrolls down, 4 up, that
# many notches; then waits for the frames that scroll.
wheel() {
  local x=$1 y=$2 button=$3 count=$4
  xdotool mousemove --window "$win" "$x" "$y"
  for _ in $(seq "$count"); do xdotool click "$button"; done
  sleep 0.6
}

# Fails unless one part (a geometry) of the photograph after the wheel differs from the one
# before in more than 1000 pixels: the wheel moved what that part shows.
expect_wheel_moved() {
  local before=$1 after=$2 geometry=$3 what=$4 moved
  convert "$before" -crop "$geometry" +repage "$work/before-wheel.png"
  convert "$after" -crop "$geometry" +repage "$work/after-wheel.png"
  moved=$(compare -metric AE "$work/before-wheel.png" "$work/after-wheel.png" null: 2>&1)
  [ "${moved%% *}" -gt 1000 ] 2>/dev/null || fail "the wheel did not move $what ($moved pixels changed)"
}

# Photographs the window into $shots/<name>.png; false when it cannot.
photograph() { import -window "$win" "$shots/$1.png" 2>/dev/null; }

# Reads the text of the photograph $shots/<name>.png into $work/text, on one line: only the
# part a geometry names when one is given, enlarged to the per cent given when one is. With
# PSM=7 the part is read as one line of text (a text box). A dark picture is inverted first,
# so the reader sees dark letters on light.
read_text() {
  local name=$1 geometry=${2:-} scale=${3:-} crop=() resize=() mean
  [ -n "$geometry" ] && crop=(-crop "$geometry" +repage)
  [ -n "$scale" ] && resize=(-resize "$scale%")
  convert "$shots/$name.png" "${crop[@]}" "${resize[@]}" "$work/ocr.png"
  mean=$(convert "$work/ocr.png" -colorspace Gray -format '%[fx:mean]' info:)
  if awk -v m="$mean" 'BEGIN { exit !(m < 0.5) }'; then
    convert "$work/ocr.png" -negate "$work/ocr.png"
  fi
  tesseract "$work/ocr.png" - --psm "${PSM:-3}" 2>/dev/null | tr -s ' \n' ' ' >"$work/text"
}

# True when the text read last holds every pattern given, each matched as grep's option
# first says (-F a fixed string, -E an extended regular expression).
text_shows() {
  local how=$1 pattern
  shift
  for pattern in "$@"; do grep -q "$how" -- "$pattern" "$work/text" || return 1; done
}

# The colour of one pixel of the photograph $shots/<name>.png, as "r,g,b".
pixel() { convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# The verdict the self-test's report in the file closes with, PASS or FAIL, or nothing.
selftest_verdict() { tail -n 1 "$1" | sed -n 's/^SUMMARY .* => \(PASS\|FAIL\)$/\1/p'; }
