// Changing a file in place by name: a typed value put at a byte position
// over a number of old bytes (0 inserts), or bytes erased. A value over as
// many bytes inside the file is written there and flushed; any other change
// builds the new file beside the old one, which it replaces only when
// complete. Every outcome leaves the old file or the new one, whole, except
// that a failed write in place may have changed the written range alone.
// Results: 1 rewritten, -5 empty file (unchanged), -1 the file cannot be
// opened for reading and writing, written or replaced (unchanged, never
// created), -2 a negative position or count (unchanged).
#pragma once

#include <cstddef>

#include "typed_values.h"
#include "result_codes.h"

namespace toolvane {

engine::var WriteValueAt(const char* file, engine::var position,
                         engine::var replaced, const EncodedValue& value);
engine::var WriteTextAt(const char* file, engine::var position,
                        engine::var replaced, const char* text);
engine::var EraseBytes(const char* file, engine::var position, engine::var count);

}  // namespace toolvane
