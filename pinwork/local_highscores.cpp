#include "local_highscores.h"

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <new>

#include "highscore_strings.h"
#include "leading_number.h"
#include "players.h"
#include "safe_replace.h"
#include "script_values.h"
#include "xml_reader.h"

namespace pinwork {
namespace {

enum class FileState { kMissing, kReadable, kUnreadable };

FileState Probe(const std::string& path) {
  errno = 0;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::fclose(file);
    return FileState::kReadable;
  }
  return errno == ENOENT ? FileState::kMissing : FileState::kUnreadable;
}

void AppendLine(int column, const char* text) {
  engine::ScriptString* string = HighscoreString(column);
  engine::AppendToString(string, text);
  engine::AppendToString(string, "\n");
}

// True when the file's last line has no line end: a write that failed
// part-way cut it off there.
bool EndsInsideALine(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const bool inside = std::fseek(file, -1, SEEK_END) == 0 && std::fgetc(file) != '\n';
  std::fclose(file);
  return inside;
}

}  // namespace

std::string FormatScoreLine(const ScoreLine& line) {
  return "<data pn=\"" + EscapeXml(line.name) + "\" sc=\"" + EscapeXml(line.score) +
         "\" sts=\"" + EscapeXml(line.strikes) + "\" sps=\"" + EscapeXml(line.spares) +
         "\" st_p=\"" + EscapeXml(line.strikePercent) + "\">";
}

bool AppendScoreLines(const std::string& path, const std::vector<ScoreLine>& lines) {
  const bool cutOff = !lines.empty() && EndsInsideALine(path);
  std::FILE* file = std::fopen(path.c_str(), "a");  // text mode: CR LF line ends
  if (file == nullptr) return false;
  // The new lines start lines of their own, behind what was cut off.
  bool written = !cutOff || std::fputs("\n", file) >= 0;
  for (const ScoreLine& line : lines) {
    const std::string text = FormatScoreLine(line) + "\n";
    written = std::fputs(text.c_str(), file) >= 0 && written;
  }
  return std::fclose(file) == 0 && written;
}

void LocalScoreList::Merge(const ScoreLine& line) {
  LocalScoreEntry entry{};
  CopyField(entry.name, line.name.c_str());
  CopyField(entry.scoreText, line.score.c_str());
  entry.score = LeadingNumber(entry.scoreText);
  CopyField(entry.strikesText, line.strikes.c_str());
  CopyField(entry.sparesText, line.spares.c_str());
  CopyField(entry.strikePercentText, line.strikePercent.c_str());
  if (entry.name[0] != '\0') {
    auto found = findable_.find(entry.name);
    if (found != findable_.end()) {
      *found->second = entry;  // in place, even for a lower score
      return;
    }
  }
  Insert(entry);
}

void LocalScoreList::Insert(const LocalScoreEntry& entry) {
  bool behindUnnamed = false;
  Position at = entries_.begin();
  for (; at != entries_.end() && at->score >= entry.score; ++at) {
    if (at == firstUnnamed_) behindUnnamed = true;
  }
  Position added = entries_.insert(at, entry);
  if (behindUnnamed) return;  // no search reaches it
  if (entry.name[0] != '\0') {
    findable_[entry.name] = added;
    return;
  }
  Position previous = firstUnnamed_;
  firstUnnamed_ = added;
  ForgetNamesFrom(std::next(added), previous);
}

void LocalScoreList::ForgetNamesFrom(Position from, Position to) {
  for (Position p = from; p != to; ++p) {
    auto found = findable_.find(p->name);
    if (found != findable_.end() && found->second == p) findable_.erase(found);
  }
}

void LocalScoreList::Clear() {
  entries_.clear();
  findable_.clear();
  firstUnnamed_ = entries_.end();
}

LocalScoreList& LocalScores() {
  static LocalScoreList list;
  return list;
}

bool MergeScoreFile(const std::string& path, LocalScoreList& list) {
  try {
    switch (Probe(path)) {
      case FileState::kMissing: return true;
      case FileState::kUnreadable: return false;
      case FileState::kReadable: break;
    }
    XmlReader reader(path, XmlLines::kOneElementALine);
    if (!reader.IsOpen()) return false;  // gone or unreadable since the probe
    while (reader.Read()) {
      if (!reader.IsElement() || reader.Name() != "data") continue;
      list.Merge({reader.Attribute("pn"), reader.Attribute("sc"), reader.Attribute("sts"),
                  reader.Attribute("sps"), reader.Attribute("st_p")});
    }
    return true;
  } catch (const std::exception&) {
    return false;  // out of memory part-way: the list holds only part of the file
  }
}

bool WriteScoreFile(const std::string& path, const LocalScoreList& list) {
  return common::ReplaceFileSafely(path, [&list](std::FILE* out) {
    try {
      for (const LocalScoreEntry& entry : list.Entries()) {
        if (entry.name[0] == '\0') continue;
        const std::string text =
            FormatScoreLine({entry.name, entry.scoreText, entry.strikesText,
                             entry.sparesText, entry.strikePercentText}) +
            "\r\n";  // the stream is binary; the file keeps text-mode line ends
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return false;
      }
      return true;
    } catch (const std::exception&) {
      return false;
    }
  });
}

int32_t PageCount(size_t entries) {
  return static_cast<int32_t>((entries + kRowsPerPage - 1) / kRowsPerPage);
}

void WriteScorePage(const LocalScoreList& list, int32_t page) {
  const std::list<LocalScoreEntry>& entries = list.Entries();
  const uint64_t skip = page > 0 ? static_cast<uint64_t>(page) * kRowsPerPage : 0;
  if (skip >= entries.size()) return;  // the strings keep their text
  auto entry = std::next(entries.begin(), static_cast<std::ptrdiff_t>(skip));
  for (int column = 0; column < kHighscoreColumns; ++column) {
    engine::CopyToString(HighscoreString(column), "");
  }
  for (uint32_t row = 0; row < kRowsPerPage; ++row) {
    if (entry != entries.end()) {
      AppendLine(kColumnName, entry->name);
      AppendLine(kColumnScore, entry->scoreText);
      AppendLine(kColumnStrikes, entry->strikesText);
      AppendLine(kColumnSpares, entry->sparesText);
      AppendLine(kColumnStrikePercent, entry->strikePercentText);
      ++entry;
    }
    // The rank wraps like the unsigned print of 20 * page + row + 1.
    const uint32_t rank = static_cast<uint32_t>(page) * kRowsPerPage + row + 1;
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(rank));
    AppendLine(kColumnIndex, text);
  }
}

engine::var ReadLocalHighscore() {
  engine::var* maxPage = engine::FindVariable("l_highscore_maxpage");
  LocalScoreList& list = LocalScores();
  const bool wholeFileRead = MergeScoreFile(kLocalScoreFile, list);
  if (maxPage != nullptr) *maxPage = engine::IntToVar(PageCount(list.Size()));
  if (wholeFileRead) WriteScoreFile(kLocalScoreFile, list);
  return engine::kNothing;
}

engine::var GetLocalHighscore(engine::var page) {
  WriteScorePage(LocalScores(), engine::VarToInt(page));
  return engine::kNothing;
}

engine::var FreeLocalHighscore() {
  LocalScores().Clear();
  return engine::kNothing;
}

engine::var WriteHighscoreFile() {
  WriteScoreFile(kLocalScoreFile, LocalScores());
  return engine::kNothing;
}

}  // namespace pinwork
