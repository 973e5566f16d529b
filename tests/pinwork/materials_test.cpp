// Material settings: registering engine materials, saving their colours and
// SCALE2 to a settings file and loading them back, as the scripts do.
#include <windows.h>

#include <string>
#include <vector>

#include "address_space_squeeze.h"
#include "plugin_fixture.h"
#include "script_objects.h"

namespace {

using namespace testing_support;
using host::FloatToVar;
using engine::Word;
namespace material = engine::material;

// The file's keys with their members, in the file's order.
const std::vector<std::pair<std::string, int>> kKeys = {
    {"ambient_blue", material::kAmbientBlue},     {"ambient_red", material::kAmbientRed},
    {"ambient_green", material::kAmbientGreen},   {"diffuse_blue", material::kDiffuseBlue},
    {"diffuse_red", material::kDiffuseRed},       {"diffuse_green", material::kDiffuseGreen},
    {"emissive_blue", material::kEmissiveBlue},   {"emissive_red", material::kEmissiveRed},
    {"emissive_green", material::kEmissiveGreen}, {"specular_blue", material::kSpecularBlue},
    {"specular_red", material::kSpecularRed},     {"specular_green", material::kSpecularGreen},
    {"power", material::kScale2}};

class MaterialsTest : public PluginTest {
 protected:
  // mat_file holds the path of a file that does not exist yet. A test that needs one there calls
  // SetFile or Save first.
  void SetUp() override {
    PluginTest::SetUp();
    host->DefineString("mat_file", folder.File("materials.txt"), 260);
  }
  // Defines the material and fills the thirteen members that have a key, from 1 for ambient_blue
  // to 13 for power. The distinct values show up a key that reads or writes another key's member.
  // POWER has no key and is left alone, and the material is not registered.
  void* Material(const std::string& name) {
    void* object = host->DefineMaterial(name);
    // Members 1..13 of the key order, a distinct value each.
    for (size_t i = 0; i < kKeys.size(); ++i) Word(object, kKeys[i].second) = IntToVar(i + 1);
    return object;
  }
  // Expects 0 for objects the table refuses as well, so acceptance has to be read from a saved
  // file.
  void Register(void* object) { EXPECT_EQ(Call("DLLset_sys_mat", Arg(object)), 0); }
  // The path is taken from mat_file at the moment of the call, so a test redirects Save and Load
  // by giving that string a new text.
  int32_t Save() { return Call("DLLsave_sys_mat", Arg(host->String("mat_file"))); }
  int32_t Load() { return Call("DLLload_sys_mat", Arg(host->String("mat_file"))); }
  std::string File() { return ReadWholeFile(folder.File("materials.txt")); }
  void SetFile(const std::string& text) { WriteWholeFile(folder.File("materials.txt"), text); }
  // Builds the exact text a save should give for one material. The values are plain integers, not
  // vars, and there must be thirteen, because they are indexed by key without a check. For "wood"
  // with Ordinals() the text runs from "[wood]", "ambient_blue=1;" to "power=13;", each line
  // ending in CR LF.
  static std::string Section(const std::string& name, const std::vector<int>& values) {
    std::string text = "[" + name + "]\r\n";
    for (size_t i = 0; i < kKeys.size(); ++i) {
      text += kKeys[i].first + "=" + std::to_string(values[i]) + ";\r\n";
    }
    return text;
  }
  // The file's numbers for a material that still holds what Material() gave it.
  static std::vector<int> Ordinals() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}; }

  TempFolder folder;
};

TEST_F(MaterialsTest, SavedFileHoldsASectionPerMaterialInRegistrationOrder) {
  // Wood is defined first but registered second, so the expected order lane, wood can come only
  // from registration. The second Register(lane) must not add another section.
  void* wood = Material("wood");
  void* lane = Material("lane");
  // Fractions are rounded down when saved: 12.7 becomes 12, and -0.5 becomes -1, where cutting the
  // fraction off would give 0.
  Word(lane, material::kAmbientBlue) = FloatToVar(12.7);
  Word(lane, material::kScale2) = FloatToVar(-0.5);
  Register(lane);
  Register(wood);
  Register(lane);
  EXPECT_EQ(Save(), 0);
  std::vector<int> laneValues = Ordinals();
  laneValues[0] = 12;
  laneValues[12] = -1;
  EXPECT_EQ(File(), Section("lane", laneValues) + Section("wood", Ordinals()));

  // Lane still holds 12.7 and -0.5 here, so whole numbers afterwards prove that the load wrote the
  // members.
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(Word(lane, material::kAmbientBlue), IntToVar(12)) << "loads back whole";
  EXPECT_EQ(Word(lane, material::kScale2), IntToVar(-1));
}

TEST_F(MaterialsTest, EmptyTableSavesAnEmptyFile) {
  SetFile("[old]\r\npower=1;\r\n");  // replaced whole
  Save();
  // The file must stay in place with no text in it; deleting it would not do.
  EXPECT_TRUE(FileExists(folder.File("materials.txt")));
  EXPECT_EQ(File(), "");
}

