// Pages of the online high-score table and the configuration page, handed
// in the way the game's scripts hand in what they fetched.
#include <string>
#include <vector>

#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// Name, score, strikes, spares and strike percentage, then the ranks. The first five are filled
// from a token's fields, the last from the page number.
constexpr const char* kColumns[] = {"highscore_pname_str", "highscore_pscore_str",
                                    "highscore_pstrikes_str", "highscore_pspares_str",
                                    "highscore_pstrikeper_str", "highscore_pindex_str"};
// Returned for a page that has its opening, even if nothing in it could be read, and for a page
// served from the cache. It does not prove that entries were found.
constexpr var kDone = 1024;

// A page as the service writes it: the opening, a line end before the
// first token and behind every token, then the end marker.
std::string Page(const std::vector<std::string>& tokens) {
  // Page({"pn=Ann"}) is the opening, CR LF, "pn=Ann", CR LF and the end marker. The two-character
  // line ends matter, because the reader steps two characters on after a token.
  std::string page = "<bgamedata><data \r\n";
  for (const std::string& token : tokens) page += token + "\r\n";
  return page + "></bgamedata>";
}

// Entry(3) is "pn=P3,sc=297,sts=3,sps=1,stp=3". Scores fall as n rises, so a line out of place is
// noticed.
std::string Entry(int n) {
  std::string id = std::to_string(n);
  return "pn=P" + id + ",sc=" + std::to_string(300 - n) + ",sts=" + id + ",sps=1,stp=" + id;
}

std::vector<std::string> Entries(int count, int first = 1) {
  std::vector<std::string> tokens;
  for (int n = first; n < first + count; ++n) tokens.push_back(Entry(n));
  return tokens;
}

// Puts a line feed behind the last line too, as the columns have it.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The rank column has twenty lines however many entries came. Page p starts at 20 * p + 1, so page
// 2 begins with 41.
std::string Ranks(int first, int count = 20) {
  std::vector<std::string> ranks;
  for (int k = first; k < first + count; ++k) ranks.push_back(std::to_string(k));
  return Lines(ranks);
}

int LineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

class OnlinePagesTest : public PluginTest {
 protected:
  // The strings are defined before DLLinit_highscore_str binds them. A test that defines one of
  // them anew has to make that call again.
  void SetUp() override {
    PluginTest::SetUp();
    for (const char* name : kColumns) host->DefineString(name, "", 2048);
    for (const char* name : {"bow_topname_str", "bow_topsco_str", "bow_highsco_date_str",
                             "bow_highsco_rank", "download_url_str", "upload_url_str"}) {
      host->DefineString(name, "", 512);
    }
    host->DefineVariable("g_highscore_maxpage");
    host->DefineString("page_text", "", 1 << 16);
    Call("DLLinit_highscore_str");
  }
  // DLLwrite_g_highScore of `text` at the scripts' time `time`.
  int32_t Write(const std::string& text, int page, int time = 1000) {
    // The text is set afresh for each call because reading cuts it at the end marker; the same
    // text handed in twice would give nothing the second time.
    host->SetText("page_text", text);
    return Call("DLLwrite_g_highScore", Arg(host->String("page_text")), IntToVar(time),
                IntToVar(page));
  }
  // Asks the cache for a page at the scripts' time `time`. kDone means the columns were filled
  // from it, 0 that they were left alone.
  int32_t Serve(int page, int time) {
    return Call("DLLget_page_buff", IntToVar(time), IntToVar(page));
  }
  int32_t HttpType(const std::string& text) {
    host->SetText("page_text", text);
    return Call("DLLget_http_type", Arg(host->String("page_text")));
  }
  std::string Text(const char* name) { return host->Text(name); }
  // The raw var, to be compared with IntToVar of a page number.
  var MaxPage() { return *host->Variable("g_highscore_maxpage"); }
  // Puts the same text into the six columns, so that a test can tell cleared, rewritten and
  // untouched ones apart.
  void FillColumns(const std::string& text) {
    for (const char* name : kColumns) host->SetText(name, text);
  }
};

