#!/usr/bin/env bash
# Fails when the README's folder table and the source tree disagree: every folder of src/ has a
# row, and every row names a folder that exists.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
bad=0
rows=$(sed -n 's/^| `\(src\/[a-z_]*\)\/` |.*/\1/p' "$repo/README.md" | sort)
tree=$(cd "$repo" && find src -mindepth 1 -maxdepth 1 -type d | sort)
while read -r d; do
  [ -n "$d" ] || continue
  grep -qx "$d" <<<"$rows" || { echo "README.md has no row for $d/" >&2; bad=1; }
done <<<"$tree"
while read -r d; do
  [ -n "$d" ] || continue
  grep -qx "$d" <<<"$tree" || { echo "README.md names $d/, which is not in the tree" >&2; bad=1; }
done <<<"$rows"
exit $bad
