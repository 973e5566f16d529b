// The local high-score list: prefs\local_score.dat merged into the list,
// rewritten with one line per name, and shown page by page.
#include <vector>

#include "game_fixture.h"

namespace {

using namespace testing_support;

// Puts score files of known content on disk, has the plugin read them, and compares the column
// strings, the page count and the rewritten file. One read does three things: it merges the file
// into the list the plugin holds, sets the page count and writes the list back. The list outlives
// a read until DLLfree_local_highscore, so the order of reads, frees and writes decides what a
// later step sees. Line builds both input and expected output, since a rewritten line has the same
// form; it does not escape the name, so callers pass entities ready-made.
std::string Line(const std::string& name, int score, int strikes = 1, int spares = 2,
                 int percent = 3) {
  return "<data pn=\"" + name + "\" sc=\"" + std::to_string(score) + "\" sts=\"" +
         std::to_string(strikes) + "\" sps=\"" + std::to_string(spares) + "\" st_p=\"" +
         std::to_string(percent) + "\">\r\n";
}

// The text as UTF-16 with its byte order mark, as Notepad saves "Unicode".
std::string Utf16(const std::string& text) {
  std::string wide = "\xff\xfe";
  // Each byte becomes a little-endian unit with a zero high byte, which is right for the plain
  // ASCII lines passed here.
  for (char c : text) wide += std::string{c, '\0'};
  return wide;
}

// Names are distinct and scores fall by one per line, so reading order and score order agree and
// entry i is always "P" plus i.
std::string Lines(int count, int firstScore = 100) {
  std::string text;
  for (int i = 0; i < count; ++i) text += Line("P" + std::to_string(i), firstScore - i);
  return text;
}

class LocalHighscoreTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Must follow the base SetUp, which loads what this calls; it defines the column strings again
    // and has the plugin bind them.
    BindHighscoreStrings();
  }
  void WriteScores(const std::string& text) { WriteWholeFile(folder.ScoreFile(), text); }
  std::string Scores() { return ReadWholeFile(folder.ScoreFile()); }
  void Read() { EXPECT_EQ(Call("DLLread_local_highscore"), 0); }
  void Page(int page) { EXPECT_EQ(Call("DLLget_local_highscore", IntToVar(page)), 0); }
  std::string Column(const char* name) { return host->Text(name); }
  std::string Names() { return Column("highscore_pname_str"); }
  var MaxPage() { return *host->Variable("l_highscore_maxpage"); }
  // Puts a marker into the six column strings, so that a page that writes nothing can be told from
  // one that writes an empty column.
  void Fill(const char* text) {
    for (const char* name :
         {"highscore_pname_str", "highscore_pscore_str", "highscore_pstrikes_str",
          "highscore_pspares_str", "highscore_pstrikeper_str", "highscore_pindex_str"}) {
      host->SetText(name, text);
    }
  }
  // The rank column always has 20 lines, however few entries the page holds.
  std::string Ranks(int from) {
    std::string text;
    for (int k = 0; k < 20; ++k) text += std::to_string(from + k) + "\n";
    return text;
  }
  WorkingFolder folder;
};

// One file taken through a read and a look at page 0. The names and scores may hold rows that the
// rewrite lacks, because unnamed entries are listed but not saved.
struct MergeCase {
  const char* label;
  std::string file;
  std::string names;    // the name column of page 0 after one read
  std::string scores;   // its score column
  std::string rewrite;  // the file afterwards
};

// googletest finds this overload because it stands in the same namespace as MergeCase; a failure
// then prints the label instead of the bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.label; }

class MergeTest : public LocalHighscoreTest, public ::testing::WithParamInterface<MergeCase> {};

// The file is compared after Page, but the read alone has rewritten it. The damaged files further
// down run through the same steps: an element that is cut off is dropped whole, so in Line("A",
// 200) followed by a cut line of A with sc="2 the entry stays at 200, and the rewrite removes the
// broken piece.
TEST_P(MergeTest, ReadsMergesAndRewritesTheFile) {
  const MergeCase& c = GetParam();
  WriteScores(c.file);
  Read();
  Page(0);
  EXPECT_EQ(Names(), c.names);
  EXPECT_EQ(Column("highscore_pscore_str"), c.scores);
  EXPECT_EQ(Scores(), c.rewrite);
}

