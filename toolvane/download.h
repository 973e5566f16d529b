// Background download of one file at a time on a worker thread, with
// progress the scripts poll and a stop they can request.
#pragma once

#include <cstdint>

namespace toolvane {

// Each returns what the script receives (see the exports).
int32_t DownloadFileTo(const char* url, const char* targetFile);
int32_t DownloadProgress();
int32_t DownloadMaxProgress();
int32_t StopDownload();

}  // namespace toolvane
