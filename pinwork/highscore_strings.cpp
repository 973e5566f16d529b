/*
 * Looks up the high-score strings once by name and hands them out by column number to the code
 * that writes pages. InitHighscoreStrings must run first; until then HighscoreString gives null.
 */
#include "highscore_strings.h"

#include <cstdio>

#include "script_values.h"

namespace pinwork {
namespace {

engine::ScriptString* bound[kHighscoreColumns];

// Must stay in the order of HighscoreColumn, because the index of a name here becomes its column
// in bound.
constexpr const char* kNames[kHighscoreColumns] = {
    "highscore_pstrikeper_str", "highscore_pspares_str", "highscore_pstrikes_str",
    "highscore_pscore_str",     "highscore_pname_str",   "highscore_pindex_str"};

}  // namespace

engine::ScriptString* HighscoreString(int column) {
  return column < 0 || column >= kHighscoreColumns ? nullptr : bound[column];
}

void WriteRankColumn(int32_t page) {
  engine::ScriptString* index = HighscoreString(kColumnIndex);
  engine::CopyToString(index, "");
  // The rank wraps like the unsigned print of 20 p + k.
  const uint32_t first = static_cast<uint32_t>(page) * kRowsPerPage;
  for (uint32_t k = 1; k <= kRowsPerPage; ++k) {
    char line[16];
    std::snprintf(line, sizeof line, "%u\n", static_cast<unsigned>(first + k));
    engine::AppendToString(index, line);
  }
}

engine::var InitHighscoreStrings() {
  for (int column = 0; column < kHighscoreColumns; ++column) {
    bound[column] = engine::FindString(kNames[column]);
  }
  return engine::kNothing;
}

}  // namespace pinwork
