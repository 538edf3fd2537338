#!/usr/bin/env bash
# Installs what is missing, builds and starts the program with the given arguments.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
# Without a display (a server or a container) the program runs on Qt's
# offscreen platform instead of stopping for want of one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
exec "$VORNEL_BUILD_DIR/bin/vornel" "$@"
