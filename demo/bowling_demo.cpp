// The demo game: plays a whole game of ten-pin bowling through the real
// Pinwork.dll on the engine host, calling the plug-in exactly as the game's
// scripts do, prints the score sheet, the result and the local high-score
// table, which it keeps in FOLDER\prefs\local_score.dat.
//
//   bowling_demo [--mode one|two|computer] [--players 1|2] [--seed N]
//                [--name1 NAME] [--name2 NAME] [--level 0..3] [--folder FOLDER]
//                [ROLLS...] [-- ROLLS...]
//
// ROLLS are one player's balls ("X 7 / 9 0 ..." or plain counts); "--"
// starts the second player's. A player without rolls gets a seeded random
// bowler. Against the computer, Pinwork's opponent chooses every throw's
// start and force and the demo's lane turns them into pins. FOLDER is the
// game's folder, the demo program's own by default.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine_host.h"
#include "game_scripts.h"
#include "lane.h"
#include "result_scripts.h"
#include "script_objects.h"
#include "ten_pin.h"
#include "host_numbers.h"

namespace {

using host::IntToVar;
using host::var;
using host::VarToInt;

// The game modes of bow_game_mode.
constexpr int kModeOnePlayer = 1;
constexpr int kModeComputer = 2;
constexpr int kModeTwoPlayers = 3;

struct Options {
  int players = 1;
  int mode = kModeOnePlayer;
  unsigned seed = 2026;
  int level = 0;
  std::string names[2] = {"Anna", "Ben"};
  bool secondNamed = false;
  std::string folder;  // the game's folder; empty for the program's own
  std::vector<std::string> rolls[2];
};

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "bowling_demo: %s\n"
               "usage: bowling_demo [--mode one|two|computer] [--players 1|2] [--seed N]\n"
               "                    [--name1 NAME] [--name2 NAME] [--level 0..3] [--folder FOLDER]\n"
               "                    [ROLLS...] [-- ROLLS...]\n"
               "  ROLLS: X (strike), / (spare), - (no pin) or a count from 0 to 10\n",
               problem.c_str());
  return 2;
}

// Splits arguments on blanks too, so "X 7 /" and X 7 / read alike.
std::vector<std::string> Words(const std::string& argument) {
  std::istringstream in(argument);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool ParseOptions(int argc, char** argv, Options* options, std::string* problem) {
  int player = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *problem = arg + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--players") {
      if (!value(&text)) return false;
      if (text != "1" && text != "2") {
        *problem = "--players takes 1 or 2";
        return false;
      }
      options->players = std::stoi(text);
      options->mode = options->players == 2 ? kModeTwoPlayers : kModeOnePlayer;
    } else if (arg == "--mode") {
      if (!value(&text)) return false;
      if (text == "one") {
        options->mode = kModeOnePlayer;
      } else if (text == "two") {
        options->mode = kModeTwoPlayers;
      } else if (text == "computer") {
        options->mode = kModeComputer;
      } else {
        *problem = "--mode takes one, two or computer";
        return false;
      }
      options->players = options->mode == kModeOnePlayer ? 1 : 2;
    } else if (arg == "--level") {
      if (!value(&text)) return false;
      if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
        *problem = "--level takes 0, 1, 2 or 3";
        return false;
      }
      options->level = text[0] - '0';
    } else if (arg == "--folder") {
      if (!value(&options->folder)) return false;
    } else if (arg == "--seed") {
      if (!value(&text)) return false;
      char* end = nullptr;
      unsigned long seed = std::strtoul(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0') {
        *problem = "--seed takes a number";
        return false;
      }
      options->seed = static_cast<unsigned>(seed);
    } else if (arg == "--name1" || arg == "--name2") {
      if (!value(&options->names[arg == "--name2"])) return false;
      options->secondNamed = options->secondNamed || arg == "--name2";
    } else if (arg == "--") {
      if (player == 1) {
        *problem = "at most two players' rolls";
        return false;
      }
      player = 1;
      options->players = 2;
      if (options->mode == kModeOnePlayer) options->mode = kModeTwoPlayers;
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      *problem = "unknown option " + arg;
      return false;
    } else {
      for (const std::string& word : Words(arg)) options->rolls[player].push_back(word);
    }
  }
  if (options->mode == kModeComputer && !options->rolls[1].empty()) {
    *problem = "the computer bowls its own balls: no rolls after \"--\"";
    return false;
  }
  if (options->mode == kModeComputer && !options->secondNamed) options->names[1] = "Computer";
  return true;
}

