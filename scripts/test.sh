#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# - the sanitizer build (clang, AddressSanitizer and UndefinedBehaviorSanitizer, light
#   optimisation, line tables only): every test but the window's, then a bounded run of
#   each libFuzzer target, which the same build makes;
# - the ThreadSanitizer build (clang): the libraries and the tests that start threads;
# - the release build: everything, and every test (each program once); then the program's self-test.
# It closes with one line per stage (wall and CPU seconds of the stage and the processes
# it waited for) and the total of the tests run: GoogleTest cases, and each other ctest test
# (a script) as one.
# MK_FUZZ_SECONDS (default 60) is the fuzzing time shared by all the targets.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${MK_FUZZ_SECONDS:-60}

stage_lines=()
tests_passed=0
tests_failed=0
status=0

# Sets cpu to the CPU seconds (user + system) of the processes this shell has waited for
# so far. `times` runs in this shell itself: a subshell would count only its own children.
times_file=$(mktemp)
read_cpu() {
  times >"$times_file"
  cpu=$(tail -n 1 "$times_file" | tr 'ms' '  ' | awk '{ printf "%.1f", $1 * 60 + $2 + $3 * 60 + $4 }')
}

# stage <name> <command...>: runs the command, keeps its wall and CPU seconds.
stage() {
  local name=$1 wall0 cpu0 rc=0
  shift
  wall0=$(date +%s.%N)
  read_cpu
  cpu0=$cpu
  "$@" || rc=$?
  read_cpu
  stage_lines+=("$(awk -v n="$name" -v w0="$wall0" -v w1="$(date +%s.%N)" -v c0="$cpu0" -v c1="$cpu" \
    'BEGIN { printf "stage %-16s wall %7.1f s   cpu %8.1f s", n, w1 - w0, c1 - c0 }')")
  return $rc
}

print_stages() {
  echo "== stages =="
  printf '%s\n' "${stage_lines[@]}"
  rm -f "$times_file"
}
trap print_stages EXIT

# count_tests <ctest's LastTest.log>: prints "<passed> <failed>" counting each GoogleTest
# case once, whether its program is one ctest test or each case is; a ctest test without
# GoogleTest's summary (a script, or a program that crashed) counts as one. A program that
# passes its cases but fails at exit (a leak report) adds one failure.
count_tests() {
  awk '
    /^[0-9]+\/[0-9]+ Test: / { cases_passed = 0; cases_failed = 0; summary = 0 }
    /^\[  PASSED  \] [0-9]+ tests?\.$/ { cases_passed += $4; summary = 1 }
    /^\[  FAILED  \] [0-9]+ tests?, listed below:$/ { cases_failed += $4; summary = 1 }
    /^Test (Passed|Failed)/ {
      ok = $2 == "Passed."
      if (!summary) { if (ok) passed++; else failed++; next }
      passed += cases_passed
      failed += cases_failed
      if (!ok && cases_failed == 0) failed++
    }
    END { printf "%d %d\n", passed, failed }' "$1"
}

# run_ctest <build dir> [ctest arguments...]: runs the tests and adds them to the totals.
# Passed tests' output is kept whole (GoogleTest's summary is its last line) for counting.
run_ctest() {
  local dir=$1 log summary counts failed
  shift
  log=$dir/ctest.log
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 \
    --test-output-size-passed 10000000 --test-output-truncation head "$@" 2>&1 | tee "$log" || true
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$summary" ]; then
    echo "no ctest summary in $dir"
    status=1
    return
  fi
  failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  [ "$failed" -eq 0 ] || status=1
  counts=($(count_tests "$dir/Testing/Temporary/LastTest.log"))
  echo "GoogleTest cases and other tests in $dir: ${counts[0]} passed, ${counts[1]} failed"
  tests_passed=$((tests_passed + counts[0]))
  tests_failed=$((tests_failed + counts[1]))
}

