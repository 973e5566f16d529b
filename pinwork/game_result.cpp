/*
 * Turns the players' records into the result of a finished game. GetWinner picks the best record,
 * fills the result strings and the bonus from it, may unlock a level, and last appends the human
 * players' lines to the local score file. Without a winner it returns before it changes any of
 * these.
 */
#include "game_result.h"

#include <cstring>
#include <string>
#include <vector>

#include "local_highscores.h"
#include "script_values.h"

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::var;
using engine::VarToInt;

constexpr int kLevelsWithUnlock = 3;
constexpr char kComputerName[] = "Computer";

// Strict at every step, so equal records do not beat each other and WinnerOf keeps the earlier
// one. At equal scores, 4 strikes beat 3 whatever the spares.
bool Beats(const PlayerInfo& challenger, const PlayerInfo& best) {
  if (FinalScore(challenger) != FinalScore(best)) {
    return FinalScore(challenger) > FinalScore(best);
  }
  if (challenger.strikes != best.strikes) return challenger.strikes > best.strikes;
  return challenger.spares > best.spares;
}

void WriteNumber(engine::ScriptString* target, int32_t n) {
  engine::CopyToString(target, std::to_string(n).c_str());
}

void Unlock(const PlayerInfo& winner, int32_t level) {
  if (winner.type == kComputerPlayer) return;
  // Must come before the indexing below: level_unlock_score is read at 0 to 2 only, and GetWinner
  // can pass -1.
  if (level < 0 || level >= kLevelsWithUnlock) return;
  const var* thresholds = engine::FindVariable("level_unlock_score");
  if (thresholds == nullptr || FinalScore(winner) < VarToInt(thresholds[level])) return;
  // Shifted by one: reaching the threshold of level 0 sets entry 1, and entry 0 is not written
  // here.
  if (var* unlocked = engine::FindVariable("level_unlock")) unlocked[level + 1] = IntToVar(1);
}

std::vector<ScoreLine> HumanResults(int32_t count) {
  std::vector<ScoreLine> lines;
  for (int32_t i = 0; i < count; ++i) {
    const PlayerInfo* player = PlayerAt(i);
    // Goes by the exact name, while Unlock goes by the player's type.
    if (player == nullptr || std::strcmp(player->name, kComputerName) == 0) continue;
    lines.push_back({player->name, std::to_string(FinalScore(*player)),
                     std::to_string(player->strikes), std::to_string(player->spares),
                     std::to_string(StrikePercent(*player))});
  }
  return lines;
}

}  // namespace

int32_t FinalScore(const PlayerInfo& player) { return player.marks[kFrames - 1][kScoreSlot]; }

int32_t StrikePercent(const PlayerInfo& player) {
  // Keeps the division below from a zero divisor. 5 strikes in 12 balls give 500 / 12 = 41, the
  // fraction dropped.
  if (player.strikes == 0 || player.ballsThrown == 0) return 0;
  return static_cast<int32_t>(int64_t{player.strikes} * 100 / player.ballsThrown);
}

int32_t WinnerOf(int32_t count) {
  // Record 0 is the first best, and best moves only to records that exist, so the dereference in
  // the loop relies on this check.
  if (PlayerAt(0) == nullptr) return -1;
  int32_t best = 0;
  for (int32_t i = 1; i < count; ++i) {
    const PlayerInfo* player = PlayerAt(i);
    if (player != nullptr && Beats(*player, *PlayerAt(best))) best = i;
  }
  return best;
}

engine::var GetWinner() {
  const int32_t count = PlayerCount();
  const PlayerInfo* winner = PlayerAt(WinnerOf(count));
  if (winner == nullptr) return engine::kNothing;
  engine::ScriptString* name = engine::FindString("win_name_str");
  engine::ScriptString* score = engine::FindString("win_score_str");
  engine::ScriptString* strikes = engine::FindString("win_strikes_str");
  engine::ScriptString* spares = engine::FindString("win_spares_str");
  engine::ScriptString* strikePercent = engine::FindString("win_strikeper_str");
  engine::ScriptString* bonusText = engine::FindString("win_bonus_str");
  var* bonus = engine::FindVariable("bow_game_bonus");
  const int32_t level = engine::ReadInt("bow_game_level", -1);
  const int32_t mode = engine::ReadInt("bow_game_mode");

  const int32_t finalScore = FinalScore(*winner);
  engine::CopyToString(name, winner->name);
  WriteNumber(score, finalScore);
  WriteNumber(strikes, winner->strikes);
  WriteNumber(spares, winner->spares);
  // One player alone earns half the score; the bonus variable holds it whole.
  const int32_t earned = mode == 1 ? finalScore / 2 : finalScore;
  // In mode 1 a score of 151 shows as "$ 75", while the bonus variable gets 151.
  engine::CopyToString(bonusText, ("$ " + std::to_string(earned)).c_str());
  if (bonus != nullptr) *bonus = IntToVar(finalScore);
  Unlock(*winner, level);
  // The copy replaces the old text, so it must come before the "%" is appended.
  WriteNumber(strikePercent, StrikePercent(*winner));
  engine::AppendToString(strikePercent, "%");

  // Adds to the file on each call, so a second call for the same game would enter its lines twice.
  AppendScoreLines(kLocalScoreFile, HumanResults(count));
  return engine::kNothing;
}

}  // namespace pinwork
