// Background downloads from a loopback server of the test's own, polled and
// stopped the way the game's scripts do it.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "loopback_http_server.h"
#include "plugin_fixture.h"
#include "waiting.h"

namespace {

using namespace testing_support;

// A var counts in steps of 1/1024, so idle is -1024 and cannot be mistaken for the plain -1 of a
// refused start.
constexpr int32_t kIdle = IntToVar(-1);   // what the getters give when idle
constexpr int32_t kBusyStart = -1;        // a refused start, plain

// Fills the body from a generator with a fixed seed, so the same size gives the same bytes on
// every run. The unsigned state wraps at 32 bits by design, and the top byte is taken because the
// low bits of such a generator repeat after short periods.
std::string Body(size_t size) {
  std::string body(size, '\0');
  uint32_t state = 12345;
  for (char& byte : body) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return body;
}

// Compares sizes and bytes without printing megabytes on a failure.
::testing::AssertionResult HoldsExactly(const std::string& path, const std::string& body) {
  std::string contents = ReadWholeFile(path);
  if (contents == body) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << path << " holds " << contents.size() << " bytes, not the " << body.size()
         << " bytes sent";
}

class DownloadTest : public PluginTest {
 protected:
  void SetUp() override {
    // The base class comes first, as the host it prepares is needed to define the two strings.
    PluginTest::SetUp();
    url = host->DefineString("download_url", "", 1024);
    target = host->DefineString("download_target", "", 1024);
  }
  // Unloading the plug-in here lets go of the URL moniker's libraries, as
  // in the game: what an aborted transfer leaves running must survive that.
  bool KeepsImportsLoaded() const override { return false; }
  void TearDown() override {
    // A worker keeps the library loaded: let it end before the next test.
    if (!WaitUntilIdle(30000)) {
      Call("DllStopDownload");
      WaitUntilIdle(30000);
    }
    PluginTest::TearDown();
  }
  // Gives the plug-in's raw answer: IntToVar(1) when started, plain -1 when another download runs,
  // IntToVar(-2) for a text that is too long. Both script strings are overwritten before the call,
  // even when the start is then refused.
  int32_t Start(const std::string& address, const std::string& file) {
    host->SetText("download_url", address);
    host->SetText("download_target", file);
    return Call("DllDownloadFileTo", Arg(url), Arg(target));
  }
  bool WaitUntilIdle(DWORD timeoutMs) {
    return WaitUntil([this] { return Call("DllDownloadGetProgress") == kIdle; }, timeoutMs);
  }
  // Polls until the first report of received data; false once idle first.
  bool WaitForData(DWORD timeoutMs) {
    // Keeps the last polled value for the test after the wait. Idle is negative and a job without
    // data reports 0, so both of those, and a timeout, end in false.
    int32_t progress = 0;
    WaitUntil([&] {
      progress = Call("DllDownloadGetProgress");
      return progress == kIdle || progress > 0;
    }, timeoutMs);
    return progress > 0;
  }

