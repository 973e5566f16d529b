// The score sheet: binding, layout and visibility of the mark texts, the
// copies of the current player's texts, the getters, the mark bars and the
// ball panel.
#include "game_objects.h"
#include "plugin_fixture.h"
#include "score_sheet_objects.h"
#include "script_objects.h"

namespace {

using namespace testing_support;
using engine::Word;
namespace text = engine::text;
namespace entity = engine::entity;

// The objects are named from 1 to 10 while the exports count frames from 0, so frame 9 is
// Large(10).
class ScoreSheetTest : public ScoreSheetGameTest {
 protected:
  void* Large(int k) { return host->Object("bow_marktext_panel" + std::to_string(k)); }
  void* Small(int k) { return host->Object("bow_marktext_small" + std::to_string(k)); }
};

// The fourth text stands three steps to the right of the first: 100 + 3 x 30 = 190. The large and
// the small text of a frame share x but differ in y and layer.
TEST_F(ScoreSheetTest, LayoutPlacesEachFrameAndShowsItsTexts) {
  // A foreign bit is set beforehand, so that 0x1 combined with 0x4100 must give 0x4101; a plain
  // assignment of the flags would lose it.
  Word(Large(4), text::kFlags) = 0x1;
  EXPECT_EQ(Call("DLLset_mark_text_pos", IntToVar(100), IntToVar(50), IntToVar(30)), 1);
  EXPECT_EQ(Word(Large(4), text::kPosX), IntToVar(190));
  EXPECT_EQ(Word(Large(4), text::kPosY), IntToVar(50));
  EXPECT_EQ(Word(Large(4), text::kLayer), IntToVar(3));
  EXPECT_EQ(Word(Large(4), text::kFlags), 0x4101) << "other flag bits stay";
  EXPECT_EQ(Word(Small(4), text::kPosX), IntToVar(190));
  EXPECT_EQ(Word(Small(4), text::kPosY), IntToVar(30));
  EXPECT_EQ(Word(Small(4), text::kLayer), IntToVar(1));
  EXPECT_EQ(Word(Small(4), text::kFlags), 0x4100);
}

TEST_F(ScoreSheetTest, VisibilityTakesTheIntegerPartAndTouchesOnlyTheVisibleBit) {
  // The layout call comes first because it sets 0x4100 on the texts. Hiding them then has to clear
  // 0x4000 and leave 0x100.
  Call("DLLset_mark_text_pos", 0, 0, 0);
  EXPECT_EQ(Call("DLLset_marktext_vis", IntToVar(2)), 0);
  EXPECT_EQ(Word(Large(1), text::kFlags), 0x100);
  EXPECT_EQ(Word(Small(10), text::kFlags), 0x100);
  // 1.5 counts as 1 and shows the texts, while the 2 above and the -0.5 below both hide them: the
  // integer part has to be exactly 1.
  Call("DLLset_marktext_vis", host::FloatToVar(1.5));
  EXPECT_EQ(Word(Large(10), text::kFlags), 0x4100);
  Call("DLLset_marktext_vis", host::FloatToVar(-0.5));
  EXPECT_EQ(Word(Small(1), text::kFlags), 0x100);
}

// Frames above 9 fall back to the tenth entry, but a negative frame gives 0. For DLLget_markstring
// the first argument picks the table, 0 for the panel strings and 1 for the bow_mts strings; 2
// picks none and gives 0.
TEST_F(ScoreSheetTest, GettersClampFramesAboveNine) {
  EXPECT_EQ(Call("DLLget_mark_text", IntToVar(12)), Arg(Large(10)));
  EXPECT_EQ(Call("DLLget_mark_text", IntToVar(9)), Arg(Large(10)));
  EXPECT_EQ(Call("DLLget_mark_text", 0), Arg(Large(1)));
  EXPECT_EQ(Call("DLLget_mark_text", IntToVar(-1)), 0);
  EXPECT_EQ(Call("DLLget_markstring", 0, IntToVar(15)), Arg(host->String("panel_string_temp10")));
  EXPECT_EQ(Call("DLLget_markstring", IntToVar(1), 0), Arg(host->String("bow_mts_str1")));
  EXPECT_EQ(Call("DLLget_markstring", IntToVar(2), 0), 0);
}

TEST_F(ScoreSheetTest, DisplayCopiesTheCurrentPlayersTextsCutToEachString) {
  host->RemoveObject("bow_mts_str1");
  // Four cells hold three characters and the terminator, so "7   2" is cut to "7" and two spaces.
  host->DefineString("bow_mts_str1", "", 4);
  // The plug-in keeps references to the strings, so the replacement has to be bound before a ball
  // can write to it.
  Call("DLLset_mark_text_init");
  game->Ball(0, 0, 7);
  game->Ball(0, 1, 2);  // "7   2": five characters
  EXPECT_EQ(SheetMark(*host, 1), "7  ");
}

TEST_F(ScoreSheetTest, DisplayShowsThePlayerThatBowlsIdNames) {
  game->StartGame(3, "Anna", "Ben");
  game->SetFrameScore(0, 7);
  game->Ball(0, 0, 7);
  Call("DLLnext_player");
  game->SetFrameScore(0, 3);
  game->Ball(0, 0, 3);
  EXPECT_EQ(SheetMark(*host, 1), "3");
  EXPECT_EQ(SheetScore(*host, 1), "3");
  // The turn is still Ben's. Setting the variable by hand shows that the display follows
  // bow_playerID, since Anna's texts come back.
  game->Value("bow_playerID") = 0;
  EXPECT_EQ(Call("DLLdisplay_markstr"), 0);
  EXPECT_EQ(host->Text("bow_mts_str1"), "7");
  EXPECT_EQ(host->Text("panel_string_temp1"), "7");
  // One id above the range and one below it. The call still returns 0, and the strings keep Anna's
  // texts from the display before.
  for (int outside : {8, -1}) {
    game->Value("bow_playerID") = IntToVar(outside);
    EXPECT_EQ(Call("DLLdisplay_markstr"), 0);
    EXPECT_EQ(host->Text("bow_mts_str1"), "7") << "no record: the strings stay";
  }
}

// Binding starts over for every name: an entry whose object has gone becomes empty instead of
// keeping the old pointer. Layout, visibility and scoring then have to step over the empty
// entries.
TEST_F(ScoreSheetTest, BindingAgainReplacesEveryReference) {
  host->RemoveObject("bow_marktext_panel10");
  host->RemoveObject("bow_mts_str2");
  EXPECT_EQ(Call("DLLset_mark_text_init"), 1);
  EXPECT_EQ(Call("DLLget_mark_text", IntToVar(9)), 0) << "an undefined name binds nothing";
  EXPECT_EQ(Call("DLLget_markstring", IntToVar(1), IntToVar(1)), 0);
  EXPECT_EQ(Call("DLLset_mark_text_pos", 0, 0, 0), 1);
  EXPECT_EQ(Call("DLLset_marktext_vis", IntToVar(1)), 0);
  game->Ball(0, 0, 5);
  EXPECT_EQ(SheetMark(*host, 1), "5");
  // An object defined later under the same name is picked up by the next binding, not by the
  // definition itself.
  void* replacement = host->DefineText("bow_marktext_panel10");
  Call("DLLset_mark_text_init");
  EXPECT_EQ(Call("DLLget_mark_text", IntToVar(9)), Arg(replacement));
}

// The position is the index in the target at which the source is written; expected is the target's
// text afterwards, starting from "abcdef".
struct TruncCase {
  int position;
  const char* source;
  const char* expected;
};

// Position 3 keeps "abc" and puts the source and a terminator behind it. Position 10 ends the text
// beyond "abcdef", so nothing visible changes, and positions -1 and 20 lie outside the 20 cells.
// The long source at position 0 is cut to 19 characters, which leaves the last cell for the
// terminator.
TEST_F(ScoreSheetTest, StrTruncWritesTheSourceFromAPosition) {
  const TruncCase cases[] = {
      {3, "", "abc"},       {3, "XY", "abcXY"}, {19, "XY", "abcdef"},
      {20, "XY", "abcdef"}, {10, "", "abcdef"}, {-1, "XY", "abcdef"},
      {0, "a longer text than the buffer holds", "a longer text than "},
  };
  engine::ScriptString* target = host->DefineString("target", "", 20);
  engine::ScriptString* source = host->DefineString("source", "", 64);
  for (const TruncCase& c : cases) {
    host->SetText("target", "abcdef");
    host->SetText("source", c.source);
    EXPECT_EQ(Call("DLLstr_trunc", Arg(target), Arg(source), IntToVar(c.position)), 0);
    EXPECT_EQ(host->Text("target"), c.expected) << "position " << c.position;
  }
  host->SetText("target", "abcdef");
  // The source still holds the long text of the last case, so a copy that put a character into the
  // last cell would leave an 'a' there.
  Call("DLLstr_trunc", Arg(target), Arg(source), IntToVar(19));
  EXPECT_EQ(target->chars[19], '\0') << "position 19 writes the last cell's terminator";
}

// Adds ten bars bound to the indices 0 to 9, on top of the score sheet objects.
class MarkBarTest : public ScoreSheetTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the host is used on the next lines.
    ScoreSheetTest::SetUp();
    for (int i = 0; i < 10; ++i) {
      bars[i] = host->DefineEntity("mark_bar" + std::to_string(i));
      EXPECT_EQ(Call("DLLset_markbar_ent", Arg(bars[i]), IntToVar(i)), 1);
    }
  }
  void* bars[10];
};