// A new entry goes behind all leading entries of equal or higher score, while a known name only
// takes new values: A falls from 200 to 100 and still stands above B with 150. The search for a
// name stops at the first unnamed entry, so an A behind one is added again. Scores rank by their
// leading number, " 12x" as 12 and "abc" as 0, yet keep their text. Values are cut to 27
// characters for the name, 3 for the score, 2 each for strikes and spares and 9 for the
// percentage.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    ::testing::Values(
        MergeCase{"SortedByScore", Line("A", 90) + Line("B", 150) + Line("C", 120),
                  "B\nC\nA\n", "150\n120\n90\n", Line("B", 150) + Line("C", 120) + Line("A", 90)},
        MergeCase{"EqualScoresKeepReadingOrder", Line("A", 90) + Line("B", 90) + Line("C", 95),
                  "C\nA\nB\n", "95\n90\n90\n", Line("C", 95) + Line("A", 90) + Line("B", 90)},
        MergeCase{"LaterLineOfANameWinsInPlace",
                  Line("A", 200) + Line("B", 150) + Line("A", 100, 4, 5, 6), "A\nB\n",
                  "100\n150\n", Line("A", 100, 4, 5, 6) + Line("B", 150)},
        MergeCase{"LetterCaseMakesAnotherName", Line("ann", 10) + Line("Ann", 20), "Ann\nann\n",
                  "20\n10\n", Line("Ann", 20) + Line("ann", 10)},
        MergeCase{"UnnamedLinesEachMakeAnEntryAndAreNotWrittenBack",
                  Line("", 50) + Line("", 40) + "<data sc=\"45\">\r\n" + Line("A", 10),
                  "\n\n\nA\n", "50\n45\n40\n10\n", Line("A", 10)},
        MergeCase{"NameBehindAnUnnamedEntryIsNotFound",
                  Line("A", 30) + Line("", 50) + Line("A", 20), "\nA\nA\n", "50\n30\n20\n",
                  Line("A", 30) + Line("A", 20)},
        MergeCase{"NameBeforeAnUnnamedEntryIsFound",
                  Line("A", 60) + Line("", 50) + Line("A", 20), "A\n\n", "20\n50\n",
                  Line("A", 20)},
        MergeCase{"BytesBeyondAsciiStay", Line("Jos\xe9 M\xfcller", 5), "Jos\xe9 M\xfcller\n", "5\n",
                  Line("Jos\xe9 M\xfcller", 5)},
        MergeCase{"PercentSignInANameStays", Line("100%", 5), "100%\n", "5\n", Line("100%", 5)},
        MergeCase{"EntitiesAreDecodedAndWrittenAgain",
                  Line("A&amp;B", 30) + Line("&lt;x&gt;", 20) + Line("q&quot;&apos;", 10),
                  "A&B\n<x>\nq\"'\n", "30\n20\n10\n",
                  Line("A&amp;B", 30) + Line("&lt;x&gt;", 20) + Line("q&quot;&apos;", 10)},
        MergeCase{"MissingAttributesReadEmpty", "<data pn=\"A\" sts=\"7\">\r\n", "A\n", "\n",
                  "<data pn=\"A\" sc=\"\" sts=\"7\" sps=\"\" st_p=\"\">\r\n"},
        MergeCase{"ScoreFromItsLeadingDigits",
                  "<data pn=\"A\" sc=\"abc\">\r\n<data pn=\"B\" sc=\" 12x\">\r\n"
                  "<data pn=\"C\" sc=\"-5\">\r\n",
                  "B\nA\nC\n", " 12\nabc\n-5\n",
                  "<data pn=\"B\" sc=\" 12\" sts=\"\" sps=\"\" st_p=\"\">\r\n"
                  "<data pn=\"A\" sc=\"abc\" sts=\"\" sps=\"\" st_p=\"\">\r\n"
                  "<data pn=\"C\" sc=\"-5\" sts=\"\" sps=\"\" st_p=\"\">\r\n"},
        MergeCase{"LongValuesAreCutToTheirFields",
                  "<data pn=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\" sc=\"1234\" sts=\"123\" "
                  "sps=\"456\" st_p=\"12345678901\">\r\n",
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0\n", "123\n",
                  "<data pn=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0\" sc=\"123\" sts=\"12\" sps=\"45\" "
                  "st_p=\"123456789\">\r\n"},
        MergeCase{"OnlyDataElementsCount",
                  "<scores>\r\n<Data pn=\"X\" sc=\"9\">\r\ntext\r\n<data pn=\"A\" sc=\"1\">"
                  "</data>\r\n<!-- c -->\r\n<other pn=\"Y\">\r\n",
                  "A\n", "1\n", "<data pn=\"A\" sc=\"1\" sts=\"\" sps=\"\" st_p=\"\">\r\n"},
        MergeCase{"EmptyFile", "", "", "", ""}),
    [](const auto& info) { return info.param.label; });