TEST_F(MaterialsTest, TableKeepsTheFirstHundred) {
  // Registers m0 to m100. m99 is the hundredth and the last one kept, and the 101st call still
  // returns 0.
  for (int i = 0; i < 101; ++i) Register(Material("m" + std::to_string(i)));
  Save();
  std::string file = File();
  EXPECT_NE(file.find("[m99]\r\n"), std::string::npos);
  EXPECT_EQ(file.find("[m100]"), std::string::npos);
}

TEST_F(MaterialsTest, FullTableStillLoadsTheValuesOfAFurtherMaterial) {
  for (int i = 0; i < 100; ++i) Register(Material("m" + std::to_string(i)));
  void* extra = Material("extra");
  // The lines end in a bare LF here, while saved files use CR LF; the load takes both.
  SetFile("[extra]\npower=42;\n[m0]\npower=7;\n");
  Load();
  EXPECT_EQ(Word(extra, material::kScale2), IntToVar(42));
  Save();
  const std::string saved = File();
  EXPECT_EQ(saved.find("[extra]"), std::string::npos) << "but it is not registered";
  // Loading a material that is already registered leaves it in its place, so m0 still opens the
  // file.
  EXPECT_EQ(saved.find("[m0]\r\n"), 0u);
  // The other materials still hold 13 for power, so a 7 can come only from m0's loaded value.
  EXPECT_NE(saved.find("power=7;"), std::string::npos);
}

TEST_F(MaterialsTest, LoadRestoresAndRegistersTheNamedMaterials) {
  void* wood = Material("wood");
  void* lane = Material("lane");
  Register(wood);
  Register(lane);
  Save();
  const std::string saved = File();
  // Clears the members so that the values found after the load must come from the file.
  for (void* object : {wood, lane}) {
    for (const auto& key : kKeys) Word(object, key.second) = 0;
  }
  // A marker in the member that the key "power" could be mistaken for; that key belongs to SCALE2.
  Word(wood, material::kPower) = IntToVar(77);

  // The plugin's table is lost, but the engine's objects stay, so the two pointers remain usable
  // and the load has to find the materials by name.
  ReloadPlugins();  // an empty table
  EXPECT_EQ(Load(), 0);
  for (size_t i = 0; i < kKeys.size(); ++i) {
    EXPECT_EQ(Word(wood, kKeys[i].second), IntToVar(i + 1)) << kKeys[i].first;
    EXPECT_EQ(Word(lane, kKeys[i].second), IntToVar(i + 1)) << kKeys[i].first;
  }
  EXPECT_EQ(Word(wood, material::kPower), IntToVar(77)) << "POWER is not \"power\"";
  Save();
  EXPECT_EQ(File(), saved) << "loading registered both, in file order";
}

// One settings file and what it leaves in wood. Both results are raw vars, so a case that expects
// no change names the starting value.
struct LoadCase {
  const char* what;
  std::string file;
  var ambientBlue;  // wood's ambient_blue afterwards (starts at 1.0)
  var scale2;       // wood's SCALE2 afterwards (starts at 13.0)
};

class MaterialLoadTest : public MaterialsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(MaterialLoadTest, Applies) {
  const LoadCase& c = GetParam();
  void* wood = Material("wood");
  // Brick, ball and title give the cases a second material, an entity and a string to name in a
  // heading. They must exist before the load, which looks names up.
  Material("brick");
  host->DefineEntity("ball");
  host->DefineString("title", "", 16);
  SetFile(c.file);
  Load();
  EXPECT_EQ(Word(wood, material::kAmbientBlue), c.ambientBlue) << c.what;
  EXPECT_EQ(Word(wood, material::kScale2), c.scale2) << c.what;
  EXPECT_EQ(Word(wood, material::kPower), 0) << c.what;
}

// What Material() gives the first and the thirteenth key. A case that expects them says the load
// left that member alone.
const var kOne = IntToVar(1);
const var kThirteen = IntToVar(13);

