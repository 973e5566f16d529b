// The score sheet as the demo prints it: one column per frame, as wide as
// the widest mark of that frame on any player's sheet, so that two players'
// sheets line up whatever their tenth frames hold.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace demo {

// One player's sheet as the score-sheet strings hold it.
struct SheetTexts {
  std::array<std::string, 10> marks;
  std::array<std::string, 10> scores;
};

using ColumnWidths = std::array<size_t, 10>;

ColumnWidths SharedWidths(const std::vector<SheetTexts>& sheets);

// The "Frame", "Marks" and "Score" rows of one sheet.
std::array<std::string, 3> SheetRows(const SheetTexts& sheet, const ColumnWidths& widths);

}  // namespace demo
