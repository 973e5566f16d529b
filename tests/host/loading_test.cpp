// The engine host loads plug-ins and binds script functions the way the
// engine does; stand-in plug-ins show each rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_host.h"
#include "host_numbers.h"

namespace {

using host::IntToVar;
using host::var;

std::string StandinFolder() { return host::ProgramFolder() + "\\host_plugins"; }

// Looks for the exact file name, so upper and lower case count.
bool Has(const std::vector<std::string>& files, const std::string& file) {
  return std::find(files.begin(), files.end(), file) != files.end();
}

TEST(PluginLoading, KeepsLibrariesAnswering511OrLessAndSkipsTheRest) {
  host::EngineHost engine;
  EXPECT_EQ(engine.LoadPlugins(StandinFolder()), 2);
  const std::vector<std::string> kept = engine.LoadedPlugins();
  EXPECT_TRUE(Has(kept, "accepted.dll"));
  EXPECT_TRUE(Has(kept, "older.dll"));
  EXPECT_FALSE(Has(kept, "too_new.dll")) << "an entry answering 512 is skipped";
  EXPECT_FALSE(Has(kept, "no_entry.dll")) << "a library without the entry is skipped";
  EXPECT_TRUE(engine.Messages().empty()) << "skipped without a message";
}

TEST(PluginLoading, BindsByNameInLoadOrderAndAfterDllOpenFirstThere) {
  host::EngineHost engine;
  engine.LoadPlugins(StandinFolder());
  // accepted.dll loads before older.dll, so its function answers.
  EXPECT_EQ(engine.Call("ProbeWhich", 1), 512);
  engine.UnloadPlugins();
  engine.LoadPlugins(StandinFolder());
  ASSERT_TRUE(engine.DllOpen(host::ProgramFolder() + "\\opened.dll"));
  EXPECT_EQ(engine.Call("ProbeWhich", 1), 1001) << "the library of dll_open comes first";
  // A name that no library exports gives 0 and runs nothing.
  EXPECT_EQ(engine.Call("NoSuchFunction", 1, 2, 3, 4), 0);
}

TEST(PluginLoading, RealPluginsAreBothKept) {
  host::EngineHost engine;
  EXPECT_EQ(engine.LoadPlugins(host::PluginFolder()), 2);
  const std::vector<std::string> kept = engine.LoadedPlugins();
  EXPECT_TRUE(Has(kept, "Pinwork.dll"));
  EXPECT_TRUE(Has(kept, "Toolvane.dll"));
}

// The entry of each real plug-in answers 511 whatever it is handed: it reads
// no version and fails in no case, so the engine always keeps the plug-in.
TEST(PluginEntry, RealEntriesAnswer511ForAnyRecord) {
  host::EngineHost engine;
  // A copy, so that the changed version number does not reach the record the host itself uses.
  engine::EngineInterface otherVersion = *engine.Interface();
  otherVersion.version = 600;
  engine::EngineInterface noRecords{};
  for (const char* file : {"Pinwork.dll", "Toolvane.dll"}) {
    SCOPED_TRACE(file);
    HMODULE module = LoadLibraryA((host::PluginFolder() + "\\" + file).c_str());
    ASSERT_NE(module, nullptr);
    // The pointer's type has to carry the entry's own calling convention, because in 32-bit code a
    // mismatch can leave the stack unbalanced after the call.
    auto entry = reinterpret_cast<int32_t(__cdecl*)(engine::EngineInterface*)>(
        reinterpret_cast<void*>(GetProcAddress(module, "A5_DLLAPI")));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(engine.Interface()), 511);
    EXPECT_EQ(entry(&otherVersion), 511);
    EXPECT_EQ(entry(&noRecords), 511);
    // Even a null record must get the answer, so the entry may not read through the pointer
    // unchecked.
    EXPECT_EQ(entry(nullptr), 511);
    FreeLibrary(module);
  }
}

class BindingLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test's body from running, so no probe is called without
    // its library.
    ASSERT_EQ(engine.LoadPlugins(StandinFolder()), 2);
  }
  // Writes the name into the script string and passes that string's address, since a plug-in
  // function receives 32-bit words and not C++ strings. The result is the found object's address,
  // or 0.
  int32_t Find(const char* name) {
    engine.SetText("probe_name", name);
    return engine.Call("ProbeFindObject", Arg(engine.String("probe_name")));
  }
  // Holds an address without loss only where pointers have 32 bits.
  static int32_t Arg(const void* p) { return reinterpret_cast<int32_t>(p); }
  // Must stay declared before probeName, whose initializer already calls it; members are built in
  // the order of their declaration.
  host::EngineHost engine;
  engine::ScriptString* probeName = engine.DefineString("probe_name", "", 64);
};

