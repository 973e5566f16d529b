// Numbered binary files: 128 slots, each holding one buffered stream of the
// standard library, handed to the scripts as IntToVar of the slot index.
// Every function returns what the script receives. A write or close whose
// data did not reach the file (a full disk) gives -1, as the system's other
// refusals do.
#pragma once

#include <cstdint>
#include <cstdio>

#include "script_string.h"
#include "result_codes.h"

namespace toolvane {

constexpr int kFileSlots = 128;

engine::var FileOpen(const char* name, engine::var mode, engine::var kind);
engine::var FileClose(engine::var handle);
engine::var FileEnd(engine::var handle);
engine::var FileSeek(engine::var handle, engine::var offset, int origin);
engine::var FileCursor(engine::var handle);
engine::var LengthFromHandle(engine::var handle);
engine::var LengthFromFile(const char* name);

engine::var WriteLong(engine::var handle, engine::var value);
engine::var WriteInt(engine::var handle, engine::var value);
engine::var WriteFloat(engine::var handle, engine::var value);
engine::var WriteDouble(engine::var handle, engine::var value);
engine::var WriteShort(engine::var handle, engine::var value);
engine::var WriteBool(engine::var handle, engine::var value);
engine::var WriteText(engine::var handle, const char* text);

engine::var ReadLong(engine::var handle);  // the raw 4 bytes on success
engine::var ReadInt(engine::var handle);
engine::var ReadFloat(engine::var handle);
engine::var ReadDouble(engine::var handle);
engine::var ReadShort(engine::var handle);
engine::var ReadBool(engine::var handle);
// Up to `count` bytes, cut at the first zero, into `target` or, for none,
// into "DllReceiveStr1".
engine::var ReadText(engine::var handle, engine::var count,
                     engine::ScriptString* target);

}  // namespace toolvane
