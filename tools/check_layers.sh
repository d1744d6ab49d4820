#!/usr/bin/env bash
# Fails when a source folder includes from a folder above it. The order is src/CMakeLists.txt's
# AREAS list, lowest first; cli sits on top and may use them all. A core file (outside ui/)
# includes no ui/ header either, not even in cli (orvanel-cli loads no Qt; its printing
# helper in cli/ui/ does), and no two files (a header with its
# source) include each other. Only app/ and base/ reach the running session (SessionPart<T>):
# app/ wires the session up, base/ holds the hooks behind message boxes, file dialogs,
# pop-up menus and printouts; everything else takes its parts as parameters. The argument
# is the folder holding the areas (default: src).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
root="${1:-$repo/src}"
read -r -a areas < <(sed -n 's/^set(AREAS \(.*\))$/\1/p' "$repo/src/CMakeLists.txt")
areas+=(cli)
declare -A rank
for i in "${!areas[@]}"; do rank[${areas[$i]}]=$i; done

# Includes let through although they reach upward, as "file include" pairs: none.
allowed=()

bad=0
edges=()
while IFS= read -r -d '' file; do
  rel="${file#"$root"/}"
  area="${rel%%/*}"
  [ -n "${rank[$area]+x}" ] || continue
  while IFS= read -r inc; do
    target="${inc%%/*}"
    [ "${inc%.*}" != "${rel%.*}" ] && edges+=("${rel%.*} ${inc%.*}")
    [[ " ${allowed[*]} " == *" $rel $inc "* ]] && continue
    if [ -n "${rank[$target]+x}" ] && [ "${rank[$target]}" -gt "${rank[$area]}" ]; then
      echo "$rel: $area includes from $target: \"$inc\"" >&2
      bad=1
    fi
    if [[ "$rel" != */ui/* && "$inc" == */ui/* ]]; then
      echo "$rel: core file includes a Qt header: \"$inc\"" >&2
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  if [[ "$area" != app && "$area" != base ]] &&
    awk '!/^[[:space:]]*\/\// && /SessionPart</ { found = 1 } END { exit !found }' "$file"; then
    echo "$rel: $area reaches the running session (SessionPart): take the part as a parameter" >&2
    bad=1
  fi
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
# Two files that include each other: a circle the layers cannot show.
while read -r a b; do
  echo "$a and $b include each other" >&2
  bad=1
done < <(printf '%s\n' "${edges[@]}" | sort -u |
  awk '{ seen[$1 " " $2] = 1 } END { for (e in seen) { split(e, p, " ");
         if (p[1] < p[2] && ((p[2] " " p[1]) in seen)) print p[1], p[2] } }' | sort)
exit $bad
