// Malformed and oversized input for the readers of outside text: pages of
// the online service and material settings files. Each input lies in a heap
// block of exactly its size, so that a read past it is caught by the address
// sanitizer (natively) and every view handed back is checked to lie inside
// it (everywhere).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "material_settings_file.h"
#include "page_reader.h"
#include "score_page_cache.h"

namespace {

using namespace pinwork;

// Sends two sets of awkward inputs through the page and material readers and checks the results
// for bounds, not for meaning. PageCorpus and MaterialCorpus build the named inputs, ExactBuffer
// holds one input at a time, and its Holds tells whether a returned view lies inside. CheckPage
// takes a page through opening, token walk, score reading, the cache and configuration reading,
// while the material test checks what the reader hands to its callbacks. The names go into the
// trace, so a failure tells which input caused it.
struct Input {
  std::string name;
  std::string bytes;
};

const std::string kOpening = "<bgamedata><data ";
const std::string kEnd = "></bgamedata>";

// The body starts on a line of its own, and the end marker follows it directly, so a body without
// a final line break has its last token cut off by the marker.
std::string Enveloped(const std::string& body) { return kOpening + "\r\n" + body + kEnd; }

// The separator also follows the last piece, so a list of entries ends with a line break.
std::string Repeat(const std::string& piece, int count, const std::string& separator) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece + separator;
  return text;
}

// The standard fixes the numbers std::mt19937 gives for a seed, so a failing "binary 7" can be
// rebuilt exactly. The bytes take any value, zeros and line breaks among them.
std::string Binary(size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xff);
  return bytes;
}

std::vector<Input> PageCorpus() {
  const std::string entry = "pn=Ann,sc=212,sts=6,sps=2,stp=50";
  // The repeated letters bring tokens to the size in their name: "highscore_date=" has 15
  // characters and 240 more make 255, "pn=" with 297 makes 300, and "download_url=" with 243 makes
  // 256. That last one has no line break and runs up to the end marker.
  std::vector<Input> corpus = {
      {"empty", ""},
      {"no envelope", "pagecount=5\r\npn=Ann,sc=1\r\n"},
      {"opening cut short", "<bgamedata><data"},
      {"no end marker", kOpening + "\r\npagecount=5\r\n" + entry + "\r\n"},
      {"end marker only", kEnd},
      {"end marker first", kEnd + kOpening + "\r\n" + entry + "\r\n"},
      {"end right after opening", kOpening + kEnd},
      {"opening twice", kOpening + kOpening + kEnd},
      {"token of 255", Enveloped("highscore_date=" + std::string(240, 'd') + "\r\n")},
      {"entry of 255", Enveloped("pn=" + std::string(252, 'n') + "\r\n")},
      {"token of 300", Enveloped("pn=" + std::string(297, ',') + "\r\nsco_rank=1\r\n")},
      {"token of 256 at the cut", Enveloped("download_url=" + std::string(243, 'u'))},
      {"token of 100000", Enveloped(std::string(100000, 'x') + "\r\n" + entry + "\r\n")},
      {"no whitespace", kOpening + "x" + Repeat(entry, 200, ",") + kEnd},
      {"no whitespace at all", "<bgamedata><data" + Repeat(entry, 50, "") + kEnd},
      {"10000 entries", Enveloped(Repeat(entry, 10000, "\r\n"))},
      {"10000 entries, one blank", Enveloped(Repeat(entry, 10000, " "))},
      {"10000 config tokens", Enveloped(Repeat("sco_rank=9upload_url=u", 10000, "\r\n"))},
      {"white space only", Enveloped(std::string(5000, ' '))},
      {"keys at token ends",
       Enveloped("pn=\r\npn=,\r\npn=A,sc=\r\npn=A,sc=1,sts=\r\npn=A,sc=1,sts=2,sps=\r\n"
                 "pn=A,sc=1,sts=2,sps=3,stp=\r\npagecount=\r\npageref_time=\r\n"
                 "highscore_date=\r\nsco_rank=\r\ndownload_url=\r\nupload_url=\r\n")},
      {"keys out of order",
       Enveloped("stp=1,sps=2,sts=3,sc=4,pn=A\r\nx,,,pn=,sc=,,sts=,,,\r\nsc=sts=sps=pn=\r\n")},
      {"huge numbers", Enveloped("pagecount=99999999999999999999\r\n"
                                 "pageref_time=-99999999999999999999\r\n")},
  };
  // The noise grows with the square of the seed, from 64 bytes to 64 * 24 * 24 = 36864.
  for (unsigned seed = 1; seed <= 24; ++seed) {
    std::string noise = Binary(64 * seed * seed, seed);
    corpus.push_back({"binary " + std::to_string(seed), noise});
    corpus.push_back({"binary enveloped " + std::to_string(seed), Enveloped(noise)});
    // Puts noise inside a name and again right behind a complete entry, so the reader is already
    // in the middle of an entry when it meets it.
    corpus.push_back({"binary entries " + std::to_string(seed),
                      Enveloped("pn=" + noise + "\r\n" + entry + noise)});
  }
  return corpus;
}

