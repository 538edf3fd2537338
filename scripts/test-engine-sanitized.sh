#!/usr/bin/env bash
# The engine under AddressSanitizer and UndefinedBehaviorSanitizer, quickly:
# only the engine libraries, the kernel contract test and the record fuzzer's
# corpus replay are built (in build-asan, shared with test.sh --sanitize) and
# run. Hostile records, sizes of 0 and less and long thin images reach every
# kernel there, so an overrun, a misaligned store or an out-of-range cast
# fails CI instead of landing. scripts/test.sh runs it after the ordinary test
# run (as CI does); it takes the pictures the ordinary build (build/) drew
# rather than building and running their generators under the checker.
# Prints how long it took, building and running apart.
set -euo pipefail
VORNEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$VORNEL_ROOT/build-asan"
export CCACHE_BASEDIR="$VORNEL_ROOT"
export CCACHE_NOHASHDIR=1
JOBS="${VORNEL_JOBS:-$(nproc)}"

step_start=$SECONDS
cmake -S "$VORNEL_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNEL_SANITIZE=ON \
  -DVORNEL_PICTURES_FROM="$VORNEL_ROOT/build" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target engine_kernels_contract_tests record_fuzz_replay_tests
build_seconds=$((SECONDS - step_start))

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$VORNEL_ROOT/scripts/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# PoCL keeps its program cache in the build folder, as in test.sh.
export POCL_CACHE_DIR="$BUILD/pocl-cache"
passed=0
for test in tests/engine/kernels/engine_kernels_contract_tests tests/fuzz/record_fuzz_replay_tests; do
  echo "Sanitized: $test"
  log="$scratch/$(basename "$test").log"
  "$BUILD/$test" >"$log" 2>&1 || { tail -n 80 "$log"; exit 1; }
  grep -E "^\[  PASSED  \]" "$log"
  passed=$((passed + $(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' "$log" | head -n 1)))
done
# The whole run's closing line, counted from gtest's own summaries.
echo "Sanitized: $passed passed, 0 failed"
seconds() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }
echo "Sanitized step: $(seconds $((SECONDS - step_start))) (build $(seconds $build_seconds), run" \
  "$(seconds $((SECONDS - step_start - build_seconds)))) on $JOBS jobs"
