// The six script strings into which a page of the local or online
// high-score table is written, one line per row.
#pragma once

#include <cstdint>

#include "script_objects.h"
#include "script_result.h"

namespace pinwork {

enum HighscoreColumn {
  kColumnStrikePercent = 0,  // highscore_pstrikeper_str
  kColumnSpares,             // highscore_pspares_str
  kColumnStrikes,            // highscore_pstrikes_str
  kColumnScore,              // highscore_pscore_str
  kColumnName,               // highscore_pname_str
  kColumnIndex,              // highscore_pindex_str
  kHighscoreColumns
};

// Rows of a page, of the local list and of the online table alike.
constexpr int kRowsPerPage = 20;

// The bound string of a column, null before binding or when undefined.
engine::ScriptString* HighscoreString(int column);

// The rank column of page p (0 for the first): twenty lines, the ranks
// 20 p + 1 to 20 p + 20 printed unsigned, whatever the page holds.
void WriteRankColumn(int32_t page);

engine::var InitHighscoreStrings();

}  // namespace pinwork