// A script string's buffer: the text and, unless `terminated` is false, a
// zero; nothing more.
class ExactBuffer {
 public:
  // size_ is declared before bytes_ and so is set first, which the allocation relies on. An empty,
  // unterminated text still gets one cell, which gives data() an address while length() stays 0.
  ExactBuffer(const std::string& text, bool terminated)
      : size_(text.size() + (terminated ? 1 : 0)), bytes_(new char[size_ == 0 ? 1 : size_]) {
    std::memcpy(bytes_.get(), text.data(), text.size());
    if (terminated) bytes_[text.size()] = '\0';
  }
  char* data() { return bytes_.get(); }
  int32_t length() const { return static_cast<int32_t>(size_); }
  // An empty view passes wherever it points, as a default string_view has a null pointer. Any
  // other view must begin and end within the block; ending exactly at its end is allowed.
  bool Holds(std::string_view view) const {
    if (view.empty()) return true;
    const char* begin = bytes_.get();
    return view.data() >= begin && view.data() + view.size() <= begin + size_;
  }

 private:
  size_t size_;
  std::unique_ptr<char[]> bytes_;
};

template <size_t N>
bool Terminated(const char (&field)[N]) {
  // strnlen looks at no more than N characters, so a field without a zero gives N and fails the
  // check without being read past its end.
  return strnlen(field, N) < N;
}

