// The demo game: plays a whole game of ten-pin bowling through the real
// Pinwork.dll on the engine host, calling the plug-in exactly as the game's
// scripts do, prints the score sheet, the result and the local high-score
// table, which it keeps in FOLDER\prefs\local_score.dat. The options are
// in options.cpp (and --help).
//
// ROLLS are one player's balls ("X 7 / 9 0 ..." or plain counts); "--"
// starts the second player's. A player without rolls gets a seeded random
// bowler. Against the computer, Pinwork's opponent chooses every throw's
// start and force and the demo's lane turns them into pins.
#include <windows.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console_text.h"
#include "engine_host.h"
#include "game_scripts.h"
#include "host_numbers.h"
#include "lane.h"
#include "options.h"
#include "result_scripts.h"
#include "score_sheet.h"
#include "script_objects.h"
#include "ten_pin.h"

namespace {

using demo::Format;
using demo::Print;
using demo::PrintError;
using host::IntToVar;
using host::var;
using host::VarToInt;

int UsageError(const std::string& problem) {
  PrintError("bowling_demo: " + problem + "\n(--help shows the options)\n");
  return 2;
}

// The script objects of the game that Pinwork reads and writes.
void DefineScriptObjects(host::EngineHost& engine) {
  host::DefineGameObjects(engine);
  host::DefineScoreSheetObjects(engine);
  host::DefineResultObjects(engine);
  host::DefineHighscoreObjects(engine);
  var* unlockScores = engine.Variable("level_unlock_score");
  for (int level = 0; level < 3; ++level) {
    unlockScores[level] = IntToVar(demo::kUnlockScores[level]);
  }
  // The computer opponent's ball, its force and the ten pins on the lane.
  engine.DefineEntity("bow_ball");
  engine.DefineVariable("bow_shoot_force");
  for (int pin = 1; pin <= demo::kPinCount; ++pin) {
    void* entity = engine.DefineEntity("bow_pin" + std::to_string(pin));
    engine::Word(entity, engine::entity::kY) = IntToVar(demo::PinY(pin));
  }
  auto call = [](const char* shout) {
    return [shout](int32_t, int32_t, int32_t, int32_t) -> var {
      Print(Format("   %s\n", shout));
      return IntToVar(1);
    };
  };
  engine.DefineFunction("spare_fun", call("Spare!"));
  engine.DefineFunction("strike_fun", call("Strike!"));
  engine.DefineFunction("double_fun", call("Double!"));
  engine.DefineFunction("triple_fun", call("Turkey!"));
}

// Every player's sheet as the score-sheet strings show it, in columns that
// line up from one sheet to the next.
void PrintSheets(host::EngineHost& engine, int players) {
  std::vector<demo::SheetTexts> sheets(static_cast<size_t>(players));
  std::vector<std::string> names;
  std::vector<int> totals;
  for (int player = 0; player < players; ++player) {
    *engine.Variable("bow_playerID") = IntToVar(player);
    engine.Call("DLLplayerinfo_to_markarray", IntToVar(player));
    engine.Call("DLLdisplay_markstr");
    for (size_t k = 0; k < 10; ++k) {
      sheets[player].marks[k] = engine.Text("bow_mts_str" + std::to_string(k + 1));
      sheets[player].scores[k] = engine.Text("panel_string_temp" + std::to_string(k + 1));
    }
    names.push_back(engine.Text("bow_playername_str"));
    totals.push_back(VarToInt(engine.Variable("bow_mark_array")[9 * 10 + 4]));
  }
  const demo::ColumnWidths widths = demo::SharedWidths(sheets);
  for (size_t player = 0; player < sheets.size(); ++player) {
    const std::array<std::string, 3> rows = demo::SheetRows(sheets[player], widths);
    Print(Format("\n%s\n%s\n%s\n%s\nTotal: %d\n", names[player].c_str(), rows[0].c_str(),
                 rows[1].c_str(), rows[2].c_str(), totals[player]));
  }
}

// The game's folder becomes the working folder, with the "prefs" folder
// that the high-score file lives in.
bool EnterGameFolder(const std::wstring& folder) {
  if (folder.empty()) {
    SetCurrentDirectoryA(host::ProgramFolder().c_str());
  } else if (!SetCurrentDirectoryW(folder.c_str())) {
    PrintError("bowling_demo: no folder " + demo::WideToUtf8(folder) + "\n");
    return false;
  }
  CreateDirectoryA("prefs", nullptr);
  return true;
}

// The size of the high-score file, -1 while there is none.
long long HighscoreFileSize() {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA("prefs\\local_score.dat", GetFileExInfoStandard, &data)) return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::wstring WorkingFolder() {
  wchar_t path[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, path);
  return path;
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
  Print(Format("   the computer starts at %+d with force %.2f\n", VarToInt(y),
               host::VarToFloat(force)));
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
  Print(Format("\nWinner: %s with %s (strikes %s, spares %s, strike rate %s)\nBonus: %s\n",
               engine.Text("win_name_str").c_str(), engine.Text("win_score_str").c_str(),
               engine.Text("win_strikes_str").c_str(), engine.Text("win_spares_str").c_str(),
               engine.Text("win_strikeper_str").c_str(), engine.Text("win_bonus_str").c_str()));
  const var* unlocked = engine.Variable("level_unlock");
  for (int level = 1; level <= 3; ++level) {
    if (unlocked[level] == IntToVar(1)) Print(Format("Level %d unlocked!\n", level));
  }
}

// Every page of the local high-score table, as the six high-score strings
// show it. `saved` tells whether this game's results reached the file.
void PrintHighscores(host::EngineHost& engine, bool saved) {
  engine.Call("DLLinit_highscore_str");
  engine.Call("DLLread_local_highscore");
  const int pages = VarToInt(*engine.Variable("l_highscore_maxpage"));
  if (pages == 0 && saved) Print("\nNo local high scores yet.\n");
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
    Print(Format("\nLocal high scores, page %d of %d\n%5s  %-24s %5s %8s %7s %9s\n", page + 1,
                 pages, "Rank", "Name", "Score", "Strikes", "Spares", "Strike %"));
    for (size_t row = 0; row < names.size(); ++row) {
      Print(Format("%5s  %-24s %5s %8s %7s %9s\n", cell(ranks, row), names[row].c_str(),
                   cell(scores, row), cell(strikes, row), cell(spares, row), cell(percent, row)));
    }
  }
}