// A key counts anywhere in its token, so my_ambient_blue sets ambient_blue, but it needs its "=".
// A value without digits reads as 0. A heading ends the section before it even when it names
// nothing usable or lacks its "]", so wood stays as it was. "ambient_blue=42;" has 16 characters:
// with 83 more the token has 99 and is taken, with 84 more it has 100 and is not.
INSTANTIATE_TEST_SUITE_P(
    Files, MaterialLoadTest,
    ::testing::Values(
        LoadCase{"plain", "[wood]\nambient_blue=40;\npower=-3;\n", IntToVar(40), IntToVar(-3)},
        LoadCase{"text behind ]", "[wood]junk\nambient_blue=40;", IntToVar(40), kThirteen},
        LoadCase{"prefixed key", "[wood] my_ambient_blue=41; power=+2", IntToVar(41),
                 IntToVar(2)},
        LoadCase{"no digits", "[wood] ambient_blue=; power=x;", 0, 0},
        LoadCase{"no =", "[wood] ambient_blue:40;", kOne, kThirteen},
        LoadCase{"values before any section", "ambient_blue=40;\n[brick]", kOne, kThirteen},
        LoadCase{"unknown section", "[wood]\n[nothing]\nambient_blue=40;", kOne, kThirteen},
        LoadCase{"not a material", "[wood]\n[ball]\nambient_blue=40;\n[title]\npower=9;", kOne,
                 kThirteen},
        LoadCase{"heading without ]", "[wood]\n[brick\nambient_blue=40;", kOne, kThirteen},
        LoadCase{"second section", "[wood] power=5; [brick] power=6;", kOne, IntToVar(5)},
        LoadCase{"token of 99", "[wood] ambient_blue=42;" + std::string(99 - 16, 'x'),
                 IntToVar(42), kThirteen},
        LoadCase{"token of 100", "[wood] ambient_blue=42;" + std::string(100 - 16, 'x'), kOne,
                 kThirteen},
        LoadCase{"empty file", "", kOne, kThirteen}));

TEST_F(MaterialsTest, OnlyMaterialsAreRegisteredOrWritten) {
  void* ball = host->DefineEntity("ball");
  void* title = host->DefineObject("title_panel", engine::kTypePanel, 64);
  Register(ball);
  Register(title);
  Register(nullptr);
  Save();
  EXPECT_EQ(File(), "");
  EXPECT_EQ(Call("DLLtest_mat", 0), 0);
  Call("DLLtest_mat", Arg(ball));
  // Reads the entity's memory at the place where a material has SCALE2, to show that nothing was
  // written there.
  EXPECT_EQ(Word(ball, material::kScale2), 0);

  // A heading that names an entity must neither write into it nor register it, hence the look at
  // the memory and at a second save.
  SetFile("[ball]\nambient_blue=40;\n");
  Load();
  EXPECT_EQ(Word(ball, material::kAmbientBlue), 0);
  Save();
  EXPECT_EQ(File(), "");
}

TEST_F(MaterialsTest, TestMatSetsScale2Only) {
  void* wood = Material("wood");
  EXPECT_EQ(Call("DLLtest_mat", Arg(wood)), 0);
  EXPECT_EQ(Word(wood, material::kScale2), 261120);
  EXPECT_EQ(Word(wood, material::kPower), 0);
  // specular_green comes just before power in the key order and keeps its 12.
  EXPECT_EQ(Word(wood, material::kSpecularGreen), IntToVar(12));
}

TEST_F(MaterialsTest, MatEntityGivesMatWorld) {
  // With no matWorld defined the answer is 0. The second call finds the new material, so the first
  // miss is not remembered.
  EXPECT_EQ(Call("DLLset_mat_entity"), 0);
  void* world = host->DefineMaterial("matWorld");
  EXPECT_EQ(Call("DLLset_mat_entity"), Arg(world));
}

TEST_F(MaterialsTest, FileFaultsChangeNothing) {
  void* wood = Material("wood");
  Register(wood);
  host->SetText("mat_file", folder.File("missing.txt"));
  Load();
  EXPECT_EQ(Word(wood, material::kAmbientBlue), kOne);

  // The save must not create the missing folder either.
  host->SetText("mat_file", folder.File("no_folder\\materials.txt"));
  Save();
  EXPECT_FALSE(FileExists(folder.File("no_folder\\materials.txt")));

  host->SetText("mat_file", folder.File("materials.txt"));
  SetFile("old");
  // Sharing for reading alone makes Windows refuse to write, delete or replace the file while this
  // handle is open.
  HANDLE held = CreateFileA(folder.File("materials.txt").c_str(), GENERIC_READ,
                            FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  Save();
  CloseHandle(held);
  EXPECT_EQ(File(), "old") << "a refused replacement keeps the old file";
}

// A settings file too large for the memory left: the call gives up and
// changes nothing, instead of failing into the engine.
TEST_F(MaterialsTest, FileTooLargeForMemoryChangesNothing) {
  void* wood = Material("wood");
  Register(wood);
  // Asserted because a missing file would leave the material unchanged too, and the test would
  // then prove nothing.
  ASSERT_TRUE(WriteSparseFile(folder.File("materials.txt").c_str(), 64 << 20));
  {
    // The file has 64 MiB against the 16 MiB given here. The inner block ends the squeeze, so the
    // second load runs with room again.
    AddressSpaceSqueeze squeeze(16 << 20);
    EXPECT_EQ(Load(), 0);
  }
  EXPECT_EQ(Word(wood, material::kAmbientBlue), IntToVar(1));
  EXPECT_EQ(Load(), 0) << "with room again the file reads as blanks";
}

}  // namespace
