// Background download of one file at a time on a worker thread, with
// progress the scripts poll and a stop they can request.
#pragma once

#include <cstdint>
#include "result_codes.h"

namespace toolvane {

// Each returns what the script receives (see the exports).
engine::var DownloadFileTo(const char* url, const char* targetFile);
engine::var DownloadProgress();
engine::var DownloadMaxProgress();
engine::var StopDownload();

}  // namespace toolvane
