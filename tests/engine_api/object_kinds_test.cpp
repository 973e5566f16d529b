// A name that a plug-in writes through, given by the scripts to an object of
// another kind: the write is skipped, and the object stays as it was.
#include <cstring>
#include <string>
#include <vector>

#include "plugin_fixture.h"
#include "script_objects.h"

namespace {

using namespace testing_support;

// A function and the name of the STRING it writes its text into.
struct TextCase {
  const char* function;
  const char* stringName;
};

class ObjectKindsTest : public PluginTest,
                        public ::testing::WithParamInterface<TextCase> {};

// A five-value variable whose words 3 and 4 look like a STRING's text
// pointer and length, aimed at a buffer of the test's own.
TEST_P(ObjectKindsTest, TextForAStringIsNotWrittenThroughAVariable) {
  std::vector<char> buffer(64, '#');
  var* values = host->DefineVariable(GetParam().stringName, IntToVar(7), 5);
  values[3] = Arg(buffer.data());
  values[4] = static_cast<var>(buffer.size());
  Call(GetParam().function);
  EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(buffer.size(), '#'));
  EXPECT_EQ(values[0], IntToVar(7));
}

INSTANTIATE_TEST_SUITE_P(
    BothPlugins, ObjectKindsTest,
    ::testing::Values(TextCase{"DLLgame_init", "homepage_URL_str"},
                      TextCase{"DLLget_winsysinfo", "windows_ver_str"},
                      TextCase{"DllGetPath", "DllReceiveStr1"},
                      TextCase{"DllGetWindowsPath", "DllReceiveStr1"}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
      return std::string(info.param.function);
    });

class ObjectKindsOtherWritesTest : public PluginTest {};

// bow_shoot_force receives the opponent's force: a STRING of that name keeps
// its words (the first one is the engine's own link).
TEST_F(ObjectKindsOtherWritesTest, AVariableWriteSkipsAString) {
  engine::ScriptString* string = host->DefineString("bow_shoot_force", "force", 16);
  const engine::ScriptString before = *string;
  Call("DLLget_AI_startbowl");
  EXPECT_EQ(string->head.index, before.head.index);
  EXPECT_EQ(string->chars, before.chars);
  EXPECT_EQ(string->length, 16);
  EXPECT_EQ(host->Text("bow_shoot_force"), "force");
}

// The score sheet places its TEXT objects: a STRING under a text's name
// keeps its buffer length, which the text's layer word would overwrite.
TEST_F(ObjectKindsOtherWritesTest, TheScoreSheetPlacesOnlyTexts) {
  engine::ScriptString* string = host->DefineString("bow_marktext_panel1", "mark", 32);
  Call("DLLset_mark_text_init");
  Call("DLLset_mark_text_pos", IntToVar(10), IntToVar(20), IntToVar(5));
  Call("DLLset_marktext_vis", IntToVar(1));
  EXPECT_EQ(string->length, 32);
  EXPECT_EQ(host->Text("bow_marktext_panel1"), "mark");
  EXPECT_EQ(Call("DLLget_mark_text", 0), 0) << "a STRING is no mark text";
}

}  // namespace
