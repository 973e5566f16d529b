/*
 * Keeps the scripts' music players in a fixed table and turns script calls into calls on one of
 * them. Mp3Init fills a slot and hands out its number, the other functions look the player up
 * through FindMp3Player, and Mp3Remove empties the slot. The table has no lock, so calls must not
 * overlap on different threads.
 */
#include "mp3_playback.h"

#include "mp3_player.h"
#include "mp3_units.h"
#include "result_strings.h"

namespace toolvane {
namespace {

constexpr int kPlayerSlots = 128;

// Every slot empty at load. Nothing removes players at unload: stopping a
// graph from inside the library's unload waits for DirectShow's streaming
// threads, which cannot end while the loader is busy with that unload.
Mp3Player* players[kPlayerSlots] = {};

// Runs `act` on a known player and gives `done`, else gives `unknown`.
template <typename Act>
engine::var OnPlayer(engine::var handle, engine::var unknown, Act act) {
  Mp3Player* player = FindMp3Player(handle);
  if (player == nullptr) return unknown;
  return act(*player);
}

}  // namespace

// VarToInt rounds down, so a handle of 3.5 finds slot 3, while -0.5 becomes -1 and is refused. The
// range test must come before the table access. An empty slot gives null just like a bad number.
Mp3Player* FindMp3Player(engine::var handle) {
  int32_t slot = engine::VarToInt(handle);
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  return players[slot];
}

namespace {
// Runs one action on the player; 1 done, 0 for a handle that names none.
engine::var Done(engine::var handle, void (Mp3Player::*action)()) {
  return OnPlayer(handle, kNothing, [action](Mp3Player& p) {
    (p.*action)();
    return kDone;
  });
}
}  // namespace

// Takes the lowest free slot, so a removed player's handle is given out again, and an old copy of
// it then names the new player. With 128 players alive the answer is -2.
engine::var Mp3Init(const char* file) {
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    if (players[slot] != nullptr) continue;
    players[slot] = new Mp3Player(file);  // no memory: the export answers -2
    return engine::IntToVar(slot);  // whether or not the file opened
  }
  return kRefused;
}

// Deleting stops the music and releases the graph; clearing the slot keeps later calls from
// reaching the deleted player. An unknown handle gives 1 as well.
engine::var Mp3Remove(engine::var handle) {
  if (Mp3Player* player = FindMp3Player(handle)) {
    delete player;
    players[engine::VarToInt(handle)] = nullptr;
  }
  return kDone;
}

engine::var Mp3Play(engine::var handle) {
  return OnPlayer(handle, kUnknownPlayer, [](Mp3Player& p) {
    p.Play(false);
    return kDone;
  });
}

engine::var Mp3PlayLoop(engine::var handle) {
  return OnPlayer(handle, kNothing, [](Mp3Player& p) {
    p.Play(true);
    return kDone;
  });
}

engine::var Mp3Stop(engine::var handle) { return Done(handle, &Mp3Player::Stop); }

engine::var Mp3Pause(engine::var handle) { return Done(handle, &Mp3Player::Pause); }

engine::var Mp3Resume(engine::var handle) { return Done(handle, &Mp3Player::Resume); }

// Looping is driven from here: the script must keep calling this, since the player does not
// restart itself at its end.
engine::var Mp3Looper(engine::var handle) { return Done(handle, &Mp3Player::LoopStep); }

engine::var Mp3State(engine::var handle) {
  return OnPlayer(handle, kNothing, [](Mp3Player& p) {
    switch (p.FilterState()) {
      case 0: return engine::IntToVar(2);  // stopped
      case 1: return engine::IntToVar(3);  // paused
      case 2: return engine::IntToVar(1);  // running
      default: return engine::IntToVar(0);
    }
  });
}

engine::var Mp3Inited(engine::var handle) {
  return FindMp3Player(handle) != nullptr ? kDone : kNothing;
}

// For example, 2500 ms gives 2500 * 1024 / 1000 = 2560 raw, which is 2.5 in var.
engine::var Mp3GetPosition(engine::var handle) {
  return OnPlayer(handle, kNothing, [](Mp3Player& p) {
    return MsToScriptSeconds(p.PositionMs());
  });
}

engine::var Mp3SetPosition(engine::var handle, engine::var seconds) {
  return OnPlayer(handle, kNothing, [seconds](Mp3Player& p) {
    p.Seek(ScriptSecondsToMs(seconds));
    return kDone;
  });
}

// Raw milliseconds, not the seconds of Mp3GetPosition: a 90.5 s file gives the bare number 90500.
engine::var Mp3GetLength(engine::var handle) {
  return OnPlayer(handle, kNothing,
                  [](Mp3Player& p) { return engine::UnscaledResult(p.DurationMs()); });  // ms
}

engine::var Mp3SetPlayback(engine::var handle, engine::var rate) {
  return OnPlayer(handle, kNothing, [rate](Mp3Player& p) {
    p.SetRate(engine::VarToFloat(rate));
    return kDone;
  });
}

engine::var Mp3GetPlayback(engine::var handle) {
  return OnPlayer(handle, kNothing,
                  [](Mp3Player& p) { return engine::FloatToVar(p.Rate()); });
}

// The whole number goes to DirectShow as it is, in hundredths of a decibel from -10000 for silence
// to 0 for full volume.
engine::var Mp3SetVolume(engine::var handle, engine::var volume) {
  return OnPlayer(handle, kNothing, [volume](Mp3Player& p) {
    p.SetVolume(engine::VarToInt(volume));
    return kDone;
  });
}

engine::var Mp3GetVolume(engine::var handle) {
  return OnPlayer(handle, kUnknownPlayer,
                  [](Mp3Player& p) { return engine::IntToVar(p.Volume()); });
}

engine::var Mp3SetBalance(engine::var handle, engine::var balance) {
  return OnPlayer(handle, kNothing, [balance](Mp3Player& p) {
    p.SetBalance(engine::VarToInt(balance));
    return kDone;
  });
}

engine::var Mp3Tune(engine::var handle, engine::var volume, engine::var balance,
                engine::var loop) {
  return OnPlayer(handle, kNothing, [=](Mp3Player& p) {
    p.Tune(engine::VarToInt(volume), engine::VarToInt(balance),
           engine::VarToInt(loop));
    return kDone;
  });
}

}  // namespace toolvane
