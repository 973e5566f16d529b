#include "system_info.h"

#include <winsock2.h>
#include <windows.h>
#include <intrin.h>

#include <cstring>

#include "result_strings.h"

namespace toolvane {
namespace {

constexpr int kHostNameSize = 256;

// Windows Sockets for as long as it lives; ended only when it started.
class SocketsSession {
 public:
  SocketsSession() : started_(WSAStartup(MAKEWORD(2, 0), &data_) == 0) {}
  ~SocketsSession() {
    if (started_) WSACleanup();
  }
  SocketsSession(const SocketsSession&) = delete;
  SocketsSession& operator=(const SocketsSession&) = delete;

 private:
  WSADATA data_;
  bool started_;
};

// The local host name; false when it cannot be read.
bool ReadHostName(char (&name)[kHostNameSize]) {
  return gethostname(name, kHostNameSize - 1) == 0;
}

// Windows 2000 to Server 2003 give 5, 95 to Me and NT 4.0 give 4, NT 3.x
// gives 3; every other major version, 6 and later too, gives -1.
int32_t WindowsVersionCode(DWORD majorVersion) {
  return majorVersion >= 3 && majorVersion <= 5 ? static_cast<int32_t>(majorVersion)
                                                 : -1;
}

}  // namespace

engine::var MeasureCpuSpeed() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  uint64_t startTicks = __rdtsc();
  QueryPerformanceCounter(&now);
  uint64_t end = static_cast<uint64_t>(now.QuadPart) +
                 static_cast<uint64_t>(frequency.QuadPart);
  do {
    QueryPerformanceCounter(&now);
  } while (static_cast<uint64_t>(now.QuadPart) < end);
  uint64_t ticks = __rdtsc() - startTicks;
  // The whole 64-bit count: processors of 4.3 GHz and more read right too.
  return engine::IntToVar(static_cast<int32_t>(ticks >> 20));
}

engine::var GetHostName() {
  SocketsSession sockets;
  char name[kHostNameSize] = {};
  // A name that cannot be read is told as an empty text.
  SetReceiveStr1(ReadHostName(name) ? name : "");
  return kDone;
}

engine::var GetHostAddress() {
  SocketsSession sockets;
  char name[kHostNameSize] = {};
  const char* address = "";  // no name or no address: an empty text
  if (ReadHostName(name)) {
    hostent* host = gethostbyname(name);
    if (host != nullptr && host->h_addrtype == AF_INET &&
        host->h_addr_list != nullptr && host->h_addr_list[0] != nullptr) {
      in_addr first;
      memcpy(&first, host->h_addr_list[0], sizeof first);
      address = inet_ntoa(first);
    }
  }
  SetReceiveStr1(address);
  return kDone;
}

engine::var GetWindowsVersion() {
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExA(&version)) return kNoHandle;
  return engine::IntToVar(WindowsVersionCode(version.dwMajorVersion));
}

}  // namespace toolvane
