#!/usr/bin/env bash
# Command lines the demo refuses: each with its exit code and the message
# that says why, and no game played.
# usage: bad_command_lines.sh PLAY WINE_RUN DEMO_EXE SCRATCH
set -u
play=$1 run=$2 demo=$3 scratch=$4
. "$(dirname "$0")/table_rows.sh" || exit 1
enter_scratch "$scratch" || exit 1
twelve="X X X X X X X X X X X X"
long=$(head -c 33000 /dev/zero | tr '\0' a)

# usage: check CODE MESSAGE ARGUMENTS
check() {
  local code=$1 message=$2 arguments=$3
  eval "set -- $arguments"
  case " $arguments " in *" --folder "*) ;; *) set -- --folder . "$@" ;; esac
  out=$(bash "$play" "$run" "$demo" "$@" 2>&1)
  rc=$?
  if [ $rc -ne "$code" ] || ! echo "$out" | grep -qF "bowling_demo: $message" ||
     echo "$out" | grep -q '^Winner:'; then
    echo "FAILED: ${arguments:0:80}: exit $rc, wanted $code and \"$message\""
    echo "${out:0:400}"
  fi
}

# exit code ; message ; arguments (as a shell would read them)
while IFS=';' read -r code message arguments; do
  [ -n "$code" ] || continue
  start_row check "$code" "$message" "$arguments"
done <<'TABLE'
2;Anna's rolls: frame 1: "/" needs a first ball before it;/ 3
2;Anna's rolls: frame 10: "/" needs a first ball before it;X X X X X X X X X X /
2;Anna's rolls: frame 1: "X" is a strike, the first ball of a rack;0 X
2;Anna's rolls: frame 1: "X" is a strike, the first ball of a rack;- X
2;Anna's rolls: frame 10: "X" is a strike, the first ball of a rack;X X X X X X X X X - X
2;Anna's rolls: frame 10: "X" is a strike, the first ball of a rack;X X X X X X X X X X 5 X
2;Anna's rolls: frame 2: 12 pins in one rack, but a rack has 10;X 7 5
2;Anna's rolls: unknown roll "Q";X Q
2;Anna's rolls: the rolls end in frame 3;X X
2;Anna's rolls: too many rolls;X X X X X X X X X X X X X
2;Ben's rolls: the rolls end in frame 2;X X X X X X X X X X X X -- X
2;--players takes 1 or 2;--players 3
2;--mode takes one, two or computer;--mode three
2;--mode computer and --players contradict each other;--mode computer --players 2
2;--mode computer and --players contradict each other;--mode computer --players 1
2;--mode one and --players 2 contradict each other;--mode one --players 2
2;--mode two and --players 1 contradict each other;--players 1 --mode two
2;rolls after "--" are for a second player, but the game has one;--players 1 $twelve -- $twelve
2;rolls after "--" are for a second player, but the game has one;--mode one -- $twelve
2;the computer bowls its own balls: no rolls after "--";--mode computer -- $twelve
2;--name2 names a second player, but the game has one;--name2 Ben
2;--name2 names a second player, but the computer opponent is called Computer;--mode computer --name2 HAL
2;an empty roll list;""
2;an empty roll list;$twelve -- " "
2;"--" starts the second player's rolls, but none follow;$twelve --
2;"--" is given twice;$twelve -- $twelve --
2;--seed takes a whole number from 0 to 4294967295;--seed 4294967296
2;--seed takes a whole number from 0 to 4294967295;--seed -1
2;--seed takes a whole number from 0 to 4294967295;--seed 12x
2;--seed takes a whole number from 0 to 4294967295;--seed ""
2;--seed does nothing when every player's rolls are given;--seed 7 $twelve
2;--level takes 0, 1, 2 or 3;--level 4
2;--mode is given twice;--mode one --mode two
2;--name1 is given twice;--name1 A1 --name1 A2
2;--seed needs a value;--seed
2;unknown option --colour;--colour red
2;unknown option -x;-x
2;no folder /no/such/folder;--folder /no/such/folder
2;the command line is too long for Windows;--name1 "$long"
TABLE
finish_rows

[ $failures -eq 0 ] && echo "bad command lines: OK"