TEST_F(OnlinePagesTest, FirstPageFillsColumnsTopTenDateAndPageCount) {
  std::vector<std::string> tokens = {"pagecount=7", "highscore_date=2026-12-18"};
  for (const std::string& entry : Entries(15)) tokens.push_back(entry);
  EXPECT_EQ(Write(Page(tokens), 0), kDone);

  std::vector<std::string> names, scores, strikes, spares, percents;
  for (int n = 1; n <= 15; ++n) {
    names.push_back("P" + std::to_string(n));
    scores.push_back(std::to_string(300 - n));
    strikes.push_back(std::to_string(n));
    spares.push_back("1");
    percents.push_back(std::to_string(n));
  }
  EXPECT_EQ(Text("highscore_pname_str"), Lines(names));
  EXPECT_EQ(Text("highscore_pscore_str"), Lines(scores));
  EXPECT_EQ(Text("highscore_pstrikes_str"), Lines(strikes));
  EXPECT_EQ(Text("highscore_pspares_str"), Lines(spares));
  EXPECT_EQ(Text("highscore_pstrikeper_str"), Lines(percents));
  // Fifteen entries, yet the ranks run to 20.
  EXPECT_EQ(Text("highscore_pindex_str"), Ranks(1));
  // The braces build a vector from two iterators, here the first ten of the fifteen names.
  EXPECT_EQ(Text("bow_topname_str"), Lines({names.begin(), names.begin() + 10}));
  EXPECT_EQ(Text("bow_topsco_str"), Lines({scores.begin(), scores.begin() + 10}));
  EXPECT_EQ(Text("bow_highsco_date_str"), "2026-12-18");
  EXPECT_EQ(MaxPage(), IntToVar(7));
  EXPECT_EQ(Text("page_text").find("></bgamedata>"), std::string::npos)
      << "the page text is cut at its end marker";
}

TEST_F(OnlinePagesTest, LaterPagesKeepTheTopTenAndNumberTheirRanks) {
  Write(Page(Entries(15)), 0);
  std::string topNames = Text("bow_topname_str");
  std::string topScores = Text("bow_topsco_str");
  // Page 2 brings three entries. They replace the columns, while the top ten keeps what page 0
  // wrote.
  EXPECT_EQ(Write(Page(Entries(3, 41)), 2), kDone);
  EXPECT_EQ(Text("highscore_pname_str"), "P41\nP42\nP43\n");
  EXPECT_EQ(Text("highscore_pindex_str"), Ranks(41));
  EXPECT_EQ(Text("bow_topname_str"), topNames);
  EXPECT_EQ(Text("bow_topsco_str"), topScores);
}

TEST_F(OnlinePagesTest, TopTenLinesStaySideBySide) {
  // Ben has no score. The score column simply skips him, so 180 moves up to the second line, but
  // the top ten has to keep Cy's score beside Cy's name.
  Write(Page({"pn=Ann,sc=200", "pn=Ben,sts=3", "pn=Cy,sc=180"}), 0);
  EXPECT_EQ(Text("highscore_pscore_str"), "200\n180\n");
  EXPECT_EQ(Text("bow_topname_str"), "Ann\nBen\nCy\n");
  EXPECT_EQ(Text("bow_topsco_str"), "200\n\n180\n") << "an empty line for the missing score";
}

TEST_F(OnlinePagesTest, TwentyFirstEntryEndsTheReading) {
  *host->Variable("g_highscore_maxpage") = IntToVar(4);
  std::vector<std::string> tokens = Entries(25);
  // Puts the page count behind P22, past the 21st entry where reading stops, so the 4 set above
  // has to survive.
  tokens.insert(tokens.begin() + 22, "pagecount=9");
  EXPECT_EQ(Write(Page(tokens), 1), kDone);
  EXPECT_EQ(LineCount(Text("highscore_pname_str")), 20);
  EXPECT_EQ(Text("highscore_pname_str").substr(0, 3), "P1\n");
  EXPECT_EQ(MaxPage(), IntToVar(4)) << "tokens behind the 21st entry are not read";
  EXPECT_EQ(Text("highscore_pindex_str"), Ranks(21));
}

