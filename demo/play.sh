#!/usr/bin/env bash
# Runs the built demo under Wine as a Linux command: a command line that
# Windows can take, arguments read in a UTF-8 locale (Wine hands them to the
# program in UTF-16, and the program turns them into the game's code page),
# and the program's CR LF line ends turned into LF.
# usage: play.sh WINE_RUN DEMO_EXE [ARGS...]
set -uo pipefail
run=$1 exe=$2
shift 2

# Windows takes a command line of at most 32767 UTF-16 units with its final
# zero: the quoted program path ("Z:" in front) and each argument after a
# blank, quoted when it is empty or holds a blank.
length=$((${#exe} + 4))
for arg in "$@"; do
  case $arg in
    '' | *[[:space:]]*) length=$((length + ${#arg} + 3)) ;;
    *) length=$((length + ${#arg} + 1)) ;;
  esac
done
if ((length > 32766)); then
  echo "bowling_demo: the command line is too long for Windows ($length characters," \
       "at most 32766); the game keeps only 23 characters of a name" >&2
  exit 2
fi

case $(locale charmap 2>/dev/null) in
  UTF-8) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$run" "$exe" "$@" >"$out" 2>"$err"
rc=$?
sed 's/\r$//' "$out"
sed 's/\r$//' "$err" >&2
exit "$rc"
