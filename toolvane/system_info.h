// What the scripts may learn of the machine: the processor's clock rate,
// the host's name and first address, the Windows version. (The Windows
// directory is the file system's GetWindowsPath.)
#pragma once

#include <cstdint>
#include "result_codes.h"

namespace toolvane {

// Keeps the calling thread busy for one second of the performance counter;
// the time-stamp counter's ticks meanwhile, in units of 2^20.
engine::var MeasureCpuSpeed();
engine::var GetHostName();       // into "DllReceiveStr1"; 1
engine::var GetHostAddress();    // the first IPv4 address; 1
engine::var GetWindowsVersion();        // 5, 4, 3, or -1 for any other

}  // namespace toolvane
