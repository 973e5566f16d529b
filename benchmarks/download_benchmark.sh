#!/usr/bin/env bash
# Downloads a 64 MiB file from a server on 127.0.0.1, once with curl and once
# through Toolvane's background download (download_benchmark.exe under Wine),
# and prints both times. Usage: benchmarks/download_benchmark.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
work="$build/benchmarks/download"
mkdir -p "$work/served"
head -c $((64 * 1024 * 1024)) /dev/urandom >"$work/served/file.bin"

# A loopback-only server for both clients; it reports its port on stdout.
python3 -u - "$work/served" >"$work/server.log" 2>&1 <<'PY' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  port=$(head -n 1 "$work/server.log" 2>/dev/null || true)
  [[ "$port" =~ ^[0-9]+$ ]] && break
  sleep 0.1
done
url="http://127.0.0.1:$port/file.bin"

for run in 1 2; do
  curl -s -o "$work/curl.bin" -w 'curl:     %{size_download} bytes in %{time_total} s\n' \
    "$url?curl=$$_$run"
  cmp -s "$work/served/file.bin" "$work/curl.bin" || echo "curl: file differs"
done

target=$(WINEPREFIX="$build/wineprefix" winepath -w "$work/toolvane.bin" 2>/dev/null)
"$build/wine-run.sh" "$build/bin/download_benchmark.exe" "$url" "$target"
cmp -s "$work/served/file.bin" "$work/toolvane.bin" || echo "toolvane: file differs"
rm -f "$work/curl.bin" "$work/toolvane.bin" "$work/served/file.bin"
