#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments go to morkat.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMK_BENCH=OFF >/dev/null
cmake --build build --target morkat
exec build/desktop/morkat "$@"
