// What the scripts may learn of the machine: the processor's clock rate,
// the host's name and first address, the Windows version. (The Windows
// directory is the file system's GetWindowsPath.)
#pragma once

#include <cstdint>

namespace toolvane {

// Keeps the calling thread busy for one second of the performance counter;
// the time-stamp counter's ticks meanwhile, in units of 2^20.
int32_t MeasureCpuSpeed();
int32_t GetHostName();       // into "DllReceiveStr1"; 1
int32_t GetHostAddress();    // the first IPv4 address; 1
int32_t GetWindowsVersion();        // 5, 4, 3, or -1 for any other

}  // namespace toolvane
