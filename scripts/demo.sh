#!/usr/bin/env bash
# Builds the demo and the plug-ins (installing what is missing) and plays the
# demo game through Pinwork.dll on the engine host. Arguments go to the demo
# (--help lists them).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
source "$here/scripts/i386-route.sh"
# The quick path needs a built tree and, where i386 programs go through
# qemu-user, the emulator that the set-up fetches.
if [ -f "$build/build.ninja" ] && [ -f "$build/wineprefix/.ready" ] &&
   command -v ninja >/dev/null &&
   { [ -z "$(i386_qemu_reason)" ] || i386_qemu_unpacked; }; then
  # Built before: ninja alone rebuilds what changed, a line per step, and
  # says nothing when nothing did (the install and configure checks of
  # build.sh would cost over a second each run).
  set +e
  ninja -C "$build" bowling_demo |
    grep --line-buffered -v -e '^ninja: Entering directory' -e '^ninja: no work to do' \
         -e 'Re-checking globbed directories' >&2
  status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || exit "$status"
else
  echo "demo: installing what is missing, building the demo and its plug-ins and" \
       "making a Wine prefix (only the first run takes this long)" >&2
  bash "$here/scripts/build.sh" bowling_demo >&2
fi
exec bash "$here/demo/play.sh" "$build/wine-run.sh" "$build/bin/bowling_demo.exe" "$@"