// Damaged files: what can be read of them is read, nothing is read from
// beyond their end, and the rewrite keeps every whole line.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, MergeTest,
    ::testing::Values(
        MergeCase{"LineCutInAValueLeavesTheEntryItWouldOverwrite",
                  Line("A", 200) + Line("B", 90) + "<data pn=\"A\" sc=\"2", "A\nB\n",
                  "200\n90\n", Line("A", 200) + Line("B", 90)},
        MergeCase{"LineCutAfterAWholeValue",
                  Line("A", 200) + "<data pn=\"A\" sc=\"250\" sts=\"1\"", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"LineCutOffInsideTheFileSwallowsNoLine",
                  Line("A", 200) + "<data pn=\"A\" sc=\"2\r\n" + Line("B", 150) +
                      Line("C", 90) + "<data pn=\"C\" s\r\n" + Line("D", 80),
                  "A\nB\nC\nD\n", "200\n150\n90\n80\n",
                  Line("A", 200) + Line("B", 150) + Line("C", 90) + Line("D", 80)},
        MergeCase{"LineCutOffBehindAWholeElement",
                  "<data pn=\"A\" sc=\"20\"><data pn=\"A\" sc=\"9\r\n" + Line("B", 10),
                  "A\nB\n", "20\n10\n",
                  "<data pn=\"A\" sc=\"20\" sts=\"\" sps=\"\" st_p=\"\">\r\n" + Line("B", 10)},
        MergeCase{"LineCutInAnAttributeName", Line("A", 200) + "<data pn", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"LineCutInTheElementName", Line("A", 200) + "<dat", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"LineCutAfterTheElementName", Line("A", 200) + "<data ", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"UnclosedCommentAtTheEnd", Line("A", 200) + "<!-- <x", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"UnclosedDeclarationAtTheEnd", Line("A", 200) + "<?xml", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"UnclosedEndTagAtTheEnd", Line("A", 200) + "</dat", "A\n", "200\n",
                  Line("A", 200)},
        MergeCase{"CdataEndOverlappingItsStartHidesNoLine",
                  Line("A", 200) + "<![CDATA]]>\r\n" + Line("B", 150) + "<![CDAT]]>\r\n" +
                      Line("C", 90),
                  "A\nB\nC\n", "200\n150\n90\n", Line("A", 200) + Line("B", 150) + Line("C", 90)},
        MergeCase{"OpenCommentOrSectionInsideTheFileHidesNoLine",
                  Line("A", 200) + "<!-- x\r\n" + Line("B", 150) + "<![CDATA[ y\r\n" +
                      Line("C", 90) + "<! z\r\n" + Line("D", 80) + "<!-- w >\r\n" + Line("E", 70),
                  "A\nB\nC\nD\nE\n", "200\n150\n90\n80\n70\n",
                  Line("A", 200) + Line("B", 150) + Line("C", 90) + Line("D", 80) + Line("E", 70)},
        MergeCase{"LostQuoteOrAngleHidesNoLine",
                  Line("A", 200) + "<data pn=\"X sc=\"5\">\r\n" + Line("B", 150) +
                      "<data pn=\"Y\" sc=\"6\"\r\n" + Line("C", 90) + "<?xml \r\n" + Line("D", 80) +
                      "</data\r\n" + Line("E", 70),
                  "A\nB\nC\nD\nE\n", "200\n150\n90\n80\n70\n",
                  Line("A", 200) + Line("B", 150) + Line("C", 90) + Line("D", 80) + Line("E", 70)},
        MergeCase{"WellMarkedCommentAroundALineHidesIt",
                  Line("A", 200) + "<!--\r\n" + Line("B", 150) + "-->\r\n" + Line("C", 90),
                  "A\nC\n", "200\n90\n", Line("A", 200) + Line("C", 90)},
        MergeCase{"Utf16LineLeftOpenHidesNoLine",
                  Utf16(Line("A", 10) + "<data pn=\"X\r\n" + Line("B", 20)), "B\nA\n",
                  "20\n10\n", Line("B", 20) + Line("A", 10)},
        MergeCase{"CommentsTooShortForATextAreSkipped",
                  Line("A", 10) + "<!x>" + "<!-->" + "<!>\r\n" + Line("B", 20), "B\nA\n",
                  "20\n10\n", Line("B", 20) + Line("A", 10)},
        MergeCase{"ZeroBytesDoNotEndTheFile",
                  Line("A", 10) + std::string("\0\x01\xff\x7f\0", 5) + Line("B", 20) +
                      std::string("<data pn=\"C\0D\" sc=\"5\">\r\n", 24),
                  "B\nA\nC D\n", "20\n10\n5\n",
                  Line("B", 20) + Line("A", 10) +
                      "<data pn=\"C D\" sc=\"5\" sts=\"\" sps=\"\" st_p=\"\">\r\n"},
        MergeCase{"ByteOrderMarkAloneIsAnEmptyFile", "\xff\xfe", "", "", ""},
        MergeCase{"Utf32TextCutShortOfAUnitIsPadded",
                  std::string("\xff\xfe\0\0<\0\0\0d\0\0\0", 12) + "a", "", "", ""},
        MergeCase{"Utf16TextWithAnOddLastByteIsPadded", Utf16(Line("A", 10)) + "<", "A\n",
                  "10\n", Line("A", 10)},
        MergeCase{"Utf16TextKeepsItsZeroBytes", Utf16(Line("A", 10) + Line("B", 20)),
                  "B\nA\n", "20\n10\n", Line("B", 20) + Line("A", 10)},
        MergeCase{"HugeValuesAreCutToTheirFields",
                  "<data pn=\"" + std::string(100000, 'n') + "\" sc=\"" +
                      std::string(5000, '9') + "\" sts=\"-2147483649\" sps=\"" +
                      std::string(300, '8') + "\" st_p=\"99999999999999\">\r\n" +
                      Line("B", 20),
                  std::string(27, 'n') + "\nB\n", "999\n20\n",
                  "<data pn=\"" + std::string(27, 'n') +
                      "\" sc=\"999\" sts=\"-2\" sps=\"88\" st_p=\"999999999\">\r\n" +
                      Line("B", 20)}),
    [](const auto& info) { return info.param.label; });