  engine::ScriptString* url = nullptr;
  engine::ScriptString* target = nullptr;
  // Lives until the fixture is destroyed, which is after TearDown has waited for the worker that
  // may still be writing here.
  TempFolder folder;
};

TEST_F(DownloadTest, WholeFileArrivesAndTheJobGoesBackToIdle) {
  std::string body = Body(300000);
  LoopbackHttpServer server({body});
  ASSERT_TRUE(server.Listening());
  EXPECT_EQ(Call("DllStopDownload"), kIdle) << "a stop while idle";
  EXPECT_EQ(Call("DllDownloadGetMaxProgress"), kIdle);

  EXPECT_EQ(Start(server.Url("/whole.bin"), folder.File("whole.bin")), IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_TRUE(HoldsExactly(folder.File("whole.bin"), body));
  EXPECT_EQ(Call("DllDownloadGetProgress"), kIdle);
  EXPECT_EQ(Call("DllDownloadGetMaxProgress"), kIdle);
  EXPECT_EQ(Call("DllStopDownload"), kIdle);
}

TEST_F(DownloadTest, ProgressIsSeenRawWhileTheBodyDribblesIn) {
  std::string body = Body(96 * 1024);
  // 96 KiB in pieces of 4096 bytes makes 24 pieces, 40 ms apart, so the transfer lasts about a
  // second and the loop below can poll it many times.
  LoopbackHttpServer server({body, 4096, 40});
  ASSERT_TRUE(server.Listening());
  ASSERT_EQ(Start(server.Url("/dribble.bin"), folder.File("dribble.bin")), IntToVar(1));
  EXPECT_EQ(Start(server.Url("/other.bin"), folder.File("other.bin")), kBusyStart)
      << "a second start while the first runs";

  std::vector<int32_t> progress;
  bool sawTotal = false;
  // Counts the sleeps and not the clock, so the loop ends after at most 2000 polls.
  for (int waited = 0; waited < 20000; waited += 10) {
    // Progress is read before the maximum. If the job ends between the two calls, the maximum is
    // merely idle and does not match the size, while the progress read before it still counts.
    int32_t now = Call("DllDownloadGetProgress");
    int32_t maximum = Call("DllDownloadGetMaxProgress");
    if (now == kIdle) break;
    progress.push_back(now);
    // Seeing the total once is enough, because the maximum is still 0 before the size is known. It
    // is compared as plain 98304, without IntToVar.
    if (maximum == static_cast<int32_t>(body.size())) sawTotal = true;
    Sleep(10);
  }
  EXPECT_TRUE(sawTotal) << "the maximum is the raw Content-Length";
  int partial = 0;
  for (size_t i = 0; i < progress.size(); ++i) {
    if (progress[i] > 0 && progress[i] < static_cast<int32_t>(body.size())) ++partial;
    if (i > 0) {
      EXPECT_GE(progress[i], progress[i - 1]) << "progress never goes back";
    }
  }
  EXPECT_GE(partial, 3) << "raw byte counts seen part way through";
  EXPECT_TRUE(HoldsExactly(folder.File("dribble.bin"), body));
  EXPECT_FALSE(FileExists(folder.File("other.bin")));
  EXPECT_EQ(server.Requests(), 1) << "one download ran";
}

TEST_F(DownloadTest, StopAbortsTheRunningDownloadAtItsNextReport) {
  std::string body = Body(2 * 1024 * 1024);
  LoopbackHttpServer server({body, 8192, 20});  // about five seconds
  ASSERT_TRUE(server.Listening());
  ASSERT_EQ(Start(server.Url("/stopped.bin"), folder.File("stopped.bin")), IntToVar(1));
  // Received data proves that the transfer is under way and sending reports, so the stop below has
  // a running job to act on.
  ASSERT_TRUE(WaitForData(20000));
  EXPECT_EQ(Call("DllStopDownload"), IntToVar(1));
  // The stop returns before the job has ended, so the end has to be waited for separately.
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_EQ(server.BodiesSent(), 0) << "idle before the server had sent it all";
  EXPECT_FALSE(HoldsExactly(folder.File("stopped.bin"), body));
}

TEST_F(DownloadTest, RefusedPortEndsIdleAndTheNextDownloadStartsAtOnce) {
  int refused = LoopbackHttpServer::UnusedPort();
  ASSERT_NE(refused, 0);
  // The start succeeds even though nobody listens, because the connection is tried in the
  // background. The failure shows only as a return to idle with no file written.
  ASSERT_EQ(Start("http://127.0.0.1:" + std::to_string(refused) + "/none.bin",
                  folder.File("none.bin")),
            IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_EQ(Call("DllDownloadGetMaxProgress"), kIdle);
  EXPECT_FALSE(FileExists(folder.File("none.bin")));

  std::string body = Body(5000);
  LoopbackHttpServer server({body});
  ASSERT_EQ(Start(server.Url("/after.bin"), folder.File("after.bin")), IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_TRUE(HoldsExactly(folder.File("after.bin"), body));
}

// A download that does not end whole leaves an existing target as it was.
TEST_F(DownloadTest, AStoppedOrFailedDownloadKeepsTheOldTarget) {
  // The old text is short and differs from the generated body, so even a partly written target
  // would fail the comparison.
  const std::string old = "the level as it was\r\n";
  const std::string saved = folder.File("level.dat");
  WriteWholeFile(saved, old);

  std::string body = Body(2 * 1024 * 1024);
  LoopbackHttpServer server({body, 8192, 20});
  ASSERT_TRUE(server.Listening());
  ASSERT_EQ(Start(server.Url("/level.dat"), saved), IntToVar(1));
  ASSERT_TRUE(WaitForData(20000));
  EXPECT_EQ(Call("DllStopDownload"), IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_EQ(ReadWholeFile(saved), old) << "stopped";

  int refused = LoopbackHttpServer::UnusedPort();
  ASSERT_NE(refused, 0);
  ASSERT_EQ(Start("http://127.0.0.1:" + std::to_string(refused) + "/level.dat", saved),
            IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_EQ(ReadWholeFile(saved), old) << "refused";
  // Neither the stopped nor the refused download may leave a second file, such as a partial one,
  // beside the target.
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"level.dat"});
}

TEST_F(DownloadTest, AWholeDownloadReplacesTheOldTarget) {
  const std::string saved = folder.File("level.dat");
  // The old file is longer than the new body, 100000 bytes against 5000, so writing over it
  // without cutting it would leave a tail that the comparison catches.
  WriteWholeFile(saved, std::string(100000, 'o'));
  std::string body = Body(5000);
  LoopbackHttpServer server({body});
  ASSERT_TRUE(server.Listening());
  ASSERT_EQ(Start(server.Url("/level.dat"), saved), IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_TRUE(HoldsExactly(saved, body));
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"level.dat"});
}

TEST_F(DownloadTest, StopThatNoReportAnsweredNeverAbortsTheNextDownload) {
  LoopbackHttpServer silent({"", 0, 0, true});  // never answers
  ASSERT_TRUE(silent.Listening());
  ASSERT_EQ(Start(silent.Url("/silent.bin"), folder.File("silent.bin")), IntToVar(1));
  // 0 means running without data yet, which is distinct from idle at -1024.
  EXPECT_EQ(Call("DllDownloadGetProgress"), 0) << "right after the start";
  EXPECT_EQ(Call("DllDownloadGetMaxProgress"), 0);
  ASSERT_TRUE(silent.WaitForRequests(1, 20000));
  Sleep(300);  // the reports of connecting and sending are over
  EXPECT_EQ(Call("DllDownloadGetProgress"), 0) << "no data reported yet";
  EXPECT_EQ(Call("DllStopDownload"), IntToVar(1));
  silent.Release();  // the connection is reset: no report answers the stop
  ASSERT_TRUE(WaitUntilIdle(20000));

  std::string body = Body(200000);
  // 200000 bytes in pieces of 16384 make 13 pieces, so this download reports repeatedly and a stop
  // left over from the silent one would have many chances to abort it.
  LoopbackHttpServer server({body, 16384, 10});
  ASSERT_EQ(Start(server.Url("/next.bin"), folder.File("next.bin")), IntToVar(1));
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_TRUE(HoldsExactly(folder.File("next.bin"), body));
}

TEST_F(DownloadTest, UnloadingThePluginsWhileADownloadRunsLetsItFinish) {
  std::string body = Body(64 * 1024);
  // Eight pieces 50 ms apart last about 0.4 seconds, so after the first data there is still time
  // to reload the plug-ins during the transfer.
  LoopbackHttpServer server({body, 8192, 50});
  ASSERT_EQ(Start(server.Url("/unload.bin"), folder.File("unload.bin")), IntToVar(1));
  ASSERT_TRUE(WaitForData(20000));
  ReloadPlugins();  // the worker keeps its library loaded, state and all
  EXPECT_NE(Call("DllDownloadGetProgress"), kIdle) << "still the running download";
  EXPECT_EQ(Start(server.Url("/again.bin"), folder.File("again.bin")), kBusyStart);
  ASSERT_TRUE(WaitUntilIdle(20000));
  EXPECT_TRUE(HoldsExactly(folder.File("unload.bin"), body));
}

TEST_F(DownloadTest, TextsLongerThan511CharactersAreRefused) {
  // The 512 characters alone pass the limit of 511. They are put first in the address and then in
  // the file name, with the other text short, so each argument is shown to be checked by itself.
  // Both script strings have room for 1024, so the limit is not theirs.
  std::string longName(512, 'a');
  EXPECT_EQ(Start("http://127.0.0.1:1/" + longName, folder.File("long.bin")), IntToVar(-2));
  EXPECT_EQ(Call("DllDownloadGetProgress"), kIdle);
  EXPECT_EQ(Start("http://127.0.0.1:1/x", folder.File(longName)), IntToVar(-2));
  EXPECT_EQ(Call("DllDownloadGetProgress"), kIdle);
}

}  // namespace