// The names the game plays with, read back from its records, and a note
// wherever one differs from the name given.
std::vector<std::string> GameNames(host::EngineHost& engine, const demo::Options& options) {
  std::vector<std::string> names;
  for (int player = 0; player < options.players; ++player) {
    engine.Call("DLLplayerinfo_to_markarray", IntToVar(player));
    names.push_back(engine.Text("bow_playername_str"));
    const std::string& given = options.names[player];
    if (options.nameLossy[player]) {
      Print(Format("Note: code page %u lacks some letters of \"%s\": they read as \"?\".\n",
                   demo::GameCodePage(), given.c_str()));
    }
    if (names.back() == given) continue;
    const std::string why =
        given.size() > demo::kNameCharacters
            ? Format("the game keeps %u characters of a name",
                     static_cast<unsigned>(demo::kNameCharacters))
            : "the game names a player of fewer than two characters so";
    Print(Format("Note: \"%s\" plays as \"%s\" (%s).\n", given.c_str(), names.back().c_str(),
                 why.c_str()));
  }
  engine.Call("DLLplayerinfo_to_markarray", IntToVar(0));
  return names;
}

int Play(const demo::Options& options, const demo::Game (&games)[2], std::mt19937& luck) {
  host::EngineHost engine;
  DefineScriptObjects(engine);
  engine.LoadPlugins(host::PluginFolder());
  if (engine.Bind("DLLproc_ballkind") == nullptr) {
    PrintError("bowling_demo: Pinwork.dll not found in " + host::PluginFolder() + "\n");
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

  const std::vector<std::string> names = GameNames(engine, options);
  if (demo::UsesSeed(options)) {
    Print(Format("seed %u: replay with --seed %u\n", options.seed, options.seed));
  }
  for (int player = 0; player < options.players; ++player) {
    if (player == 1 && options.mode == demo::kModeComputer) {
      Print(Format("%s bowls against %s\n", names[0].c_str(), names[1].c_str()));
    } else {
      Print(Format("%s bowls: %s\n", names[player].c_str(),
                   demo::RollsText(games[player]).c_str()));
    }
  }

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
        Print(Format("%s, frame %d, ball %d: %d pin%s\n",
                     engine.Text("bow_playername_str").c_str(), frame + 1,
                     static_cast<int>(ball) + 1, pins, pins == 1 ? "" : "s"));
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
      Print(Format("   %s\n", engine.Text(player == 0 ? "player1_smallscore_str"
                                                      : "player2_smallscore_str").c_str()));
      *engine.Variable("bow_curr_frame") = IntToVar(frame + 1);
      engine.Call("DLLnext_player");
    }
  }
  PrintSheets(engine, options.players);
  // The game leaves out of the table every player called Computer.
  bool toSave = false;
  for (const std::string& name : names) toSave = toSave || name != "Computer";
  const long long before = HighscoreFileSize();
  engine.Call("DLLget_winner");
  const bool saved = !toSave || HighscoreFileSize() > before;
  PrintResult(engine);
  PrintHighscores(engine, saved);
  if (!saved) {
    PrintError("bowling_demo: the result could not be saved: no writable "
               "prefs\\local_score.dat in " + demo::WideToUtf8(WorkingFolder()) + "\n");
    return 1;
  }
  return 0;
}

// A new game each run: a seed from the system's random source.
uint32_t DrawSeed() {
  std::random_device source;
  return source();
}

}  // namespace

int main() {
  demo::Options options;
  std::string problem;
  if (!demo::ParseOptions(demo::CommandLineArguments(), &options, &problem)) {
    return UsageError(problem);
  }
  if (options.help) {
    Print(demo::UsageText());
    return 0;
  }
  if (!options.seedGiven) options.seed = DrawSeed();
  std::mt19937 bowler(options.seed);
  demo::Game games[2];
  for (int player = 0; player < options.players; ++player) {
    if (player == 1 && options.mode == demo::kModeComputer) continue;
    if (options.rolls[player].empty()) {
      games[player] = demo::RandomGame(bowler);
    } else if (!demo::ParseGame(options.rolls[player], &games[player], &problem)) {
      return UsageError(options.names[player] + "'s rolls: " + problem);
    }
  }
  return Play(options, games, bowler);
}
