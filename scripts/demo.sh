#!/usr/bin/env bash
# Builds everything (installing what is missing) and plays the demo game
# through Pinwork.dll on the engine host. Arguments go to the demo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh" >/dev/null
exec "$build/wine-run.sh" "$build/bin/bowling_demo.exe" "$@"
