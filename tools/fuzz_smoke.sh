#!/usr/bin/env bash
# Runs each fuzz target for a few seconds when clang is there; skipped otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null || [ ! -d fuzz ] || ! ls fuzz/*.cpp >/dev/null 2>&1; then
  echo "fuzz: skipped (no clang++ or no targets)"
  exit 0
fi
if ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed'; then
  echo "fuzz: skipped (libclang-rt-14-dev not installed)"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANEL_UI=OFF -DORVANEL_TESTS=OFF -DORVANEL_FUZZ=ON >/dev/null
cmake --build build/fuzz
# The targets write their inputs to files: keep those in the build tree.
export TMPDIR=$PWD/build/fuzz/tmp
mkdir -p "$TMPDIR"
for t in build/fuzz/fuzz/fuzz_*; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=fuzz/seeds/${name#fuzz_}
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  "$t" -max_total_time=5 -rss_limit_mb=2048 "$corpus" >/dev/null 2>build/fuzz/$name.log \
    || { echo "fuzz: $name failed"; tail -n 30 build/fuzz/$name.log; exit 1; }
  echo "fuzz: $name ok"
done
