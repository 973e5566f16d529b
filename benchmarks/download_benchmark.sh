#!/usr/bin/env bash
# Toolvane's background download beside the bare URLDownloadToFileA call and
# beside curl, at 1, 16 and 64 MiB served from 127.0.0.1, in paired rounds
# (each round runs all three on a fresh address), as rows for
# benchmarks/run.sh. Wine's internet cache that the fetches fill is emptied
# again. Usage: benchmarks/download_benchmark.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
rounds=9
work="$build/benchmarks/download"
mkdir -p "$work/served"
times="$work/times.tsv"
: >"$times"

# A loopback-only server for both clients; it reports its port on stdout.
python3 -u - "$work/served" >"$work/server.log" 2>&1 <<'PY' &
import functools, http.server, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
handler = functools.partial(Quiet, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  rm -rf "$work/served" "$work/curl.bin" "$work/toolvane.bin"
}
trap cleanup EXIT
for _ in $(seq 100); do
  port=$(head -n 1 "$work/server.log" 2>/dev/null || true)
  [[ "$port" =~ ^[0-9]+$ ]] && break
  sleep 0.1
done

target=$(WINEPREFIX="$build/wineprefix" winepath -w "$work/toolvane.bin" 2>/dev/null)
for mib in 1 16 64; do
  head -c $((mib * 1024 * 1024)) /dev/urandom >"$work/served/file.bin"
  url="http://127.0.0.1:$port/file.bin"
  for round in $(seq "$rounds"); do
    # curl first in odd rounds, last in even ones.
    curl_round() {
      curl -s -o "$work/curl.bin" -w "curl\t%{time_total}\t%{size_download}\n" \
        "$url?curl=$$_${mib}_$round" | sed "s/^/$mib\t/" >>"$times"
    }
    [ $((round % 2)) -eq 1 ] && curl_round
    "$build/wine-run.sh" "$build/bin/download_benchmark.exe" "$url" "$target" "$round" |
      sed "s/^/$mib\t/" >>"$times"
    [ $((round % 2)) -eq 0 ] && curl_round
  done
done

# Rows from the medians; a fetch that brought the wrong size spoils its row.
python3 - "$times" <<'PY'
import statistics, sys
times = {}
for line in open(sys.argv[1]):
    mib, client, seconds, size = line.split("\t")
    times.setdefault((int(mib), client), []).append((float(seconds), int(size)))
def duration(s):
    return f"{s * 1e3:.1f} ms" if s < 1 else f"{s:.3f} s"
def median(mib, client):
    return statistics.median(s for s, _ in times[(mib, client)])
# What the plug-in adds to the platform call: within 1.2x of it, and so
# within 1.2x of the platform's own distance to curl.
added = 1.2
for mib in sorted({m for m, _ in times}):
    if any((mib, c) not in times for c in ("toolvane", "bare", "curl")):
        continue
    project = times[(mib, "toolvane")]
    p = median(mib, "toolvane")
    platform_to_curl = median(mib, "bare") / median(mib, "curl")
    for anchor_name, label, goal in (("bare", "URLDownloadToFileA", added),
                                     ("curl", "curl", added * platform_to_curl)):
        anchor = times[(mib, anchor_name)]
        a = median(mib, anchor_name)
        whole = all(size == mib << 20 for _, size in project + anchor)
        ratio = p / a
        met = "yes" if whole and ratio <= goal else "no"
        print(f"ROW\tDllDownloadFileTo vs {label}\t{mib} MiB\t{duration(p)}\t{duration(a)}"
              f"\t{ratio:.2f}x\t<= {goal:.1f}x\t{met}")
PY