// The vector gives the position of bar 0. Each bar up to index 8 stands 4.5 lower than the one
// before, which puts bar 8 at -26; bar 9 is about 5.7 below that instead of 4.5.
TEST_F(MarkBarTest, InitPlacesTheBarsDownwardWithTheLastOneFurther) {
  const var v[3] = {IntToVar(5), IntToVar(10), IntToVar(2)};
  EXPECT_EQ(Call("DLLinit_markbar_panel", Arg(v)), 1);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Word(bars[i], entity::kY), host::FloatToVar(10.0 - 4.5 * i)) << "bar " << i;
  }
  EXPECT_EQ(Word(bars[9], entity::kY), host::FloatToVar(-31.69921875));
  for (void* bar : bars) {
    EXPECT_EQ(Word(bar, entity::kX), IntToVar(5));
    EXPECT_EQ(Word(bar, entity::kZ), IntToVar(2));
    // A raw stored number, unlike the neighbouring values, which go through IntToVar.
    EXPECT_EQ(Word(bar, entity::kScaleY), 204);
    EXPECT_EQ(Word(bar, entity::kRed), IntToVar(160));
  }
}

// The setter and the getter treat index 10 differently: the setter turns it into a grey tenth bar
// and ignores the vector, so a null one is accepted, while the getter returns 0.
TEST_F(MarkBarTest, ColourSetsOneBarAndAnIndexAboveNineGreysTheTenth) {
  const var red[3] = {IntToVar(255), IntToVar(10), IntToVar(20)};
  Call("DLLset_mark_panel_color", IntToVar(9), Arg(red));
  EXPECT_EQ(Word(bars[9], entity::kRed), IntToVar(255));
  EXPECT_EQ(Word(bars[9], entity::kGreen), IntToVar(10));
  EXPECT_EQ(Word(bars[9], entity::kBlue), IntToVar(20));
  EXPECT_EQ(Call("DLLset_mark_panel_color", IntToVar(10), 0), 1) << "the vector is not read";
  EXPECT_EQ(Word(bars[9], entity::kRed), IntToVar(160));
  EXPECT_EQ(Word(bars[9], entity::kBlue), IntToVar(160));
  EXPECT_EQ(Call("DLLget_markbar_panel", IntToVar(3)), Arg(bars[3]));
  EXPECT_EQ(Call("DLLget_markbar_panel", IntToVar(10)), 0);
}

