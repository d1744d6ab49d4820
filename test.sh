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
# CI (and ORVANEL_SANITIZE=1) also runs the core and command-line tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own; a
# developer's run stays quick without it.
if [[ "${CI:-}" == true || "${ORVANEL_SANITIZE:-}" == 1 ]]; then
  cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANEL_TESTS=ON \
    -DORVANEL_UI=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    >/dev/null
  cmake --build build/sanitize
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure --timeout 600 -j "$(nproc)" \
    -E '^CliPrint\.|^CliArguments\.(HelpVersionAndUsageErrors|EveryFoodReadingCommandTakesUserfood)$|^Shuffled\.tests_cli$'
  # (print needs the desktop build, which this one leaves out; so does the shuffled run of
  # the whole command-line test program, which holds the print tests)
fi
