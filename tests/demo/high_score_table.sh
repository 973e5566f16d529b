#!/bin/sh
# Plays the demo in all three game modes in one fresh game folder and checks
# that the local high-score table grows by the new names, keeps one entry
# per name, and never lists the computer opponent.
# usage: high_score_table.sh WINE_RUN DEMO_EXE
set -u
run=$1 demo=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
play() {
  out=$("$run" "$demo" --folder . "$@" 2>&1) || { echo "$out"; echo "FAILED: $*"; exit 1; }
  echo "$out" | sed -n '/^Winner:/,$p'
}
fail() { echo "FAILED: $1"; exit 1; }
play --mode one --name1 Anna --seed 1
[ "$(grep -c '<data ' prefs/local_score.dat)" -eq 1 ] || fail "one line after one game"
play --mode two --name1 Anna --name2 Ben --seed 2
play --mode computer --name1 Cleo --seed 3
table=$(play --mode computer --name1 Cleo --seed 4 | sed -n '/^Local high scores/,$p')
[ "$(grep -c '<data ' prefs/local_score.dat)" -eq 3 ] || fail "one line per name in the file"
for name in Anna Ben Cleo; do
  [ "$(echo "$table" | grep -c " $name ")" -eq 1 ] || fail "$name once in the table"
done
echo "$table" | grep -q Computer && fail "the computer is not listed"
echo "$table" | grep -q "page 1 of 1" || fail "one page"
echo "high-score table: OK"
