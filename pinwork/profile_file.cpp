#include "profile_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "safe_replace.h"
#include "script_values.h"

namespace pinwork {
namespace {

constexpr int kLevels = 4;
constexpr int kBalls = 12;

// Byte offsets of the plain record (little-endian integers).
constexpr size_t kLevelUnlockAt = 24;
constexpr size_t kBallUnlockAt = 40;
constexpr size_t kGameBonusAt = 88;
constexpr size_t kPlayer1NameAt = 92;
constexpr size_t kPlayer1NameSize = 17;
constexpr size_t kPlayer2NameAt = 109;
constexpr size_t kPlayer2NameSize = 19;
static_assert(kPlayer2NameAt + kPlayer2NameSize == kProfileSize, "the record ends with the names");

using Record = uint8_t[kProfileSize];

void PutInt(Record& record, size_t at, int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt(const uint8_t* record, size_t at) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(record[at + i]) << (8 * i);
  return static_cast<int32_t>(bits);
}

// A name longer than its field is cut so that its terminator still fits.
void PutName(Record& record, size_t at, size_t size, const char* name) {
  size_t n = strnlen(name, size - 1);
  std::memcpy(record + at, name, n);
  record[at + n] = '\0';
}

// The reserved bytes and the bytes behind the names' terminators stay zero.
void BuildRecord(Record& record) {
  std::memset(record, 0, kProfileSize);
  PutName(record, kPlayer1NameAt, kPlayer1NameSize,
          engine::StringText(engine::FindString("b_player1_name")));
  PutName(record, kPlayer2NameAt, kPlayer2NameSize,
          engine::StringText(engine::FindString("b_player2_pname")));
  if (const engine::var* levels = engine::FindVariable("level_unlock")) {
    for (int k = 0; k < kLevels; ++k) {
      PutInt(record, kLevelUnlockAt + 4 * k, engine::VarToInt(levels[k]));
    }
  }
  if (const engine::var* balls = engine::FindVariable("ball_unlock")) {
    for (int k = 0; k < kBalls; ++k) PutInt(record, kBallUnlockAt + 4 * k, balls[k].bits());  // the word as it stands
  }
  engine::var bonus;
  if (engine::ReadVar("bow_game_bonus", &bonus)) {
    PutInt(record, kGameBonusAt, engine::VarToInt(bonus));
  }
}

// Restores each value that lies whole in the first `size` bytes of the
// record: a profile cut short keeps the progress that it still holds, so
// that the next save does not drop it.
void RestoreRecord(const uint8_t* record, size_t size) {
  auto holds = [size](size_t at) { return at + 4 <= size; };
  if (engine::var* levels = engine::FindVariable("level_unlock")) {
    for (int k = 0; k < kLevels && holds(kLevelUnlockAt + 4 * k); ++k) {
      levels[k] = engine::IntToVar(GetInt(record, kLevelUnlockAt + 4 * k));
    }
  }
  if (engine::var* balls = engine::FindVariable("ball_unlock")) {
    for (int k = 0; k < kBalls && holds(kBallUnlockAt + 4 * k); ++k) {
      balls[k] = engine::var::FromBits(GetInt(record, kBallUnlockAt + 4 * k));
    }
  }
  if (holds(kGameBonusAt)) engine::WriteInt("bow_game_bonus", GetInt(record, kGameBonusAt));
}

}  // namespace

std::vector<uint8_t> ComplementBytes(const uint8_t* bytes, size_t size) {
  std::vector<uint8_t> complemented(bytes, bytes + size);
  for (uint8_t& byte : complemented) byte = static_cast<uint8_t>(~byte);
  return complemented;
}

engine::var WriteProfile(const engine::ScriptString* file) {
  if (file == nullptr || file->chars == nullptr) return engine::kNothing;
  Record record;
  BuildRecord(record);
  std::vector<uint8_t> stored = ComplementBytes(record, kProfileSize);
  // A failed write leaves the previous profile in place.
  common::ReplaceFileContentsSafely(engine::StringText(file),
                              std::string(stored.begin(), stored.end()));
  return engine::kNothing;
}

engine::var ReadProfile(const engine::ScriptString* file) {
  if (file == nullptr || file->chars == nullptr) return engine::kNothing;
  std::FILE* stream = std::fopen(engine::StringText(file), "rb");
  if (stream == nullptr) return engine::kNothing;
  uint8_t stored[kProfileSize];
  const size_t read = std::fread(stored, 1, kProfileSize, stream);
  const bool failed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (failed) return engine::kNothing;
  RestoreRecord(ComplementBytes(stored, read).data(), read);
  return engine::kNothing;
}

}  // namespace pinwork