TEST_F(ScoreSheetTest, ThePanelBallsStandTogetherAndAMissingOneIsSkipped) {
  // Indexed by the number in the name, so element 0 stays unused. Ball 3 is left out to make the
  // gap.
  void* balls[7] = {};
  for (int n : {1, 2, 4, 5, 6}) balls[n] = host->DefineEntity("ball_b" + std::to_string(n) + "_ent");
  EXPECT_EQ(Call("DLLset_panel_ball"), 0);
  for (int n : {1, 2, 4, 5, 6}) {
    EXPECT_EQ(Word(balls[n], entity::kX), IntToVar(60));
    EXPECT_EQ(Word(balls[n], entity::kY), host::FloatToVar(20.5));
    EXPECT_EQ(Word(balls[n], entity::kZ), host::FloatToVar(-19.5));
    EXPECT_EQ(Word(balls[n], entity::kScaleZ), 92);
  }
  EXPECT_EQ(Call("DLLget_panelball", IntToVar(3)), 0);
  EXPECT_EQ(Call("DLLget_panelball", 0), Arg(balls[1]));
  // Zero and negative numbers give the first ball, but a number above 6 gives 0 and is not
  // clamped.
  EXPECT_EQ(Call("DLLget_panelball", IntToVar(-3)), Arg(balls[1]));
  EXPECT_EQ(Call("DLLget_panelball", IntToVar(6)), Arg(balls[6]));
  EXPECT_EQ(Call("DLLget_panelball", IntToVar(7)), 0);
  // Ball 1 goes and ball 3 appears, so one repeated call has to both clear an entry and fill one.
  host->RemoveObject("ball_b1_ent");
  void* third = host->DefineEntity("ball_b3_ent");
  EXPECT_EQ(Call("DLLset_panel_ball"), 0);
  EXPECT_EQ(Call("DLLget_panelball", IntToVar(1)), 0) << "the old reference is replaced";
  EXPECT_EQ(Call("DLLget_panelball", IntToVar(3)), Arg(third));
}

