/*
 * Holds the players' records and exchanges them with the scripts' variables and strings.
 * InitPlayerInfo sets up a game from the mode and the name strings; NextPlayer then stores the
 * outgoing player and loads the incoming one at each turn. Which record is current is not kept
 * here but read from bow_playerID, so the scripts and the table share that state. Once GameExit
 * has freed the table, PlayerAt answers null and the other functions leave the records alone.
 */
#include "players.h"

#include <string>

#include "random_draw.h"
#include "script_values.h"

#ifndef PINWORK_HOMEPAGE_URL
#define PINWORK_HOMEPAGE_URL "http://www.pinwork.example"
#endif

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::var;
using engine::VarToInt;

// Allocated when the library loads, before the engine calls A5_DLLAPI;
// zero-filled, so every record starts human with an empty name.
PlayerInfo* table = new PlayerInfo[kPlayerRecords]();
// How many records take turns, 1 or 2, though the table has room for eight.
int32_t playerCount = 1;
uint16_t replayCursor = 0;

constexpr char kMarkArray[] = "bow_mark_array";

// A name shorter than two characters becomes the slot's default.
void ApplyDefaultName(const char* stringName, const char* fallback) {
  // Counting stops at two characters, which is enough to decide: "A" is replaced, "Al" stays.
  engine::ScriptString* string = engine::FindString(stringName);
  if (string == nullptr) return;
  if (strnlen(engine::StringText(string), 2) < 2) {
    engine::CopyToString(string, fallback);
  }
}

std::string NameText(const char* stringName) {
  return engine::StringText(engine::FindString(stringName));
}

void SetSmallScore(const char* stringName, const std::string& name) {
  engine::CopyToNamedString(stringName, (name + ": 0").c_str());
}

// The computer's ball: r * 12 * c truncated, c the single-precision 1/32767,
// kept within 1..12.
var ComputerBall() {
  const float c = 1.0f / 32767.0f;
  double product = static_cast<double>(RandomDraw()) * 12.0 * static_cast<double>(c);
  int32_t ball = static_cast<int32_t>(product);
  // Draws up to 2730 truncate to 0 and are lifted to ball 1 here; a draw of 16384 gives 6.
  if (ball < 1) ball = 1;
  if (ball > 12) ball = 12;
  return IntToVar(ball);
}

// Name, type, totals and panel ball are left alone, so that CleanPlayerInfo can clear the sheet
// without losing them; InitPlayerInfo resets the totals itself.
void ResetRecord(PlayerInfo& record) {
  for (auto& frame : record.marks) {
    for (int32_t& slot : frame) slot = kNoValue;
  }
  for (auto& text : record.scoreTexts) text[0] = '\0';
  for (auto& text : record.markTexts) text[0] = '\0';
  record.frame = 0;
  record.ball = 0;
  record.strikeStreak = 0;
}

// The script array is flat and must hold 100 vars: element 47 is slot 7 of frame 4, both counted
// from 0. If the array is not found, the record keeps its old marks.
void SaveMarks(PlayerInfo& record) {
  var* array = engine::FindVariable(kMarkArray);
  if (array == nullptr) return;
  for (int i = 0; i < kFrames * kFrameSlots; ++i) {
    record.marks[i / kFrameSlots][i % kFrameSlots] = VarToInt(array[i]);
  }
}

void LoadMarks(const PlayerInfo& record) {
  var* array = engine::FindVariable(kMarkArray);
  if (array == nullptr) return;
  for (int i = 0; i < kFrames * kFrameSlots; ++i) {
    array[i] = IntToVar(record.marks[i / kFrameSlots][i % kFrameSlots]);
  }
}

}  // namespace


PlayerInfo* PlayerAt(int32_t p) {
  if (table == nullptr || p < 0 || p >= kPlayerRecords) return nullptr;
  return &table[p];
}

// No record has the index -1, so a reading that falls back to it yields null rather than the first
// player.
PlayerInfo* CurrentPlayer() { return PlayerAt(engine::ReadInt("bow_playerID", -1)); }

int32_t PlayerCount() { return playerCount; }

uint16_t& ReplayCursor() { return replayCursor; }

engine::var GameInit() {
  ApplyDefaultName("b_player1_name", "Player_1");
  ApplyDefaultName("b_player2_name", "Player_2");
  // This is the string the profile file stores as the second player's name, so it gets a default
  // of its own.
  ApplyDefaultName("b_player2_pname", "Player_2");
  engine::WriteVar("sc_top_score_vis", engine::var());
  engine::CopyToNamedString("homepage_URL_str", PINWORK_HOMEPAGE_URL);
  engine::CopyToNamedString("host_URL_str", PINWORK_HOMEPAGE_URL "/bow_url.htm");
  return engine::kNothing;
}

