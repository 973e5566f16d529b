// The demo's own ten-pin rules: reading rolls and the cumulative scores it
// hands the plug-in as the scripts would.
#include <gtest/gtest.h>

#include <sstream>

#include "ten_pin.h"

namespace {

// Feeds rolls written as text through ParseGame and compares the scores with totals worked out by
// hand. Tokens splits the text at white space, as ParseGame takes a list of marks, and Balls joins
// the frames into the flat list of pin counts that FrameScores takes. Random games go the other
// way too, from a game to text and back.
std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

std::vector<int> Balls(const demo::Game& game) {
  std::vector<int> balls;
  for (const auto& frame : game.frames) balls.insert(balls.end(), frame.begin(), frame.end());
  return balls;
}

struct ScoreCase {
  const char* rolls;
  int total;
};

TEST(TenPinRules, WholeGamesScoreByTheRules) {
  // In the second game every frame is a spare followed by a 9, so each scores 10 + 9 = 19 and ten
  // of them 190. The last game has 25 after nine frames and 9 + 1 + 10 = 20 in the tenth.
  const ScoreCase cases[] = {
      {"X X X X X X X X X X X X", 300},
      {"9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 / 9", 190},
      {"- - - - - - - - - - - - - - - - - - - -", 0},
      {"X 7 / 9 0 X 0 8 8 / 0 6 X X X 8 1", 167},
      {"1 2 3 4 5 4 3 2 1 0 0 0 0 0 0 0 0 0 9 1 X", 45},
  };
  for (const ScoreCase& c : cases) {
    demo::Game game;
    std::string error;
    ASSERT_TRUE(demo::ParseGame(Tokens(c.rolls), &game, &error)) << c.rolls << ": " << error;
    EXPECT_EQ(game.frames.size(), 10u);
    // The scores are cumulative, so the last frame's entry is the game's total.
    EXPECT_EQ(demo::FrameScores(Balls(game))[9], c.total) << c.rolls;
  }
}

TEST(TenPinRules, ScoresWaitForTheirBonusBalls) {
  const std::array<int, 10> scores = demo::FrameScores({10, 7});
  EXPECT_EQ(scores[0], demo::kNoScore) << "a strike needs two more balls";
  EXPECT_EQ(demo::FrameScores({10, 7, 2})[0], 19);
  // The strike's 10 + 7 + 2 = 19 is carried on: 19 + 7 + 2 = 28.
  EXPECT_EQ(demo::FrameScores({10, 7, 2})[1], 28);
  EXPECT_EQ(demo::FrameScores({6, 4})[0], demo::kNoScore) << "a spare needs one more";
}

TEST(TenPinRules, BadRollsAreRefusedWithAReason) {
  // Among them are 12 pins in one frame, a spare mark without a first ball, a thirteenth strike, a
  // game of two frames and a ball after the last bonus ball.
  const char* bad[] = {"7 5", "11", "X Q", "/ 3", "7 X", "X X X X X X X X X X X X X",
                       "X X", "9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 / 9 1"};
  for (const char* rolls : bad) {
    demo::Game game;
    std::string error;
    EXPECT_FALSE(demo::ParseGame(Tokens(rolls), &game, &error)) << rolls;
    EXPECT_FALSE(error.empty()) << rolls;
  }
}

TEST(TenPinRules, RandomGamesAreWholeAndWriteBackAsTheirOwnRolls) {
  std::mt19937 bowler(99);
  for (int i = 0; i < 200; ++i) {
    const demo::Game game = demo::RandomGame(bowler);
    demo::Game again;
    std::string error;
    ASSERT_TRUE(demo::ParseGame(Tokens(demo::RollsText(game)), &again, &error)) << error;
    EXPECT_EQ(Balls(again), Balls(game));
  }
}

}  // namespace
