#!/usr/bin/env bash
# Builds the Qt libraries the program links (and the platform and image
# plug-ins its tests load) with the thread checker, from the source of the
# very Qt version installed, and prints the folder that holds them.
#
# Qt hands data between threads through its own futex-based mutex and
# atomics; compiled without the checker, none of that is seen, and every
# hand-over through Qt (a posted event, a queued call's arguments, Qt's
# thread pool) looks like a race. With these libraries loaded in place of the
# system's, the checker sees Qt's synchronisation, so the GUI test programs
# run with nothing left out. The libraries are binary compatible with the
# installed ones (same source, same patches); the tests are compiled against
# the system's headers and only load these at run time (test.sh --tsan).
# Prints the folder of the libraries; their plug-ins are in its qt6/plugins.
#
# The source comes through apt, which checks it against the archive's
# signed indexes; the folder is kept, so a machine pays for it once.
#   VORNEL_QT_TSAN_DIR  where to build (default: the user's cache folder)
#   VORNEL_JOBS         parallel jobs (default: all cores)
#   --dry-run           says which Qt it would build, which packages it would
#                       install and whether the archive still has that
#                       source, then stops before installing anything
set -euo pipefail

dry_run=false
[ "${1:-}" = --dry-run ] && dry_run=true

# What Qt's configuration finds of the system, as the installed build has it
# (the README lists them too).
build_packages=(dpkg-dev libb2-dev libdouble-conversion-dev libfontconfig-dev libfreetype-dev libgl-dev libegl-dev
  libglib2.0-dev libharfbuzz-dev libicu-dev libjpeg-dev libpcre2-dev libpng-dev libxkbcommon-dev libzstd-dev
  zlib1g-dev libmd4c-dev libmd4c-html0-dev libcups2-dev libssl-dev)

multiarch="$(gcc -print-multiarch)"
# The package is the one that owns the Qt Core library the program loads:
# its name changes between Debian releases (libqt6core6, libqt6core6t64).
core="/usr/lib/$multiarch/libQt6Core.so.6"
[ -e "$core" ] || core="$(ldconfig -p | awk '/libQt6Core\.so\.6 /{print $NF; exit}')"
owner=""
if [ -n "$core" ]; then
  owner="$(dpkg -S "$core" 2>/dev/null || dpkg -S "$(readlink -f "$core")" 2>/dev/null || true)"
fi
package="${owner%%:*}"
if [ -z "$package" ]; then
  echo "build-qt-tsan.sh: no installed package owns libQt6Core.so.6; install qt6-base-dev first" >&2
  exit 1
fi
version="$(dpkg-query -W -f='${source:Version}' "$package")"
source_package="$(dpkg-query -W -f='${source:Package}' "$package")"
dir="${VORNEL_QT_TSAN_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/vornel/qt-tsan-$version}"
libs="$dir/build/lib/$multiarch"
if [ -f "$dir/built" ] && ! $dry_run; then
  echo "$libs"
  exit 0
fi
started=$SECONDS
if $dry_run; then
  echo "Qt Core: $core, package $package, source $source_package $version" >&2
  echo "Build folder: $dir" >&2
  echo "Would install: ${build_packages[*]}" >&2
  # The archive is asked through lists of its own, thrown away after.
  dir="$(mktemp -d)"
  trap 'rm -rf "$dir"' EXIT
fi

jobs="${VORNEL_JOBS:-$(nproc)}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The build starts from an empty folder, but only a folder this script made
# is removed for it: the script marks each folder it makes, and refuses one
# without the mark (VORNEL_QT_TSAN_DIR naming a folder of the user's by
# mistake, or a link). An empty folder is simply taken.
marker="$dir/.made-by-build-qt-tsan"
if ! $dry_run && { [ -e "$dir" ] || [ -L "$dir" ]; }; then
  if [ -d "$dir" ] && [ ! -L "$dir" ] && [ -f "$marker" ] && [ ! -L "$marker" ]; then
    rm -rf "$dir"
  elif ! { [ -d "$dir" ] && [ ! -L "$dir" ] && rmdir "$dir" 2>/dev/null; }; then
    {
      echo "build-qt-tsan.sh: $dir is not a folder this script made (a link, a file, or a folder without $(basename "$marker"))."
      echo "Remove it yourself, or name another folder in VORNEL_QT_TSAN_DIR."
    } >&2
    exit 1
  fi
