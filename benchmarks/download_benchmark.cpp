// Times background downloads through Toolvane, the way a script runs them
// (start, poll until idle), beside the bare platform call on this thread,
// which shows what the worker and its status callback add. Run by
// download_benchmark.sh, which serves the file from 127.0.0.1 and fetches
// the same file with curl beside it.
//
// Usage: download_benchmark.exe URL TARGET_FILE
#include <windows.h>
#include <urlmon.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine_host.h"
#include "host_numbers.h"

namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

double FileBytes(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  GetFileAttributesExA(path, GetFileExInfoStandard, &attributes);
  return static_cast<double>(attributes.nFileSizeLow) +
         static_cast<double>(attributes.nFileSizeHigh) * 4294967296.0;
}

void Report(const char* who, double bytes, double seconds) {
  std::printf("%-9s %.0f bytes in %.3f s (%.1f MiB/s)\n", who, bytes, seconds,
              bytes / (1024.0 * 1024.0) / seconds);
}

// A status callback that only takes the reports, to tell what reporting
// costs the platform from what the plug-in adds.
class CountingCallback final : public IBindStatusCallback {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOTIMPL;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE OnStartBinding(DWORD, IBinding*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetPriority(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnLowResource(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnProgress(ULONG, ULONG, ULONG, LPCWSTR) override {
    ++reports;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE OnStopBinding(HRESULT, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetBindInfo(DWORD*, BINDINFO*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE OnObjectAvailable(REFIID, IUnknown*) override { return E_NOTIMPL; }
  long reports = 0;
};

// The same address with a query of its own, so no run is served from cache.
std::string Fresh(const char* url, int run) {
  return std::string(url) + (std::strchr(url, '?') ? "&" : "?") + "run=" +
         std::to_string(GetTickCount()) + "_" + std::to_string(run);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: download_benchmark URL TARGET_FILE\n");
    return 2;
  }
  host::EngineHost host;
  if (host.LoadPlugins(host::PluginFolder()) < 1) {
    std::fprintf(stderr, "no plug-ins in %s\n", host::PluginFolder().c_str());
    return 1;
  }
  auto* url = host.DefineString("bench_url", "", 1024);
  auto* target = host.DefineString("bench_target", argv[2], 1024);
  const int32_t idle = host::IntToVar(-1);

  for (int run = 0; run < 2; ++run) {
    // The bare platform call, blocking this thread.
    DeleteFileA(argv[2]);
    LARGE_INTEGER begin, started, end;
    QueryPerformanceCounter(&begin);
    URLDownloadToFileA(nullptr, Fresh(argv[1], run * 2).c_str(), argv[2], 0, nullptr);
    QueryPerformanceCounter(&end);
    Report("platform:", FileBytes(argv[2]), Seconds(begin, end));

    // The same with a status callback that does nothing but count.
    DeleteFileA(argv[2]);
    CountingCallback counting;
    QueryPerformanceCounter(&begin);
    URLDownloadToFileA(nullptr, Fresh(argv[1], 100 + run).c_str(), argv[2], 0, &counting);
    QueryPerformanceCounter(&end);
    Report("+reports:", FileBytes(argv[2]), Seconds(begin, end));
    std::printf("          %ld status reports\n", counting.reports);

    // Toolvane: start, then poll as a script would.
    DeleteFileA(argv[2]);
    host.SetText("bench_url", Fresh(argv[1], run * 2 + 1));
    QueryPerformanceCounter(&begin);
    int32_t result = host.Call("DllDownloadFileTo", reinterpret_cast<int32_t>(url),
                               reinterpret_cast<int32_t>(target));
    QueryPerformanceCounter(&started);
    if (result != host::IntToVar(1)) {
      std::fprintf(stderr, "the download did not start (%d)\n", result);
      return 1;
    }
    long polls = 0;
    while (host.Call("DllDownloadGetProgress") != idle) {
      ++polls;
      Sleep(1);
    }
    QueryPerformanceCounter(&end);
    Report("toolvane:", FileBytes(argv[2]), Seconds(begin, end));
    std::printf("          start call %.1f us, %ld polls\n", Seconds(begin, started) * 1e6,
                polls);
  }
  return 0;
}
