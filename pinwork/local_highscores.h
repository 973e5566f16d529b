// The local high-score list and its file prefs\local_score.dat: one
// unclosed "data" element a line, merged into a list of one entry per name
// (ordered by score as entries are added) and shown 20 rows a page.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "script_result.h"

namespace pinwork {

constexpr char kLocalScoreFile[] = "prefs\\local_score.dat";
constexpr int kRowsPerPage = 20;

// One result as a line of the file carries it (values decoded).
struct ScoreLine {
  std::string name;
  std::string score;
  std::string strikes;
  std::string spares;
  std::string strikePercent;
};

// The line layout both writers share, values escaped, without a line end.
std::string FormatScoreLine(const ScoreLine& line);

// Appends one line per result (text mode); false when the file cannot be
// opened or written.
bool AppendScoreLines(const std::string& path, const std::vector<ScoreLine>& lines);

struct LocalScoreEntry {
  char name[28];
  int32_t score;  // the only sort key
  char scoreText[4];
  char strikesText[3];
  char sparesText[3];
  char strikePercentText[10];
};

class LocalScoreList {
 public:
  LocalScoreList() = default;
  LocalScoreList(const LocalScoreList&) = delete;
  LocalScoreList& operator=(const LocalScoreList&) = delete;

  // A listed name takes the line's values in place; any other line makes a
  // new entry before the first one of a lower score. The name search stops
  // at the first entry without a name, so names behind it are not found.
  void Merge(const ScoreLine& line);
  void Clear();
  size_t Size() const { return entries_.size(); }
  const std::list<LocalScoreEntry>& Entries() const { return entries_; }

 private:
  using Position = std::list<LocalScoreEntry>::iterator;
  void Insert(const LocalScoreEntry& entry);
  void ForgetNamesFrom(Position from, Position to);

  std::list<LocalScoreEntry> entries_;
  // The named entries before the first unnamed one: what a search finds.
  std::unordered_map<std::string, Position> findable_;
  Position firstUnnamed_ = entries_.end();
};

// The plug-in's one list, empty at load.
LocalScoreList& LocalScores();

// Merges the file's "data" elements into the list. False when the file is
// there but could not be read, or the list could not grow: the file must
// then not be rewritten from the list.
bool MergeScoreFile(const std::string& path, LocalScoreList& list);
// Replaces the file with one line per named entry, in list order; the old
// file stays as it was when the new one cannot be written whole.
bool WriteScoreFile(const std::string& path, const LocalScoreList& list);
// Page p of the list into the six high-score strings.
void WriteScorePage(const LocalScoreList& list, int32_t page);
int32_t PageCount(size_t entries);

// Script functions.
engine::var ReadLocalHighscore();
engine::var GetLocalHighscore(engine::var page);
engine::var FreeLocalHighscore();
engine::var WriteHighscoreFile();

}  // namespace pinwork