TEST_F(LocalHighscoreTest, PageShowsAllFiveColumnsAndTwentyRanks) {
  WriteScores(Line("A", 200, 9, 1, 45) + Line("B", 150, 3, 4, 15));
  Read();
  // The exact comparisons below then also show that a page replaces the earlier text instead of
  // adding to it.
  Fill("old");
  Page(0);
  EXPECT_EQ(Names(), "A\nB\n");
  EXPECT_EQ(Column("highscore_pscore_str"), "200\n150\n");
  EXPECT_EQ(Column("highscore_pstrikes_str"), "9\n3\n");
  EXPECT_EQ(Column("highscore_pspares_str"), "1\n4\n");
  EXPECT_EQ(Column("highscore_pstrikeper_str"), "45\n15\n");
  EXPECT_EQ(Column("highscore_pindex_str"), Ranks(1));
}

struct PagesCase {
  int entries;
  // A count, not the last page's index: 21 entries make 2 pages, of which page 1 is the last.
  int maxPage;
  int page;
  int rows;  // -1: the page changes nothing
};

class PagesTest : public LocalHighscoreTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(PagesTest, CountsPagesAndShowsOnlyThoseThatHaveEntries) {
  const PagesCase& c = GetParam();
  WriteScores(Lines(c.entries));
  Read();
  EXPECT_EQ(MaxPage(), IntToVar(c.maxPage));
  Fill("old");
  Page(c.page);
  // A page without entries leaves names and ranks alone instead of clearing them, so the marker
  // must still be there.
  if (c.rows < 0) {
    EXPECT_EQ(Names(), "old");
    EXPECT_EQ(Column("highscore_pindex_str"), "old");
    return;
  }
  std::string names;
  // Page 2 of 45 entries starts at entry 40: it shows P40 to P44 beside the ranks 41 to 60.
  for (int i = 0; i < c.rows; ++i) names += "P" + std::to_string(20 * c.page + i) + "\n";
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(Column("highscore_pindex_str"), Ranks(20 * c.page + 1));
}

