#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/.
# WARNINGS_AS_ERRORS=ON makes every warning fail the build. Arguments name
# the targets to build (all by default).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DWARNINGS_AS_ERRORS="${WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
bash "$here/scripts/wine-prefix.sh" "$build/wineprefix" "$build/xdg"
