// One round of the download benchmark: the same file fetched through the
// bare platform call on this thread and through Toolvane's background
// download the way a script runs it (start, then poll until idle), in an
// order that swaps with the round's parity. Prints one line per client:
//   <client> TAB <seconds> TAB <bytes>
// and removes what both fetches left in Wine's internet cache. Run by
// download_benchmark.sh, which serves the file from 127.0.0.1, times curl
// beside it and makes the table rows.
//
// Usage: download_benchmark.exe URL TARGET_FILE ROUND
#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine_host.h"
#include "paired_rounds.h"
#include "host_numbers.h"

namespace {

long long FileBytes(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &attributes)) return -1;
  return (static_cast<long long>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;
}

// The same address with a query of its own, so that no fetch is served from
// the cache.
std::string Fresh(const char* url, const char* client, int round) {
  return std::string(url) + (std::strchr(url, '?') ? "&" : "?") + client + "=" +
         std::to_string(GetTickCount()) + "_" + std::to_string(round);
}

void Report(const char* client, double seconds, const char* target) {
  std::printf("%s\t%.6f\t%lld\n", client, seconds, FileBytes(target));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: download_benchmark URL TARGET_FILE ROUND\n");
    return 2;
  }
  const char* target = argv[2];
  const int round = std::atoi(argv[3]);
  host::EngineHost host;
  if (host.LoadPlugins(host::PluginFolder()) < 1) {
    std::fprintf(stderr, "no plug-ins in %s\n", host::PluginFolder().c_str());
    return 1;
  }
  auto* urlString = host.DefineString("bench_url", "", 1024);
  auto* targetString = host.DefineString("bench_target", target, 1024);
  const int32_t idle = host::IntToVar(-1);
  const std::string bareUrl = Fresh(argv[1], "bare", round);
  const std::string toolvaneUrl = Fresh(argv[1], "toolvane", round);

  auto bare = [&] {
    DeleteFileA(target);
    double start = bench::NowSeconds();
    URLDownloadToFileA(nullptr, bareUrl.c_str(), target, 0, nullptr);
    Report("bare", bench::NowSeconds() - start, target);
  };
  auto toolvane = [&]() -> bool {
    DeleteFileA(target);
    host.SetText("bench_url", toolvaneUrl);
    double start = bench::NowSeconds();
    int32_t result = host.Call("DllDownloadFileTo", reinterpret_cast<int32_t>(urlString),
                               reinterpret_cast<int32_t>(targetString));
    if (result != host::IntToVar(1)) {
      std::fprintf(stderr, "the download did not start (%d)\n", result);
      return false;
    }
    while (host.Call("DllDownloadGetProgress") != idle) Sleep(1);
    Report("toolvane", bench::NowSeconds() - start, target);
    return true;
  };

  bool started = true;
  if (round % 2 == 0) {
    bare();
    started = toolvane();
  } else {
    started = toolvane();
    bare();
  }
  // Each fetch leaves a copy of the whole body in the cache.
  DeleteUrlCacheEntryA(bareUrl.c_str());
  DeleteUrlCacheEntryA(toolvaneUrl.c_str());
  DeleteFileA(target);
  return started ? 0 : 1;
}
