// Pages of the online high-score table: read into the HighscoreStrings, the
// top-ten lists, the date and the page count, and cached for reuse.
#include <cstring>
#include <string>
#include <string_view>

#include "highscore_strings.h"
#include "online_pages.h"
#include "page_reader.h"
#include "score_page_cache.h"
#include "script_values.h"

namespace pinwork {
namespace {

using engine::AppendToString;
using engine::CopyToString;
using engine::kDone;
using engine::ScriptString;

// Shared by both script functions: WriteOnlineHighscore fills it and GetPageBuffer replays pages
// from it.
ScorePageCache cache;

void Empty(ScriptString* string) { CopyToString(string, ""); }

// The std::string copy supplies the terminating zero that a string_view need not have.
void SetText(ScriptString* string, std::string_view text) {
  CopyToString(string, std::string(text).c_str());
}

void AppendLine(ScriptString* string, std::string_view text) {
  std::string line(text);
  line += '\n';
  AppendToString(string, line.c_str());
}

ScriptString* Column(HighscoreColumn column) { return HighscoreString(column); }

struct TopTen {
  ScriptString* names;
  ScriptString* scores;
};

// Appends to the columns and lists, so the caller must have emptied them. A page without a count,
// lifetime or date leaves the earlier one standing.
void ShowEntries(const OnlineScorePage& read, int32_t page, const TopTen& top) {
  if (read.pageCount) engine::WriteInt("g_highscore_maxpage", *read.pageCount);
  if (read.lifetime) cache.SetLifetime(static_cast<uint32_t>(*read.lifetime));
  if (read.date) SetText(engine::FindString("bow_highsco_date_str"), *read.date);
  for (size_t i = 0; i < read.entries.size(); ++i) {
    const ScoreEntry& entry = read.entries[i];
    AppendLine(Column(kColumnName), entry.name);
    if (entry.score) AppendLine(Column(kColumnScore), *entry.score);
    if (entry.strikes) AppendLine(Column(kColumnStrikes), *entry.strikes);
    if (entry.spares) AppendLine(Column(kColumnSpares), *entry.spares);
    if (entry.strikePercent) AppendLine(Column(kColumnStrikePercent), *entry.strikePercent);
    // On page 0 the eleventh entry and later ones go into the columns alone.
    if (page == 0 && i < 10) {
      AppendLine(top.names, entry.name);
      // An entry without a score still takes its line, so that the two
      // top-ten lists stay side by side.
      AppendLine(top.scores, entry.score.value_or(""));
    }
  }
}

// A string's text, bounded by its buffer; empty for a missing string.
std::string_view TextOf(const ScriptString* string) {
  if (string == nullptr || string->chars == nullptr || string->length < 1) return {};
  return {string->chars, strnlen(string->chars, static_cast<size_t>(string->length))};
}

}  // namespace

engine::var WriteOnlineHighscore(ScriptString* text, engine::var time, engine::var page) {
  // Emptied before the page is checked, so a page rejected below leaves blank columns, while the
  // top-ten lists and the cache keep their contents.
  for (int column = 0; column < kHighscoreColumns; ++column) Empty(HighscoreString(column));
  // OpenPage cuts the caller's text in place: the same text handed in again unchanged has no end
  // marker left and returns kDone with empty columns.
  PageBody body = text == nullptr ? PageBody{} : OpenPage(text->chars, text->length);
  if (body.envelope == Envelope::kNoOpening) return engine::kNothing;
  if (body.envelope == Envelope::kNoEndMarker) return kDone;

  int32_t number = engine::VarToInt(page);
  uint32_t now = static_cast<uint32_t>(engine::VarToInt(time));
  TopTen top{engine::FindString("bow_topname_str"), engine::FindString("bow_topsco_str")};
  if (number == 0) {  // only page 0 renews the top-ten lists
    Empty(top.names);
    Empty(top.scores);
  }
  ShowEntries(ReadScorePage(body.tokens), number, top);

  // Taken from the strings after the entries are appended, so the cache is given the text the
  // scripts see. The rank column is left out because WriteRankColumn is called with the page
  // number on a replay too.
  PageColumns columns{TextOf(Column(kColumnName)), TextOf(Column(kColumnScore)),
                      TextOf(Column(kColumnStrikes)), TextOf(Column(kColumnSpares)),
                      TextOf(Column(kColumnStrikePercent))};
  cache.Store(number, now, columns);
  WriteRankColumn(number);
  return kDone;
}

// Replays a page into the columns without parsing it again; the top-ten lists, date and page count
// are not touched.
engine::var GetPageBuffer(engine::var time, engine::var page) {
  int32_t number = engine::VarToInt(page);
  const ScorePage* cached =
      cache.Fresh(number, static_cast<uint32_t>(engine::VarToInt(time)));
  // Nothing has been written yet, so without a usable cached page the strings keep their text.
  if (cached == nullptr) return engine::kNothing;
  CopyToString(Column(kColumnName), cached->nameColumn);
  CopyToString(Column(kColumnScore), cached->scoreColumn);
  CopyToString(Column(kColumnStrikes), cached->strikesColumn);
  CopyToString(Column(kColumnSpares), cached->sparesColumn);
  CopyToString(Column(kColumnStrikePercent), cached->strikePercentColumn);
  WriteRankColumn(number);
  return kDone;
}

}  // namespace pinwork
