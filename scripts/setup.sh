#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine (as root),
# skipping whatever is already there, so a second run is quick.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps="$here/.deps"

packages=(g++-mingw-w64-i686 wine wine32:i386 xvfb cmake ninja-build googletest
          dpkg-dev python3 g++
          # Direct3D under Wine and Xvfb renders through Mesa
          libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
          # MP3 test files and their playback through Wine's DirectShow
          lame gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# irrXML: the sources of Debian's irrlicht package, with our own patches.
irr="$deps/irrxml"
if [ ! -f "$irr/.ready" ]; then
  echo "setup: fetching irrXML from Debian's irrlicht sources"
  rm -rf "$deps/irrlicht-download" "$irr"
  mkdir -p "$deps/irrlicht-download" "$irr"
  list="$deps/irrlicht-download/sources.list"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$list"
  apt_opts=(-o "Dir::Etc::sourcelist=$list" -o "Dir::Etc::sourceparts=-"
            -o "Dir::State::Lists=$deps/irrlicht-download/lists"
            -o "APT::Sandbox::User=root")
  mkdir -p "$deps/irrlicht-download/lists/partial"
  apt-get "${apt_opts[@]}" update -qq
  (cd "$deps/irrlicht-download" &&
     apt-get "${apt_opts[@]}" source --download-only -qq irrlicht)
  orig=$(ls "$deps"/irrlicht-download/irrlicht_*.orig.tar.* | head -n 1)
  mkdir -p "$deps/irrlicht-download/src"
  tar -xf "$orig" -C "$deps/irrlicht-download/src"
  top=$(ls -d "$deps"/irrlicht-download/src/*/ | head -n 1)
  cp "$top/source/Irrlicht/irrXML.cpp" "$top/source/Irrlicht/CXMLReaderImpl.h" "$irr/"
  for h in irrXML.h irrString.h irrArray.h irrTypes.h irrAllocator.h heapsort.h \
           fast_atof.h irrMath.h IrrCompileConfig.h; do
    [ -f "$top/include/$h" ] && cp "$top/include/$h" "$irr/"
  done
  for patch in "$here"/third_party/patches/irrxml-*.patch; do
    [ -f "$patch" ] && patch -d "$irr" -p1 -s <"$patch"
  done
  touch "$irr/.ready"
  rm -rf "$deps/irrlicht-download"
fi
