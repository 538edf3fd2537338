#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through ctest.
#   --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build
#   --tsan      ThreadSanitizer build
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
# PoCL caches compiled programs; tests run with a temporary HOME, so point
# its cache at the build folder to keep it across test processes.
export POCL_CACHE_DIR="$VORNEL_BUILD_DIR/pocl-cache"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
# System libraries that keep their state for the process (see the file).
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$VORNEL_ROOT/scripts/lsan.supp}"
# Tests that drive impossible allocation sizes expect a null result, not a stop.
# Qt and glib are not built with the checker: see tsan.supp.
export TSAN_OPTIONS="${TSAN_OPTIONS:-allocator_may_return_null=1 suppressions=$VORNEL_ROOT/scripts/tsan.supp}"
cd "$VORNEL_BUILD_DIR"
# --no-tests=error: a build that produced no tests is a failure, not a pass.
ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 900

if [ -n "${VORNEL_FUZZ_BUILD_DIR:-}" ]; then
  # A bounded run of the record fuzzer from the kept corpus. New inputs go to
  # a scratch folder, findings (a sanitizer report, an input running past 10
  # seconds, a write outside the image) to fuzz-findings/ and fail the run;
  # keep such an input in tests/fuzz/corpus once it is mended.
  fuzz_scratch="$(mktemp -d)"
  trap 'rm -rf "$fuzz_scratch"' EXIT
  mkdir -p "$VORNEL_BUILD_DIR/fuzz-findings"
  echo "Record fuzzer: ${VORNEL_FUZZ_SECONDS:-60} seconds"
  HOME="$fuzz_scratch" "$VORNEL_FUZZ_BUILD_DIR/tests/fuzz/record_fuzzer" \
    -max_total_time="${VORNEL_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$VORNEL_BUILD_DIR/fuzz-findings/" "$fuzz_scratch" "$VORNEL_ROOT/tests/fuzz/corpus" \
    >"$VORNEL_BUILD_DIR/fuzz-findings/last-run.log" 2>&1 ||
    { tail -n 60 "$VORNEL_BUILD_DIR/fuzz-findings/last-run.log"; exit 1; }
  grep -E "^stat::number_of_executed_units" "$VORNEL_BUILD_DIR/fuzz-findings/last-run.log" || true
fi
