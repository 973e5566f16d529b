// The engine's fixed-point number and its conversions. `var` is a type of
// its own so that a value that was never scaled, or scaled twice, does not
// compile: the conversions below are its only doors.
#pragma once

#include <cstdint>

namespace engine {

// Signed 32 bits, 10 fraction bits, laid out as the engine's own word.
class var {
 public:
  constexpr var() = default;
  // The word as it stands (a value read from the engine, or a result that
  // goes back unscaled on purpose).
  static constexpr var FromBits(int32_t bits) { return var(bits); }
  constexpr int32_t bits() const { return bits_; }

  // Sums and differences of fixed-point numbers are exact; they wrap in 32
  // bits as the engine's own arithmetic does.
  friend constexpr var operator+(var a, var b) { return var(Wrap(a.bits_, b.bits_, 1)); }
  friend constexpr var operator-(var a, var b) { return var(Wrap(a.bits_, b.bits_, -1)); }
  friend constexpr var operator-(var a) { return var(Wrap(0, a.bits_, -1)); }
  var& operator+=(var other) { return *this = *this + other; }
  var& operator-=(var other) { return *this = *this - other; }

  friend constexpr bool operator==(var a, var b) { return a.bits_ == b.bits_; }
  friend constexpr bool operator!=(var a, var b) { return a.bits_ != b.bits_; }
  friend constexpr bool operator<(var a, var b) { return a.bits_ < b.bits_; }
  friend constexpr bool operator<=(var a, var b) { return a.bits_ <= b.bits_; }
  friend constexpr bool operator>(var a, var b) { return a.bits_ > b.bits_; }
  friend constexpr bool operator>=(var a, var b) { return a.bits_ >= b.bits_; }

 private:
  constexpr explicit var(int32_t bits) : bits_(bits) {}
  static constexpr int32_t Wrap(int32_t a, int32_t b, int sign) {
    uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    return static_cast<int32_t>(sign > 0 ? ua + ub : ua - ub);
  }
  int32_t bits_ = 0;
};
static_assert(sizeof(var) == 4, "one engine word");

// Arithmetic shift: rounds toward negative infinity (-512 gives -1).
constexpr int32_t VarToInt(var v) { return v.bits() >> 10; }

// i * 1024 keeping the low 32 bits; exact for -2097152..2097151.
constexpr var IntToVar(int32_t i) {
  return var::FromBits(static_cast<int32_t>(static_cast<uint32_t>(i) << 10));
}

constexpr double VarToFloat(var v) { return v.bits() / 1024.0; }

// x * 1024 truncated toward zero to 64 bits, of which the low 32 are kept.
// NaN and magnitudes beyond 64 bits give 0, as the processor's own
// conversion does (its "indefinite" integer has zero low bits).
constexpr var FloatToVar(double x) {
  const double scaled = x * 1024.0;
  if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0)) return var();
  return var::FromBits(static_cast<int32_t>(
      static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(scaled)))));
}

}  // namespace engine
