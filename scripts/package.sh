#!/usr/bin/env bash
# Builds the Debian package of the program into <build-dir>/package/.
# Usage: scripts/package.sh [build-dir]   (default: build/)
# A build folder not yet set up is set up by scripts/setup.sh first (it installs
# what is missing and builds everything); else only the program and its icons
# are built, then CPack makes the .deb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build}")"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$here/scripts/setup.sh" "$build"
fi
cmake --build "$build" --target waybill-printer
rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -B "$build/package"
# CPack's working files stay beside it; the package alone is the result.
rm -rf "$build/package/_CPack_Packages"
ls "$build"/package/*.deb
