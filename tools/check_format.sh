#!/usr/bin/env bash
# Fails when a source file differs from .clang-format's layout. Without arguments it checks
# every tracked C++ file except the test fixtures (some are badly formatted on purpose).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/fixtures/')
else
  files=("$@")
fi
clang-format --dry-run -Werror "${files[@]}"
