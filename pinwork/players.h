// The player table: one PlayerInfo record per player, swapped in and out of
// the scripts' objects at every change of turn.
#pragma once

#include <cstdint>
#include <cstring>

#include "script_result.h"

namespace pinwork {

constexpr int kPlayerRecords = 8;
constexpr int kFrames = 10;
constexpr int kFrameSlots = 10;
constexpr int kScoreSlot = 4;     // the cumulative score of the frame
constexpr int32_t kNoValue = -99; // no score yet

struct PlayerInfo {
  char name[24];
  int32_t type;  // 1 computer opponent, 0 human
  int32_t marks[kFrames][kFrameSlots];
  char scoreTexts[kFrames][10];
  char markTexts[kFrames][20];
  int32_t frame;
  int32_t ball;
  int32_t strikeStreak;
  int32_t strikes;
  int32_t spares;
  int32_t ballsThrown;
  engine::var panelBall;  // a var, copied unconverted
};

constexpr int32_t kComputerPlayer = 1;

// Record p, or null when p names no record (or the table is gone).
PlayerInfo* PlayerAt(int32_t p);
// The record at VarToInt of bow_playerID, or null.
PlayerInfo* CurrentPlayer();
int32_t PlayerCount();
// The replay buffer position; every change of turn rewinds it.
uint16_t& ReplayCursor();

// Copies text into a fixed record field, cut to fit with its terminator.
template <size_t N>
void CopyField(char (&field)[N], const char* text) {
  size_t n = text == nullptr ? 0 : strnlen(text, N - 1);
  if (n > 0) std::memmove(field, text, n);
  field[n] = '\0';
}

// Script functions.
engine::var GameInit();
engine::var InitPlayerInfo();
engine::var NextPlayer();
engine::var PlayerInfoToMarkArray(engine::var position);
engine::var CleanPlayerInfo();
engine::var GameExit();

}  // namespace pinwork
