#!/usr/bin/env bash
# Installs what building and testing need on a Debian 12 machine (as root),
# skipping whatever is already there, so a second run is quick.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deps="$here/.deps"
source "$here/scripts/apt-archive.sh"
source "$here/scripts/i386-route.sh"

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
# The marker holds the patches' checksum, so a changed patch set is applied
# to fresh sources.
irr="$deps/irrxml"
patches_sum=$(cat "$here"/third_party/patches/irrxml-*.patch | sha256sum | cut -d' ' -f1)
if [ "$(cat "$irr/.ready" 2>/dev/null)" != "$patches_sum" ]; then
  echo "setup: fetching irrXML from Debian's irrlicht sources"
  rm -rf "$deps/irrlicht-download" "$irr"
  mkdir -p "$deps/irrlicht-download" "$irr"
  private_apt "$deps/irrlicht-download" deb-src @
  orig=$(cd "$deps/irrlicht-download" &&
           apt-get "${APT_OPTS[@]}" source --print-uris -qq irrlicht |
           awk '$2 ~ /\.orig\.tar\./ { print $2 }')
  [ -n "$orig" ] || { echo "setup: apt names no irrlicht source tarball" >&2; exit 1; }
  (cd "$deps/irrlicht-download" &&
     apt-get "${APT_OPTS[@]}" source --download-only -qq irrlicht)
  mkdir -p "$deps/irrlicht-download/src"
  # The tarball holds one top folder: drop it rather than guess its name.
  tar -xf "$deps/irrlicht-download/$orig" --strip-components=1 -C "$deps/irrlicht-download/src"
  top="$deps/irrlicht-download/src"
  cp "$top/source/Irrlicht/irrXML.cpp" "$top/source/Irrlicht/CXMLReaderImpl.h" "$irr/"
  for h in irrXML.h irrString.h irrArray.h irrTypes.h irrAllocator.h heapsort.h \
           fast_atof.h irrMath.h IrrCompileConfig.h; do
    [ -f "$top/include/$h" ] && cp "$top/include/$h" "$irr/"
  done
  for patch in "$here"/third_party/patches/irrxml-*.patch; do
    [ -f "$patch" ] && patch -d "$irr" -p1 -s <"$patch"
  done
  echo "$patches_sum" >"$irr/.ready"
  rm -rf "$deps/irrlicht-download"
fi

# qemu-user for the i386 side where the kernel runs no 32-bit code (or
# FORCE_QEMU=1 asks for that route): the release's backports carry a series
# that keeps Wine's address reservations, far faster than the release's own.
# Only the emulator is unpacked into .deps; nothing is installed.
reason=$(i386_qemu_reason)
if [ -z "$reason" ]; then
  echo "setup: i386 programs run natively"
else
  echo "setup: i386 programs run through qemu-user ($reason)"
  if ! i386_qemu_unpacked; then
    download="$deps/qemu-download"
    rm -rf "$download" "$i386_qemu_root"
    mkdir -p "$download" "$i386_qemu_root"
    private_apt "$download" deb @-backports
    wanted="qemu-user/$(release_codename)-backports"
    qemu_deb=$(cd "$download" &&
                 apt-get "${APT_OPTS[@]}" download --print-uris -qq "$wanted" | awk '{ print $2 }')
    [ -n "$qemu_deb" ] || { echo "setup: apt offers no $wanted" >&2; exit 1; }
    (cd "$download" && apt-get "${APT_OPTS[@]}" download -qq "$wanted")
    dpkg-deb --fsys-tarfile "$download/$qemu_deb" |
      tar -x -C "$i386_qemu_root" ./usr/bin/qemu-i386 ./usr/share/qemu/binfmt.d/qemu-i386.conf
    rm -rf "$download"
  fi
  # The route's own explanation where it cannot be set up; then a check
  # that i386 programs reach qemu: only under it do they trace their calls.
  "$here/scripts/with-i386.sh" true
  trace=$("$here/scripts/with-i386.sh" env QEMU_STRACE=1 /lib/ld-linux.so.2 --version 2>&1 >/dev/null)
  if ! grep -q 'exit_group(0)' <<<"$trace"; then
    echo "setup: i386 programs do not reach qemu-user through binfmt_misc" >&2
    exit 1
  fi
fi
