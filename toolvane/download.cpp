#include "download.h"

#include <windows.h>
#include <urlmon.h>

#include <initializer_list>

#include "download_job.h"
#include "result_strings.h"
#include "safe_replace.h"

namespace toolvane {
namespace {

DownloadJob job;

// Receives the URL moniker's status reports on the worker thread. It has no
// data of its own, counts no references and lives as long as the library.
class DownloadStatusCallback final : public IBindStatusCallback {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    if (object != nullptr) *object = nullptr;
    return E_NOTIMPL;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 0; }
  ULONG STDMETHODCALLTYPE Release() override { return 0; }
  HRESULT STDMETHODCALLTYPE OnStartBinding(DWORD, IBinding*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetPriority(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnLowResource(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnProgress(ULONG progress, ULONG maximum, ULONG,
                                       LPCWSTR) override {
    return job.Report(progress, maximum) ? S_FALSE : E_ABORT;
  }
  HRESULT STDMETHODCALLTYPE OnStopBinding(HRESULT, LPCWSTR) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetBindInfo(DWORD*, BINDINFO*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE OnDataAvailable(DWORD, DWORD, FORMATETC*,
                                            STGMEDIUM*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE OnObjectAvailable(REFIID, IUnknown*) override {
    return E_NOTIMPL;
  }
};

DownloadStatusCallback statusCallback;

// An aborted transfer leaves work of the platform's own running for a while
// after the call has returned. The libraries doing it stay loaded for the
// rest of the process, so that unloading the plug-in (which imports them)
// never pulls their code from under that work.
void PinPlatformLibraries() {
  for (const char* name : {"urlmon.dll", "wininet.dll"}) {
    HMODULE library = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, name, &library);
  }
}

// One run per started download. The worker holds a reference on this
// library, so that unloading it while a transfer runs never pulls the code
// from under the thread; the reference goes as the thread ends.
// The body goes to a temporary file beside the target, which replaces the
// target only when the transfer succeeded: a stopped or failed download
// leaves an existing target as it was.
DWORD WINAPI DownloadWorker(LPVOID library) {
  common::ReplaceFileFromTemporary(job.TargetFile(), [](const char* temporary) {
    return SUCCEEDED(URLDownloadToFileA(nullptr, job.Url(), temporary, 0, &statusCallback));
  });
  PinPlatformLibraries();
  job.End();  // success or failure: the job simply goes back to idle
  FreeLibraryAndExitThread(static_cast<HMODULE>(library), 0);
}

// A reference on the library that holds this code, or null.
HMODULE ReferenceThisLibrary() {
  HMODULE library = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCSTR>(&DownloadWorker), &library);
  return library;
}

}  // namespace

engine::var DownloadFileTo(const char* url, const char* targetFile) {
  switch (job.Begin(url, targetFile)) {
    case DownloadJob::Claim::kBusy:
      return engine::UnscaledResult(-1);
    case DownloadJob::Claim::kTooLong:
      return kRefused;
    case DownloadJob::Claim::kClaimed:
      break;
  }
  HMODULE library = ReferenceThisLibrary();
  HANDLE worker = library == nullptr
                      ? nullptr
                      : CreateThread(nullptr, 0, &DownloadWorker, library, 0, nullptr);
  if (worker == nullptr) {
    if (library != nullptr) FreeLibrary(library);
    job.End();  // the scripts see an idle job
  } else {
    CloseHandle(worker);  // detached: nobody waits for it
  }
  return kDone;
}

engine::var DownloadProgress() {
  return job.Busy() ? engine::UnscaledResult(job.Progress()) : kNoHandle;
}

engine::var DownloadMaxProgress() {
  return job.Busy() ? engine::UnscaledResult(job.Maximum()) : kNoHandle;
}

engine::var StopDownload() {
  return job.RequestStop() ? kDone : kNoHandle;
}

}  // namespace toolvane