# Every build is a unity build: a clean build parses each shared header once per batch of
# sources rather than once per source.
configure_and_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DMK_UNITY=ON "$@" >/dev/null && cmake --build "$dir" -j "$jobs"
}

# The limits of one input, per target: libFuzzer's -timeout (seconds) and -rss_limit_mb.
# The expression reader must answer or refuse any text within 1 s and 200 MB; its sanitizer
# keeps a small quarantine of freed memory so that the limit measures the reader.
fuzz_limits() {
  case $1 in
    parse_expr) echo "-timeout=1 -rss_limit_mb=200" ;;
    *) echo "-timeout=10 -rss_limit_mb=2048" ;;
  esac
}

fuzz_asan_options() {
  case $1 in
    parse_expr) echo "${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16" ;;
    *) echo "${ASAN_OPTIONS:-}" ;;
  esac
}

# Every target gets an equal share of the fuzzing time, at least 10 s. Seeds come from
# fuzz/corpus/<name>; what a run adds stays in the build folder. Each target runs on one
# processor: as many run side by side as there are processors.
fuzz_one() {
  local target=$1 each=$2 name log seeds
  name=$(basename "$target")
  name=${name#fuzz-}
  name=${name//-/_}
  log=build-san/fuzz-$name.log
  rm -rf "build-san/corpus/$name" && mkdir -p "build-san/corpus/$name"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  # shellcheck disable=SC2046 # the limits are separate words
  if ASAN_OPTIONS=$(fuzz_asan_options "$name") "$target" -max_total_time="$each" $(fuzz_limits "$name") \
      -artifact_prefix="build-san/fuzz-$name-" "build-san/corpus/$name" "${seeds[@]}" 2>"$log"; then
    echo "== fuzzed $name for $each s: $(grep -E '^Done [0-9]+ runs' "$log" || true)"
  else
    echo "== fuzzing $name failed =="
    tail -n 40 "$log"
    return 1
  fi
}

fuzz_all() {
  local targets=(build-san/fuzz/fuzz-*) target each rc=0 pids=() pid
  [ -x "${targets[0]}" ] || { echo "no fuzz targets built"; return 1; }
  each=$((fuzz_seconds / ${#targets[@]}))
  [ "$each" -ge 10 ] || each=10
  for target in "${targets[@]}"; do
    if [ "${#pids[@]}" -ge "$jobs" ]; then
      wait "${pids[0]}" || rc=1
      pids=("${pids[@]:1}")
    fi
    fuzz_one "$target" "$each" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || rc=1; done
  return $rc
}

clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
       "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only")
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan-suppressions.txt"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt print_suppressions=0"
stage install bash scripts/install-deps.sh

echo "== sanitizer build =="
stage build-sanitizer configure_and_build build-san "${clang[@]}" -DMK_SANITIZE=ON -DMK_FUZZ=ON -DMK_BENCH=OFF -DMK_PCH=ON
stage test-sanitizer run_ctest build-san
stage fuzz fuzz_all || status=1

echo "== thread sanitizer build =="
# The thread tests are few and short: the libraries they drive build without optimisation.
stage build-thread configure_and_build build-tsan "${clang[@]}" -DMK_TSAN=ON -DMK_PCH=ON \
  "-DCMAKE_C_FLAGS_DEBUG=-O0 -gline-tables-only" "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -gline-tables-only"
stage test-thread run_ctest build-tsan

echo "== release build =="
# Every test program runs once, all its cases in one process: starting a thousand
# processes costs more than the cases themselves.
stage build-release configure_and_build build -DCMAKE_BUILD_TYPE=Release -DMK_TESTS_PER_PROGRAM=ON
stage test-release run_ctest build
echo "== self-test =="
stage selftest env -u DISPLAY -u WAYLAND_DISPLAY build/desktop/morkat --selftest || status=1

trap - EXIT
print_stages
echo "tests: $tests_passed passed, $tests_failed failed"
exit $status
