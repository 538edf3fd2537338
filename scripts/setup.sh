#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are
# missing (in one apt-get call), then configures and builds.
# Usage: source scripts/setup.sh [--sanitize|--tsan]
set -euo pipefail

VORNEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libfreeimage-dev
  ocl-icd-opencl-dev opencl-c-headers pocl-opencl-icd libgtest-dev libgmock-dev libbenchmark-dev ffmpeg xvfb
  ccache ninja-build g++-multilib zlib1g-dev libtiff-dev libfontconfig-dev lld libopencv-core-dev libopencv-imgproc-dev)

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    # A plain comparison, not a pipe into "grep -q": under pipefail, grep
    # leaving early can fail the pipe and count an installed package as missing.
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" != "install ok installed" ]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # Through env: sudo drops the caller's environment, and a debconf question
  # (tzdata) would otherwise wait for an answer.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

VORNEL_BUILD_KIND=normal
for arg in "$@"; do
  case "$arg" in
    --sanitize) VORNEL_BUILD_KIND=asan ;;
    --tsan) VORNEL_BUILD_KIND=tsan ;;
  esac
done

# The sanitizer build also builds the fuzzers, with Debian's clang
# (libFuzzer); the other builds need no clang.
[ "$VORNEL_BUILD_KIND" = asan ] && PACKAGES+=(clang)

case "$VORNEL_BUILD_KIND" in
  normal) VORNEL_BUILD_DIR="$VORNEL_ROOT/build"; CMAKE_FLAGS=() ;;
  # The whole sanitized build draws its own pictures (its tests check them);
  # the engine-only step of test-engine-sanitized.sh borrows the ordinary ones.
  asan) VORNEL_BUILD_DIR="$VORNEL_ROOT/build-asan"; CMAKE_FLAGS=(-DVORNEL_SANITIZE=ON -DVORNEL_PICTURES_FROM=) ;;
  tsan) VORNEL_BUILD_DIR="$VORNEL_ROOT/build-tsan"; CMAKE_FLAGS=(-DVORNEL_TSAN=ON) ;;
esac
export VORNEL_BUILD_DIR

install_missing_packages

# The thread checker's build runs the test programs with Qt's libraries built
# with the checker (scripts/build-qt-tsan.sh: once per machine and Qt
# version, kept in the user's cache folder). VORNEL_TSAN_QT=system runs them
# with the system's Qt instead (see tests/CMakeLists.txt for what that leaves
# out).
if [ "$VORNEL_BUILD_KIND" = tsan ] && [ "${VORNEL_TSAN_QT:-}" != system ]; then
  qt_tsan_libs="$("$VORNEL_ROOT/scripts/build-qt-tsan.sh")"
  CMAKE_FLAGS+=("-DVORNEL_TSAN_QT_LIBS=$qt_tsan_libs")
elif [ "$VORNEL_BUILD_KIND" = tsan ]; then
  CMAKE_FLAGS+=(-DVORNEL_TSAN_QT_LIBS=)
fi

# ccache keeps its cache in the user's cache folder, so a fresh clone on the
# same machine (as CI uses) compiles little.
export CCACHE_BASEDIR="$VORNEL_ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

# "12 min 5 s" from a number of seconds.
vornel_duration() {
  echo "$(($1 / 60)) min $(($1 % 60)) s"
}

JOBS="${VORNEL_JOBS:-$(nproc)}"
build_start=$SECONDS
cmake -S "$VORNEL_ROOT" -B "$VORNEL_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CMAKE_FLAGS[@]}" >/dev/null
cmake --build "$VORNEL_BUILD_DIR" -j "$JOBS"
VORNEL_BUILD_SECONDS=$((SECONDS - build_start))
echo "Build: $(vornel_duration $VORNEL_BUILD_SECONDS) on $JOBS jobs"
if [ "$VORNEL_BUILD_KIND" = asan ]; then
  export VORNEL_FUZZ_BUILD_DIR="$VORNEL_ROOT/build-fuzz"
  CC=clang CXX=clang++ cmake -S "$VORNEL_ROOT" -B "$VORNEL_FUZZ_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVORNEL_FUZZ=ON >/dev/null
  cmake --build "$VORNEL_FUZZ_BUILD_DIR" -j "$JOBS" --target record_fuzzer file_fuzzers
fi