// Runs one page through the page readers. The buffer is not const because OpenPage receives
// writable text and may cut it, which is why the caller checks the same buffer twice. A failed
// ASSERT leaves this function but not the loop over the corpus.
void CheckPage(ExactBuffer& buffer) {
  PageBody body = OpenPage(buffer.data(), buffer.length());
  ASSERT_TRUE(buffer.Holds(body.tokens));
  if (body.envelope != Envelope::kOpened) {
    // Without an opened envelope there must be no tokens, so the readers below get empty text and
    // must cope with that as well.
    EXPECT_TRUE(body.tokens.empty());
  }

  PageTokens tokens(body.tokens);
  std::string_view token;
  size_t count = 0;
  while (tokens.Next(&token)) {
    ASSERT_TRUE(buffer.Holds(token));
    ASSERT_FALSE(token.empty());
    ASSERT_LE(token.size(), kMaxPageToken);
    // A token has at least one character, so there cannot be more tokens than characters. A reader
    // that stopped moving on would fail here and not loop for ever.
    ASSERT_LE(++count, body.tokens.size()) << "every token moves the reading on";
  }

  // Reads the same tokens from the start again; the walk above used an object of its own.
  OnlineScorePage scores = ReadScorePage(body.tokens);
  ASSERT_LE(scores.entries.size(), static_cast<size_t>(kEntriesPerPage));
  if (scores.date) {
    ASSERT_TRUE(buffer.Holds(*scores.date));
  }
  std::string columns[5];
  for (const ScoreEntry& entry : scores.entries) {
    ASSERT_TRUE(buffer.Holds(entry.name));
    // Goes over the optional fields by pointer, so the first star reaches the optional and the
    // second its view.
    for (const auto* field : {&entry.score, &entry.strikes, &entry.spares, &entry.strikePercent}) {
      if (*field) {
        ASSERT_TRUE(buffer.Holds(**field));
      }
    }
    columns[0] += std::string(entry.name) + "\n";
    // A missing value still adds its empty line, which keeps line n of every column with entry n.
    columns[1] += std::string(entry.score.value_or("")) + "\n";
    columns[2] += std::string(entry.strikes.value_or("")) + "\n";
    columns[3] += std::string(entry.spares.value_or("")) + "\n";
    columns[4] += std::string(entry.strikePercent.value_or("")) + "\n";
  }

  // Columns of any size go into the cache's fixed fields.
  ScorePageCache cache;
  // The lifetime comes from the page itself and may be any number; a negative one turns into a
  // large unsigned value.
  if (scores.lifetime) cache.SetLifetime(static_cast<uint32_t>(*scores.lifetime));
  ASSERT_TRUE(cache.Store(0, 1, {columns[0], columns[1], columns[2], columns[3], columns[4]}));
  // With the lifetime a page asks for, the stored page may already be stale, so null is accepted
  // here and the fields are checked when there is a page.
  if (const ScorePage* page = cache.Fresh(0, 1)) {
    EXPECT_TRUE(Terminated(page->nameColumn));
    EXPECT_TRUE(Terminated(page->scoreColumn));
    EXPECT_TRUE(Terminated(page->strikesColumn));
    EXPECT_TRUE(Terminated(page->sparesColumn));
    EXPECT_TRUE(Terminated(page->strikePercentColumn));
    // The field may be cut but not altered: what it holds must be the beginning of the full
    // column.
    EXPECT_EQ(columns[0].compare(0, strlen(page->nameColumn), page->nameColumn), 0);
    EXPECT_EQ(columns[1].compare(0, strlen(page->scoreColumn), page->scoreColumn), 0);
  }

  // Score pages and noise are given to the configuration reader too, since the body does not tell
  // which kind of page it is.
  OnlineConfigPage config = ReadConfigPage(body.tokens);
  for (const auto* value : {&config.rank, &config.downloadUrl, &config.uploadUrl}) {
    if (*value) {
      ASSERT_TRUE(buffer.Holds(**value));
    }
  }
}

TEST(MalformedInput, PagesStayInsideTheirBuffers) {
  for (const Input& input : PageCorpus()) {
    // The unterminated round shows whether the readers keep to the given length and do not look
    // for a closing zero.
    for (bool terminated : {true, false}) {
      SCOPED_TRACE(input.name + (terminated ? "" : ", unterminated"));
      ExactBuffer buffer(input.bytes, terminated);
      CheckPage(buffer);
      CheckPage(buffer);  // once more on the cut text
    }
  }
}

TEST(MalformedInput, PageBuffersOfNoLength) {
  char one = 'x';
  EXPECT_EQ(OpenPage(&one, 0).envelope, Envelope::kNoOpening);
  // A negative length would become a huge size if converted to an unsigned type, so it has to be
  // refused before that.
  EXPECT_EQ(OpenPage(&one, -5).envelope, Envelope::kNoOpening);
  EXPECT_EQ(OpenPage(nullptr, 100).envelope, Envelope::kNoOpening);
}

