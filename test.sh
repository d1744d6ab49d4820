#!/usr/bin/env bash
# Installs what is missing, builds with tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANEL_TESTS=ON >/dev/null
cmake --build build/test
# A test that hangs fails instead of holding the run.
ctest --test-dir build/test --output-on-failure --timeout 300 -j "$(nproc)" --schedule-random
tools/fuzz_smoke.sh
# CI (and ORVANEL_SANITIZE=1) also runs every test program, the desktop program's offscreen
# included, under AddressSanitizer (leaks fail the run) and UndefinedBehaviorSanitizer, in a
# build folder of their own; a developer's run stays quick without it. The checks of the
# tree and of the package are the same in either build and are left to the one above.
if [[ "${CI:-}" == true || "${ORVANEL_SANITIZE:-}" == 1 ]]; then
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANEL_TESTS=ON -DORVANEL_UI=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    >/dev/null
  cmake --build build/sanitize
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure --timeout 900 -j "$(nproc)" \
    -E '^(FormatCheck|LayerCheck|FoodTableBuilder|Package)\.'
fi
