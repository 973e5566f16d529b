// The demo's command line: what a game is played with, read from the
// arguments as the game's code page spells them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// The game modes of bow_game_mode.
constexpr int kModeOnePlayer = 1;
constexpr int kModeComputer = 2;
constexpr int kModeTwoPlayers = 3;

// The score needed on levels 0, 1 and 2 to unlock the next level.
constexpr int kUnlockScores[3] = {150, 180, 210};

// Characters of a name that the game keeps.
constexpr size_t kNameCharacters = 23;

// One argument: its text in the game's code page, and whether that code
// page lacks some of the typed characters (they read as "?").
struct CommandArgument {
  std::string text;
  std::wstring typed;
  bool lossy = false;
};

struct Options {
  bool help = false;
  int players = 1;
  int mode = kModeOnePlayer;
  bool seedGiven = false;
  uint32_t seed = 0;
  int level = 0;
  std::string names[2] = {"Anna", "Ben"};
  bool nameLossy[2] = {false, false};
  std::wstring folder;  // the game's folder; empty for the program's own
  std::vector<std::string> rolls[2];
};

// Reads the arguments (without the program's name). On a fault returns
// false and says why in *problem.
bool ParseOptions(const std::vector<CommandArgument>& arguments, Options* options,
                  std::string* problem);

// Whether the game draws anything from the seed: a random bowler for a
// player without rolls, or the lane's luck against the computer.
bool UsesSeed(const Options& options);

// The text of --help.
std::string UsageText();

}  // namespace demo