// The keys of a token are tested before it counts as an entry, so the 21st
// entry token still sets them; only the tokens behind it are not read.
TEST_F(OnlinePagesTest, TwentyFirstEntryTokenStillCarriesItsKeys) {
  host->SetText("bow_highsco_date_str", "old");
  std::vector<std::string> tokens = Entries(20);
  // This token adds no line to the columns, but its page count and date are still taken.
  tokens.push_back("pn=P21,sc=1,pagecount=9,highscore_date=new");
  tokens.push_back("highscore_date=later");
  EXPECT_EQ(Write(Page(tokens), 0), kDone);
  EXPECT_EQ(MaxPage(), IntToVar(9));
  EXPECT_EQ(Text("bow_highsco_date_str"), "new");
  EXPECT_EQ(LineCount(Text("highscore_pname_str")), 20);
}

// Expected column texts for one token. "" means the column got no line, while "\n" means the field
// was there with an empty value.
struct EntryCase {
  const char* token;
  const char* name, *score, *strikes, *spares, *percent;  // a column's text
};

class OnlineEntryTest : public OnlinePagesTest,
                        public ::testing::WithParamInterface<EntryCase> {};

TEST_P(OnlineEntryTest, FieldsLandInTheirColumns) {
  const EntryCase& c = GetParam();
  // Asserted, since the columns say nothing about the fields if the page was refused.
  ASSERT_EQ(Write(Page({c.token}), 3), kDone);
  EXPECT_EQ(Text("highscore_pname_str"), c.name);
  EXPECT_EQ(Text("highscore_pscore_str"), c.score);
  EXPECT_EQ(Text("highscore_pstrikes_str"), c.strikes);
  EXPECT_EQ(Text("highscore_pspares_str"), c.spares);
  EXPECT_EQ(Text("highscore_pstrikeper_str"), c.percent);
}

// A missing field leaves its column without a line. Commas in a row and unknown fields such as "x"
// are passed over. In "pn=sc=1,sc=212" the key inside the name does not count: the name is "sc=1"
// and the score 212. The last field, stp, keeps a comma of its own, so "5,0" stays whole.
INSTANTIATE_TEST_SUITE_P(
    Tokens, OnlineEntryTest,
    ::testing::Values(
        EntryCase{"pn=Ann,sc=212,sts=6,sps=2,stp=50", "Ann\n", "212\n", "6\n", "2\n", "50\n"},
        EntryCase{"pn=Ann,sts=6,sps=2,stp=50", "Ann\n", "", "6\n", "2\n", "50\n"},
        EntryCase{"pn=Ann", "Ann\n", "", "", "", ""},
        EntryCase{"pn=Ann,sc=212", "Ann\n", "212\n", "", "", ""},
        EntryCase{"pn=Ann,sc=212,sts=6,sps=2,stp=5,0", "Ann\n", "212\n", "6\n", "2\n", "5,0\n"},
        EntryCase{"pn=sc=1,sc=212", "sc=1\n", "212\n", "", "", ""},
        EntryCase{"pn=,sc=,sts=,sps=,stp=", "\n", "\n", "\n", "\n", "\n"},
        EntryCase{"x,pn=Ann,sc=212", "Ann\n", "212\n", "", "", ""},
        EntryCase{"pn=Ann,sc=212,,,,sts=6", "Ann\n", "212\n", "6\n", "", ""}));

