// Ball scoring: the marks of every ball, the spare, strike and streak calls,
// and the frame-score texts, as the scripts see them on the score sheet.
#include <algorithm>
#include <vector>

#include "game_fixture.h"
#include "game_objects.h"
#include "plugin_fixture.h"
#include "result_scripts.h"
#include "score_sheet_objects.h"

namespace {

using namespace testing_support;

// Adds the result strings to the score sheet game, so that tests can check the strike and spare
// counts kept in the player's record as well as the texts on the sheet.
class ScoringTest : public ScoreSheetGameTest {
 protected:
  void SetUp() override {
    ScoreSheetGameTest::SetUp();
    host::DefineResultObjects(*host);
  }
  // The current game's result strings: the counters of the one player.
  std::string Result(const char* name) {
    // DLLget_winner fills the result strings, so it has to run before each read; a string read
    // without it would show an older state.
    Call("DLLget_winner");
    return host->Text(name);
  }
  WorkingFolder folder{false};  // no "prefs": no high-score file is written
};

// One frame bowled from its first ball on: the pins of each ball, the text expected on the sheet,
// the script calls it causes and the counts left in the record.
struct FrameCase {
  const char* name;
  int frame;  // from 0
  std::vector<int> pins;
  const char* marks;
  int spareCalls;
  int streakCalls;
  int strikes;  // counted in the record
  int spares;
};

class FrameMarks : public ScoringTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameMarks, BuildTheFrameTextAndCallTheScripts) {
  const FrameCase& c = GetParam();
  for (size_t b = 0; b < c.pins.size(); ++b) game->Ball(c.frame, static_cast<int>(b), c.pins[b]);
  EXPECT_EQ(SheetMark(*host, c.frame + 1), c.marks);
  EXPECT_EQ(game->Calls("spare_fun"), c.spareCalls);
  // The list holds the calls of every script function, so what remains without the spare calls are
  // the strike, double and triple calls.
  EXPECT_EQ(static_cast<int>(game->calls.size()) - c.spareCalls, c.streakCalls);
  EXPECT_EQ(Result("win_strikes_str"), std::to_string(c.strikes));
  EXPECT_EQ(Result("win_spares_str"), std::to_string(c.spares));
}