// The rows sit on the page boundaries: 20 entries still fill one page and page 1 shows nothing,
// while the 21st entry opens it.
INSTANTIATE_TEST_SUITE_P(Cases, PagesTest,
                         ::testing::Values(PagesCase{0, 0, 0, -1}, PagesCase{1, 1, 0, 1},
                                           PagesCase{20, 1, 0, 20}, PagesCase{20, 1, 1, -1},
                                           PagesCase{21, 2, 1, 1}, PagesCase{45, 3, 2, 5},
                                           PagesCase{45, 3, 7, -1}));

// The start of page -1 is -20, which as an unsigned number is 4294967276. The ranks therefore run
// from 4294967277 to 4294967295 and end with 0, while the names come from the start of the list.
TEST_F(LocalHighscoreTest, NegativePageShowsTheFirstEntriesWithWrappedRanks) {
  WriteScores(Lines(3));
  Read();
  Page(-1);
  EXPECT_EQ(Names(), "P0\nP1\nP2\n");
  std::string ranks;
  for (uint32_t k = 0; k < 20; ++k) ranks += std::to_string(uint32_t(-20) + k + 1) + "\n";
  EXPECT_EQ(Column("highscore_pindex_str"), ranks);
}

TEST_F(LocalHighscoreTest, MissingFileIntoAnEmptyListGivesNoPagesAndAnEmptyFile) {
  *host->Variable("l_highscore_maxpage") = IntToVar(5);
  // The page count was set to 5 just before, so the 0 must come from this read, which also creates
  // the file.
  Read();
  EXPECT_EQ(MaxPage(), 0);
  EXPECT_TRUE(FileExists(folder.ScoreFile()));
  EXPECT_EQ(Scores(), "");
}

// A missing file counts as one with no lines, not as a failed read: the held entries stay and the
// file is written from them. A file that exists but can't be opened is treated differently in the
// tests further down.
TEST_F(LocalHighscoreTest, MissingFileIsWrittenAgainFromTheHeldList) {
  WriteScores(Line("A", 100) + Line("B", 50));
  Read();
  DeleteFileA(folder.ScoreFile().c_str());
  Read();
  EXPECT_EQ(MaxPage(), IntToVar(1));
  EXPECT_EQ(Scores(), Line("A", 100) + Line("B", 50));
}

TEST_F(LocalHighscoreTest, WithoutPrefsFolderNothingIsWritten) {
  WorkingFolder bare(false);
  Read();
  EXPECT_EQ(MaxPage(), 0);
  // Returns 0 although there is no folder to write into, so the return value does not report
  // whether a file was written.
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  EXPECT_FALSE(FileExists(bare.File("prefs")));
}

