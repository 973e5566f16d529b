#!/usr/bin/env bash
# Checks the three deliverables' tables with objdump: exports undecorated,
# imports only Windows' own libraries (runtimes linked in statically), and
# the launcher a GUI program.
set -euo pipefail
objdump=$1
plugins=$2
launcher=$3
status=0

# Windows' own system libraries (DirectX's included) that a deliverable may
# import. The D3DX runtime is not one of them: Toolvane looks it up at run time.
allowed='^(kernel32|user32|gdi32|advapi32|shell32|comdlg32|ole32|oleaut32|msvcrt|uuid|winmm|version|shlwapi|comctl32|ws2_32|wsock32|urlmon|wininet|hhctrl\.ocx|d3d8|d3d9|dinput8|ddraw|dsound|quartz|strmiids)(\.dll)?$'

imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z'; }

for file in "$plugins/Pinwork.dll" "$plugins/Toolvane.dll" "$launcher"; do
  name=$(basename "$file")
  while read -r dll; do
    if ! [[ $dll =~ $allowed ]]; then
      echo "FAIL $name imports $dll, which is not a Windows system library"
      status=1
    fi
  done < <(imports "$file")
done

for dll in "$plugins/Pinwork.dll" "$plugins/Toolvane.dll"; do
  name=$(basename "$dll")
  exports=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
            sed -n 's/^\s*\[ *[0-9]*\] //p')
  if ! grep -qx 'A5_DLLAPI' <<<"$exports"; then
    echo "FAIL $name does not export A5_DLLAPI"
    status=1
  fi
  decorated=$(grep -E '@|^_Z|^_' <<<"$exports" || true)
  if [ -n "$decorated" ]; then
    echo "FAIL $name exports decorated names: $decorated"
    status=1
  fi
  echo "$name: $(wc -l <<<"$exports") undecorated exports"
done

headers=$("$objdump" -p "$launcher")
if ! grep -qE '^Subsystem\s+0+2\s' <<<"$headers"; then
  echo "FAIL $(basename "$launcher") is not a Windows GUI program"
  status=1
fi
exit $status
