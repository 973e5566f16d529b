// The address that DllOpenInternetExplorer hands to the browser arrives as
// its one argument, whatever spaces, quotes or backslashes it holds: a
// started copy of the command recorder parses it back.
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "plugin_fixture.h"

namespace {

using namespace testing_support;
using toolvane::QuoteArgument;

// The arguments that a program started with `arguments` parses.
std::vector<std::string> ParsedArguments(const std::string& arguments) {
  TempFolder folder;
  std::string program = folder.File("browser.exe");
  std::string recorder = host::ProgramFolder() + "\\command_recorder.exe";
  if (!CopyFileA(recorder.c_str(), program.c_str(), FALSE)) return {"(no recorder)"};
  std::string commandLine = "\"" + program + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return {"(not started)"};
  }
  WaitForSingleObject(process.hProcess, 60000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::istringstream lines(ReadWholeFile(program + ".txt"));
  std::string line;
  std::getline(lines, line);  // window state
  std::getline(lines, line);  // command line
  std::vector<std::string> parsed;
  while (std::getline(lines, line)) parsed.push_back(line);
  return parsed;
}

TEST(ArgumentQuotingTest, AnAddressArrivesAsOneArgument) {
  for (const char* address :
       {"http://example.invalid/bowling", "http://example.invalid/a b?q=\"x y\" -private",
        "file:///C:/games/\\\"quoted\\\"", "C:\\ends in backslashes\\\\", "\\\\server\\share",
        "\"", "", "a\\\\\"b"}) {
    EXPECT_EQ(ParsedArguments(QuoteArgument(address)), std::vector<std::string>{address})
        << address << " as " << QuoteArgument(address);
  }
}

}  // namespace