TEST(MalformedInput, CacheCutsOversizedColumns) {
  ScorePageCache cache;
  std::string huge(5000, 'n');
  // More pages than the cache takes. The result of Store is not checked here because the later
  // pages are expected to be turned away.
  for (int page = 0; page < 25; ++page) {
    cache.Store(page, 7, {huge, huge, huge, huge, huge});
  }
  // The first page is still there, so a full cache keeps its fresh pages and does not replace the
  // oldest.
  const ScorePage* page = cache.Fresh(0, 7);
  ASSERT_NE(page, nullptr);
  // 799 characters and the closing zero fill 800 cells; the other columns stop at 99 characters,
  // or 100 cells.
  EXPECT_EQ(strlen(page->nameColumn), 799u);
  EXPECT_EQ(strlen(page->scoreColumn), 99u);
  EXPECT_EQ(strlen(page->strikesColumn), 99u);
  EXPECT_EQ(strlen(page->sparesColumn), 99u);
  EXPECT_EQ(strlen(page->strikePercentColumn), 99u);
  EXPECT_EQ(cache.Fresh(20, 7), nullptr) << "a full cache of fresh pages takes no more";
}

std::vector<Input> MaterialCorpus() {
  const std::string section = "[wood]\r\nambient_blue=40;\r\npower=12;\r\n";
  // The brackets count toward the token: 97 letters make 99 characters and 98 make 100. The input
  // with embedded zeros is given its length of 15, because a string built from the bare literal
  // would end at "[wo".
  std::vector<Input> corpus = {
      {"empty", ""},
      {"only white space", std::string(3000, '\n')},
      {"heading without ]", "[wood\r\nambient_blue=1;"},
      {"] before [", "]wood[\r\n][\r\n[[]]\r\n["},
      {"keys without =", "ambient_blue power diffuse_red;"},
      {"= at the ends", "= ambient_blue= =power power=-"},
      {"token of 99", "[" + std::string(97, 'm') + "]"},
      {"token of 100", "[" + std::string(98, 'm') + "]"},
      {"token of 300", "ambient_blue=" + std::string(287, '9')},
      {"token of 100000", "[" + std::string(100000, 'q') + "] " + section},
      {"no whitespace", Repeat("[wood]ambient_blue=40;power=12;", 3000, "")},
      {"10000 sections", Repeat(section, 10000, "")},
      {"huge numbers", "[wood] power=-99999999999999999999; ambient_red=99999999999999999999;"},
      {"embedded zero", std::string("[wo\0od] power=\0", 15)},
  };
  for (unsigned seed = 1; seed <= 24; ++seed) {
    // Seeds 101 to 124 give other noise than the page corpus uses.
    std::string noise = Binary(64 * seed * seed, 100 + seed);
    corpus.push_back({"binary " + std::to_string(seed), noise});
    // Noise between two whole sections makes the reader go on to a proper heading after it.
    corpus.push_back({"binary sections " + std::to_string(seed), section + noise + section});
  }
  return corpus;
}

TEST(MalformedInput, MaterialFilesStayInsideTheirBuffers) {
  for (const Input& input : MaterialCorpus()) {
    SCOPED_TRACE(input.name);
    ExactBuffer buffer(input.bytes, false);
    std::string_view text(buffer.data(), input.bytes.size());
    MaterialFileEvents events;
    size_t sections = 0;
    // The name is optional, and a heading without one still counts. A failed ASSERT in this
    // callback ends just the callback, so the reader carries on with the rest of the file.
    events.section = [&](std::optional<std::string_view> name) {
      ++sections;
      if (name) {
        ASSERT_TRUE(buffer.Holds(*name));
        // The name must be strictly shorter than the limit, while a page token may be as long as
        // its own limit.
        ASSERT_LT(name->size(), kMaxMaterialToken);
      }
    };
    // The key has to be a number from 0 to kMaterialKeyCount - 1 even when the text around it is
    // noise.
    events.value = [&](int key, int32_t) {
      ASSERT_GE(key, 0);
      ASSERT_LT(key, kMaterialKeyCount);
    };
    ReadMaterialSettings(text, events);
    // A section takes at least one character of input, so more callbacks than bytes would mean
    // that the reader reports the same place twice. Empty input must report none.
    EXPECT_LE(sections, input.bytes.size());
  }
}

}  // namespace