// The score needed on levels 0, 1 and 2 to unlock the next level.
constexpr int kUnlockScores[3] = {150, 180, 210};

// The script objects of the game that Pinwork reads and writes.
void DefineScriptObjects(host::EngineHost& engine) {
  host::DefineGameObjects(engine);
  host::DefineScoreSheetObjects(engine);
  host::DefineResultObjects(engine);
  host::DefineHighscoreObjects(engine);
  var* unlockScores = engine.Variable("level_unlock_score");
  for (int level = 0; level < 3; ++level) unlockScores[level] = IntToVar(kUnlockScores[level]);
  // The computer opponent's ball, its force and the ten pins on the lane.
  engine.DefineEntity("bow_ball");
  engine.DefineVariable("bow_shoot_force");
  for (int pin = 1; pin <= demo::kPinCount; ++pin) {
    void* entity = engine.DefineEntity("bow_pin" + std::to_string(pin));
    engine::Word(entity, engine::entity::kY) = IntToVar(demo::PinY(pin));
  }
  auto call = [](const char* shout) {
    return [shout](int32_t, int32_t, int32_t, int32_t) -> var {
      std::printf("   %s\n", shout);
      return IntToVar(1);
    };
  };
  engine.DefineFunction("spare_fun", call("Spare!"));
  engine.DefineFunction("strike_fun", call("Strike!"));
  engine.DefineFunction("double_fun", call("Double!"));
  engine.DefineFunction("triple_fun", call("Turkey!"));
}

std::string Padded(const std::string& text, size_t width) {
  std::string cell = text;
  while (cell.size() < width) cell = (cell.size() % 2 ? " " : "") + cell + (cell.size() % 2 ? "" : " ");
  return cell;
}

// The sheet of one player as the score-sheet strings show it.
void PrintSheet(host::EngineHost& engine, int player) {
  *engine.Variable("bow_playerID") = IntToVar(player);
  engine.Call("DLLplayerinfo_to_markarray", IntToVar(player));
  engine.Call("DLLdisplay_markstr");
  std::string frames = "Frame |", marks = "Marks |", scores = "Score |";
  for (int k = 1; k <= 10; ++k) {
    const std::string mark = engine.Text("bow_mts_str" + std::to_string(k));
    const std::string score = engine.Text("panel_string_temp" + std::to_string(k));
    const size_t width = std::max<size_t>(mark.size(), 7) + 2;
    frames += Padded(std::to_string(k), width) + "|";
    marks += Padded(mark, width) + "|";
    scores += Padded(score, width) + "|";
  }
  const var* array = engine.Variable("bow_mark_array");
  std::printf("\n%s\n%s\n%s\n%s\nTotal: %d\n", engine.Text("bow_playername_str").c_str(),
              frames.c_str(), marks.c_str(), scores.c_str(), VarToInt(array[9 * 10 + 4]));
}

// The game's folder becomes the working folder, with the "prefs" folder
// that the high-score file lives in.
bool EnterGameFolder(const std::string& folder) {
  const std::string path = folder.empty() ? host::ProgramFolder() : folder;
  if (!SetCurrentDirectoryA(path.c_str())) {
    std::fprintf(stderr, "bowling_demo: no folder %s\n", path.c_str());
    return false;
  }
  CreateDirectoryA("prefs", nullptr);
  return true;
}