engine::var InitPlayerInfo() {
  int32_t mode = engine::ReadInt("bow_game_mode");
  for (const char* name : {"bow_next_frame_flag", "bow_player_type", "bow_playerID",
                           "bow_curr_frame", "bow_curr_ballnum"}) {
    engine::WriteVar(name, engine::var());
  }
  switch (mode) {
    case 1:
      playerCount = 1;
      break;
    case 2:
      playerCount = 2;
      if (table != nullptr) {
        // Type and ball are set before the loop over the records below, which relies on the type
        // to spare the computer's ball.
        table[1].type = kComputerPlayer;
        table[1].panelBall = ComputerBall();
      }
      break;
    case 3:
      playerCount = 2;
      if (table != nullptr) table[1].type = 0;
      break;
    default:  // an unknown mode keeps the previous count and types
      break;
  }
  engine::WriteInt("bow_playernum", playerCount);
  ApplyDefaultName("b_player1_name", "Player_1");
  ApplyDefaultName("b_player2_name", "Player_2");
  const std::string first = NameText("b_player1_name");
  const std::string second = NameText("b_player2_name");
  if (table != nullptr) {
    CopyField(table[0].name, first.c_str());
    CopyField(table[1].name, second.c_str());
  }
  engine::CopyToNamedString("bow_playername_str", first.c_str());
  SetSmallScore("player1_smallscore_str", first);
  SetSmallScore("player2_smallscore_str", second);
  if (table != nullptr) {
    for (int p = 0; p < kPlayerRecords; ++p) {
      PlayerInfo& record = table[p];
      ResetRecord(record);
      record.strikes = 0;
      record.spares = 0;
      record.ballsThrown = 0;
      // The computer keeps the ball drawn for it above; the others start with ball 1.
      if (record.type != kComputerPlayer) record.panelBall = IntToVar(1);
    }
  }
  return engine::kNothing;
}

engine::var NextPlayer() {
  // Comes before the check of the player, so the replay position is rewound even when bow_playerID
  // names no record.
  replayCursor = 0;
  int32_t p = engine::ReadInt("bow_playerID", -1);
  PlayerInfo* outgoing = PlayerAt(p);
  if (outgoing == nullptr) return engine::kNothing;
  // Must precede LoadMarks, which overwrites the same script array with the incoming player's
  // marks.
  SaveMarks(*outgoing);
  outgoing->frame = engine::ReadInt("bow_curr_frame");
  engine::ReadVar("bow_curr_panelball", &outgoing->panelBall);

  int32_t q = p + 1;
  // Two players alternate 0, 1, 0; a single player comes back to 0 and reloads the record just
  // saved. The index therefore stays inside the table.
  if (q >= playerCount) q = 0;
  engine::WriteInt("bow_playerID", q);
  PlayerInfo& incoming = table[q];
  LoadMarks(incoming);
  engine::WriteInt("bow_player_type", incoming.type);
  engine::WriteInt("bow_curr_frame", incoming.frame);
  engine::WriteVar("bow_next_frame_flag", IntToVar(1));
  // A new turn starts at ball 0, whatever ball the record holds.
  engine::WriteVar("bow_curr_ballnum", engine::var());
  engine::WriteVar("bow_curr_panelball", incoming.panelBall);
  engine::CopyToNamedString("bow_playername_str", incoming.name);
  return engine::kNothing;
}

// Shows a record without changing turns: bow_playerID stays as it is and nothing is saved first,
// so marks present only in the script array are overwritten.
engine::var PlayerInfoToMarkArray(var position) {
  PlayerInfo* record = PlayerAt(VarToInt(position));
  if (record == nullptr) return engine::kNothing;
  LoadMarks(*record);
  engine::WriteInt("bow_curr_frame", record->frame);
  engine::WriteInt("bow_curr_ballnum", record->ball);
  engine::WriteInt("bow_player_type", record->type);
  engine::CopyToNamedString("bow_playername_str", record->name);
  return engine::kNothing;
}

engine::var CleanPlayerInfo() {
  if (table == nullptr) return engine::kNothing;
  for (int p = 0; p < playerCount && p < kPlayerRecords; ++p) ResetRecord(table[p]);
  return engine::kNothing;
}

engine::var GameExit() {
  delete[] table;
  // With the pointer null a second call is harmless, since delete[] accepts null.
  table = nullptr;
  return engine::kNothing;
}

}  // namespace pinwork
