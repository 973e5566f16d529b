// The demo game: plays a whole game of ten-pin bowling through the real
// Pinwork.dll on the engine host, calling the plug-in exactly as the game's
// scripts do, and prints the score sheet.
//
//   bowling_demo [--players 1|2] [--seed N] [--name1 NAME] [--name2 NAME]
//                [ROLLS...] [-- ROLLS...]
//
// ROLLS are one player's balls ("X 7 / 9 0 ..." or plain counts); "--"
// starts the second player's. A player without rolls gets a seeded random
// bowler.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine_host.h"
#include "game_scripts.h"
#include "ten_pin.h"
#include "var.h"

namespace {

using engine::IntToVar;
using engine::var;
using engine::VarToInt;

struct Options {
  int players = 1;
  unsigned seed = 2026;
  std::string names[2] = {"Anna", "Ben"};
  std::vector<std::string> rolls[2];
};

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "bowling_demo: %s\n"
               "usage: bowling_demo [--players 1|2] [--seed N] [--name1 NAME] [--name2 NAME]\n"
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
    } else if (arg == "--") {
      if (player == 1) {
        *problem = "at most two players' rolls";
        return false;
      }
      player = 1;
      options->players = 2;
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      *problem = "unknown option " + arg;
      return false;
    } else {
      for (const std::string& word : Words(arg)) options->rolls[player].push_back(word);
    }
  }
  return true;
}

// The script objects of the game that Pinwork reads and writes.
void DefineScriptObjects(host::EngineHost& engine) {
  host::DefineGameObjects(engine);
  host::DefineScoreSheetObjects(engine);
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

int Play(const Options& options, const demo::Game (&games)[2]) {
  host::EngineHost engine;
  DefineScriptObjects(engine);
  engine.LoadPlugins(host::PluginFolder());
  if (engine.Bind("DLLproc_ballkind") == nullptr) {
    std::fprintf(stderr, "bowling_demo: Pinwork.dll not found in %s\n",
                 host::PluginFolder().c_str());
    return 1;
  }
  engine.SetText("b_player1_name", options.names[0]);
  engine.SetText("b_player2_name", options.names[1]);
  engine.Call("DLLgame_init");
  *engine.Variable("bow_game_mode") = IntToVar(options.players == 2 ? 3 : 1);
  engine.Call("DLLinit_player_info");
  engine.Call("DLLset_mark_text_init");

  var* array = engine.Variable("bow_mark_array");
  std::vector<int> thrown[2];
  for (int frame = 0; frame < 10; ++frame) {
    for (int turn = 0; turn < options.players; ++turn) {
      const int player = VarToInt(*engine.Variable("bow_playerID"));
      const std::vector<int>& balls = games[player].frames[frame];
      *engine.Variable("bow_curr_frame") = IntToVar(frame);
      for (size_t ball = 0; ball < balls.size(); ++ball) {
        const int pins = balls[ball];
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
    if (options.rolls[player].empty()) {
      games[player] = demo::RandomGame(bowler);
    } else if (!demo::ParseGame(options.rolls[player], &games[player], &problem)) {
      return Usage(options.names[player] + "'s rolls: " + problem);
    }
    std::printf("%s bowls: %s\n", options.names[player].c_str(),
                demo::RollsText(games[player]).c_str());
  }
  return Play(options, games);
}
