#!/usr/bin/env bash
# Builds what the benchmarks need, runs every benchmark program and prints
# one table of their rows, then how many rows meet their goal.
#
# Each program prints its rows on stdout as tab-separated lines:
#   ROW  path  size  project  anchor  ratio  goal  met
# (project and anchor are medians of paired rounds, met is yes or no); every
# other line it prints goes to stderr here, as progress.
#
# Usage: bash benchmarks/run.sh [NAME...]   (NAME: only the programs named)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"

# The benchmark programs: a Windows program in build/bin, run under Wine
# through build/wine-run.sh, or a script here that serves what its program
# needs and runs it the same way (given the build folder).
programs=(
  toolvane_files_bench.exe
  download_benchmark.sh
  local_highscore_benchmark.exe
  ballkind_benchmark.exe
)

# The build keeps the warning setting it was configured with (changing it
# would rebuild everything).
if [ -z "${WARNINGS_AS_ERRORS:-}" ] && [ -f "$build/CMakeCache.txt" ]; then
  WARNINGS_AS_ERRORS=$(sed -n 's/^WARNINGS_AS_ERRORS:[A-Z]*=//p' "$build/CMakeCache.txt")
fi
WARNINGS_AS_ERRORS="${WARNINGS_AS_ERRORS:-OFF}" BUILD_DIR="$build" \
  bash "$here/scripts/build.sh" >&2

selected=("$@")
wanted() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local name
  for name in "${selected[@]}"; do [ "$name" = "$1" ] || [ "$name.exe" = "$1" ] || [ "$name.sh" = "$1" ] && return 0; done
  return 1
}

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
failed=0
for program in "${programs[@]}"; do
  wanted "$program" || continue
  echo "== $program" >&2
  case "$program" in
    *.exe) run=("$build/wine-run.sh" "$build/bin/$program") ;;
    *.sh) run=(bash "$here/benchmarks/$program" "$build") ;;
  esac
  # Rows to the table, everything else to stderr as it comes.
  if ! "${run[@]}" | while IFS= read -r line; do
         line=${line%$'\r'}  # a Windows program's text-mode line end
         if [[ "$line" == ROW$'\t'* ]]; then
           printf '%s\n' "${line#ROW$'\t'}" >>"$rows"
         else
           printf '%s\n' "$line" >&2
         fi
       done; then
    echo "$program failed" >&2
    failed=$((failed + 1))
  fi
done

{
  printf 'path\tsize\tproject\tanchor\tratio\tgoal\tmet\n'
  cat "$rows"
} | column -t -s $'\t'
total=$(wc -l <"$rows")
met=$(awk -F'\t' '$7 == "yes"' "$rows" | wc -l)
[ "$failed" -eq 0 ] || echo "$failed benchmark program(s) failed" >&2
echo "$met of $total rows meet their goal"
