#!/bin/sh
# Starts the 32-bit test host where the kernel runs 32-bit programs. Where it
# cannot (a kernel built without 32-bit support), even an empty 32-bit
# program fails to start, and the test reports itself skipped (77) rather
# than failed: the 32-bit plug-in is still built and linked there.
probe="$1"
shift
if ! "$probe" >/dev/null 2>&1; then
  echo "This machine cannot run 32-bit programs: the 32-bit host is skipped."
  exit 77
fi
exec "$@"
