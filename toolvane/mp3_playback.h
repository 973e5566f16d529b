// The table of up to 128 music players and the script functions on them.
// A handle is IntToVar of a slot number; each function returns what the
// script receives, including its own code for an unknown handle.
#pragma once

#include <cstdint>

#include "var.h"

namespace toolvane {

class Mp3Player;

// The player of a script handle, or null for an unknown handle.
Mp3Player* FindMp3Player(engine::var handle);

int32_t Mp3Init(const char* file);
int32_t Mp3Remove(engine::var handle);
int32_t Mp3Play(engine::var handle);
int32_t Mp3PlayLoop(engine::var handle);
int32_t Mp3Stop(engine::var handle);
int32_t Mp3Pause(engine::var handle);
int32_t Mp3Resume(engine::var handle);
int32_t Mp3Looper(engine::var handle);
int32_t Mp3State(engine::var handle);
int32_t Mp3Inited(engine::var handle);
int32_t Mp3GetPosition(engine::var handle);
int32_t Mp3SetPosition(engine::var handle, engine::var seconds);
int32_t Mp3GetLength(engine::var handle);
int32_t Mp3SetPlayback(engine::var handle, engine::var rate);
int32_t Mp3GetPlayback(engine::var handle);
int32_t Mp3SetVolume(engine::var handle, engine::var volume);
int32_t Mp3GetVolume(engine::var handle);
int32_t Mp3SetBalance(engine::var handle, engine::var balance);
int32_t Mp3Tune(engine::var handle, engine::var volume, engine::var balance,
                engine::var loop);

}  // namespace toolvane
