// Ten-pin rules for the demo's side of the game: reading a bowler's rolls,
// the cumulative frame scores that the game's scripts keep, and a seeded
// random bowler.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace demo {

constexpr int kNoScore = -99;

// One player's game: the pins of each ball, frame by frame.
struct Game {
  std::vector<std::vector<int>> frames;  // 10 frames of 1 to 3 balls
};

// Reads a whole game from tokens: "X" strike, "/" spare, "-" no pin or a
// count 0..10. On a fault returns false and says why in *error.
bool ParseGame(const std::vector<std::string>& tokens, Game* game, std::string* error);

// Cumulative frame scores from the balls thrown so far; kNoScore where a
// frame's score is not known yet.
std::array<int, 10> FrameScores(const std::vector<int>& balls);

// A plausible game from a seeded bowler.
Game RandomGame(std::mt19937& bowler);

// The tokens of a game, as a bowler would write them.
std::string RollsText(const Game& game);

}  // namespace demo
