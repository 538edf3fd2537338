#!/usr/bin/env bash
# Copies the program's icons from Debian's famfamfam-silk set (CC-BY 2.5,
# package famfamfam-silk) into 16x16/, one file per icon name, as icons.tsv
# assigns them. Run it again after changing the table.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="${SILK_ICON_DIR:-/usr/share/icons/silk/16x16}"
mkdir -p "$here/16x16"
grep -v '^#' "$here/icons.tsv" | while IFS=$'\t' read -r name file; do
  [ -n "$name" ] || continue
  cp "$source_dir/$file.png" "$here/16x16/$name.png"
done
