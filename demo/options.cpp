/*
 * Turns the argument list into an Options value, or into one sentence saying why it can't.
 * ParseOptions goes through the arguments once for help, once to collect rolls and option values,
 * and then checks how mode, players, rolls, names and seed fit together. Those checks come last
 * because options may stand in any order. UsesSeed relies on the mode and player count that
 * ParseOptions has settled by then.
 */
#include "options.h"

#include <set>
#include <sstream>

namespace demo {
namespace {

// Splits arguments on blanks too, so "X 7 /" and X 7 / read alike.
std::vector<std::string> Words(const std::string& argument) {
  std::istringstream in(argument);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "--word" or "-letter"; a lone "-" is a roll (no pin).
bool LooksLikeOption(const std::string& arg) {
  // A digit after a single dash makes no option: "-5" is passed on as a roll, while "-x" counts as
  // an option and is refused later as unknown.
  if (arg.size() < 2 || arg[0] != '-' || arg == "--") return false;
  if (arg[1] == '-') return true;
  const char c = arg[1];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ReadSeed(const std::string& text, uint32_t* seed) {
  // 4294967295 has ten digits, and even 9999999999 fits in 64 bits, so the sum below can't
  // overflow before the range check. Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return false;
  *seed = static_cast<uint32_t>(value);
  return true;
}

const char* ModeName(int mode) {
  return mode == kModeOnePlayer ? "one" : mode == kModeTwoPlayers ? "two" : "computer";
}

}  // namespace

bool ParseOptions(const std::vector<CommandArgument>& arguments, Options* options,
                  std::string* problem) {
  // Everything is gathered in a local copy, so after an error the caller's options are unchanged.
  Options o;
  for (const CommandArgument& argument : arguments) {
    // Help wins over any error elsewhere on the line, and even over its use as a value: "--name1
    // -h" shows the help. Only the help field is set then.
    if (argument.text == "-h" || argument.text == "--help") {
      options->help = true;
      return true;
    }
  }
  std::set<std::string> given;
  int player = 0;
  bool secondRolls = false;
  // No mode constant is 0, so 0 can safely mean "not given".
  int mode = 0, players = 0;  // 0 while not given
  auto fail = [problem](const std::string& why) {
    *problem = why;
    return false;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i].text;
    // From here on rolls go to player 1, the second player; options may still follow.
    if (arg == "--") {
      if (secondRolls) return fail("\"--\" is given twice: a game has at most two players");
      secondRolls = true;
      player = 1;
      continue;
    }
    if (!LooksLikeOption(arg)) {
      const std::vector<std::string> words = Words(arg);
      if (words.empty()) {
        return fail("an empty roll list: give the rolls, or none for a random bowler");
      }
      // Rolls are appended, so a player's list may be split by options: X --seed 5 7 / gives X, 7
      // and /.
      o.rolls[player].insert(o.rolls[player].end(), words.begin(), words.end());
      continue;
    }
    static const std::set<std::string> known = {"--mode",  "--players", "--seed",  "--name1",
                                                "--name2", "--level",   "--folder"};
    if (known.count(arg) == 0) return fail("unknown option " + arg);
    if (!given.insert(arg).second) return fail(arg + " is given twice");
    if (i + 1 >= arguments.size()) return fail(arg + " needs a value");
    // The next argument is the value whatever it looks like: "--name1 --seed" names the player
    // "--seed". Stepping i keeps it from being read again as an option.
    const CommandArgument& value = arguments[++i];
    const std::string& text = value.text;
    if (arg == "--mode") {
      if (text == "one") mode = kModeOnePlayer;
      else if (text == "two") mode = kModeTwoPlayers;
      else if (text == "computer") mode = kModeComputer;
      else return fail("--mode takes one, two or computer");
    } else if (arg == "--players") {
      if (text != "1" && text != "2") return fail("--players takes 1 or 2");
      players = text[0] - '0';
    } else if (arg == "--level") {
      if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
        return fail("--level takes 0, 1, 2 or 3");
      }
      o.level = text[0] - '0';
    } else if (arg == "--seed") {
      if (!ReadSeed(text, &o.seed)) return fail("--seed takes a whole number from 0 to 4294967295");
      o.seedGiven = true;
    } else if (arg == "--folder") {
      // Taken from the typed UTF-16 text, so a folder name keeps characters that the code page
      // lacks.
      o.folder = value.typed;
      if (o.folder.empty()) return fail("--folder needs a folder's name");
    } else {
      // The comparison gives the index: 0 for --name1, 1 for --name2.
      const int n = arg == "--name2";
      o.names[n] = text;
      o.nameLossy[n] = value.lossy;
    }
  }
  if (secondRolls && o.rolls[1].empty()) {
    return fail("\"--\" starts the second player's rolls, but none follow");
  }
  if (mode == kModeComputer && players != 0) {
    return fail("--mode computer and --players contradict each other: "
                "one person bowls against the computer");
  }
  // Computer mode with --players has already failed above, so a mode other than one player means
  // two here. With "two" and 1 the sides are false and true, which differ, so it fails.
  if (mode != 0 && players != 0 && (mode == kModeOnePlayer) != (players == 1)) {
    return fail(std::string("--mode ") + ModeName(mode) + " and --players " +
                std::to_string(players) + " contradict each other");
  }
  if (mode == 0) {
    // --players outranks "--": with --players 1 and second rolls the mode is one player, and the
    // check below reports the clash.
    mode = players == 2 || (players == 0 && secondRolls) ? kModeTwoPlayers : kModeOnePlayer;
  }
  o.mode = mode;
  // The computer counts as the second player.
  o.players = mode == kModeOnePlayer ? 1 : 2;
  if (secondRolls && mode == kModeOnePlayer) {
    return fail("rolls after \"--\" are for a second player, but the game has one");
  }
  if (secondRolls && mode == kModeComputer) {
    return fail("the computer bowls its own balls: no rolls after \"--\"");
  }
  if (given.count("--name2") && mode == kModeOnePlayer) {
    return fail("--name2 names a second player, but the game has one");
  }
  if (given.count("--name2") && mode == kModeComputer) {
    return fail("--name2 names a second player, but the computer opponent is called Computer");
  }
  // Set after the --name2 checks, so it replaces only the default name.
  if (mode == kModeComputer) o.names[1] = "Computer";
  // Needs o.mode, o.players and the rolls in their final state, so it comes last.
  if (o.seedGiven && !UsesSeed(o)) {
    return fail("--seed does nothing when every player's rolls are given");
  }
  *options = o;
  return true;
}

bool UsesSeed(const Options& options) {
  // The computer's throws draw on luck even when the first player's rolls are all given.
  if (options.mode == kModeComputer) return true;
  // Stops at the player count, so the empty second list of a one-player game doesn't count as a
  // random bowler.
  for (int player = 0; player < options.players; ++player) {
    if (options.rolls[player].empty()) return true;
  }
  return false;
}

// The unlock scores and name length come from the constants; the other defaults and ranges are
// plain text and must be changed here by hand.
std::string UsageText() {
  std::ostringstream text;
  text << "usage: bowling_demo [OPTIONS] [ROLLS...] [-- ROLLS...]\n"
          "\n"
          "Plays a game of ten-pin bowling through Pinwork.dll and shows the score\n"
          "sheet, the result and the local high-score table.\n"
          "\n"
          "  ROLLS          the first player's balls for a whole game: X (strike, the\n"
          "                 first ball of a rack), / (spare), - (no pin) or a count\n"
          "                 from 0 to 10, as X 7 / 9 0 or \"X 7 / 9 0\"; a player without\n"
          "                 rolls is a random bowler\n"
          "  -- ROLLS       the second player's balls; makes a two-player game\n"
          "  --mode MODE    one (one player, the default), two (two players) or\n"
          "                 computer (the first player against the computer)\n"
          "  --players N    1 or 2, the same as --mode one or --mode two\n"
          "  --name1 NAME   the first player's name (Anna by default)\n"
          "  --name2 NAME   the second player's name in a two-player game (Ben)\n"
          "  --seed N       plays the random bowlers and the computer's throws of an\n"
          "                 earlier game again (N from 0 to 4294967295); without it\n"
          "                 every game is a new one, and its seed is shown\n"
          "  --level L      the level played, 0 to 3 (0 by default); a winner who is\n"
          "                 not the computer unlocks the next level with a score of at\n"
          "                 least "
       << kUnlockScores[0] << " on level 0, " << kUnlockScores[1] << " on level 1 or "
       << kUnlockScores[2]
       << " on level 2\n"
          "  --folder DIR   the game's folder (the demo program's own by default); its\n"
          "                 prefs\\local_score.dat holds the local high-score table\n"
          "  -h, --help     shows this text\n"
          "\n"
          "The game keeps "
       << kNameCharacters
       << " characters of a name, and a name of fewer than two\n"
          "characters becomes Player_1 or Player_2. The high-score table keeps each\n"
          "name's latest result, not its best, and never lists the computer.\n"
          "A command-line error exits with code 2.\n";
  return text.str();
}

}  // namespace demo
