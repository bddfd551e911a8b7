#!/usr/bin/env bash
# The window under a virtual X server with Mesa's software OpenGL: it opens with its
# title, application id, size, minimum size and icon, draws, and closing it the way a
# window manager does ends the program with status 0. It writes nothing: not in its
# working folder, not under its home. The virtual display the window tests share the setup
# of stays as it was when the program leaves.
# usage: window.sh <morkat binary> <screenshot file to write>
set -uo pipefail
bin=$(realpath "$1")
shot=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/virtual_display.sh"
start_virtual_display 1600x1200x24
# The display outlives each program on it: what a client leaves on its root window is there
# for the next one, so the display never resets between the starts of a test.
xprop -root -f MK_DISPLAY_KEPT 8s -set MK_DISPLAY_KEPT kept || fail "could not mark the display"
# The program's home is the scratch one of the display; its working folder is one of its own.
mkdir -p "$work/cwd"
unset MESA_SHADER_CACHE_DISABLE

(cd "$work/cwd" && exec "$bin") >"$work/out" 2>"$work/err" &
app_pid=$!

title="MORKAT Mechanical Engineering"
wait_for_window "^${title}\$"

info=$(xwininfo -id "$win")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
[ "$width" = 1320 ] && [ "$height" = 860 ] || fail "window size ${width}x${height}, expected 1320x860"

props=$(xprop -id "$win" WM_NAME WM_CLASS WM_NORMAL_HINTS 2>&1)
icon=$(xprop -id "$win" -notype 32c _NET_WM_ICON 2>&1 | cut -c1-40)
grep -q "WM_NAME(.*) = \"$title\"" <<<"$props" || fail "title: $props"
grep -q 'WM_CLASS(STRING) = "morkat-mechanical-engineering", "morkat-mechanical-engineering"' <<<"$props" ||
  fail "application id: $props"
grep -q 'minimum size: 760 by 520' <<<"$props" || fail "minimum size: $props"
grep -q '^_NET_WM_ICON = 256, 256, ' <<<"$icon" || fail "icon: $icon"

# Photograph the window once its first frames have landed. A drawn window holds many
# colours (text, separators); an undrawn one holds one or two.
colours=0
for _ in $(seq 60); do
  sleep 0.25
  import -window "$win" "$work/shot.png" 2>/dev/null || continue
  colours=$(convert "$work/shot.png" -format '%k' info:)
  [ "$colours" -gt 8 ] && break
done
[ -s "$work/shot.png" ] || fail "no screenshot"
cp "$work/shot.png" "$shot"
size=$(identify -format '%w %h' "$work/shot.png")
[ "$size" = "1320 860" ] || fail "screenshot size $size"
[ "$colours" -gt 8 ] || fail "the window looks empty ($colours colours)"

python3 "$here/close_window.py" "$win" || fail "could not ask the window to close"
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app_pid" 2>/dev/null && fail "the program is still running after its window was closed"
wait "$app_pid"
status=$?
app_pid=
[ "$status" = 0 ] || fail "exit status $status after closing, expected 0"
[ -s "$work/out" ] && fail "unexpected output: $(cat "$work/out")"
written=$(find "$work/home" "$work/cwd" -mindepth 1 | head)
[ -z "$written" ] || fail "the program wrote files: $written"
sleep 0.2
xprop -root MK_DISPLAY_KEPT | grep -qF 'MK_DISPLAY_KEPT(STRING) = "kept"' ||
  fail "the display reset when its last program left: a program started then would be turned away"
echo "PASS: window ${width}x${height}, $colours colours, closed with status 0"
