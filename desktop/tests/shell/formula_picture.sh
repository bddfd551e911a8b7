#!/usr/bin/env bash
# The formula picture under a virtual X server with Mesa's software OpenGL: the program
# draws its formulas, checks that each one drew and stays inside its box, and writes the
# picture to the file given (kept beside the build for a look).
# usage: formula_picture.sh <morkat-formula-picture binary> <png file to write>
set -uo pipefail
bin=$(realpath "$1")
png=$2
source "$(cd "$(dirname "$0")" && pwd)/virtual_display.sh"
start_virtual_display 1280x1280x24
export MESA_SHADER_CACHE_DISABLE=true

rm -f "$png"
"$bin" "$png" || fail "the formula picture did not pass its checks"
[ -s "$png" ] || fail "no picture written"
echo "picture: $png"
