#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Orvanel.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF >/dev/null
cmake --build build/release
exec build/release/src/orvanel "$@"