TEST_F(BindingLayer, VariablesGiveTheirFirstValueOtherObjectsThemselves) {
  // DefineVariable returns the address of the first value, which is what the search must give
  // whether the variable has 100 values or 3.
  var* array = engine.DefineVariable("some_array", 0, 100);
  var* skill = engine.DefineVariable("some_skill", 0, 3);
  void* text = engine.DefineText("some_text");
  void* entity = engine.DefineEntity("some_entity");
  void* material = engine.DefineMaterial("some_material");
  void* bmap = engine.DefineBmap("some_bmap");
  void* function = engine.DefineFunction("some_function", [](int32_t, int32_t, int32_t, int32_t) { return 0; });
  EXPECT_EQ(Find("some_array"), Arg(array));
  EXPECT_EQ(Find("some_skill"), Arg(skill));
  // The string that carries the searched name is itself an object and is found under its own name.
  EXPECT_EQ(Find("probe_name"), Arg(probeName));
  EXPECT_EQ(Find("some_text"), Arg(text));
  EXPECT_EQ(Find("some_entity"), Arg(entity));
  EXPECT_EQ(Find("some_material"), Arg(material));
  EXPECT_EQ(Find("some_bmap"), Arg(bmap));
  EXPECT_EQ(Find("some_function"), Arg(function));
}

TEST_F(BindingLayer, AnUnknownNameGivesNullAndReachesTheErrorDisplay) {
  EXPECT_EQ(Find("nobody_defined_this"), 0);
  ASSERT_FALSE(engine.Errors().empty());
  EXPECT_EQ(engine.Errors().back(), "nobody_defined_this");
  engine.SetText("probe_name", "no_such_function");
  EXPECT_EQ(engine.Call("ProbeFindFunction", Arg(probeName)), 0);
  // ProbeCall searches for the name again, finds no function and gives 0 without using the three
  // arguments.
  EXPECT_EQ(engine.Call("ProbeCall", Arg(probeName), 1, 2, 3), 0);
  EXPECT_EQ(engine.Errors().back(), "no_such_function");
  EXPECT_TRUE(engine.Messages().empty()) << "the layer adds no message of its own";
}

TEST_F(BindingLayer, ScriptFunctionsRunWithTheirArgumentsWhichAreRestoredAfterwards) {
  // Filled inside the script function from the engine's argument variables, so the test sees both
  // ways an argument arrives: as a parameter and through Arg, which counts from 1.
  var seen[4] = {};
  engine.DefineFunction("add_up", [&](int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    for (int i = 0; i < 4; ++i) seen[i] = host::EngineHost::Current()->Arg(i + 1);
    return a1 + a2 + a3 + a4;
  });
  *engine.Variable("_arg1") = 77;
  engine.SetText("probe_name", "add_up");
  // ProbeCall passes on its arguments 2 to 4 and adds a fixed 7 as the fourth: 10 + 20 + 30 + 7 =
  // 67.
  EXPECT_EQ(engine.Call("ProbeCall", Arg(probeName), 10, 20, 30), 67);
  EXPECT_EQ(seen[0], 10);
  EXPECT_EQ(seen[1], 20);
  EXPECT_EQ(seen[2], 30);
  EXPECT_EQ(seen[3], 7);
  EXPECT_EQ(*engine.Variable("_arg1"), 77) << "restored after the call";
}

// The name does exist here, unlike in the test of unknown names; it is the kind of the object that
// makes the function search give null.
TEST_F(BindingLayer, AVariableIsNoFunctionAndCallingItRunsNothing) {
  engine.DefineVariable("not_a_function", IntToVar(3));
  engine.SetText("probe_name", "not_a_function");
  EXPECT_EQ(engine.Call("ProbeFindFunction", Arg(probeName)), 0);
  EXPECT_EQ(engine.Call("ProbeCall", Arg(probeName), 1, 2, 3), 0);
}

}  // namespace
