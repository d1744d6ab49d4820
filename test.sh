#!/usr/bin/env bash
# Installs what is missing, builds with tests and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANEL_TESTS=ON >/dev/null
cmake --build build/test
# A test that hangs fails instead of holding the run.
ctest --test-dir build/test --output-on-failure --timeout 300 -j "$(nproc)"
tools/fuzz_smoke.sh
