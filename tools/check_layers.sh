#!/usr/bin/env bash
# Fails when a source folder includes from a folder above it. The order is src/CMakeLists.txt's
# AREAS list, lowest first; cli sits on top and may use them all. A core file (outside ui/)
# includes no ui/ header either (cli, a program, may), and no two files (a header with its
# source) include each other. The argument is the folder holding the areas (default: src).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
root="${1:-$repo/src}"
read -r -a areas < <(sed -n 's/^set(AREAS \(.*\))$/\1/p' "$repo/src/CMakeLists.txt")
areas+=(cli)
declare -A rank
for i in "${!areas[@]}"; do rank[${areas[$i]}]=$i; done

# Known until the analysis globals get an owner of their own below calc.
allowed=("calc/intake_preference.cpp planner/analysis_values.h")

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
    if [[ "$area" != cli && "$rel" != */ui/* && "$inc" == */ui/* ]]; then
      echo "$rel: core file includes a Qt header: \"$inc\"" >&2
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
# Two files that include each other: a circle the layers cannot show.
while read -r a b; do
  echo "$a and $b include each other" >&2
  bad=1
done < <(printf '%s\n' "${edges[@]}" | sort -u |
  awk '{ seen[$1 " " $2] = 1 } END { for (e in seen) { split(e, p, " ");
         if (p[1] < p[2] && ((p[2] " " p[1]) in seen)) print p[1], p[2] } }' | sort)
exit $bad