TEST_F(OnlinePagesTest, EnvelopeFaults) {
  FillColumns("old\n");
  host->SetText("bow_highsco_date_str", "date");
  *host->Variable("g_highscore_maxpage") = IntToVar(3);

  EXPECT_EQ(Write("pagecount=9 pn=Ann,sc=1", 0), 0) << "no opening";
  // A refused page still clears the six columns, so old scores do not stay on show.
  for (const char* name : kColumns) EXPECT_EQ(Text(name), "") << name;

  FillColumns("old\n");
  // Without the end marker no token is read: the page count stays 3 rather than becoming 9, and
  // Ann is not shown. The columns are cleared all the same.
  std::string unended = "<bgamedata><data \r\npagecount=9\r\npn=Ann\r\n";
  EXPECT_EQ(Write(unended, 0), kDone) << "no end marker";
  for (const char* name : kColumns) EXPECT_EQ(Text(name), "") << name;
  EXPECT_EQ(Text("page_text"), unended) << "not cut";
  EXPECT_EQ(MaxPage(), IntToVar(3));
  EXPECT_EQ(Text("bow_highsco_date_str"), "date");
  EXPECT_EQ(Serve(0, 1000), 0) << "nothing cached";

  EXPECT_EQ(Write(Page({"pagecount=5", "pn=Ann"}), 0), kDone);
  EXPECT_EQ(MaxPage(), IntToVar(5));
  // Calls the plugin directly, because Write() would put the full text back.
  EXPECT_EQ(Call("DLLwrite_g_highScore", Arg(host->String("page_text")), IntToVar(1000), 0),
            kDone)
      << "the first reading cut the end marker away";
  EXPECT_EQ(Text("highscore_pname_str"), "");
}

TEST_F(OnlinePagesTest, EmptyEnvelopeStillWritesTheRanks) {
  // No line end and no token between opening and end marker. Page 1 still gets its ranks 21 to 40.
  EXPECT_EQ(Write("<bgamedata><data ></bgamedata>", 1), kDone);
  EXPECT_EQ(Text("highscore_pname_str"), "");
  EXPECT_EQ(Text("highscore_pindex_str"), Ranks(21));
  EXPECT_EQ(Serve(1, 1000), 0) << "a page without entries leaves its slot free";

  // Fills a slot for page 1, which the blank page below must then free.
  Write(Page({"pn=Ann"}), 1, 1000);
  ASSERT_EQ(Serve(1, 1001), kDone);
  EXPECT_EQ(Write("<bgamedata><data \r\n   \r\n></bgamedata>", 1, 1002), kDone);
  EXPECT_EQ(Serve(1, 1003), 0) << "read again without entries, the page's slot is free";
}

TEST_F(OnlinePagesTest, SpacingRule) {
  // Only the opening's own blank before the first token: the read starts
  // one character into it.
  EXPECT_EQ(Write("<bgamedata><data pagecount=5\r\n></bgamedata>", 0), kDone);
  // The token was read as "agecount=5", which holds no known key.
  EXPECT_EQ(MaxPage(), 0);
  // The second blank takes up the one character that is skipped, so the token is read whole.
  EXPECT_EQ(Write("<bgamedata><data  pagecount=5\r\n></bgamedata>", 0), kDone);
  EXPECT_EQ(MaxPage(), IntToVar(5));
  // Each read starts two characters past the previous read position plus
  // the token: with one blank behind tokens the third loses its first
  // character.
  Write("<bgamedata><data \r\nhighscore_date=A highscore_date=B highscore_date=C\r\n"
        "></bgamedata>", 0);
  // Count from the first read position, the LF before the tokens, as 0. Token A fills 1 to 16, and
  // the next read starts at 0 + 2 + 16 = 18, just on the second token. The read after that starts
  // at 18 + 2 + 16 = 36, while the third token begins at 35, so it is seen as "ighscore_date=C".
  EXPECT_EQ(Text("bow_highsco_date_str"), "B");
  // Counted from the read position, not from the token: white space before
  // a token makes the next read start inside it, or at its start again.
  Write("<bgamedata><data \r\n     pn=A\r\n></bgamedata>", 0);
  // With the LF as 0, the token stands at 6 behind five blanks. The next read starts at 0 + 2 + 4
  // = 6, on the same token, which therefore counts twice.
  EXPECT_EQ(Text("highscore_pname_str"), "A\nA\n");
}

