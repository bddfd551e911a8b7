# Sourced by the window tests: starts a virtual X server with Mesa's software OpenGL for
# this test alone. Needs $work (a scratch folder) and a fail function; sets $xvfb_pid and
# DISPLAY. Xvfb picks a free display itself and writes its number to the descriptor given.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER
  export LIBGL_ALWAYS_SOFTWARE=1
}
