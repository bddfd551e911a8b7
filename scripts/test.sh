#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# first the engine and model tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a bounded run of each libFuzzer target (clang),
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

# The fuzz build compiles only what its targets link.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DMK_FUZZ=ON -DMK_DESKTOP=OFF -DMK_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz-solve-json fuzz-answer-question fuzz-figures-json fuzz-parse-expr

status=0
for entry in solve_json answer_question figures_json parse_expr; do
  echo "== fuzzing $entry for 60 s =="
  corpus=build-fuzz/corpus-$entry log=build-fuzz/fuzz-$entry.log
  rm -rf "$corpus" && mkdir -p "$corpus"
  "build-fuzz/fuzz/fuzz-${entry//_/-}" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ \
        "$corpus" "fuzz/corpus/$entry" 2>"$log" || { tail -n 40 "$log"; status=1; }
  grep -E '^Done [0-9]+ runs' "$log" || true
done
echo "== sanitizer build =="
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600 || status=1
echo "== release build =="
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600 || status=1
echo "== self-test =="
env -u DISPLAY -u WAYLAND_DISPLAY build/desktop/morkat --selftest || status=1
exit $status
