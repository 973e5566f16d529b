// The byte forms of the typed values that the slot writes and the positional
// writes put into files: machine byte order (little-endian), no header,
// padding or separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "var.h"

namespace toolvane {

// One encoded value, at most a double wide.
struct EncodedValue {
  unsigned char bytes[8] = {};
  size_t size = 0;
};

template <typename T>
EncodedValue Encode(T value) {
  static_assert(sizeof(T) <= sizeof(EncodedValue::bytes), "fits");
  EncodedValue encoded;
  std::memcpy(encoded.bytes, &value, sizeof(T));
  encoded.size = sizeof(T);
  return encoded;
}

// The var's 32 bits unchanged.
inline EncodedValue EncodeLong(engine::var value) { return Encode<int32_t>(value.bits()); }
// Signed 32-bit integer part (rounded down).
inline EncodedValue EncodeInt(engine::var value) {
  return Encode<int32_t>(engine::VarToInt(value));
}
inline EncodedValue EncodeFloat(engine::var value) {
  return Encode<float>(static_cast<float>(engine::VarToFloat(value)));
}
inline EncodedValue EncodeDouble(engine::var value) {
  return Encode<double>(engine::VarToFloat(value));
}
// The low 16 bits of the integer part.
inline EncodedValue EncodeShort(engine::var value) {
  return Encode<uint16_t>(static_cast<uint16_t>(engine::VarToInt(value)));
}
// One byte: 1 for any integer part other than 0.
inline EncodedValue EncodeBool(engine::var value) {
  return Encode<uint8_t>(engine::VarToInt(value) != 0 ? 1 : 0);
}

}  // namespace toolvane
