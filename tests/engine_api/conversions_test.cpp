// The var conversions and the STRING writing rule, checked on the layer's
// own code.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "script_string.h"
#include "var.h"

using namespace engine;

TEST(VarConversions, VarToIntShiftsRightArithmetically) {
  EXPECT_EQ(VarToInt(-1), -1);
  EXPECT_EQ(VarToInt(-1024), -1);
  EXPECT_EQ(VarToInt(-1025), -2);
  EXPECT_EQ(VarToInt(-512), -1);
  EXPECT_EQ(VarToInt(1023), 0);
  EXPECT_EQ(VarToInt(2048), 2);
}

TEST(VarConversions, IntToVarKeepsTheLow32Bits) {
  EXPECT_EQ(IntToVar(2097151), 2147482624);
  EXPECT_EQ(IntToVar(2097152), INT32_MIN);
  EXPECT_EQ(IntToVar(-1), -1024);
}

TEST(VarConversions, FloatToVarTruncatesTowardZero) {
  EXPECT_EQ(FloatToVar(0.5), 512);
  EXPECT_EQ(FloatToVar(-0.5), -512);
  EXPECT_EQ(FloatToVar(-0.0009), 0);
  EXPECT_EQ(FloatToVar(1.9999), 2047);
  EXPECT_DOUBLE_EQ(VarToFloat(1536), 1.5);
}

TEST(VarConversions, FloatToVarKeepsTheLow32BitsOfLargeValues) {
  EXPECT_EQ(FloatToVar(4194304.0), 0) << "2^22 * 1024 = 2^32";
  EXPECT_EQ(FloatToVar(4194304.5), 512);
  EXPECT_EQ(FloatToVar(1e300), 0);
  EXPECT_EQ(FloatToVar(-1e300), 0);
  EXPECT_EQ(FloatToVar(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(FloatToVar(std::numeric_limits<double>::infinity()), 0);
}

struct StringBuffer {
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
  target.chars[0] = 'z';
  CopyToString(&target.string, "text");
  EXPECT_EQ(target.chars[0], 'z');
}

TEST(StringWriting, AppendFillsTheLastFreeCell) {
  StringBuffer target(20, "abcdefghijklmnopqr");  // 18 characters
  AppendToString(&target.string, ": 0");
  EXPECT_EQ(target.Text(), "abcdefghijklmnopqr:");
  AppendToString(&target.string, "more");
  EXPECT_EQ(target.Text(), "abcdefghijklmnopqr:") << "a full string stays as it is";
}