TEST_F(OnlinePagesTest, TokensOverTheLimitAreNotTaken) {
  // The key with its "=" has 15 characters, so this token has 255 in all and is still taken.
  std::string longest = "highscore_date=" + std::string(255 - 15, 'd');
  Write(Page({longest}), 0);
  EXPECT_EQ(Text("bow_highsco_date_str"), longest.substr(15, 511));
  std::string oversized = "highscore_date=" + std::string(300 - 15, 'e');
  Write(Page({oversized, "pn=Ann"}), 0);
  // The date of the page before stays, as the 300-character token was dropped and not shortened.
  EXPECT_EQ(Text("bow_highsco_date_str"), longest.substr(15, 511));
  EXPECT_EQ(Text("highscore_pname_str"), "Ann\n") << "the token behind it is read";
}

TEST_F(OnlinePagesTest, ShortStringsKeepWhatFits) {
  // Room for 8 means seven characters and the terminator. "Annabel" fills it exactly, so her line
  // end and Ben are lost; with room for 4 the date keeps "202".
  host->DefineString("highscore_pname_str", "", 8);
  host->DefineString("bow_highsco_date_str", "", 4);
  Call("DLLinit_highscore_str");
  Write(Page({"highscore_date=2026-12-18", "pn=Annabel", "pn=Ben"}), 0);
  EXPECT_EQ(Text("highscore_pname_str"), "Annabel");
  EXPECT_EQ(Text("bow_highsco_date_str"), "202");
}

TEST_F(OnlinePagesTest, CacheServesFreshPagesOnly) {
  EXPECT_EQ(Serve(0, 0), 0) << "nothing read yet";
  Write(Page({"pagecount=2", "highscore_date=D", "pn=Ann,sc=200,sts=4,sps=3,stp=40"}), 0, 1000);
  // Copies the columns, ranks included, as page 0 showed them, to compare with what the cache
  // gives back later.
  std::vector<std::string> shown;
  for (const char* name : kColumns) shown.push_back(Text(name));
  std::string topNames = Text("bow_topname_str");

  // Page 1 overwrites the columns, the date and the page count, so the check below can tell what
  // serving page 0 brings back.
  Write(Page({"pagecount=3", "highscore_date=E", "pn=Ben"}), 1, 1000);
  // Without a pageref_time a page lives for 60: fetched at 1000, it is served at 1059 and refused
  // at 1060.
  EXPECT_EQ(Serve(0, 1059), kDone);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(kColumns[i]), shown[i]) << kColumns[i];
  EXPECT_EQ(Text("bow_highsco_date_str"), "E") << "served pages touch nothing else";
  EXPECT_EQ(MaxPage(), IntToVar(3));
  EXPECT_EQ(Text("bow_topname_str"), topNames);

  // A refused request must leave the columns as they are, unlike a refused page, which clears
  // them.
  FillColumns("kept\n");
  EXPECT_EQ(Serve(0, 1060), 0) << "as old as the lifetime";
  EXPECT_EQ(Serve(0, 999), 0) << "earlier than the fetch";
  EXPECT_EQ(Serve(2, 1000), 0) << "never read";
  for (const char* name : kColumns) EXPECT_EQ(Text(name), "kept\n");
}

TEST_F(OnlinePagesTest, PagesSetTheCacheLifetime) {
  Write(Page({"pageref_time=-1", "pn=Ann"}), 0, 1000);
  EXPECT_EQ(Serve(0, 2000000), kDone) << "a negative lifetime never runs out";
  Write(Page({"pageref_time=0", "pn=Ann"}), 0, 1000);
  EXPECT_EQ(Serve(0, 1000), 0) << "a lifetime of 0 serves nothing";
  // With a lifetime of 10 a page fetched at 1000 is served up to 1009.
  Write(Page({"pageref_time=10", "pn=Ann"}), 4, 1000);
  EXPECT_EQ(Serve(4, 1009), kDone);
  EXPECT_EQ(Serve(4, 1010), 0);
}

