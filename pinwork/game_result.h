// The result of a finished game: the winner and its result strings, the
// bonus, level unlocks, and every human player's line in the local
// high-score file.
#pragma once

#include <cstdint>

#include "players.h"
#include "script_result.h"

namespace pinwork {

// The tenth frame's cumulative score (-99 when the scripts never set it).
int32_t FinalScore(const PlayerInfo& player);
// Whole percent of balls that were strikes; 0 without a strike or a ball.
int32_t StrikePercent(const PlayerInfo& player);
// The best of the first `count` records by score, then strikes, then
// spares; a full tie goes to the earlier player. -1 when there is none.
int32_t WinnerOf(int32_t count);

engine::var GetWinner();

}  // namespace pinwork
