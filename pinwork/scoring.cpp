/*
 * ProcessBall reads the ball from script variables, stores it in the player's record, extends the
 * frame's mark text, takes over the frame scores from bow_mark_array and ends with the streak
 * function. It computes no scores itself; CheckEndBottle does write some, into the record of
 * player 0. A script function may also run in the middle, so the record pointer is not kept across
 * that call.
 */
#include "scoring.h"

#include <charconv>

#include "players.h"
#include "script_values.h"

namespace pinwork {
namespace {

using engine::VarToInt;

constexpr int kLastFrame = 9;

std::string Decimal(int32_t n) { return std::to_string(n); }

// Appends to a record text field, cut to fit with its terminator.
template <size_t N>
void AppendField(char (&field)[N], const std::string& piece) {
  size_t used = strnlen(field, N - 1);
  CopyField(field, (std::string(field, used) + piece).c_str());
}

}  // namespace

std::string MarkPiece(int32_t f, int32_t b, int32_t n, int32_t first,
                      int32_t second, bool* spare) {
  *spare = false;
  if (b == 0) {
    if (n == 10) return f == kLastFrame ? "X" : "    X";
    if (n == 0) return "-";
    return Decimal(n);
  }
  if (b == 1) {
    if (first + n == 0) return "   -";
    // In the last frame a strike followed by 0 also sums to ten; the test on first keeps it from
    // being a spare.
    if (first + n == 10 && first != 10) {
      *spare = true;
      return "   /";
    }
    if (n == 10 && f == kLastFrame) return "   X";
    return "   " + Decimal(n);
  }
  if (n == 10) return "    X";
  if (n == 0) return "    -";
  // After 10 and 4, a 6 is a spare. After 7 and 3, a 7 is not, though 3 + 7 is ten: the 3 already
  // closed a spare.
  if (second + n == 10 && second != 10 && first + second != 10) {
    *spare = true;
    return "    /";
  }
  return "    " + Decimal(n);
}

const char* StreakFunction(int32_t streak) {
  if (streak <= 0) return nullptr;
  // The names repeat in threes: 4 strikes call strike_fun, 5 double_fun, 6 triple_fun.
  switch (streak % 3) {
    case 1: return "strike_fun";
    case 2: return "double_fun";
    default: return "triple_fun";
  }
}

engine::var ProcessBall() {
  const int32_t f = engine::ReadInt("bow_curr_frame", -1);
  const int32_t b = engine::ReadInt("bow_curr_ballnum", -1);
  const int32_t n = engine::ReadInt("bow_bottle_fall");
  const int32_t p = engine::ReadInt("bow_playerID", -1);
  if (f < 0 || f > kLastFrame || b < 0 || b > 2) return engine::kNothing;
  PlayerInfo* record = PlayerAt(p);
  if (record == nullptr) return engine::kNothing;

  // Stored first, because MarkPiece gets the frame's first two balls from the record.
  record->marks[f][b] = n;
  bool spare = false;
  const std::string piece =
      MarkPiece(f, b, n, record->marks[f][0], record->marks[f][1], &spare);
  // The first ball replaces the old text and later ones append to it, so a replayed frame starts
  // afresh.
  if (b == 0) {
    CopyField(record->markTexts[f], piece.c_str());
  } else {
    AppendField(record->markTexts[f], piece);
  }
  if (spare) {
    engine::CallScriptFunction("spare_fun");
    // The script function may have changed the table: find the record anew.
    record = PlayerAt(p);
    if (record == nullptr) return engine::kNothing;
    record->spares += 1;
  }

  if (engine::var* array = engine::FindVariable("bow_mark_array")) {
    int scored = -1;  // the last frame with a score
    for (int k = 0; k < kFrames; ++k) {
      const int32_t s = VarToInt(array[k * kFrameSlots + kScoreSlot]);
      record->marks[k][kScoreSlot] = s;
      // A frame without a value keeps its earlier score text.
      if (s == kNoValue) continue;
      // Twelve bytes hold the longest int32_t, -2147483648, and the zero that to_chars does not
      // write.
      char text[12] = {};
      std::to_chars(text, text + sizeof text - 1, s);
      CopyField(record->scoreTexts[k], text);
      scored = k;
    }
    // The small score line ends showing the last scored frame: written
    // once, with its string looked up once.
    if (scored >= 0) {
      const std::string line = std::string(record->name) + ": " + record->scoreTexts[scored];
      engine::CopyToNamedString(p == 0 ? "player1_smallscore_str" : "player2_smallscore_str",
                                line.c_str());
    }
  }

  record->ballsThrown += 1;
  if (n == 10 && (f == kLastFrame || b == 0)) {
    record->strikeStreak += 1;
    record->strikes += 1;
  } else if (n != 10) {
    record->strikeStreak = 0;
  }
  const char* streakCall = StreakFunction(record->strikeStreak);
  return streakCall == nullptr ? engine::kNothing : engine::CallScriptFunction(streakCall);
}

engine::var CheckEndBottle() {
  const int32_t f = engine::ReadInt("bow_curr_frame", -1);
  const int32_t b = engine::ReadInt("bow_curr_ballnum", -1);
  const int32_t n = engine::ReadInt("bow_bottle_fall");
  PlayerInfo* first = PlayerAt(0);
  if (f < 0 || f >= kFrames || b < 0 || b >= kFrameSlots || first == nullptr) return engine::UnscaledResult(1);
  first->marks[f][b] = n;
  // With f 2 and n 7, frame 0 gets 0 + 20 + 7 = 27; then f 3 and n 10 give frame 1 a total of 27 +
  // 20 + 10 = 57. Each total builds on the one before, so frames must come in rising order.
  if (f >= 2) {
    const int32_t before = f == 2 ? 0 : first->marks[f - 3][kScoreSlot];
    first->marks[f - 2][kScoreSlot] = before + 20 + n;
  }
  if (f >= 1) first->marks[f - 1][kScoreSlot] = kNoValue;
  return engine::UnscaledResult(1);
}

}  // namespace pinwork
