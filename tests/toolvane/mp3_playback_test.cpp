// MP3 players through DirectShow, driven the way the game's scripts drive
// them. The tones are made by the build (tests/media); playback runs in real
// time with a null audio device, so the files are one and two seconds long.
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "plugin_fixture.h"
#include "waiting.h"

namespace {

using namespace testing_support;
using host::FloatToVar;

// Drives the dll_mp3 functions on short tones and checks their result codes, the table of 128
// players, seeking, volume and looping. Init() passes a path through the music_file string and
// returns a handle, which the tests give to the other calls before reading state and position
// back. Units differ: dll_mp3getlength gives plain milliseconds, while positions are vars with
// 1024 to the second, so WaitForEnd() and PositionMs() convert. The music moves on between two
// calls, so positions are compared with ranges, not exact values.
std::string MediaFile(const char* name) {
  return host::ProgramFolder() + "\\media\\" + name;
}

class Mp3Test : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    name = host->DefineString("music_file", "", 260);
  }
  void TearDown() override {
    // Covers the whole table because one test fills it; removing an empty slot simply gives 1.
    for (int slot = 0; slot < 128; ++slot) Call("dll_mp3remove", IntToVar(slot));
    PluginTest::TearDown();
  }
  // Returns the slot as a var, or -2 as a var when the table is full. Handle 0 is a valid player,
  // and a file that does not open still gets a handle, so the result does not tell whether there
  // is music to play.
  int32_t Init(const std::string& file) {
    host->SetText("music_file", file);
    return Call("dll_mp3init", Arg(name));
  }
  // Waits until the player has reached the end of its stream.
  bool WaitForEnd(int32_t player, int timeoutMs = 5000) {
    // The length in seconds as the position is given: ms * 1024 / 1000.
    int32_t end = Call("dll_mp3getlength", player) * 1024 / 1000;
    // The position is checked before the time limit, so a timeout of 0 makes one check without
    // sleeping: is the player at its end right now? A length of 1000 ms gives an end of 1024; a
    // length of 0 counts as ended at once.
    for (int waited = 0;; waited += 20) {
      if (Call("dll_mp3getposition", player) >= end) return true;
      if (waited >= timeoutMs) return false;
      Sleep(20);
    }
  }
  // 1536 becomes 1500 ms. The product fits 32 bits up to about 2097 seconds, far beyond these
  // tones.
  int32_t PositionMs(int32_t player) {
    return Call("dll_mp3getposition", player) * 1000 / 1024;
  }

  engine::ScriptString* name = nullptr;
};

// States come back as vars. A plain 0 is none of these three: it is the answer for an unknown
// handle or a player whose file did not open.
constexpr int32_t kStopped = IntToVar(2);
constexpr int32_t kPaused = IntToVar(3);
constexpr int32_t kRunning = IntToVar(1);

TEST_F(Mp3Test, UnknownHandlesGiveEachFunctionsOwnCode) {
  ASSERT_EQ(Init("no such file.mp3"), 0) << "the first player is handle 0";
  // The code for an unknown handle is not uniform: remove gives 1, the same as its success, and
  // play and getvol give 3, so a caller cannot treat 0 as the only failure.
  struct Case {
    const char* function;
    int32_t unknown;
  } cases[] = {
      {"dll_mp3remove", IntToVar(1)},  {"dll_mp3play", IntToVar(3)},
      {"dll_mp3playloop", 0},          {"dll_mp3stop", 0},
      {"dll_mp3pause", 0},             {"dll_mp3resume", 0},
      {"dll_mp3looper", 0},            {"dll_mp3state", 0},
      {"dll_mp3inited", 0},            {"dll_mp3getposition", 0},
      {"dll_mp3setposition", 0},       {"dll_mp3getlength", 0},
      {"dll_mp3setplayback", 0},       {"dll_mp3getplayback", 0},
      {"dll_mp3setvol", 0},            {"dll_mp3getvol", IntToVar(3)},
      {"dll_mp3setbalance", 0},        {"dll_mp3tune", 0},
      {"dll_mp3getinfo", IntToVar(-2)},
  };
  // Slots 1 and 127 are inside the table but empty; 128 and -1 lie just outside it on either side.
  for (int32_t handle : {IntToVar(1), IntToVar(127), IntToVar(128), IntToVar(-1)}) {
    for (const Case& c : cases) {
      EXPECT_EQ(Call(c.function, handle, IntToVar(1), IntToVar(1), IntToVar(1)), c.unknown)
          << c.function << " of handle " << VarToInt(handle);
    }
  }
  EXPECT_EQ(Call("dll_mp3inited", 0), IntToVar(1)) << "handle 0 is a player";
  // Handles are rounded down to a slot: 1023 / 1024 is just under 1, which gives slot 0.
  EXPECT_EQ(Call("dll_mp3inited", 1023), IntToVar(1)) << "0.999 is slot 0 too";
}

