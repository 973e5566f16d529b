#!/usr/bin/env bash
# Runs a command with a private Xvfb display and a persistent wineserver,
# both stopped when it ends, also when it is interrupted.
set -euo pipefail
[ -n "${PINWORK_I386_ROUTE:-}" ] ||
  exec "$(dirname "$0")/with-i386.sh" bash "$0" "$@"
prefix=$1
shift
xvfb= command=
stop() {
  if [ -n "$command" ]; then kill "$command" 2>/dev/null || true; fi
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export WINEPREFIX="$prefix"
wineserver -k 2>/dev/null || true
wineserver -p 2>/dev/null || true
# In the background, so that a signal is taken at once and not only when
# the command ends; its input stays this script's.
"$@" <&0 &
command=$!
set +e
wait "$command"
rc=$?
set -e
command=
exit $rc
