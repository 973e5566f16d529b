// Reading the pages of the game's online service (the high-score table and
// the configuration page). A page lies in a script string:
//   "<bgamedata><data " tokens... "></bgamedata>"
// Tokens are runs of non-white characters of at most 255 characters. The
// service leaves at least one further white character after the opening and
// two behind every token, and the reader relies on that: each next read
// starts two characters past the previous read position plus the token.
//
// Free of Windows and of the engine, so that it can be checked on its own
// with malformed input. Every view returned points into the page text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pinwork {

constexpr size_t kMaxPageToken = 255;
constexpr int kEntriesPerPage = 20;

enum class Envelope { kNoOpening, kNoEndMarker, kOpened };

struct PageBody {
  Envelope envelope = Envelope::kNoOpening;
  std::string_view tokens;  // from the first read position up to the cut
};

// Finds the envelope in a string buffer of `length` bytes (the text ends at
// its first zero or at the end of the buffer). With both parts found the
// text is cut in place: the end marker's ">" becomes the terminating zero.
PageBody OpenPage(char* chars, int32_t length);

// Steps through the tokens of a page body by the service's spacing rule.
// A run longer than kMaxPageToken is no token of the page: it is passed over
// whole, as if it were not there.
class PageTokens {
 public:
  explicit PageTokens(std::string_view body) : body_(body) {}
  // False when the page has no further token.
  bool Next(std::string_view* token);

 private:
  std::string_view body_;
  size_t position_ = 0;
};

// The rest of the token behind the first occurrence of `key`.
std::optional<std::string_view> ValueOf(std::string_view token, std::string_view key);

// One row of the online table: "pn=" name ",sc=" ... ",stp=" percentage.
// Fields after the name may be missing.
struct ScoreEntry {
  std::string_view name;
  std::optional<std::string_view> score;
  std::optional<std::string_view> strikes;
  std::optional<std::string_view> spares;
  std::optional<std::string_view> strikePercent;
};
// `token` holds "pn=".
ScoreEntry ReadScoreEntry(std::string_view token);

struct OnlineScorePage {
  std::optional<int32_t> pageCount;  // "pagecount="
  std::optional<int32_t> lifetime;   // "pageref_time=", a plain number
  std::optional<std::string_view> date;  // "highscore_date="
  std::vector<ScoreEntry> entries;       // at most kEntriesPerPage, in rank order
};
// Where a key occurs in several tokens, the last one counts. A 21st entry
// token ends the reading.
OnlineScorePage ReadScorePage(std::string_view body);

struct OnlineConfigPage {
  std::optional<std::string_view> rank;         // "sco_rank="
  std::optional<std::string_view> downloadUrl;  // "download_url="
  std::optional<std::string_view> uploadUrl;    // "upload_url="
};
OnlineConfigPage ReadConfigPage(std::string_view body);

}  // namespace pinwork
