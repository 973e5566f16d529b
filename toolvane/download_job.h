// The one background download: the address and target file, which the
// script thread fills while no worker runs, and four 32-bit status values
// that the script thread and the worker share without a lock, each read and
// written whole.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace toolvane {

class DownloadJob {
 public:
  static constexpr size_t kTextSize = 512;  // 511 characters and the zero

  enum class Claim { kClaimed, kBusy, kTooLong };

  // Script thread: takes the idle job for a new download. Texts that do not
  // fit are refused rather than cut, so that no other address is fetched and
  // no other file written.
  Claim Begin(const char* url, const char* targetFile) {
    if (busy_.load() != 0) return Claim::kBusy;
    if (std::strlen(url) >= kTextSize || std::strlen(targetFile) >= kTextSize) {
      return Claim::kTooLong;
    }
    std::strcpy(url_, url);
    std::strcpy(targetFile_, targetFile);
    stopRequested_.store(0);  // no earlier stop may reach this download
    progress_.store(0);
    maximum_.store(0);
    busy_.store(1);
    return Claim::kClaimed;
  }

  // Worker thread (or the script thread when no worker could start): the
  // download has ended for whatever reason. A stop that no report answered
  // ends with it.
  void End() {
    progress_.store(0);
    maximum_.store(0);
    stopRequested_.store(0);
    busy_.store(0);
  }

  // Worker thread, at each status report: false when a stop was requested,
  // which aborts the transfer.
  bool Report(uint32_t progress, uint32_t maximum) {
    if (stopRequested_.load() != 0) {
      stopRequested_.store(0);
      return false;
    }
    progress_.store(static_cast<int32_t>(progress));
    maximum_.store(static_cast<int32_t>(maximum));
    return true;
  }

  // Script thread: asks the running download to abort at its next report.
  bool RequestStop() {
    if (busy_.load() == 0) return false;
    stopRequested_.store(1);
    return true;
  }

  bool Busy() const { return busy_.load() != 0; }
  int32_t Progress() const { return progress_.load(); }
  int32_t Maximum() const { return maximum_.load(); }
  const char* Url() const { return url_; }
  const char* TargetFile() const { return targetFile_; }

 private:
  char url_[kTextSize] = {};
  char targetFile_[kTextSize] = {};
  std::atomic<int32_t> busy_{0};
  std::atomic<int32_t> progress_{0};
  std::atomic<int32_t> maximum_{0};
  std::atomic<int32_t> stopRequested_{0};
};

static_assert(std::atomic<int32_t>::is_always_lock_free,
              "the status values are shared without a lock");

}  // namespace toolvane