TEST_F(LocalHighscoreTest, ReadsAccumulateUntilTheListIsFreed) {
  WriteScores(Line("A", 100) + Line("B", 50));
  Read();
  // The new content has no line for A, so A's place in the list and in the rewrite can only come
  // from the first read.
  WriteScores(Line("B", 150) + Line("C", 75));  // as if B bowled better since
  Read();
  Page(0);
  EXPECT_EQ(Names(), "A\nB\nC\n") << "a listed name keeps its place";
  EXPECT_EQ(Scores(), Line("A", 100) + Line("B", 150) + Line("C", 75));
  // The rewritten file has A with 100 before B with 150. Only a load into an empty list inserts
  // each name afresh and so puts B first.
  EXPECT_EQ(Call("DLLfree_local_highscore"), 0);
  Read();
  Page(0);
  EXPECT_EQ(Names(), "B\nA\nC\n") << "a fresh load sorts again";
}

TEST_F(LocalHighscoreTest, FreedListShowsNothingAndWritesAnEmptyFile) {
  WriteScores(Lines(3));
  Read();
  Call("DLLfree_local_highscore");
  // A second free in a row must do no harm.
  Call("DLLfree_local_highscore");
  Fill("old");
  Page(0);
  EXPECT_EQ(Names(), "old");
  // Writing straight after a free empties the file. A caller that wants to keep the scores has to
  // read them in before it writes.
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  EXPECT_EQ(Scores(), "");
}

// The write works from the list as the last read left it: A's second line has replaced the first,
// the unnamed entry is left out, and the text put into the file since then is gone.
TEST_F(LocalHighscoreTest, WriteFileRewritesTheListAsHeld) {
  WriteScores(Line("A", 10) + Line("A", 20) + Line("", 5));
  Read();
  WriteScores("garbage");
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  EXPECT_EQ(Scores(), Line("A", 20));
}

TEST_F(LocalHighscoreTest, ShortStringsKeepWhatFits) {
  // The strings are defined anew with room for five characters and the terminator, and the plugin
  // has to bind the new ones before the read. "Anna" and its line break fill that exactly, while
  // the ranks stop after the 3, in the middle of a row.
  BindHighscoreStrings(6);
  WriteScores(Line("Anna", 10) + Line("Bo", 5));
  Read();
  Page(0);
  EXPECT_EQ(Names(), "Anna\n");
  EXPECT_EQ(Column("highscore_pindex_str"), "1\n2\n3");
}

TEST_F(LocalHighscoreTest, UnboundStringsAreSkipped) {
  host->RemoveObject("highscore_pscore_str");
  // SetUp has already bound the full set, so the binding is repeated after the removal to make the
  // plugin notice the absent string. The other columns must still be filled.
  Call("DLLinit_highscore_str");
  WriteScores(Lines(2));
  Read();
  Page(0);
  EXPECT_EQ(Names(), "P0\nP1\n");
}