TEST_F(Mp3Test, TheTableHolds128PlayersAndReusesAFreedSlot) {
  for (int slot = 0; slot < 128; ++slot) {
    // Files that do not exist are enough here, since a failed open still takes a slot. Slots are
    // handed out in ascending order from 0.
    ASSERT_EQ(Init("missing" + std::to_string(slot) + ".mp3"), IntToVar(slot));
  }
  EXPECT_EQ(Init("one too many.mp3"), IntToVar(-2));
  EXPECT_EQ(Call("dll_mp3remove", IntToVar(57)), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3inited", IntToVar(57)), 0);
  EXPECT_EQ(Call("dll_mp3remove", IntToVar(57)), IntToVar(1)) << "an empty slot";
  // 57 is the only free slot, so the new player must land there, and the table is full again
  // afterwards.
  EXPECT_EQ(Init(MediaFile("tone_1s.mp3")), IntToVar(57));
  EXPECT_EQ(Init("still full.mp3"), IntToVar(-2));
}

// Commands to such a player report 1 although nothing plays, so their result only says that the
// handle is known. The getters give 0, which for getvol differs from the 3 of an unknown handle.
TEST_F(Mp3Test, APlayerWhoseFileDidNotOpenStaysButDoesNothing) {
  int32_t player = Init("C:\\no\\such\\folder\\song.mp3");
  EXPECT_EQ(Call("dll_mp3inited", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3play", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3playloop", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3looper", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3resume", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3state", player), 0);
  EXPECT_EQ(Call("dll_mp3getlength", player), 0);
  EXPECT_EQ(Call("dll_mp3getposition", player), 0);
  EXPECT_EQ(Call("dll_mp3getplayback", player), 0);
  EXPECT_EQ(Call("dll_mp3getvol", player), 0);
  EXPECT_EQ(Call("dll_mp3setvol", player, IntToVar(-100)), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3tune", player, IntToVar(-100), IntToVar(50), IntToVar(1)),
            IntToVar(1));
  EXPECT_EQ(Call("dll_mp3remove", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3inited", player), 0);
}

TEST_F(Mp3Test, PlaysPausesSeeksAndStops) {
  int32_t player = Init(MediaFile("tone_2s.mp3"));
  int32_t length = Call("dll_mp3getlength", player);
  EXPECT_GE(length, 1950) << "raw milliseconds, not a var";
  EXPECT_LE(length, 2200);
  EXPECT_EQ(Call("dll_mp3state", player), kStopped);

  EXPECT_EQ(Call("dll_mp3play", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3state", player), kRunning);
  int32_t early = 0;
  // The lambda stores each reading in early, so the value compared below is the one that ended the
  // wait. Being under 1500 ms, it shows that playback was caught on its way and not at the end of
  // the tone.
  EXPECT_TRUE(WaitUntil([&] { return (early = PositionMs(player)) > 50; }, 10000))
      << "the position moves on while playing";
  EXPECT_LT(early, 1500);

  // 1024 + 512 = 1536, which is 1.5 seconds. The range below allows a seek landing slightly early
  // and the time that passes before the position is read.
  EXPECT_EQ(Call("dll_mp3setposition", player, IntToVar(1) + 512), IntToVar(1)) << "1.5 s";
  int32_t sought = PositionMs(player);
  EXPECT_GE(sought, 1450);
  EXPECT_LT(sought, 1900);

  EXPECT_EQ(Call("dll_mp3pause", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3state", player), kPaused);
  int32_t paused = PositionMs(player);
  Sleep(200);
  // A player still running would have moved about 200 ms during the sleep; 20 ms leaves room for
  // the pause to settle.
  EXPECT_LE(PositionMs(player) - paused, 20) << "a paused player stands still";
  EXPECT_EQ(Call("dll_mp3resume", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3state", player), kRunning);
  EXPECT_EQ(Call("dll_mp3resume", player), IntToVar(1)) << "already playing";

  EXPECT_EQ(Call("dll_mp3stop", player), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3state", player), kStopped);
  EXPECT_EQ(Call("dll_mp3play", player), IntToVar(1));
  // The earlier seek went to 1.5 seconds, so a position under 400 ms shows that stop and play did
  // not carry on from there.
  EXPECT_LT(PositionMs(player), 400) << "play starts from the beginning";
}

TEST_F(Mp3Test, VolumeBalanceAndRateReachTheGraph) {
  int32_t player = Init(MediaFile("tone_2s.mp3"));
  // DirectShow counts volume in hundredths of a decibel below full, so -2000 is 20 dB down.
  EXPECT_EQ(Call("dll_mp3setvol", player, IntToVar(-2000)), IntToVar(1));
  EXPECT_EQ(Call("dll_mp3getvol", player), IntToVar(-2000));
  EXPECT_EQ(Call("dll_mp3setbalance", player, IntToVar(3000)), IntToVar(1));

  // In tune, -1 means "leave as it is", so a volume of exactly -1 cannot be set this way.
  EXPECT_EQ(Call("dll_mp3tune", player, IntToVar(-1), IntToVar(-1), IntToVar(-1)),
            IntToVar(1));
  EXPECT_EQ(Call("dll_mp3getvol", player), IntToVar(-2000)) << "-1 keeps the volume";
  EXPECT_EQ(Call("dll_mp3tune", player, IntToVar(-500), IntToVar(-1), IntToVar(-1)),
            IntToVar(1));
  EXPECT_EQ(Call("dll_mp3getvol", player), IntToVar(-500));

  // Wine's filter graph keeps its rate at 1.0 whatever is set (a stub), so
  // only Windows shows the new rate here.
  EXPECT_EQ(Call("dll_mp3getplayback", player), FloatToVar(1.0));
  EXPECT_EQ(Call("dll_mp3setplayback", player, IntToVar(2)), IntToVar(1));
  int32_t doubled = Call("dll_mp3getplayback", player);
  EXPECT_TRUE(doubled == FloatToVar(2.0) || doubled == FloatToVar(1.0)) << doubled;
  // 512 / 1024 is a rate of 0.5.
  EXPECT_EQ(Call("dll_mp3setplayback", player, 512), IntToVar(1));
  int32_t halved = Call("dll_mp3getplayback", player);
  EXPECT_TRUE(halved == FloatToVar(0.5) || halved == FloatToVar(1.0)) << halved;
}

TEST_F(Mp3Test, LoopingRestartsOnlyThroughTheLooperWhilePlaying) {
  int32_t looping = Init(MediaFile("tone_1s.mp3"));
  ASSERT_EQ(Call("dll_mp3playloop", looping), IntToVar(1));
  ASSERT_TRUE(WaitForEnd(looping));
  // Had the tone restarted by itself, the position would now be near 200 ms and the single check
  // below would fail.
  Sleep(200);
  EXPECT_TRUE(WaitForEnd(looping, 0)) << "without the looper the music stays at its end";
  EXPECT_EQ(Call("dll_mp3looper", looping), IntToVar(1));
  EXPECT_LT(PositionMs(looping), 300) << "restarted from the beginning";
  EXPECT_EQ(Call("dll_mp3state", looping), kRunning);

  // Stopped, the loop step leaves it alone; resumed, looping comes back.
  ASSERT_TRUE(WaitForEnd(looping));
  Call("dll_mp3stop", looping);
  Call("dll_mp3looper", looping);
  EXPECT_EQ(Call("dll_mp3state", looping), kStopped);
  Call("dll_mp3resume", looping);
  ASSERT_TRUE(WaitForEnd(looping));
  Call("dll_mp3looper", looping);
  EXPECT_LT(PositionMs(looping), 300) << "resume restored looping";

  // Tune with loop 0 only stops looping.
  Call("dll_mp3tune", looping, IntToVar(-1), IntToVar(-1), 0);
  // Tune came while the restarted tone was still playing; the tone has to run out before the
  // looper could restart it.
  ASSERT_TRUE(WaitForEnd(looping));
  Call("dll_mp3looper", looping);
  EXPECT_TRUE(WaitForEnd(looping, 0)) << "no restart after tune(-1, -1, 0)";
}

TEST_F(Mp3Test, ResumeTakesLoopingFromTheLastPlay) {
  int32_t looping = Init(MediaFile("tone_1s.mp3"));
  ASSERT_EQ(Call("dll_mp3playloop", looping), IntToVar(1));
  ASSERT_TRUE(WaitForEnd(looping));
  // Paused, the loop step leaves it alone.
  Call("dll_mp3pause", looping);
  Call("dll_mp3looper", looping);
  EXPECT_EQ(Call("dll_mp3state", looping), kPaused);
  // Paused at its end, the player keeps its end position; a restart would have put it near 0.
  EXPECT_TRUE(WaitForEnd(looping, 0)) << "not restarted while paused";
  Call("dll_mp3resume", looping);
  ASSERT_TRUE(WaitForEnd(looping));
  Call("dll_mp3looper", looping);
  EXPECT_LT(PositionMs(looping), 300) << "resume restored looping";

  // Tune switches looping off, but not the last play's loop: a later
  // resume brings it back.
  Call("dll_mp3tune", looping, IntToVar(-1), IntToVar(-1), 0);
  // Two loop settings are at work: the current one, which tune cleared and the looper obeys, and
  // the one from the last play, which resume copies back. Without this pause and resume the looper
  // would leave the tone at its end.
  Call("dll_mp3pause", looping);
  Call("dll_mp3resume", looping);
  ASSERT_TRUE(WaitForEnd(looping));
  Call("dll_mp3looper", looping);
  EXPECT_LT(PositionMs(looping), 300) << "looping again after the resume";
}

TEST_F(Mp3Test, APlainPlayIsNotRestartedByTheLooper) {
  int32_t once = Init(MediaFile("tone_1s.mp3"));
  ASSERT_EQ(Call("dll_mp3play", once), IntToVar(1));
  ASSERT_TRUE(WaitForEnd(once));
  Call("dll_mp3looper", once);
  EXPECT_TRUE(WaitForEnd(once, 0));
  // Tune with loop 1 makes it loop without touching playback.
  Call("dll_mp3tune", once, IntToVar(-1), IntToVar(-1), IntToVar(1));
  // The player still stands at its end from the wait above, so the looper can restart it at once.
  Call("dll_mp3looper", once);
  EXPECT_LT(PositionMs(once), 300);
}

TEST_F(Mp3Test, UnloadingThePluginsWhileMusicPlaysReturns) {
  int32_t player = Init(MediaFile("tone_2s.mp3"));
  ASSERT_EQ(Call("dll_mp3play", player), IntToVar(1));
  ASSERT_EQ(Call("dll_mp3state", player), kRunning);
  // The engine unloads the plug-ins at shutdown, music or not. A hang there
  // keeps the game from ending; the watchdog ends this program instead.
  HANDLE watching = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE unloaded = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Runs beside the unload because a hung ReloadPlugins() would never return to a check made on
  // this thread.
  std::thread watchdog([watching, unloaded] {
    SetEvent(watching);
    if (WaitForSingleObject(unloaded, 30000) != WAIT_OBJECT_0) {
      std::fprintf(stderr, "unloading the plug-ins with music playing hung\n");
      // TerminateProcess does not flush C streams, so the message must go out first. It also skips
      // the DLL detach calls that a normal exit makes, which could hang just like the unload.
      std::fflush(stderr);
      TerminateProcess(GetCurrentProcess(), 3);
    }
  });
  // A new thread passes through the loader before its own code runs. If the unload hung while
  // holding the loader's lock, a watchdog not yet started would never get to its wait.
  WaitForSingleObject(watching, INFINITE);  // running before the loader is busy
  ReloadPlugins();
  // Must come before the join: otherwise the join waits for the watchdog, which after 30 seconds
  // ends the program. The handles are closed only after the join because the thread uses both.
  SetEvent(unloaded);
  watchdog.join();
  CloseHandle(unloaded);
  CloseHandle(watching);
  EXPECT_EQ(Call("dll_mp3inited", player), 0) << "the new instance starts with no players";
}

}  // namespace
