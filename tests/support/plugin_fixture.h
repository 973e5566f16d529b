// A test starts from plug-ins just loaded into a fresh engine host, the way
// the engine loads them: tables empty, the random draw at its first value.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine_host.h"
#include "host_numbers.h"

namespace testing_support {

using host::IntToVar;
using host::var;
using host::VarToInt;

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Whether the system libraries the plug-ins import may stay loaded from
  // this case on, for the rest of the program (see kept_imports.h). A
  // program that checks what outlives an unload in them answers no.
  virtual bool KeepsImportsLoaded() const { return true; }
  // Reloads the plug-ins so that their state starts anew.
  void ReloadPlugins();
  int32_t Call(const std::string& name, int32_t a1 = 0, int32_t a2 = 0,
               int32_t a3 = 0, int32_t a4 = 0) {
    return host->Call(name, a1, a2, a3, a4);
  }
  // The address of an object as a script argument.
  static int32_t Arg(const void* object) { return reinterpret_cast<int32_t>(object); }
  // A STRING argument of its own holding `text`, in a buffer of `length`
  // bytes (by default just the text and its zero).
  int32_t Text(const std::string& text, int32_t length = 0) {
    const int32_t size = length > 0 ? length : static_cast<int32_t>(text.size() + 1);
    return Arg(host->DefineString("arg" + std::to_string(++arguments_), text, size));
  }

  std::unique_ptr<host::EngineHost> host;

 private:
  int arguments_ = 0;
};

// A folder of its own under the system's temporary folder, removed with
// everything in it when the test ends.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& contents);
bool FileExists(const std::string& path);

}  // namespace testing_support