// The marks stand in fixed columns: the first ball at 0, the second at 4, the third at 9. A strike
// in frames 1 to 9 goes into the second column. A miss reads "-" on a first ball, after another
// miss or after a spare, but "0" right after pins or a strike. In the tenth frame, ten pins on a
// second ball after a miss count as both a spare and a strike.
INSTANTIATE_TEST_SUITE_P(
    Table, FrameMarks,
    ::testing::Values(
        FrameCase{"StrikeInFrame3", 2, {10}, "    X", 0, 1, 1, 0},
        FrameCase{"Open", 0, {7, 2}, "7   2", 0, 0, 0, 0},
        FrameCase{"Spare", 0, {7, 3}, "7   /", 1, 0, 0, 1},
        FrameCase{"TwoMisses", 0, {0, 0}, "-   -", 0, 0, 0, 0},
        FrameCase{"MissAfterPins", 0, {7, 0}, "7   0", 0, 0, 0, 0},
        FrameCase{"SpareFromNothing", 0, {0, 10}, "-   /", 1, 0, 0, 1},
        FrameCase{"TenthThreeStrikes", 9, {10, 10, 10}, "X   X    X", 0, 3, 3, 0},
        FrameCase{"TenthStrikeThenSpare", 9, {10, 3, 7}, "X   3    /", 1, 1, 1, 1},
        FrameCase{"TenthStrikeOpenStrike", 9, {10, 0, 10}, "X   0    X", 0, 2, 2, 0},
        FrameCase{"TenthSpareThenMiss", 9, {7, 3, 0}, "7   /    -", 1, 0, 0, 1},
        FrameCase{"TenthSpareFromNothingIsAStrikeToo", 9, {0, 10}, "-   /", 1, 1, 1, 1}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// The three functions take turns, so the fourth strike is back at strike_fun.
TEST_F(ScoringTest, StrikesInARowCallStrikeDoubleTripleInTurn) {
  std::vector<int32_t> results;
  for (int frame = 0; frame < 4; ++frame) results.push_back(game->Ball(frame, 0, 10));
  EXPECT_EQ(game->calls, (std::vector<std::string>{"strike_fun", "double_fun",
                                                   "triple_fun", "strike_fun"}));
  // Each call's result (the count of calls so far) is what the ball returns.
  EXPECT_EQ(results, (std::vector<int32_t>{IntToVar(1), IntToVar(2), IntToVar(3), IntToVar(4)}));
  EXPECT_EQ(game->Ball(4, 0, 3), 0) << "an open ball ends the streak";
  // A fifth strike in the same streak would have been the turn of double_fun, so strike_fun shows
  // that the open ball reset the streak. The call counter goes on to 5.
  EXPECT_EQ(game->Ball(5, 0, 10), IntToVar(5));
  EXPECT_EQ(game->calls.back(), "strike_fun") << "the streak starts anew";
}

// spare_fun does run here, yet the ball returns 0: the return value comes from the streak
// functions.
TEST_F(ScoringTest, ATenOnASecondBallOfFramesOneToNineIsNoStrike) {
  game->Ball(0, 0, 0);
  EXPECT_EQ(game->Ball(0, 1, 10), 0);
  EXPECT_EQ(game->calls, std::vector<std::string>{"spare_fun"});
}

// The scripts supply the frame scores, and the next ball turns them into texts. The small line
// takes the latest score, 27, not the sum of both; frame 3 has no score and stays empty.
TEST_F(ScoringTest, FrameScoresBecomeTextsAndTheSmallScoreLine) {
  game->SetFrameScore(0, 9);
  game->SetFrameScore(1, 27);
  game->Ball(1, 0, 5);
  EXPECT_EQ(SheetScore(*host, 1), "9");
  EXPECT_EQ(SheetScore(*host, 2), "27");
  EXPECT_EQ(SheetScore(*host, 3), "");
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 27");
}

// Five pins alone do not move the line, as it follows the frame scores and not the pins.
TEST_F(ScoringTest, NoFrameScoreLeavesTheSmallScoreLine) {
  game->Ball(0, 0, 5);
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 0");
}

// The line is chosen by whose turn it is, and Anna's keeps its starting text.
TEST_F(ScoringTest, TheSecondPlayersScoreGoesToTheSecondLine) {
  game->StartGame(3, "Anna", "Ben");
  Call("DLLnext_player");  // Ben's turn
  game->SetFrameScore(0, 8);
  game->Ball(0, 0, 8);
  EXPECT_EQ(host->Text("player2_smallscore_str"), "Ben: 8");
  EXPECT_EQ(host->Text("player1_smallscore_str"), "Anna: 0");
}

// The record takes balls 0 to 2 of frames 0 to 9. The refused balls must leave no trace, neither a
// mark nor a call nor a count.
TEST_F(ScoringTest, ABallOutsideTheFrameOrBallRangeChangesNothing) {
  game->Ball(0, 0, 7);
  EXPECT_EQ(game->Ball(0, 3, 2), 0);
  EXPECT_EQ(game->Ball(10, 0, 10), 0);
  EXPECT_EQ(game->Ball(-1, 0, 10), 0);
  EXPECT_TRUE(game->calls.empty());
  EXPECT_EQ(SheetMark(*host, 1), "7");
  game->Ball(1, 0, 10);
  // If the three refused balls had been counted as bowled, one strike in five balls would give
  // 20%.
  EXPECT_EQ(Result("win_strikeper_str"), "50%") << "one strike in two balls counted";
}

TEST_F(ScoringTest, TheStreakCarriesOverTheTurnsOfTheSamePlayer) {
  game->StartGame(3, "Anna", "Ben");
  game->Ball(0, 0, 10);
  Call("DLLnext_player");
  game->Ball(0, 0, 3);  // Ben's open ball ends only Ben's streak
  Call("DLLnext_player");
  // This is Anna's second strike in a row although Ben bowled in between, so the streak is kept
  // for each player.
  EXPECT_EQ(game->Ball(1, 0, 10), IntToVar(2));
  EXPECT_EQ(game->calls, (std::vector<std::string>{"strike_fun", "double_fun"}));
}

// The streak counts on without its function: the second strike still calls double_fun, which
// returns 1 as the first call made. The spare mark and both counters do not depend on the
// functions either.
TEST_F(ScoringTest, AMissingScriptFunctionIsSkippedAndScoringGoesOn) {
  host->RemoveObject("strike_fun");
  host->RemoveObject("spare_fun");
  EXPECT_EQ(game->Ball(0, 0, 10), 0) << "no streak function, no result";
  EXPECT_EQ(game->Ball(1, 0, 10), IntToVar(1)) << "the double is called";
  game->Ball(2, 0, 4);
  game->Ball(2, 1, 6);
  EXPECT_EQ(SheetMark(*host, 3), "4   /");
  EXPECT_EQ(Result("win_strikes_str"), "2");
  EXPECT_EQ(Result("win_spares_str"), "1");
}

// The third ball's mark takes five characters, four spaces and an X, so forty of them would need
// 200. The text has to stop at 19 at most and still begin with a whole mark.
TEST_F(ScoringTest, RepeatedCallsNeverOverrunTheMarkText) {
  for (int i = 0; i < 40; ++i) game->Ball(9, 2, 10);
  const std::string marks = SheetMark(*host, 10);
  EXPECT_LE(marks.size(), 19u);
  EXPECT_EQ(marks.substr(0, 5), "    X");
}

TEST_F(ScoringTest, PinsReachTheRecordNotTheScriptsArray) {
  game->Ball(0, 0, 6);
  EXPECT_EQ(game->markArray[0], IntToVar(-99)) << "the array is the scripts' own";
  // Copies record 0 over the array. This is how the tests here look into a record, and it destroys
  // what the array held.
  Call("DLLplayerinfo_to_markarray", 0);
  EXPECT_EQ(game->markArray[0], IntToVar(6));
}

// Value 10f + k of a record is ball k of frame f, and k = 4 is the frame's score. A ball in frame
// 3 sets the score of frame 1, two frames back, to the score of frame 0 plus 20 plus the pins.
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
  // Frame 10 is outside the record, but the result is the same plain 1, so a caller cannot tell
  // from it whether a ball was stored.
  game->Value("bow_curr_frame") = IntToVar(10);
  EXPECT_EQ(Call("DLLcheck_end_bottle"), 1);
}

struct EndBottleCase {
  const char* name;
  int frame;
  int ball;
  int pins;
  std::vector<std::pair<int, int>> changed;  // value 10f + k of record 0, and what it holds
};

class EndBottle : public ScoringTest, public ::testing::WithParamInterface<EndBottleCase> {};

// Record 0 starts with -99 everywhere but slot 4 of frame f, which holds 100 + f.
TEST_P(EndBottle, WritesOnlyTheBallAndTheScoresOfTheTwoFramesBefore) {
  const EndBottleCase& c = GetParam();
  std::vector<var> expected(100, IntToVar(-99));
  for (int f = 0; f < 10; ++f) expected[f * 10 + 4] = IntToVar(100 + f);
  std::copy(expected.begin(), expected.end(), game->markArray);
  Call("DLLnext_player");  // one player: saves the array into record 0
  for (const auto& [value, holds] : c.changed) expected[value] = IntToVar(holds);
  game->Value("bow_curr_frame") = IntToVar(c.frame);
  game->Value("bow_curr_ballnum") = IntToVar(c.ball);
  game->Value("bow_bottle_fall") = IntToVar(c.pins);
  // Overwrites the array after it was saved. A write by the call would break the run of sevens,
  // and the later comparison can only succeed with values that come from the record.
  std::fill(game->markArray, game->markArray + 100, IntToVar(7));
  EXPECT_EQ(Call("DLLcheck_end_bottle"), 1);
  EXPECT_EQ(std::vector<var>(game->markArray, game->markArray + 100), std::vector<var>(100, IntToVar(7)))
      << "the scripts' array is not written";
  EXPECT_EQ(SheetMark(*host, 1), "");
  EXPECT_EQ(SheetScore(*host, 1), "");
  Call("DLLplayerinfo_to_markarray", 0);
  EXPECT_EQ(std::vector<var>(game->markArray, game->markArray + 100), expected);
}

// In frame f the score of f - 2 becomes the score of f - 3 plus 20 plus the pins, and the score of
// f - 1 becomes -99. FourthFrame: 100 + 20 + 6 = 126 in value 14. ThirdFrame has no frame before
// the sum, so it starts from 0 and gives 24. FirstFrame has no earlier frame to touch. Ball
// numbers up to 9 are stored; a frame or ball outside 0 to 9 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, EndBottle,
    ::testing::Values(
        EndBottleCase{"FourthFrame", 3, 0, 6, {{30, 6}, {14, 126}, {24, -99}}},
        EndBottleCase{"ThirdFrameCountsFromNothing", 2, 1, 4, {{21, 4}, {4, 24}, {14, -99}}},
        EndBottleCase{"SecondFrame", 1, 1, 3, {{11, 3}, {4, -99}}},
        EndBottleCase{"FirstFrame", 0, 2, 5, {{2, 5}}},
        EndBottleCase{"TenthFrame", 9, 0, 10, {{90, 10}, {74, 136}, {84, -99}}},
        EndBottleCase{"BallNine", 0, 9, 8, {{9, 8}}},
        EndBottleCase{"FrameTen", 10, 0, 5, {}},
        EndBottleCase{"NegativeFrame", -1, 0, 5, {}},
        EndBottleCase{"NegativeBall", 3, -1, 5, {}},
        EndBottleCase{"BallTen", 3, 10, 5, {}}),
    [](const ::testing::TestParamInfo<EndBottleCase>& info) { return info.param.name; });

// It is Ben's turn, yet the pins go to Anna's record. Index 20 is the first ball of frame 2, and
// the score of frame 0 becomes 0 + 20 + 4 = 24.
TEST_F(ScoringTest, CheckEndBottleWritesTheFirstRecordWhoeverBowls) {
  game->StartGame(3, "Anna", "Ben");
  Call("DLLnext_player");  // Ben's turn
  game->Value("bow_curr_frame") = IntToVar(2);
  game->Value("bow_curr_ballnum") = 0;
  game->Value("bow_bottle_fall") = IntToVar(4);
  Call("DLLcheck_end_bottle");
  Call("DLLplayerinfo_to_markarray", IntToVar(1));
  EXPECT_EQ(game->markArray[20], IntToVar(-99)) << "Ben's record";
  Call("DLLplayerinfo_to_markarray", 0);
  EXPECT_EQ(game->markArray[20], IntToVar(4));
  EXPECT_EQ(game->markArray[4], IntToVar(24));
}

}  // namespace
