#!/usr/bin/env bash
# Every frame kind, written in each notation a bowler uses: the line the demo
# echoes and the marks the score sheet shows for it. Then two players'
# sheets with tenth frames of different widths: their columns line up.
# usage: notations.sh PLAY WINE_RUN DEMO_EXE SCRATCH
set -u
play=$1 run=$2 demo=$3 scratch=$4
. "$(dirname "$0")/table_rows.sh" || exit 1
enter_scratch "$scratch" || exit 1

# The sheet's marks row, frame by frame, blanks squeezed: "X|7 /|...".
marks() { sed -n 's/^Marks |//p' | sed 's/|$//; s/  */ /g; s/ *| */|/g; s/^ //; s/ $//'; }

nine="X X X X X X X X X"
sheet9="X|X|X|X|X|X|X|X|X"
# usage: check ROLLS ECHO_LINE SHEET, in a game folder of the row's own
check() {
  local rolls=$1 echo_line=$2 sheet=$3 folder=game_$rows
  mkdir -p "$folder"
  out=$(bash "$play" "$run" "$demo" --folder "$folder" $rolls 2>&1)
  rc=$?
  [ $rc -eq 0 ] || { fail "$rolls: exit $rc: $out"; return; }
  got_echo=$(echo "$out" | sed -n 's/^Anna bowls: //p')
  got_sheet=$(echo "$out" | marks)
  [ "$got_echo" = "$echo_line" ] || fail "$rolls: echo \"$got_echo\", not \"$echo_line\""
  [ "$got_sheet" = "$sheet" ] || fail "$rolls: sheet \"$got_sheet\", not \"$sheet\""
}
# rolls ; echo line ; sheet marks
while IFS=';' read -r rolls echo_line sheet; do
  [ -n "$rolls" ] || continue
  start_row check "$rolls" "$echo_line" "$sheet"
done <<TABLE
- / 0 / 0 10 7 2 7 - 7 0 - 7 X 7 / X 0 /;- / - / - / 7 2 7 - 7 - - 7 X 7 / X - /;- /|- /|- /|7 2|7 0|7 0|- 7|X|7 /|X 0 X
5 / 5 5 x 10 3 4 - 10 0 0 9 / 0 / - -;5 / 5 / X X 3 4 - / - - 9 / - / - -;5 /|5 /|X|X|3 4|- /|- -|9 /|- /|- -
$nine X X X;$nine X X X;$sheet9|X X X
$nine 10 10 10;$nine X X X;$sheet9|X X X
$nine X X 7;$nine X X 7;$sheet9|X X 7
$nine X X -;$nine X X -;$sheet9|X X -
$nine X 7 /;$nine X 7 /;$sheet9|X 7 /
$nine X 7 2;$nine X 7 2;$sheet9|X 7 2
$nine X 0 10;$nine X - /;$sheet9|X 0 X
$nine X - -;$nine X - -;$sheet9|X 0 -
$nine 7 / X;$nine 7 / X;$sheet9|7 / X
$nine 7 / 5;$nine 7 / 5;$sheet9|7 / 5
$nine 0 10 10;$nine - / X;$sheet9|- / X
$nine - / -;$nine - / -;$sheet9|- / -
$nine 7 2;$nine 7 2;$sheet9|7 2
$nine - -;$nine - -;$sheet9|- -
TABLE
finish_rows

# Two sheets, tenth frames "X X X" and "7 2": every "|" at the same place.
out=$(bash "$play" "$run" "$demo" --folder . $nine X X X -- $nine 7 2 2>&1) ||
  fail "two players: $out"
bars=$(echo "$out" | grep -E '^(Frame|Marks|Score) \|' |
       while IFS= read -r row; do echo "$row" | grep -ob '|' | cut -d: -f1 | tr '\n' ' '; echo; done |
       sort -u | wc -l)
[ "$(echo "$out" | grep -cE '^(Frame|Marks|Score) \|')" -eq 6 ] || fail "two players: six sheet rows"
[ "$bars" -eq 1 ] || fail "two players: the sheets' columns do not line up"$'\n'"$out"

[ $failures -eq 0 ] && echo "notations: OK"