// A freshly loaded plug-in holds no reference in any table: every function
// of the sheet answers as for empty entries and touches no object.
TEST(UnboundScoreSheet, EveryFunctionAnswersWithEmptyTables) {
  host::EngineHost host;
  ASSERT_EQ(host.LoadPlugins(host::PluginFolder()), 2);
  GameObjects game(host);
  // All the sheet's objects exist in the host, but DLLset_mark_text_init is not called. The empty
  // answers below therefore come from missing bindings and not from missing objects.
  DefineScoreSheet(host);
  host.DefineEntity("ball_b1_ent");
  void* text = host.Object("bow_marktext_panel1");
  const var v[3] = {IntToVar(5), IntToVar(10), IntToVar(2)};
  // Vectors are passed to the exports as a 32-bit address; v has to live until the last call that
  // uses it.
  const int32_t vector = reinterpret_cast<int32_t>(v);
  EXPECT_EQ(host.Call("DLLset_mark_text_pos", IntToVar(100), IntToVar(50), IntToVar(30)), 1);
  EXPECT_EQ(host.Call("DLLset_marktext_vis", IntToVar(1)), 0);
  EXPECT_EQ(Word(text, text::kFlags), 0) << "not bound, not touched";
  EXPECT_EQ(host.Call("DLLdisplay_markstr"), 0);
  EXPECT_EQ(host.Call("DLLget_mark_text", IntToVar(3)), 0);
  EXPECT_EQ(host.Call("DLLget_markstring", 0, IntToVar(3)), 0);
  EXPECT_EQ(host.Call("DLLinit_markbar_panel", vector), 1);
  EXPECT_EQ(host.Call("DLLset_mark_panel_color", IntToVar(3), vector), 1);
  EXPECT_EQ(host.Call("DLLset_mark_panel_color", IntToVar(10), vector), 1);
  EXPECT_EQ(host.Call("DLLget_markbar_panel", IntToVar(3)), 0);
  EXPECT_EQ(host.Call("DLLget_panelball", IntToVar(1)), 0) << "DLLset_panel_ball not called";
}

}  // namespace
