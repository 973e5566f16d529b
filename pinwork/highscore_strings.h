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

// The bound string of a column, null before binding or when undefined.
engine::ScriptString* HighscoreString(int column);

engine::var InitHighscoreStrings();

}  // namespace pinwork
