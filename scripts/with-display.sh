#!/usr/bin/env bash
# Runs a command with a private Xvfb display and a persistent wineserver,
# both stopped when it ends.
set -euo pipefail
[ -n "${PINWORK_I386_ROUTE:-}" ] ||
  exec "$(dirname "$0")/with-i386.sh" bash "$0" "$@"
prefix=$1
shift
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export WINEPREFIX="$prefix"
wineserver -k 2>/dev/null || true
wineserver -p 2>/dev/null || true
set +e
"$@"
rc=$?
set -e
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
kill "$xvfb" 2>/dev/null || true
exit $rc
