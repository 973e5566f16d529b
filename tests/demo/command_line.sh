#!/usr/bin/env bash
# The demo as a Linux command: --help, a new seed each run that replays the
# game, LF line ends, UTF-8 names read back, notes for names the game
# changes, and a result that cannot be saved said so.
# usage: command_line.sh PLAY WINE_RUN DEMO_EXE SCRATCH
set -u
play=$1 run=$2 demo=$3 scratch=$4
. "$(dirname "$0")/table_rows.sh" || exit 1
enter_scratch "$scratch" || exit 1
game() { bash "$play" "$run" "$demo" "$@" 2>&1; }

# Each part plays in a folder of its own; the parts run side by side.
help_texts() {
  for help in --help -h; do
    out=$(game $help) || fail "$help exits 0"
    echo "$out" | grep -q '^usage: bowling_demo' || fail "$help prints the usage"
    for word in --mode --players --name1 --name2 --seed --level --folder \
                150 180 210 "23 characters" "latest result"; do
      echo "$out" | grep -qF -- "$word" || fail "$help explains $word"
    done
  done
}

seeds() {
  mkdir -p seeds
  first=$(game --folder seeds) || fail "a game without a seed: $first"
  second=$(game --folder seeds)
  seed=$(echo "$first" | sed -n 's/^seed \([0-9]*\): replay with --seed \1$/\1/p')
  [ -n "$seed" ] || fail "the drawn seed is shown with its replay option"
  [ "$seed" != "$(echo "$second" | sed -n 's/^seed \([0-9]*\):.*/\1/p')" ] ||
    fail "two runs draw two seeds"
  replay=$(game --folder seeds --seed "$seed")
  [ "$(echo "$replay" | grep '^Anna bowls:')" = "$(echo "$first" | grep '^Anna bowls:')" ] ||
    fail "--seed $seed replays the game"
  printf '%s' "$first" | grep -q $'\r' && fail "lines end in LF"
}

names() {
  mkdir -p names
  out=$(game --folder names --players 2 --name1 "Zoë Ådne" --name2 "Paweł")
  echo "$out" | grep -q '^Zoë Ådne bowls: ' || fail "a UTF-8 name reads back as typed"
  echo "$out" | grep -q '^    [12]  Zoë Ådne  ' ||
    fail "the high-score table shows the UTF-8 name"
  echo "$out" | grep -q '^Note: code page [0-9]* lacks some letters of "Pawe?"' ||
    fail "a letter the code page lacks gets a note"
  out=$(game --folder names --name1 "Alexandra Bartholomew-Cunningham" --seed 1)
  echo "$out" |
    grep -qF 'Note: "Alexandra Bartholomew-Cunningham" plays as "Alexandra Bartholomew-C"' ||
    fail "a name cut to 23 characters gets a note"
  echo "$out" | grep -q '^Alexandra Bartholomew-C bowls: ' || fail "the cut name is shown"
  out=$(game --folder names --name1 A --seed 1)
  echo "$out" | grep -qF 'Note: "A" plays as "Player_1"' || fail "a one-letter name gets a note"
}

# A file where the prefs folder belongs: nothing can be saved.
unsaved() {
  mkdir -p unsaved && touch unsaved/prefs
  out=$(game --folder unsaved --seed 1)
  rc=$?
  [ $rc -eq 1 ] || fail "an unsaved result exits 1, not $rc"
  echo "$out" | grep -q '^bowling_demo: the result could not be saved' ||
    fail "an unsaved result is said so"
  echo "$out" | grep -q 'No local high scores yet' && fail "no \"No local high scores yet.\" then"
}

for part in help_texts seeds names unsaved; do start_row $part; done
finish_rows

[ $failures -eq 0 ] && echo "command line: OK"
