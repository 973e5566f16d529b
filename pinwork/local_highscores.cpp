#include "local_highscores.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string_view>

#include "highscore_strings.h"
#include "leading_number.h"
#include "players.h"
#include "safe_replace.h"
#include "whole_file.h"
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

// Whether the file holds exactly `text` (its size is looked at first).
bool Holds(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bool same = std::fseek(file, 0, SEEK_END) == 0 &&
              std::ftell(file) == static_cast<long>(text.size());
  std::fclose(file);
  std::string held;
  return same && common::ReadWholeFile(path, &held) && held == text;
}

// The line layout both writers share, values escaped, with the line end.
void AppendScoreLine(std::string& out, std::string_view name, std::string_view score,
                     std::string_view strikes, std::string_view spares,
                     std::string_view strikePercent, const char* lineEnd) {
  out += "<data pn=\"";
  AppendEscapedXml(out, name);
  out += "\" sc=\"";
  AppendEscapedXml(out, score);
  out += "\" sts=\"";
  AppendEscapedXml(out, strikes);
  out += "\" sps=\"";
  AppendEscapedXml(out, spares);
  out += "\" st_p=\"";
  AppendEscapedXml(out, strikePercent);
  out += "\">";
  out += lineEnd;
}

// The plug-in's one list, empty at load.
LocalScoreList& LocalScores() {
  static LocalScoreList list;
  return list;
}

// Set by a read that could not take the whole file in: the list then lacks
// lines of the file, and no rewrite may drop them, until a read takes the
// whole file or the scripts empty the list.
bool listMissesLinesOfTheFile = false;

// Merges the file's "data" elements into the list. False when the file is
// there but could not be read, or the list could not grow: the file must
// then not be rewritten from the list.
bool MergeScoreFile(const std::string& path, LocalScoreList& list) {
  try {
    switch (Probe(path)) {
      case FileState::kMissing: return true;
      case FileState::kUnreadable: return false;
      case FileState::kReadable: break;
    }
    XmlReader reader(path);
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

// Replaces the file with one line per named entry, in list order; the old
// file stays as it was when the new one cannot be written whole. A file
// that holds those lines already is left alone: reading a page costs no
// flush to disk then.
bool WriteScoreFile(const std::string& path, const LocalScoreList& list) {
  std::string text;
  for (LocalScoreList::Cursor entry = list.From(0); !entry.AtEnd(); entry.Next()) {
    if (entry->name[0] == '\0') continue;
    // Written in binary; the file keeps text-mode line ends.
    AppendScoreLine(text, entry->name, entry->scoreText, entry->strikesText, entry->sparesText,
                    entry->strikePercentText, "\r\n");
  }
  if (Holds(path, text)) return true;
  return common::ReplaceFileContentsSafely(path, text);
}

int32_t PageCount(size_t entries) {
  return static_cast<int32_t>((entries + kRowsPerPage - 1) / kRowsPerPage);
}

// Page p of the list into the six high-score strings.
void WriteScorePage(const LocalScoreList& list, int32_t page) {
  const uint64_t skip = page > 0 ? static_cast<uint64_t>(page) * kRowsPerPage : 0;
  if (skip >= list.Size()) return;  // the strings keep their text
  LocalScoreList::Cursor entry = list.From(static_cast<size_t>(skip));
  for (int column = 0; column < kHighscoreColumns; ++column) {
    engine::CopyToString(HighscoreString(column), "");
  }
  for (int row = 0; row < kRowsPerPage && !entry.AtEnd(); ++row, entry.Next()) {
    AppendLine(kColumnName, entry->name);
    AppendLine(kColumnScore, entry->scoreText);
    AppendLine(kColumnStrikes, entry->strikesText);
    AppendLine(kColumnSpares, entry->sparesText);
    AppendLine(kColumnStrikePercent, entry->strikePercentText);
  }
  WriteRankColumn(page);
}

}  // namespace

bool AppendScoreLines(const std::string& path, const std::vector<ScoreLine>& lines) {
  const bool cutOff = !lines.empty() && EndsInsideALine(path);
  std::FILE* file = std::fopen(path.c_str(), "a");  // text mode: CR LF line ends
  if (file == nullptr) return false;
  // The new lines start lines of their own, behind what was cut off.
  bool written = !cutOff || std::fputs("\n", file) >= 0;
  for (const ScoreLine& line : lines) {
    std::string text;
    AppendScoreLine(text, line.name, line.score, line.strikes, line.spares, line.strikePercent,
                    "\n");
    written = std::fputs(text.c_str(), file) >= 0 && written;
  }
  return std::fclose(file) == 0 && written;
}

engine::var ReadLocalHighscore() {
  engine::var* maxPage = engine::FindVariable("l_highscore_maxpage");
  LocalScoreList& list = LocalScores();
  listMissesLinesOfTheFile = !MergeScoreFile(kLocalScoreFile, list);
  if (maxPage != nullptr) *maxPage = engine::IntToVar(PageCount(list.Size()));
  if (!listMissesLinesOfTheFile) WriteScoreFile(kLocalScoreFile, list);
  return engine::kNothing;
}

engine::var GetLocalHighscore(engine::var page) {
  WriteScorePage(LocalScores(), engine::VarToInt(page));
  return engine::kNothing;
}

engine::var FreeLocalHighscore() {
  LocalScores().Clear();
  listMissesLinesOfTheFile = false;  // emptied on purpose: a rewrite empties the file
  return engine::kNothing;
}

engine::var WriteHighscoreFile() {
  if (!listMissesLinesOfTheFile) WriteScoreFile(kLocalScoreFile, LocalScores());
  return engine::kNothing;
}

}  // namespace pinwork