TEST_F(OnlinePagesTest, FullCacheTakesSamePageOrStaleSlots) {
  // Twenty pages, all fetched at 1000, take up the whole cache.
  for (int page = 0; page < 20; ++page) Write(Page({"pn=A" + std::to_string(page)}), page, 1000);
  // The slots are 10 old at this time, well under the lifetime of 60, so page 20 finds no place.
  Write(Page({"pn=Late"}), 20, 1010);
  EXPECT_EQ(Text("highscore_pname_str"), "Late\n") << "shown";
  EXPECT_EQ(Serve(20, 1010), 0) << "but not cached: every slot is fresh";

  Write(Page({"pn=Again"}), 3, 1010);
  EXPECT_EQ(Serve(3, 1011), kDone);
  EXPECT_EQ(Text("highscore_pname_str"), "Again\n") << "the page's own slot took it";

  // The pages fetched at 1000 are now 61 old. Page 20 takes the first such slot, which is page
  // 0's.
  Write(Page({"pn=Later"}), 20, 1061);
  EXPECT_EQ(Serve(20, 1062), kDone) << "the first stale slot took it";
  EXPECT_EQ(Serve(0, 1062), 0);
  // Its new copy from 1010 is 52 old.
  EXPECT_EQ(Serve(3, 1062), kDone) << "page 3 was read again at 1010";
}

// A page read again goes to the first slot that is free, its own or stale,
// so a free slot before its own takes the new copy and the old one stays.
TEST_F(OnlinePagesTest, PageReadAgainTakesAnEarlierFreeSlot) {
  // A page without entries, which frees the slot of the page number it is read for.
  const std::string empty = "<bgamedata><data ></bgamedata>";
  Write(Page({"pn=Five"}), 5, 1000);  // slot 0
  Write(Page({"pn=Old"}), 3, 1000);   // slot 1
  Write(empty, 5, 1000);              // frees slot 0
  Write(Page({"pn=New"}), 3, 1001);   // slot 0
  ASSERT_EQ(Serve(3, 1002), kDone);
  EXPECT_EQ(Text("highscore_pname_str"), "New\n");
  Write(empty, 3, 1002);  // page 3's first slot, slot 0, is free again
  // The search goes on to slot 1, where the copy from 1000 is 3 old and still fresh.
  ASSERT_EQ(Serve(3, 1003), kDone);
  EXPECT_EQ(Text("highscore_pname_str"), "Old\n") << "the first copy kept slot 1";
}

TEST_F(OnlinePagesTest, ConfigPageSetsRankAndAddresses) {
  EXPECT_EQ(HttpType(Page({"sco_rank=12", "download_url=http://dl.example/a?b=c",
                           "upload_url=http://up.example/u"})),
            kDone);
  // The plugin puts the "#Rank: " in front; the page sends just the number.
  EXPECT_EQ(Text("bow_highsco_rank"), "#Rank: 12");
  EXPECT_EQ(Text("download_url_str"), "http://dl.example/a?b=c");
  EXPECT_EQ(Text("upload_url_str"), "http://up.example/u");

  // Empty values overwrite what the first page set. "x_download_url=" also counts, because a key
  // is found anywhere in its token.
  EXPECT_EQ(HttpType(Page({"sco_rank=", "x_download_url=", "upload_url=1", "upload_url=2"})),
            kDone);
  EXPECT_EQ(Text("bow_highsco_rank"), "#Rank: ");
  EXPECT_EQ(Text("download_url_str"), "");
  EXPECT_EQ(Text("upload_url_str"), "2") << "the last token of a key wins";

  // The rank runs to the end of the token, so it takes in the second key, which is still found on
  // its own.
  EXPECT_EQ(HttpType(Page({"sco_rank=3download_url=d"})), kDone);
  EXPECT_EQ(Text("bow_highsco_rank"), "#Rank: 3download_url=d");
  EXPECT_EQ(Text("download_url_str"), "d") << "one token may carry several keys";
}

