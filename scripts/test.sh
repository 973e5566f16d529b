#!/usr/bin/env bash
# Builds everything and runs every test under Wine, with an Xvfb display for
# the tests that need one. Extra arguments go to ctest (for example -R mouse).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh"
# The parsers of outside text, natively under the sanitizers.
bash "$here/scripts/native-check.sh"
# A test without a limit of its own gets one that fits the emulated route
# too, so that a hung Wine program fails instead of stalling the run.
bash "$here/scripts/with-display.sh" "$build/wineprefix" \
  ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)" "$@"
