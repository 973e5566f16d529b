# Sourced by the demo's table scripts. A demo run is mostly a Wine start,
# spent waiting: the rows of a table run side by side (at most
# $row_limit at once), each row's report going to a file of its own;
# finish_rows prints the reports in table order and counts the failures.
row_limit=8
rows=0
failures=0
# usage: fail WHAT  (a failure of the script itself, counted with the rows')
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
# usage: enter_scratch DIR  (a new empty folder for the script's files)
enter_scratch() { rm -rf "$1" && mkdir -p "$1" && cd "$1"; }
# usage: start_row COMMAND [ARGS...]  (the command reports "FAILED: ..." lines)
start_row() {
  while [ "$(jobs -rp | wc -l)" -ge $row_limit ]; do wait -n; done
  rows=$((rows + 1))
  "$@" </dev/null >"row_$rows.report" 2>&1 &
}
# usage: finish_rows; then $failures counts the reported failures
finish_rows() {
  wait
  local i
  for ((i = 1; i <= rows; i++)); do cat "row_$i.report"; done
  failures=$((failures + $(cat row_*.report 2>/dev/null | grep -c '^FAILED')))
}
