#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through ctest, then
# (the ordinary build only) the engine under the sanitizers
# (test-engine-sanitized.sh), and ends with how long each of the three took.
#   --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build
#   --tsan      ThreadSanitizer build; its test programs load Qt built with
#               the checker (scripts/build-qt-tsan.sh, once per machine)
# VORNEL_SANITIZED_STEP=0 leaves the sanitized engine step out.
set -euo pipefail
# The sanitizers' options are set before the build: it runs programs of
# its own (the example projects' generator among them) under the checker.
VORNEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
# System libraries that keep their state for the process (see the file).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$VORNEL_ROOT/scripts/lsan.supp}"
# Tests that drive impossible allocation sizes expect a null result, not a stop.
# Tests start helper programs (fork, then exec at once) while the band pool's
# threads exist; the child starts no thread of its own before the exec.
# No module is left out here: ignore_noninstrumented_modules counts ours as
# unseen too and hides every copy and free our code makes. The test programs
# load Qt's libraries built with the checker, the GUI ones read the
# suppressions of tsan.supp; with VORNEL_TSAN_QT=system those that meet
# Qt's own hand-overs add that option instead (tests/CMakeLists.txt says
# which and why).
export TSAN_OPTIONS="${TSAN_OPTIONS:-allocator_may_return_null=1 die_after_fork=0}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# PoCL caches compiled programs; tests run with a temporary HOME, so point
# its cache at the build folder to keep it across test processes.
export POCL_CACHE_DIR="$VORNEL_BUILD_DIR/pocl-cache"

# Every test program run writes gtest's XML summary to test-results/ (see
# vornel_add_test_runs); this adds up the test cases of all runs.
count_test_cases() {
  local results=("$VORNEL_BUILD_DIR"/test-results/*.xml)
  if [ ! -e "${results[0]}" ]; then
    echo "Test cases: no gtest summaries in $VORNEL_BUILD_DIR/test-results"
    return
  fi
  awk -v runs="${#results[@]}" '
    function attr(name,   m) {
      if (!match($0, " " name "=\"[0-9]+\"")) return 0
      m = substr($0, RSTART, RLENGTH)
      gsub(/[^0-9]/, "", m)
      return m + 0
    }
    /<testsuite / { t += attr("tests"); f += attr("failures") + attr("errors"); s += attr("skipped"); d += attr("disabled") }
    END { printf "Test cases: %d in %d program runs: %d passed, %d skipped, %d disabled, %d failed\n",
                 t, runs, t - f - s - d, s, d, f }' "${results[@]}"
}

cd "$VORNEL_BUILD_DIR"
rm -rf test-results
tests_start=$SECONDS
# --no-tests=error: a build that produced no tests is a failure, not a pass.
ctest_status=0
# VORNEL_TEST_JOBS: how many test programs run at once (all cores unless set).
# Under the thread checker a GUI program with the checked Qt holds about 4 GB
# (a walk of every window 4.3 GB), so no more run at once than 5 GB each of
# the memory available: more were ended by the kernel for want of memory.
TEST_JOBS="${VORNEL_TEST_JOBS:-$(nproc)}"
if [ "$VORNEL_BUILD_KIND" = tsan ] && [ -z "${VORNEL_TEST_JOBS:-}" ]; then
  memory_jobs=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / (5 * 1024 * 1024)))
  [ "$memory_jobs" -lt 1 ] && memory_jobs=1
  [ "$memory_jobs" -lt "$TEST_JOBS" ] && TEST_JOBS=$memory_jobs
fi
ctest --output-on-failure --no-tests=error -j "$TEST_JOBS" --timeout 900 || ctest_status=$?
tests_seconds=$((SECONDS - tests_start))
echo "Tests: $(vornel_duration $tests_seconds) on $TEST_JOBS jobs"
count_test_cases
[ "$ctest_status" -eq 0 ] || exit "$ctest_status"

# The three figures CI's log keeps: the build, the test run and the sanitized
# engine step (its own build and run), each on its own line.
sanitized_figure="not run"
if [ "$VORNEL_BUILD_KIND" = normal ] && [ "${VORNEL_SANITIZED_STEP:-1}" != 0 ]; then
  sanitized_start=$SECONDS
  "$VORNEL_ROOT/scripts/test-engine-sanitized.sh"
  sanitized_figure="$(vornel_duration $((SECONDS - sanitized_start)))"
fi
echo "Figures: build $(vornel_duration "$VORNEL_BUILD_SECONDS") on $JOBS jobs"
echo "Figures: tests $(vornel_duration "$tests_seconds") on $TEST_JOBS jobs"
echo "Figures: sanitized engine step $sanitized_figure"

if [ -n "${VORNEL_FUZZ_BUILD_DIR:-}" ]; then
  # Bounded runs of the fuzzers from their kept corpora: the record fuzzer,
  # then one per file reader. New inputs go to a scratch folder, findings (a
  # sanitizer report, an input running past its time, a write outside the
  # image, a reader breaking its promise) to fuzz-findings/ and fail the run;
  # keep such an input in the fuzzer's corpus once it is mended. An input of
  # the record fuzzer runs every kernel twice (about 1,300 runs), which under
  # the fuzzer's coverage counters takes 10 to 40 seconds for most inputs;
  # the slowest kept one, every field NaN, takes about 40 s on a machine
  # loaded five times over (its geometry sets no longer refill their falloff
  # tables at every run), so an input gets 90 seconds before it counts as a
  # hang.
  fuzz_scratch="$(mktemp -d)"
  trap 'rm -rf "$fuzz_scratch"' EXIT
  mkdir -p "$VORNEL_BUILD_DIR/fuzz-findings"
  # run_fuzzer NAME SECONDS CORPUS [UNIT_TIMEOUT]
  run_fuzzer() {
    local name="$1" seconds="$2" corpus="$3" timeout="${4:-10}"
    local log="$VORNEL_BUILD_DIR/fuzz-findings/$name.log" found="$fuzz_scratch/$name"
    mkdir -p "$found" "$fuzz_scratch/home-$name"
    echo "$name: $seconds seconds"
    HOME="$fuzz_scratch/home-$name" "$VORNEL_FUZZ_BUILD_DIR/tests/fuzz/$name" \
      -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$VORNEL_BUILD_DIR/fuzz-findings/$name-" "$found" "$corpus" >"$log" 2>&1 ||
      { tail -n 60 "$log"; exit 1; }
    grep -E "^stat::number_of_executed_units" "$log" || true
  }
  run_fuzzer record_fuzzer "${VORNEL_FUZZ_SECONDS:-60}" "$VORNEL_ROOT/tests/fuzz/corpus" 90
  for corpus in "$VORNEL_ROOT"/tests/fuzz/files/*/; do
    reader="$(basename "$corpus")"
    run_fuzzer "${reader}_fuzzer" "${VORNEL_FILE_FUZZ_SECONDS:-20}" "$corpus"
  done
fi
