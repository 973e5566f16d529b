#!/usr/bin/env bash
# Creates the build tree's own Wine prefix once, with settings that keep
# headless runs from hanging: no crash dialog, unmanaged windows, the null
# graphics driver when there is no display.
set -euo pipefail
[ -n "${PINWORK_I386_ROUTE:-}" ] ||
  exec "$(dirname "$0")/with-i386.sh" bash "$0" "$@"
prefix=$1
xdg=${2:-}
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -n "$xdg" ]; then
  # DirectShow under Wine needs an ALSA device: a null one plays in real time.
  mkdir -p "$xdg/alsa"
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$xdg/alsa/asoundrc"
  export XDG_CONFIG_HOME="$xdg"
fi
[ -f "$prefix/.ready" ] && exit 0
rm -rf "$prefix"
wineboot -i >/dev/null 2>&1 </dev/null
reg=$(mktemp --suffix=.reg)
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="N"

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Graphics"="x11,null"
REG
wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1 </dev/null
wineserver -w
rm -f "$reg"
touch "$prefix/.ready"
