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
int32_t OnPlayer(engine::var handle, int32_t unknown, Act act) {
  Mp3Player* player = FindMp3Player(handle);
  if (player == nullptr) return Result(unknown);
  return act(*player);
}

}  // namespace

Mp3Player* FindMp3Player(engine::var handle) {
  int32_t slot = engine::VarToInt(handle);
  if (slot < 0 || slot >= kPlayerSlots) return nullptr;
  return players[slot];
}

namespace {
// Runs one action on the player; 1 done, 0 for a handle that names none.
int32_t Done(engine::var handle, void (Mp3Player::*action)()) {
  return OnPlayer(handle, kNothing, [action](Mp3Player& p) {
    (p.*action)();
    return Result(kDone);
  });
}
}  // namespace

int32_t Mp3Init(const char* file) {
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    if (players[slot] != nullptr) continue;
    try {
      players[slot] = new Mp3Player(file);
    } catch (...) {
      return Result(kRefused);  // the player could not be allocated
    }
    return engine::IntToVar(slot);  // whether or not the file opened
  }
  return Result(kRefused);
}

int32_t Mp3Remove(engine::var handle) {
  if (Mp3Player* player = FindMp3Player(handle)) {
    delete player;
    players[engine::VarToInt(handle)] = nullptr;
  }
  return Result(kDone);
}

int32_t Mp3Play(engine::var handle) {
  return OnPlayer(handle, kUnknownPlayer, [](Mp3Player& p) {
    p.Play(false);
    return Result(kDone);
  });
}

int32_t Mp3PlayLoop(engine::var handle) {
  return OnPlayer(handle, kNothing, [](Mp3Player& p) {
    p.Play(true);
    return Result(kDone);
  });
}

int32_t Mp3Stop(engine::var handle) { return Done(handle, &Mp3Player::Stop); }

int32_t Mp3Pause(engine::var handle) { return Done(handle, &Mp3Player::Pause); }

int32_t Mp3Resume(engine::var handle) { return Done(handle, &Mp3Player::Resume); }

int32_t Mp3Looper(engine::var handle) { return Done(handle, &Mp3Player::LoopStep); }

int32_t Mp3State(engine::var handle) {
  return OnPlayer(handle, kNothing, [](Mp3Player& p) {
    switch (p.FilterState()) {
      case 0: return engine::IntToVar(2);  // stopped
      case 1: return engine::IntToVar(3);  // paused
      case 2: return engine::IntToVar(1);  // running
      default: return engine::IntToVar(0);
    }
  });
}

int32_t Mp3Inited(engine::var handle) {
  return Result(FindMp3Player(handle) != nullptr ? kDone : kNothing);
}

int32_t Mp3GetPosition(engine::var handle) {
  return OnPlayer(handle, kNothing, [](Mp3Player& p) {
    return MsToScriptSeconds(p.PositionMs());
  });
}

int32_t Mp3SetPosition(engine::var handle, engine::var seconds) {
  return OnPlayer(handle, kNothing, [seconds](Mp3Player& p) {
    p.Seek(ScriptSecondsToMs(seconds));
    return Result(kDone);
  });
}

int32_t Mp3GetLength(engine::var handle) {
  return OnPlayer(handle, kNothing,
                  [](Mp3Player& p) { return p.DurationMs(); });  // raw ms
}

int32_t Mp3SetPlayback(engine::var handle, engine::var rate) {
  return OnPlayer(handle, kNothing, [rate](Mp3Player& p) {
    p.SetRate(engine::VarToFloat(rate));
    return Result(kDone);
  });
}

int32_t Mp3GetPlayback(engine::var handle) {
  return OnPlayer(handle, kNothing,
                  [](Mp3Player& p) { return engine::FloatToVar(p.Rate()); });
}

int32_t Mp3SetVolume(engine::var handle, engine::var volume) {
  return OnPlayer(handle, kNothing, [volume](Mp3Player& p) {
    p.SetVolume(engine::VarToInt(volume));
    return Result(kDone);
  });
}

int32_t Mp3GetVolume(engine::var handle) {
  return OnPlayer(handle, kUnknownPlayer,
                  [](Mp3Player& p) { return engine::IntToVar(p.Volume()); });
}

int32_t Mp3SetBalance(engine::var handle, engine::var balance) {
  return OnPlayer(handle, kNothing, [balance](Mp3Player& p) {
    p.SetBalance(engine::VarToInt(balance));
    return Result(kDone);
  });
}

int32_t Mp3Tune(engine::var handle, engine::var volume, engine::var balance,
                engine::var loop) {
  return OnPlayer(handle, kNothing, [=](Mp3Player& p) {
    p.Tune(engine::VarToInt(volume), engine::VarToInt(balance),
           engine::VarToInt(loop));
    return Result(kDone);
  });
}

}  // namespace toolvane
