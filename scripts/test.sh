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