fi
mkdir -p "$dir/apt/lists/partial" "$dir/source"
$dry_run || echo "Made by scripts/build-qt-tsan.sh, which removes this folder whole before it builds again." >"$marker"
# A private source list, so the machine's own apt configuration is left as
# it is: the suites the system installs from, as source.
. /etc/os-release
{
  echo "deb-src http://deb.debian.org/debian $VERSION_CODENAME main"
  echo "deb-src http://deb.debian.org/debian $VERSION_CODENAME-updates main"
  echo "deb-src http://deb.debian.org/debian-security $VERSION_CODENAME-security main"
} >"$dir/apt/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$dir/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$dir/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
# apt's download user cannot write into a folder of root's own.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -qq update >&2
# The libraries must be built from the very source of the installed ones;
# the archive keeps only the newest version of each suite, so after an
# update there the installed Qt is older than any source it offers.
offered="$(apt-cache "${apt_options[@]}" showsrc "$source_package" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)"
if ! grep -qxF "$version" <<<"$offered"; then
  {
    echo "build-qt-tsan.sh: the archive no longer has the source of the installed Qt ($source_package $version)."
    echo "It offers: $(echo $offered)"
    echo "Upgrade the installed Qt to one of these (apt-get update && apt-get upgrade), or run the thread"
    echo "checker with the system's Qt: VORNEL_TSAN_QT=system ./scripts/test.sh --tsan"
  } >&2
  exit 1
fi
if $dry_run; then
  echo "The archive has the source of $source_package $version." >&2
  exit 0
fi

# Fresh package lists first: with stale ones apt cannot locate a package
# the archive has replaced since.
$sudo apt-get update -qq >&2
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${build_packages[@]}" >&2
(cd "$dir/source" && apt-get "${apt_options[@]}" -qq source "$source_package=$version" >&2)
src="$(find "$dir/source" -mindepth 1 -maxdepth 1 -type d | head -n 1)"

# Debian's install layout, so that the libraries look for their plug-ins and
# data where the installed ones do; the modules the program does not use and
# the X11 platform (the tests run offscreen) are left out.
cmake -S "$src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFEATURE_sanitize_thread=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DINSTALL_LIBDIR="lib/$multiarch" \
  -DINSTALL_PLUGINDIR="lib/$multiarch/qt6/plugins" -DINSTALL_ARCHDATADIR="lib/$multiarch/qt6" \
  -DINSTALL_DATADIR=share/qt6 -DINSTALL_TRANSLATIONDIR=share/qt6/translations -DINSTALL_SYSCONFDIR=/etc/xdg \
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xcb=OFF -DFEATURE_glib=ON -DFEATURE_icu=ON \
  -DFEATURE_system_pcre2=ON -DFEATURE_doubleconversion=ON -DFEATURE_mimetype_database=OFF \
  -DFEATURE_accessibility=ON -DFEATURE_system_libb2=ON -DFEATURE_rpath=OFF -DQT_BUILD_EXAMPLES=OFF \
  -DQT_BUILD_TESTS=OFF >&2
cmake --build "$dir/build" -j "$jobs" --target Core Gui Widgets Xml Concurrent Network PrintSupport Test \
  QOffscreenIntegrationPlugin QMinimalIntegrationPlugin QGifPlugin QICOPlugin QJpegPlugin QTlsBackendOpenSSLPlugin \
  QTlsBackendCertOnlyPlugin >&2
touch "$dir/built"
echo "Qt built with the thread checker in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s on $jobs jobs" >&2
echo "$libs"
