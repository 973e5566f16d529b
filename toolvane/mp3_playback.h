// The table of up to 128 music players and the script functions on them.
// A handle is IntToVar of a slot number; each function returns what the
// script receives, including its own code for an unknown handle.
#pragma once

#include <cstdint>

#include "result_codes.h"

namespace toolvane {

class Mp3Player;

// The player of a script handle, or null for an unknown handle.
Mp3Player* FindMp3Player(engine::var handle);

engine::var Mp3Init(const char* file);
engine::var Mp3Remove(engine::var handle);
engine::var Mp3Play(engine::var handle);
engine::var Mp3PlayLoop(engine::var handle);
engine::var Mp3Stop(engine::var handle);
engine::var Mp3Pause(engine::var handle);
engine::var Mp3Resume(engine::var handle);
engine::var Mp3Looper(engine::var handle);
engine::var Mp3State(engine::var handle);
engine::var Mp3Inited(engine::var handle);
engine::var Mp3GetPosition(engine::var handle);
engine::var Mp3SetPosition(engine::var handle, engine::var seconds);
engine::var Mp3GetLength(engine::var handle);
engine::var Mp3SetPlayback(engine::var handle, engine::var rate);
engine::var Mp3GetPlayback(engine::var handle);
engine::var Mp3SetVolume(engine::var handle, engine::var volume);
engine::var Mp3GetVolume(engine::var handle);
engine::var Mp3SetBalance(engine::var handle, engine::var balance);
engine::var Mp3Tune(engine::var handle, engine::var volume, engine::var balance,
                engine::var loop);

}  // namespace toolvane
