// The local high-score list and its file prefs\local_score.dat: one
// unclosed "data" element a line, merged into a list of one entry per name
// (ordered by score as entries are added) and shown 20 rows a page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "local_score_list.h"
#include "script_result.h"

namespace pinwork {

constexpr char kLocalScoreFile[] = "prefs\\local_score.dat";

// Appends one line per result (text mode); false when the file cannot be
// opened or written.
bool AppendScoreLines(const std::string& path, const std::vector<ScoreLine>& lines);

// Script functions.
engine::var ReadLocalHighscore();
engine::var GetLocalHighscore(engine::var page);
engine::var FreeLocalHighscore();
engine::var WriteHighscoreFile();

}  // namespace pinwork
