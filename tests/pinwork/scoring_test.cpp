// Ball scoring: the marks of every ball, the spare, strike and streak calls,
// and the frame-score texts, as the scripts see them on the score sheet.
#include <vector>

#include "game_objects.h"
#include "plugin_fixture.h"
#include "score_sheet_objects.h"

namespace {

using namespace testing_support;

using ScoringTest = ScoreSheetGameTest;

struct FrameCase {
  const char* name;
  int frame;  // from 0
  std::vector<int> pins;
  const char* marks;
  int spareCalls;
  int streakCalls;
};

class FrameMarks : public ScoringTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameMarks, BuildTheFrameTextAndCallTheScripts) {
  const FrameCase& c = GetParam();
  for (size_t b = 0; b < c.pins.size(); ++b) game->Ball(c.frame, static_cast<int>(b), c.pins[b]);
  EXPECT_EQ(SheetMark(*host, c.frame + 1), c.marks);
  EXPECT_EQ(game->Calls("spare_fun"), c.spareCalls);
  EXPECT_EQ(static_cast<int>(game->calls.size()) - c.spareCalls, c.streakCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameMarks,
    ::testing::Values(
        FrameCase{"StrikeInFrame3", 2, {10}, "    X", 0, 1},
        FrameCase{"Open", 0, {7, 2}, "7   2", 0, 0},
        FrameCase{"Spare", 0, {7, 3}, "7   /", 1, 0},
        FrameCase{"TwoMisses", 0, {0, 0}, "-   -", 0, 0},
        FrameCase{"MissAfterPins", 0, {7, 0}, "7   0", 0, 0},
        FrameCase{"SpareFromNothing", 0, {0, 10}, "-   /", 1, 0},
        FrameCase{"TenthThreeStrikes", 9, {10, 10, 10}, "X   X    X", 0, 3},
        FrameCase{"TenthStrikeThenSpare", 9, {10, 3, 7}, "X   3    /", 1, 1},
        FrameCase{"TenthStrikeOpenStrike", 9, {10, 0, 10}, "X   0    X", 0, 2},
        FrameCase{"TenthSpareThenMiss", 9, {7, 3, 0}, "7   /    -", 1, 0},
        FrameCase{"TenthSpareFromNothingIsAStrikeToo", 9, {0, 10}, "-   /", 1, 1}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST_F(ScoringTest, StrikesInARowCallStrikeDoubleTripleInTurn) {
  std::vector<int32_t> results;
  for (int frame = 0; frame < 4; ++frame) results.push_back(game->Ball(frame, 0, 10));
  EXPECT_EQ(game->calls, (std::vector<std::string>{"strike_fun", "double_fun",
                                                   "triple_fun", "strike_fun"}));
  // Each call's result (the count of calls so far) is what the ball returns.
  EXPECT_EQ(results, (std::vector<int32_t>{IntToVar(1), IntToVar(2), IntToVar(3), IntToVar(4)}));
  EXPECT_EQ(game->Ball(4, 0, 3), 0) << "an open ball ends the streak";
  EXPECT_EQ(game->Ball(5, 0, 10), IntToVar(5));
  EXPECT_EQ(game->calls.back(), "strike_fun") << "the streak starts anew";
}

TEST_F(ScoringTest, ATenOnASecondBallOfFramesOneToNineIsNoStrike) {
  game->Ball(0, 0, 0);
  EXPECT_EQ(game->Ball(0, 1, 10), 0);
  EXPECT_EQ(game->calls, std::vector<std::string>{"spare_fun"});
}

TEST_F(ScoringTest, FrameScoresBecomeTextsAndTheSmallScoreLine) {
  game->SetFrameScore(0, 9);
  game->SetFrameScore(1, 27);
  game->Ball(1, 0, 5);
  EXPECT_EQ(SheetScore(*host, 1), "9");
  EXPECT_EQ(SheetScore(*host, 2), "27");
  EXPECT_EQ(SheetScore(*host, 3), "");
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 27");
}

TEST_F(ScoringTest, NoFrameScoreLeavesTheSmallScoreLine) {
  game->Ball(0, 0, 5);
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 0");
}

TEST_F(ScoringTest, TheSecondPlayersScoreGoesToTheSecondLine) {
  game->StartGame(3, "Anna", "Ben");
  Call("DLLnext_player");  // Ben's turn
  game->SetFrameScore(0, 8);
  game->Ball(0, 0, 8);
  EXPECT_EQ(host->Text("player2_smallscore_str"), "Ben: 8");
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 0");
}

TEST_F(ScoringTest, ABallOutsideTheFrameOrBallRangeChangesNothing) {
  game->Ball(0, 0, 7);
  EXPECT_EQ(game->Ball(0, 3, 2), 0);
  EXPECT_EQ(game->Ball(10, 0, 10), 0);
  EXPECT_EQ(game->Ball(-1, 0, 10), 0);
  EXPECT_TRUE(game->calls.empty());
  EXPECT_EQ(SheetMark(*host, 1), "7");
}

TEST_F(ScoringTest, RepeatedCallsNeverOverrunTheMarkText) {
  for (int i = 0; i < 40; ++i) game->Ball(9, 2, 10);
  const std::string marks = SheetMark(*host, 10);
  EXPECT_LE(marks.size(), 19u);
  EXPECT_EQ(marks.substr(0, 5), "    X");
}

TEST_F(ScoringTest, PinsReachTheRecordNotTheScriptsArray) {
  game->Ball(0, 0, 6);
  EXPECT_EQ(game->markArray[0], IntToVar(-99)) << "the array is the scripts' own";
  Call("DLLplayerinfo_to_markarray", 0);
  EXPECT_EQ(game->markArray[0], IntToVar(6));
}

TEST_F(ScoringTest, CheckEndBottleScoresTwoStrikesAndThisBallIntoTheFirstRecord) {
  // The first player's record: the first frame holds 30.
  game->markArray[0 * 10 + 4] = IntToVar(30);
  Call("DLLnext_player");  // saves the array into record 0
  game->Value("bow_curr_frame") = IntToVar(3);
  game->Value("bow_curr_ballnum") = 0;
  game->Value("bow_bottle_fall") = IntToVar(6);
  EXPECT_EQ(Call("DLLcheck_end_bottle"), 1) << "a plain 1";
  Call("DLLplayerinfo_to_markarray", 0);
  EXPECT_EQ(game->markArray[3 * 10 + 0], IntToVar(6));
  EXPECT_EQ(game->markArray[1 * 10 + 4], IntToVar(56)) << "30 + 20 + 6";
  EXPECT_EQ(game->markArray[2 * 10 + 4], IntToVar(-99));
  game->Value("bow_curr_frame") = IntToVar(10);
  EXPECT_EQ(Call("DLLcheck_end_bottle"), 1);
}

}  // namespace