TEST_F(OnlinePagesTest, ConfigPageFaultsChangeNothing) {
  host->SetText("bow_highsco_rank", "#Rank: 4");
  host->SetText("download_url_str", "d");
  host->SetText("upload_url_str", "u");
  // The three strings are set once, above, so every check compares with the same start, and a
  // change made by an earlier fault would show up as well.
  auto unchanged = [&](const char* what) {
    EXPECT_EQ(Text("bow_highsco_rank"), "#Rank: 4") << what;
    EXPECT_EQ(Text("download_url_str"), "d") << what;
    EXPECT_EQ(Text("upload_url_str"), "u") << what;
  };
  EXPECT_EQ(HttpType("sco_rank=1"), 0);
  unchanged("no opening");
  // The opening is there, so the answer is kDone although nothing is read.
  EXPECT_EQ(HttpType("<bgamedata><data \r\nsco_rank=1\r\n"), kDone);
  unchanged("no end marker");
  EXPECT_EQ(HttpType(Page({"rank=1", "url=2"})), kDone);
  unchanged("no key");
  EXPECT_EQ(HttpType("<bgamedata><data ></bgamedata>"), kDone);
  unchanged("no token");
  EXPECT_EQ(HttpType("<bgamedata><data \r\n \t \r\n></bgamedata>"), kDone);
  unchanged("white space only");
  // Only the opening's own blank stands before the token, so it is read as "co_rank=1".
  EXPECT_EQ(HttpType("<bgamedata><data sco_rank=1\r\n></bgamedata>"), kDone);
  unchanged("key read one character late");
  // Goes past HttpType, which would restore the text that the call before has cut.
  EXPECT_EQ(Call("DLLget_http_type", Arg(host->String("page_text"))), kDone);
  unchanged("second call on the cut text");
  // Room for 5 keeps four characters, not even the whole "#Rank: " in front.
  host->DefineString("bow_highsco_rank", "", 5);
  HttpType(Page({"sco_rank=12"}));
  EXPECT_EQ(Text("bow_highsco_rank"), "#Ran");
}

// Scripts that define none of the objects (and never bound the high-score
// strings): the pages are read, nothing is written anywhere.
class OnlinePagesWithoutObjectsTest : public PluginTest {};

TEST_F(OnlinePagesWithoutObjectsTest, PagesAreReadWithNothingToWriteInto) {
  host->DefineString("page_text", "", 4096);
  // One page with keys for both readers, so that the same text can be handed to either.
  const std::string page = Page({"pagecount=3", "pageref_time=5", "highscore_date=D",
                                 "pn=Ann,sc=200,sts=4,sps=3,stp=40", "sco_rank=2",
                                 "download_url=d", "upload_url=u"});
  host->SetText("page_text", page);
  EXPECT_EQ(Call("DLLwrite_g_highScore", Arg(host->String("page_text")), IntToVar(1000), 0),
            kDone);
  // The page had an entry, but without a name column nothing was shown, and so nothing was cached.
  EXPECT_EQ(Call("DLLget_page_buff", IntToVar(1000), 0), 0) << "no names were shown";
  // Binding finds none of the strings either, and the second reading has to cope with that as well
  // as the first did without a binding.
  Call("DLLinit_highscore_str");
  host->SetText("page_text", page);
  EXPECT_EQ(Call("DLLwrite_g_highScore", Arg(host->String("page_text")), IntToVar(1000), 0),
            kDone);
  // Set again, because the reading before cut the text at its end marker.
  host->SetText("page_text", page);
  EXPECT_EQ(Call("DLLget_http_type", Arg(host->String("page_text"))), kDone);
  // A null page string is answered with 0, like a text without the opening.
  EXPECT_EQ(Call("DLLwrite_g_highScore", 0, IntToVar(1000), 0), 0) << "no page string";
  EXPECT_EQ(Call("DLLget_http_type", 0), 0);
}

}  // namespace
