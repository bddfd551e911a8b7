# Sourced by the window tests and the window benchmark: a scratch folder, a virtual X server
# with Mesa's software OpenGL for this run alone, and the program's window on it.
# Sets $work (the scratch folder) and, once started, $xvfb_pid, DISPLAY, $app_pid and $win.
# On exit the program and the X server are ended and the scratch folder removed.
# The program's output goes to $work/out and $work/err by convention; fail shows the latter.
work=$(mktemp -d)
xvfb_pid=
app_pid=
win=

fail() {
  echo "FAIL: $*"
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
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER
  export LIBGL_ALWAYS_SOFTWARE=1
}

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

# Ends the program under test and waits for it.
stop_app() {
  [ -n "$app_pid" ] || return 0
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
}
