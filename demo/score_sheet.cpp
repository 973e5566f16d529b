/*
 * Lays out score sheets in two steps: SharedWidths measures all sheets together, then SheetRows
 * pads each to those widths so the column bars line up.
 */
#include "score_sheet.h"

#include <algorithm>

namespace demo {
namespace {

constexpr size_t kNarrowest = 7;  // room for a frame's score

// Centred, the odd blank to the right.
std::string Padded(const std::string& text, size_t width) {
  if (text.size() >= width) return text;
  // "10" in width 9 leaves 7 blanks: 3 left, 4 right.
  const size_t left = (width - text.size()) / 2;
  return std::string(left, ' ') + text + std::string(width - text.size() - left, ' ');
}

}  // namespace

ColumnWidths SharedWidths(const std::vector<SheetTexts>& sheets) {
  ColumnWidths widths;
  for (size_t k = 0; k < widths.size(); ++k) {
    size_t widest = kNarrowest;
    for (const SheetTexts& sheet : sheets) {
      widest = std::max({widest, sheet.marks[k].size(), sheet.scores[k].size()});
    }
    // Leaves a blank on either side of the widest text; the least width is 7 + 2 = 9, even without
    // sheets.
    widths[k] = widest + 2;
  }
  return widths;
}

std::array<std::string, 3> SheetRows(const SheetTexts& sheet, const ColumnWidths& widths) {
  std::array<std::string, 3> rows = {"Frame |", "Marks |", "Score |"};
  for (size_t k = 0; k < widths.size(); ++k) {
    rows[0] += Padded(std::to_string(k + 1), widths[k]) + "|";
    rows[1] += Padded(sheet.marks[k], widths[k]) + "|";
    rows[2] += Padded(sheet.scores[k], widths[k]) + "|";
  }
  return rows;
}

}  // namespace demo
