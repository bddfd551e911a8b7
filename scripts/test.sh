#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# first the engine and model tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the whole suite of the release build (its ctest summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
      -DMK_SANITIZE=ON -DMK_DESKTOP=OFF -DMK_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"

status=0
echo "== sanitizer build =="
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600 || status=1
echo "== release build =="
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 || status=1
exit $status
