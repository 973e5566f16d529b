// The var conversions and the STRING writing rule, checked on the layer's
// own code.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <type_traits>

#include "script_string.h"
#include "var.h"

using namespace engine;

namespace {
// Checks fixed-point numbers that hold 1024 units for each whole 1 in a 32-bit word, and the text
// functions that write into a script's fixed buffer. Bits builds a var straight from a raw word,
// so a test can name the exact input and result of a conversion or a sum. StringBuffer lends a
// ScriptString its storage and keeps marked cells behind it, where a write past the length would
// show.
var Bits(int32_t bits) { return var::FromBits(bits); }
}  // namespace

// A plain number is never taken for a var, nor a var for a plain number:
// a result that was not scaled, or scaled twice, does not compile.
static_assert(!std::is_convertible_v<int32_t, var>, "no silent scaling in");
static_assert(!std::is_convertible_v<var, int32_t>, "no silent scaling out");
static_assert(!std::is_constructible_v<var, int32_t>, "only FromBits takes a word");
static_assert(sizeof(var) == sizeof(int32_t), "a var is one engine word");

// The shift rounds down and not toward zero: -512 is -0.5 and gives -1, where a division would
// give 0, and -1025 lies just below -1 and gives -2.
TEST(VarConversions, VarToIntShiftsRightArithmetically) {
  EXPECT_EQ(VarToInt(Bits(-1)), -1);
  EXPECT_EQ(VarToInt(Bits(-1024)), -1);
  EXPECT_EQ(VarToInt(Bits(-1025)), -2);
  EXPECT_EQ(VarToInt(Bits(-512)), -1);
  EXPECT_EQ(VarToInt(Bits(1023)), 0);
  EXPECT_EQ(VarToInt(Bits(2048)), 2);
}

TEST(VarConversions, IntToVarKeepsTheLow32Bits) {
  // 2097151 is the largest whole number that fits, as 2097151 * 1024 = 2147482624; one more makes
  // 2^31, which reads as INT32_MIN.
  EXPECT_EQ(IntToVar(2097151).bits(), 2147482624);
  EXPECT_EQ(IntToVar(2097152).bits(), INT32_MIN);
  EXPECT_EQ(IntToVar(-1).bits(), -1024);
}

TEST(VarConversions, FloatToVarTruncatesTowardZero) {
  EXPECT_EQ(FloatToVar(0.5).bits(), 512);
  EXPECT_EQ(FloatToVar(-0.5).bits(), -512);
  // -0.0009 * 1024 is about -0.92 and loses its fraction, so it becomes 0 and not -1. This is the
  // opposite of VarToInt's rounding for negative values.
  EXPECT_EQ(FloatToVar(-0.0009).bits(), 0);
  EXPECT_EQ(FloatToVar(1.9999).bits(), 2047);
  EXPECT_DOUBLE_EQ(VarToFloat(Bits(1536)), 1.5);
}

TEST(VarConversions, FloatToVarKeepsTheLow32BitsOfLargeValues) {
  EXPECT_EQ(FloatToVar(4194304.0).bits(), 0) << "2^22 * 1024 = 2^32";
  // 4194304.5 * 1024 = 2^32 + 512, of which the low word keeps 512.
  EXPECT_EQ(FloatToVar(4194304.5).bits(), 512);
  // A double of this size is a multiple of 2^32, so its low word is 0. NaN and the infinities have
  // no whole value and are held to 0 as well.
  EXPECT_EQ(FloatToVar(1e300).bits(), 0);
  EXPECT_EQ(FloatToVar(-1e300).bits(), 0);
  EXPECT_EQ(FloatToVar(std::numeric_limits<double>::quiet_NaN()).bits(), 0);
  EXPECT_EQ(FloatToVar(std::numeric_limits<double>::infinity()).bits(), 0);
}

TEST(VarArithmetic, SumsAndDifferencesWrapIn32BitsAsTheEngines) {
  EXPECT_EQ((Bits(INT32_MAX) + Bits(1)).bits(), INT32_MIN);
  EXPECT_EQ((Bits(INT32_MIN) - Bits(1)).bits(), INT32_MAX);
  // The positive counterpart does not fit in 32 bits, so the negation wraps back to the same word.
  EXPECT_EQ((-Bits(INT32_MIN)).bits(), INT32_MIN);
  EXPECT_TRUE(IntToVar(3) - IntToVar(5) == IntToVar(-2));
  EXPECT_TRUE(FloatToVar(-0.5) < var());
}

struct StringBuffer {
  // Eight cells beyond the length stay '#' as a guard. The starting text is copied with its zero,
  // without regard to the length, so it must fit in length + 8 cells.
  explicit StringBuffer(int32_t length, const char* text = "") : chars(length + 8, '#') {
    string.chars = chars.data();
    string.length = length;
    std::strcpy(string.chars, text);
  }
  std::string Text() const { return string.chars; }
  std::vector<char> chars;
  ScriptString string{};
};

TEST(StringWriting, CopyCutsAtLengthMinusOne) {
  StringBuffer target(5);
  CopyToString(&target.string, "Player_1");
  EXPECT_EQ(target.Text(), "Play");
  EXPECT_EQ(target.chars[5], '#') << "nothing written past the buffer";
}

TEST(StringWriting, CopyIntoAnEmptyBufferWritesNothing) {
  StringBuffer target(0);
  // Replaces the zero that the constructor put here, so that even a lone terminator written by the
  // copy would show.
  target.chars[0] = 'z';
  CopyToString(&target.string, "text");
  EXPECT_EQ(target.chars[0], 'z');
}

TEST(StringWriting, AppendFillsTheLastFreeCell) {
  StringBuffer target(20, "abcdefghijklmnopqr");  // 18 characters
  // 18 characters and the zero leave one of the 20 cells free, so just the colon of ": 0" fits.
  AppendToString(&target.string, ": 0");
  EXPECT_EQ(target.Text(), "abcdefghijklmnopqr:");
  AppendToString(&target.string, "more");
  EXPECT_EQ(target.Text(), "abcdefghijklmnopqr:") << "a full string stays as it is";
}