TEST_F(LocalHighscoreTest, ReplacingTheFileLeavesNoTemporaryFileBehind) {
  // Doubling the lines makes the rewritten file differ from the one read, so the last check proves
  // that it really was replaced.
  WriteScores(Lines(30) + Lines(30));
  Read();
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder.File("prefs\\*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  std::vector<std::string> files;
  // FindFirstFileA has already delivered the first entry, so the body must run once before
  // FindNextFileA is asked for another.
  do {
    if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..") {
      files.push_back(found.cFileName);
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  EXPECT_EQ(files, std::vector<std::string>{"local_score.dat"});
  EXPECT_EQ(Scores(), Lines(30));
}

// The holder shares reading and writing but not deletion. The file can thus be read and merged,
// but not replaced or removed. A rewrite in place could still get through and would fail the test,
// since the file must keep its old content whole.
TEST_F(LocalHighscoreTest, FileThatCannotBeReplacedStaysAsItWas) {
  const std::string before = Line("A", 10) + Line("A", 20);
  WriteScores(before);
  // Held open by another program that lets it be read but not replaced.
  HANDLE holder = CreateFileA(folder.ScoreFile().c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  Read();
  Call("Write_highsocre_file");
  CloseHandle(holder);
  EXPECT_EQ(Scores(), before);
  // The merge counts even though the file could not be rewritten: A shows its later score of 20.
  Page(0);
  EXPECT_EQ(Names(), "A\n");
  EXPECT_EQ(Column("highscore_pscore_str"), "20\n");
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  EXPECT_EQ(Scores(), Line("A", 20)) << "once released, the file is compacted";
}

// The holder does not share reading, so the read fails on a file that does exist. Treating that
// like a missing file would write the empty list over three good lines.
TEST_F(LocalHighscoreTest, FileThatCannotBeReadIsNotReplacedByTheList) {
  const std::string before = Lines(3);
  WriteScores(before);
  // Held open by another program that lets it be deleted or renamed but not read.
  HANDLE holder = CreateFileA(folder.ScoreFile().c_str(), GENERIC_READ, FILE_SHARE_DELETE | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  Read();
  // Has to come before the check, because Scores opens the file for reading too.
  CloseHandle(holder);
  EXPECT_EQ(MaxPage(), 0);
  EXPECT_EQ(Scores(), before);
}

// A read that could not take the file in leaves the list short of its
// lines: writing the list back would drop them, so the file stays until a
// read takes it whole.
TEST_F(LocalHighscoreTest, WriteAfterAReadThatFailedLeavesTheFile) {
  WriteScores(Line("A", 100));
  Read();
  const std::string before = Line("A", 100) + Line("B", 90) + Line("C", 80);
  WriteScores(before);  // games appended since
  HANDLE holder = CreateFileA(folder.ScoreFile().c_str(), GENERIC_READ,
                              FILE_SHARE_DELETE | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  // The list still holds A from the first read but lacks B and C, which are only in the file.
  Read();
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  CloseHandle(holder);
  EXPECT_EQ(Scores(), before);
  // Releasing the file is not enough: the failed read is remembered, and the write leaves the file
  // alone while still returning 0.
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  EXPECT_EQ(Scores(), before) << "still short of the lines until a whole read";
  // This read adds B and C. The result equals the old content, so it does not yet show that
  // writing works again; the write over other text below does.
  Read();
  EXPECT_EQ(Scores(), before);
  WriteScores("garbage");
  EXPECT_EQ(Call("Write_highsocre_file"), 0);
  EXPECT_EQ(Scores(), before) << "after a whole read the list is written again";
}

// A name with markup characters survives a game's line, a read and the
// rewrite, and reads back whole with its score and counts.
TEST_F(LocalHighscoreTest, NameWithMarkupSurvivesBothWritersAndTheReader) {
  const std::string name = "A\"B&C<D";
  StartGame(3, name, "E&F");
  PlayTurn({123, 4, 2, 10});
  PlayTurn({99, 0, 1, 15});
  Call("DLLget_winner");
  Read();
  const std::string written = Scores();
  EXPECT_EQ(written, "<data pn=\"A&quot;B&amp;C&lt;D\" sc=\"123\" sts=\"4\" sps=\"2\" st_p=\"22\">\r\n"
                     "<data pn=\"E&amp;F\" sc=\"99\" sts=\"0\" sps=\"1\" st_p=\"0\">\r\n");
  // Empties the list so that the names shown at the end were decoded from the rewritten file and
  // not kept from the first read.
  Call("DLLfree_local_highscore");
  Read();
  EXPECT_EQ(Scores(), written);
  Page(0);
  EXPECT_EQ(Names(), name + "\nE&F\n");
  EXPECT_EQ(Column("highscore_pscore_str"), "123\n99\n");
  EXPECT_EQ(Column("highscore_pstrikes_str"), "4\n0\n");
  EXPECT_EQ(Column("highscore_pstrikeper_str"), "22\n0\n");
}

// A game's line that a failed write cut off (a full disk, a crash) costs
// neither the next game's line nor the entry of its name.
TEST_F(LocalHighscoreTest, AGameAfterALineCutOffKeepsItsOwnLine) {
  // The cut line has no line break, so the next game's line must not be swallowed by its open
  // quote. Its score begins with 1, and Anna must keep 200.
  WriteScores(Line("Anna", 200) + "<data pn=\"Anna\" sc=\"1");
  StartGame(1, "Ben");
  PlayTurn({150, 0, 0, 20});
  Call("DLLget_winner");
  Read();
  Page(0);
  EXPECT_EQ(Names(), "Anna\nBen\n");
  EXPECT_EQ(Column("highscore_pscore_str"), "200\n150\n");
  EXPECT_EQ(Scores(), Line("Anna", 200) + Line("Ben", 150, 0, 0, 0));
}

TEST_F(LocalHighscoreTest, GamesAppendAndEveryReadKeepsOneLinePerName) {
  // The counter hides the fixture's member of the same name inside the loop; StartGame and
  // PlayTurn still use the member.
  for (int game = 0; game < 3; ++game) {
    StartGame(2, "Anna", "Computer");
    PlayTurn({100 + game, 0, 0, 20});
    PlayTurn({250, 9, 0, 3});
    Call("DLLget_winner");
    Call("DLLget_winner");  // twice for one game: its line twice
    Read();
  }
  EXPECT_EQ(MaxPage(), IntToVar(1));
  // The scores were 100, 101 and 102, and the last one read stands. The computer's 250 appears
  // nowhere, as its name keeps it out of the file.
  EXPECT_EQ(Scores(), Line("Anna", 102, 0, 0, 0));
}

// Thousands of lines of a few hundred names, scores rising and falling in
// place and unnamed lines among them: the list's order is the one that the
// merge rules give when followed entry by entry.
TEST_F(LocalHighscoreTest, LongFilesKeepTheMergeOrder) {
  struct Entry {
    std::string name;
    int score;
  };
  std::vector<Entry> model;  // the rules, walked entry by entry
  // Applies one line to the model by the merge rules. A name found before the first unnamed entry
  // gets its new score where it stands; anything else, unnamed lines included, is inserted.
  auto merge = [&model](const std::string& name, int score) {
    if (!name.empty()) {
      for (Entry& entry : model) {
        if (entry.name.empty()) break;
        if (entry.name == name) {
          entry.score = score;
          return;
        }
      }
    }
    // The scan must be linear, since scores changed in place leave the list unsorted and a binary
    // search would have no order to rely on. With A at 100 above B at 150, a new 120 goes in front
    // of A, the first entry that is lower.
    auto at = model.begin();
    while (at != model.end() && at->score >= score) ++at;
    model.insert(at, {name, score});
  };
  // A fixed start value gives the same file on every run, so a failure can be repeated.
  uint32_t state = 7;
  auto next = [&state](uint32_t range) {
    // Unsigned arithmetic wraps by definition, which the generator relies on; a signed state would
    // overflow.
    state = state * 1103515245u + 12345u;
    // The lowest bits of such a generator repeat after short cycles, so they are shifted out. The
    // result lies between 0 and range - 1.
    return static_cast<int>((state >> 8) % range);
  };
  std::string file;
  for (int i = 0; i < 3000; ++i) {
    // About one line in 400 is unnamed, which splits the list for the name search. The first 1500
    // lines draw on 2000 names and mostly add entries; the rest use only N0 to N299 and often hit
    // known ones.
    const std::string name = next(400) == 0 ? "" : "N" + std::to_string(next(i < 1500 ? 2000 : 300));
    // Drawn in a statement of its own, so the order of the draws is fixed. Scores from 0 to 300
    // give many ties and fit the three characters of the score field.
    const int score = next(301);
    file += Line(name, score);
    merge(name, score);
  }
  WriteScores(file);
  Read();
  std::string expected;
  for (const Entry& entry : model) {
    if (!entry.name.empty()) expected += Line(entry.name, entry.score);
  }
  EXPECT_EQ(Scores(), expected);
  // Rounds up, with unnamed entries counted: 41 entries make 3 pages.
  EXPECT_EQ(MaxPage(), IntToVar(static_cast<int>((model.size() + 19) / 20)));
  // The index of the last page that has entries: 2 for 41 entries, where a plain division of 40 by
  // 20 would otherwise name an empty page.
  const int last = static_cast<int>((model.size() - 1) / 20);
  Page(last);
  std::string names;
  // Unnamed entries show as empty rows here, although the file comparison above leaves them out.
  for (size_t i = static_cast<size_t>(last) * 20; i < model.size(); ++i) names += model[i].name + "\n";
  EXPECT_EQ(Names(), names);
}

}  // namespace