void RegisterPins(host::EngineHost& engine) {
  for (int pin = 1; pin <= demo::kPinCount; ++pin) {
    engine.Call("DLLset_bottle_ent",
                reinterpret_cast<int32_t>(engine.Object("bow_pin" + std::to_string(pin))),
                IntToVar(pin));
  }
}

// One throw of the computer opponent: the pins show the rack (SKILL40 0
// while a pin stands), Pinwork chooses the start and the force, the lane
// decides what falls.
int ComputerThrow(host::EngineHost& engine, demo::Rack& rack, std::mt19937& luck) {
  for (int pin = 1; pin <= demo::kPinCount; ++pin) {
    engine::Word(engine.Object("bow_pin" + std::to_string(pin)), engine::entity::Skill(40)) =
        rack.standing[pin - 1] ? 0 : IntToVar(1);
  }
  void* ball = engine.Object("bow_ball");
  engine::Word(ball, engine::entity::kY) = 0;  // back at the middle of the lane
  const var y = engine.Call("DLLget_AI_startbowl", reinterpret_cast<int32_t>(ball));
  const var force = *engine.Variable("bow_shoot_force");
  std::printf("   the computer starts at %+d with force %.2f\n", VarToInt(y),
              host::VarToFloat(force));
  return demo::Roll(host::VarToFloat(y), host::VarToFloat(force), rack, luck);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The result as the six result strings hold it, and the levels unlocked.
void PrintResult(host::EngineHost& engine) {
  std::printf("\nWinner: %s with %s (strikes %s, spares %s, strike rate %s)\nBonus: %s\n",
              engine.Text("win_name_str").c_str(), engine.Text("win_score_str").c_str(),
              engine.Text("win_strikes_str").c_str(), engine.Text("win_spares_str").c_str(),
              engine.Text("win_strikeper_str").c_str(), engine.Text("win_bonus_str").c_str());
  const var* unlocked = engine.Variable("level_unlock");
  for (int level = 1; level <= 3; ++level) {
    if (unlocked[level] == IntToVar(1)) std::printf("Level %d unlocked!\n", level);
  }
}

// Every page of the local high-score table, as the six high-score strings show it.
void PrintHighscores(host::EngineHost& engine) {
  engine.Call("DLLinit_highscore_str");
  engine.Call("DLLread_local_highscore");
  const int pages = VarToInt(*engine.Variable("l_highscore_maxpage"));
  if (pages == 0) std::printf("\nNo local high scores yet.\n");
  for (int page = 0; page < pages; ++page) {
    engine.Call("DLLget_local_highscore", IntToVar(page));
    const std::vector<std::string> ranks = Lines(engine.Text("highscore_pindex_str"));
    const std::vector<std::string> names = Lines(engine.Text("highscore_pname_str"));
    const std::vector<std::string> scores = Lines(engine.Text("highscore_pscore_str"));
    const std::vector<std::string> strikes = Lines(engine.Text("highscore_pstrikes_str"));
    const std::vector<std::string> spares = Lines(engine.Text("highscore_pspares_str"));
    const std::vector<std::string> percent = Lines(engine.Text("highscore_pstrikeper_str"));
    auto cell = [](const std::vector<std::string>& column, size_t row) {
      return row < column.size() ? column[row].c_str() : "";
    };
    std::printf("\nLocal high scores, page %d of %d\n%5s  %-24s %5s %8s %7s %9s\n", page + 1,
                pages, "Rank", "Name", "Score", "Strikes", "Spares", "Strike %");
    for (size_t row = 0; row < names.size(); ++row) {
      std::printf("%5s  %-24s %5s %8s %7s %9s\n", cell(ranks, row), names[row].c_str(),
                  cell(scores, row), cell(strikes, row), cell(spares, row), cell(percent, row));
    }
  }
}

int Play(const Options& options, const demo::Game (&games)[2], std::mt19937& luck) {
  host::EngineHost engine;
  DefineScriptObjects(engine);
  engine.LoadPlugins(host::PluginFolder());
  if (engine.Bind("DLLproc_ballkind") == nullptr) {
    std::fprintf(stderr, "bowling_demo: Pinwork.dll not found in %s\n",
                 host::PluginFolder().c_str());
    return 1;
  }
  if (!EnterGameFolder(options.folder)) return 2;
  engine.SetText("b_player1_name", options.names[0]);
  engine.SetText("b_player2_name", options.names[1]);
  engine.Call("DLLgame_init");
  *engine.Variable("bow_game_mode") = IntToVar(options.mode);
  *engine.Variable("bow_game_level") = IntToVar(options.level);
  engine.Call("DLLinit_player_info");
  engine.Call("DLLset_mark_text_init");
  RegisterPins(engine);

  var* array = engine.Variable("bow_mark_array");
  std::vector<int> thrown[2];
  for (int frame = 0; frame < 10; ++frame) {
    for (int turn = 0; turn < options.players; ++turn) {
      const int player = VarToInt(*engine.Variable("bow_playerID"));
      const bool computer = VarToInt(*engine.Variable("bow_player_type")) == 1;
      const std::vector<int>& balls = games[player].frames[frame];
      std::vector<int> bowled;
      demo::Rack rack;
      *engine.Variable("bow_curr_frame") = IntToVar(frame);
      for (size_t ball = 0; computer ? demo::FrameGoesOn(frame, bowled) : ball < balls.size();
           ++ball) {
        if (rack.Standing() == 0) rack.Reset();  // the tenth frame's fresh rack
        *engine.Variable("bow_curr_ballnum") = IntToVar(static_cast<int>(ball));
        const int pins = computer ? ComputerThrow(engine, rack, luck) : balls[ball];
        bowled.push_back(pins);
        std::printf("%s, frame %d, ball %d: %d pin%s\n",
                    engine.Text("bow_playername_str").c_str(), frame + 1,
                    static_cast<int>(ball) + 1, pins, pins == 1 ? "" : "s");
        // What the scripts keep: the pins and the cumulative scores.
        thrown[player].push_back(pins);
        array[frame * 10 + static_cast<int>(ball)] = IntToVar(pins);
        const std::array<int, 10> scores = demo::FrameScores(thrown[player]);
        for (int k = 0; k < 10; ++k) array[k * 10 + 4] = IntToVar(scores[k]);
        *engine.Variable("bow_curr_ballnum") = IntToVar(static_cast<int>(ball));
        *engine.Variable("bow_bottle_fall") = IntToVar(pins);
        engine.Call("DLLproc_ballkind");
        engine.Call("DLLdisplay_markstr");
      }
      std::printf("   %s\n", engine.Text(player == 0 ? "player1_smallscore_str"
                                                     : "player2_smallscore_str").c_str());
      *engine.Variable("bow_curr_frame") = IntToVar(frame + 1);
      engine.Call("DLLnext_player");
    }
  }
  for (int player = 0; player < options.players; ++player) PrintSheet(engine, player);
  engine.Call("DLLget_winner");
  PrintResult(engine);
  PrintHighscores(engine);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem;
  if (!ParseOptions(argc, argv, &options, &problem)) return Usage(problem);
  std::mt19937 bowler(options.seed);
  demo::Game games[2];
  for (int player = 0; player < options.players; ++player) {
    if (player == 1 && options.mode == kModeComputer) {
      std::printf("%s bowls against %s\n", options.names[0].c_str(), options.names[1].c_str());
      continue;
    }
    if (options.rolls[player].empty()) {
      games[player] = demo::RandomGame(bowler);
    } else if (!demo::ParseGame(options.rolls[player], &games[player], &problem)) {
      return Usage(options.names[player] + "'s rolls: " + problem);
    }
    std::printf("%s bowls: %s\n", options.names[player].c_str(),
                demo::RollsText(games[player]).c_str());
  }
  return Play(options, games, bowler);
}
