// The machine as the scripts learn of it: clock rate, host name and
// address, Windows directory and version.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <intrin.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

class SystemInfoTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    host->DefineString("DllReceiveStr1", "untouched", 512);
  }
  std::string Received() { return host->Text("DllReceiveStr1"); }
};

// The call counts time-stamp ticks over one second of the performance
// counter. The test brackets the call with both counters: the ticks it can
// count lie between one second at the rate seen over the whole call and all
// the ticks of the call, however long the system held the call up.
TEST_F(SystemInfoTest, CpuSpeedIsTheTimeStampRateInUnitsOf2To20Hertz) {
  LARGE_INTEGER frequency, before, after;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&before);
  uint64_t ticksBefore = __rdtsc();
  var speed = Call("DllGetCpuSpeed");
  uint64_t ticksAfter = __rdtsc();
  QueryPerformanceCounter(&after);
  double seconds = static_cast<double>(after.QuadPart - before.QuadPart) / frequency.QuadPart;
  double callTicks = static_cast<double>(ticksAfter - ticksBefore);
  EXPECT_GE(seconds, 1.0) << "the measurement lasts one second";
  EXPECT_EQ(speed % 1024, 0) << "a whole number, as a var";
  double counted = VarToInt(speed) * 1048576.0;
  EXPECT_GE(counted + 1048576.0, callTicks / seconds * 0.995) << "one second's ticks at least";
  EXPECT_LE(counted, callTicks) << "no more ticks than the call lasted";
}

TEST_F(SystemInfoTest, HostNameIsTheMachinesOwn) {
  EXPECT_EQ(Call("DllGetHostName"), IntToVar(1));
  char expected[256] = {};
  DWORD size = sizeof expected;
  ASSERT_TRUE(GetComputerNameExA(ComputerNameDnsHostname, expected, &size));
  EXPECT_EQ(lstrcmpiA(Received().c_str(), expected), 0) << Received() << " / " << expected;
}

std::string DottedDecimal(const void* address) {
  const auto* bytes = static_cast<const unsigned char*>(address);
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

template <typename Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The host's own IPv4 addresses: those of its network interfaces and those
// that the newer resolver gives for its name (both loaded here, so the test
// program needs no more libraries).
std::vector<std::string> OwnAddresses(const std::string& name) {
  std::vector<std::string> addresses;
  HMODULE helper = LoadLibraryA("iphlpapi.dll");
  auto table = Export<DWORD(WINAPI*)(void*, ULONG*, BOOL)>(helper, "GetIpAddrTable");
  ULONG size = 0;
  if (table && table(nullptr, &size, FALSE) == ERROR_INSUFFICIENT_BUFFER) {
    std::vector<DWORD> rows(size / sizeof(DWORD) + 1);
    if (table(rows.data(), &size, FALSE) == NO_ERROR) {
      // MIB_IPADDRTABLE: a count, then rows of six words led by the address.
      for (DWORD i = 0; i < rows[0]; ++i) addresses.push_back(DottedDecimal(&rows[1 + i * 6]));
    }
  }

  HMODULE ws2 = LoadLibraryA("ws2_32.dll");
  auto startup = Export<int(WINAPI*)(WORD, WSADATA*)>(ws2, "WSAStartup");
  auto resolve = Export<int(WINAPI*)(const char*, const char*, const addrinfo*, addrinfo**)>(
      ws2, "getaddrinfo");
  auto release = Export<void(WINAPI*)(addrinfo*)>(ws2, "freeaddrinfo");
  WSADATA data;
  addrinfo hints{}, *found = nullptr;
  hints.ai_family = AF_INET;
  if (startup && resolve && release && startup(MAKEWORD(2, 2), &data) == 0 &&
      resolve(name.c_str(), nullptr, &hints, &found) == 0) {
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
      addresses.push_back(DottedDecimal(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr));
    }
    release(found);
  }
  return addresses;
}

TEST_F(SystemInfoTest, AddressIsOneOfTheHostsOwn) {
  Call("DllGetHostName");
  std::string name = Received();
  host->SetText("DllReceiveStr1", "untouched");
  EXPECT_EQ(Call("DllGetIpAdress"), IntToVar(1));
  std::string address = Received();
  unsigned a, b, c, d;
  char rest;
  EXPECT_EQ(std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &rest), 4)
      << "dotted decimal: " << address;
  std::vector<std::string> own = OwnAddresses(name);
  EXPECT_NE(std::find(own.begin(), own.end(), address), own.end())
      << address << " among " << ::testing::PrintToString(own) << " of " << name;
}

TEST_F(SystemInfoTest, WindowsDirectory) {
  EXPECT_EQ(Call("DllGetWindowsDirectory"), IntToVar(1));
  char expected[MAX_PATH];
  GetWindowsDirectoryA(expected, MAX_PATH);
  EXPECT_EQ(Received(), expected);
}

TEST_F(SystemInfoTest, WindowsVersionOfThisPrefix) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  int32_t expected = version.dwMajorVersion >= 3 && version.dwMajorVersion <= 5
                         ? static_cast<int32_t>(version.dwMajorVersion)
                         : -1;
  EXPECT_EQ(Call("DllGetWindowsVersion"), IntToVar(expected));
}

// Wine reports the Windows version named under the program's own
// AppDefaults key; the probe program exits with the plug-in's answer.
class WindowsVersionTest : public ::testing::TestWithParam<std::pair<const char*, int32_t>> {
 protected:
  static constexpr char kProbeKey[] =
      "Software\\Wine\\AppDefaults\\windows_version_probe.exe";
  void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, kProbeKey); }
};

TEST_P(WindowsVersionTest, MajorVersionsThreeToFiveAreReported) {
  const auto& [wineVersion, expected] = GetParam();
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kProbeKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(wineVersion),
                 static_cast<DWORD>(strlen(wineVersion) + 1));
  RegCloseKey(key);

  std::string probe = host::ProgramFolder() + "\\windows_version_probe.exe";
  std::string commandLine = "\"" + probe + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(probe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process));
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(static_cast<int32_t>(exitCode), expected) << wineVersion;
}

INSTANTIATE_TEST_SUITE_P(
    Wine, WindowsVersionTest,
    ::testing::Values(std::make_pair("nt351", 3), std::make_pair("win98", 4),
                      std::make_pair("nt40", 4), std::make_pair("win2k", 5),
                      std::make_pair("winxp", 5), std::make_pair("vista", -1),
                      std::make_pair("win10", -1)),
    [](const auto& info) { return std::string(info.param.first); });

}  // namespace
