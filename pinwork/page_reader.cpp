/*
 * Turns a fetched page into fields in three steps: the envelope is checked and cut off, the body
 * is split into tokens, and values are picked out of the tokens by key. Text results are views
 * into the buffer given to OpenPage, which also writes to it, so that buffer must stay alive and
 * unchanged while they are used.
 */
#include "page_reader.h"

#include <algorithm>
#include <cstring>

#include "leading_number.h"

namespace pinwork {
namespace {

constexpr std::string_view kOpening = "<bgamedata><data ";
constexpr std::string_view kEndMarker = "></bgamedata>";
// The first read skips the opening's own blank and one more character.
constexpr size_t kFirstReadOffset = kOpening.size() + 1;
// The service puts two characters (a line end) behind every token.
constexpr size_t kTokenGap = 2;

std::string_view BeforeComma(std::string_view token, size_t start) {
  size_t comma = token.find(',', start);
  size_t end = comma == std::string_view::npos ? token.size() : comma;
  return token.substr(start, end - start);
}

}  // namespace

PageBody OpenPage(char* chars, int32_t length) {
  PageBody page;
  if (chars == nullptr || length < 1) return page;
  std::string_view text(chars, strnlen(chars, static_cast<size_t>(length)));
  size_t opening = text.find(kOpening);
  if (opening == std::string_view::npos) return page;
  size_t cut = text.find(kEndMarker);
  if (cut == std::string_view::npos) {
    page.envelope = Envelope::kNoEndMarker;
    return page;
  }
  page.envelope = Envelope::kOpened;
  chars[cut] = '\0';
  size_t first = opening + kFirstReadOffset;
  // The marker can begin before the first read position: in "<bgamedata><data ></bgamedata>" it
  // stands at 17 while reading would start at 18, so the tokens stay empty.
  if (first <= cut) page.tokens = text.substr(first, cut - first);
  return page;
}

bool PageTokens::Next(std::string_view* token) {
  const size_t size = body_.size();
  for (;;) {
    size_t start = position_;
    while (start < size && IsAsciiSpace(body_[start])) ++start;
    size_t end = start;
    while (end < size && !IsAsciiSpace(body_[end])) ++end;
    // The step below relies on the two-character gap: in "ab\r\ncd" the position moves from 0 to
    // 4, where "cd" starts.
    size_t length = end - start;
    if (length == 0) return false;
    // Counted from the previous read position, not from the token's start.
    position_ = std::min(position_ + length + kTokenGap, size);
    // A longer token is passed over and the loop goes on to the next one.
    if (length <= kMaxPageToken) {
      *token = body_.substr(start, length);
      return true;
    }
  }
}

std::optional<std::string_view> ValueOf(std::string_view token, std::string_view key) {
  size_t at = token.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  return token.substr(at + key.size());
}

ScoreEntry ReadScoreEntry(std::string_view token) {
  constexpr std::string_view kName = "pn=";
  ScoreEntry entry;
  size_t at = token.find(kName);
  if (at == std::string_view::npos) return entry;
  entry.name = BeforeComma(token, at + kName.size());
  // Each field's remainder begins where the previous field ended, counted as
  // if every key stood at the start of its remainder.
  size_t remainder = std::min(kName.size() + entry.name.size() + 1, token.size());
  // In "pn=Ann,sc=120,sts=3" the name leaves `remainder` at 7, where "sc=" starts; "120" moves it
  // to 7 + 3 + 3 + 1 = 14, where "sts=" starts. A key that is not found leaves it in place, so
  // later fields can still be read.
  auto next_field = [&](std::string_view key, bool to_end) -> std::optional<std::string_view> {
    size_t found = token.substr(remainder).find(key);
    if (found == std::string_view::npos) return std::nullopt;
    size_t start = remainder + found + key.size();
    std::string_view value = to_end ? token.substr(start) : BeforeComma(token, start);
    remainder = std::min(remainder + key.size() + value.size() + 1, token.size());
    return value;
  };
  entry.score = next_field("sc=", false);
  entry.strikes = next_field("sts=", false);
  entry.spares = next_field("sps=", false);
  // The last field runs to the token's end, commas included.
  entry.strikePercent = next_field("stp=", true);
  return entry;
}

OnlineScorePage ReadScorePage(std::string_view body) {
  OnlineScorePage page;
  PageTokens tokens(body);
  std::string_view token;
  int entries = 0;
  while (tokens.Next(&token)) {
    if (auto value = ValueOf(token, "pagecount=")) page.pageCount = LeadingNumber(*value);
    if (auto value = ValueOf(token, "pageref_time=")) page.lifetime = LeadingNumber(*value);
    if (auto value = ValueOf(token, "highscore_date=")) page.date = *value;
    if (token.find("pn=") != std::string_view::npos) {
      // The first entry beyond the limit ends the whole read, so settings behind it are not picked
      // up.
      if (++entries > kEntriesPerPage) break;
      page.entries.push_back(ReadScoreEntry(token));
    }
  }
  return page;
}

OnlineConfigPage ReadConfigPage(std::string_view body) {
  OnlineConfigPage page;
  PageTokens tokens(body);
  std::string_view token;
  while (tokens.Next(&token)) {
    // A repeated key replaces the earlier value. Values run to the token's end, so an address may
    // hold commas.
    if (auto value = ValueOf(token, "sco_rank=")) page.rank = *value;
    if (auto value = ValueOf(token, "download_url=")) page.downloadUrl = *value;
    if (auto value = ValueOf(token, "upload_url=")) page.uploadUrl = *value;
  }
  return page;
}

}  // namespace pinwork
