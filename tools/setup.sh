#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need: compiler and
# build tools, Qt 6 with its platform plugins (Qt Charts needs the OpenGL development files,
# only recommended by qt6-base-dev), GoogleTest and Google Benchmark, pdftotext
# (the print tests read the PDFs back), the fonts the dialogs and printouts ask for and
# clang-format, whose layout CI checks; Python 3 for the food table builder and its tests;
# CLI11 for orvanel-cli's arguments; ICU for the food search's folding of case and accents;
# help2man for the man pages, dpkg-dev and file for the .deb's dependencies, appstream,
# desktop-file-utils, shared-mime-info and gio to check the desktop files, lintian to check
# the package.
# clang and libclang-rt-14-dev for the fuzz smoke run are optional and not installed.
set -euo pipefail
PACKAGES=(g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-qpa-plugins libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation poppler-utils clang-format python3
  help2man dpkg-dev file appstream desktop-file-utils shared-mime-info libglib2.0-bin man-db
  lintian libglpk-dev libicu-dev qt6-wayland)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
