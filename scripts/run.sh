#!/usr/bin/env bash
# Installs what is missing, builds and starts the program with the given arguments.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$VORNEL_BUILD_DIR/bin/vornel" "$@"
