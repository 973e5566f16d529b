#include "damaged_markup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pinwork {
namespace {

constexpr size_t kCutOff = std::string::npos;

// irrXML's white space.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first position at or after a start where a test holds (the text's end
// when there is none). The last answer is kept: the nodes behind a damaged
// one ask again over the same stretch, and must not make the scan quadratic.
class NextPosition {
 public:
  template <class Test>
  size_t Find(size_t from, size_t end, Test test) {
    return Search(from, [&] {
      size_t p = from;
      while (p < end && !test(p)) ++p;
      return p;
    });
  }
  // The same with a search of its own that gives the position.
  template <class Searching>
  size_t Search(size_t from, Searching search) {
    if (asked_ <= from && from <= found_) return found_;
    asked_ = from;
    found_ = search();
    return found_;
  }

 private:
  size_t asked_ = SIZE_MAX;
  size_t found_ = 0;
};

class MarkupScan {
 public:
  explicit MarkupScan(std::string& text)
      : text_(text), end_(std::min(text.find('\0'), text.size())) {}

  void BlankDamagedNodes() {
    size_t position = 0;
    while (position < end_) {
      const size_t open = text_.find('<', position);
      if (open >= end_) return;
      const size_t close = NodeEnd(open);
      if (close != kCutOff && (NextLineOpening(open + 1) >= close || WellMarked(open, close))) {
        position = close;
        continue;
      }
      const size_t lineEnd = std::min(text_.find('\n', open), end_);
      std::fill(text_.begin() + static_cast<std::ptrdiff_t>(open),
                text_.begin() + static_cast<std::ptrdiff_t>(lineEnd), ' ');
      position = lineEnd + 1;
    }
  }

 private:
  char At(size_t p) const { return p < end_ ? text_[p] : '\0'; }

  bool Holds(size_t at, const char* marker) const {
    return text_.compare(at, std::char_traits<char>::length(marker), marker) == 0;
  }

  // A comment between "<!--" and "-->" or a "<![CDATA[" section: markup
  // that may run over whole lines on purpose.
  bool WellMarked(size_t open, size_t close) const {
    if (Holds(open, "<![CDATA[")) return true;
    return Holds(open, "<!--") && close >= open + 7 && Holds(close - 3, "-->");
  }

  // One past the node that opens with the "<" at `open`, as irrXML reads
  // it, or kCutOff when the end of the text cuts it off.
  size_t NodeEnd(size_t open) {
    const size_t p = open + 1;
    if (At(p) == '/' || At(p) == '?') {
      const size_t close = Find(angle_, p, [this](size_t i) { return text_[i] == '>'; });
      return close < end_ ? close + 1 : kCutOff;
    }
    if (At(p) == '!') return At(p + 1) == '[' ? SectionEnd(p) : CommentEnd(p + 1);
    return ElementEnd(p);
  }

  // irrXML skips eight characters from the "!" and then looks for "]]>"
  // from there on.
  size_t SectionEnd(size_t p) {
    for (int skipped = 0; At(p) != '\0' && skipped < 8; ++skipped) ++p;
    if (At(p) == '\0') return kCutOff;
    const size_t close = Find(section_, p, [this](size_t i) {
      return text_[i] == ']' && At(i + 1) == ']' && At(i + 2) == '>';
    });
    return close < end_ ? close + 3 : kCutOff;
  }

  // A comment ends at the ">" that balances the "<" counted from `from` on.
  size_t CommentEnd(size_t from) {
    if (CommentReachesTheEnd(from)) return kCutOff;
    int count = 1;
    size_t p = from;
    for (; count != 0 && p < end_; ++p) {
      if (text_[p] == '>') {
        --count;
      } else if (text_[p] == '<') {
        ++count;
      }
    }
    return count == 0 ? p : kCutOff;
  }

  // With the count of "<" less ">" before each position, a comment counted
  // from `from` closes where that count first falls below its value there.
  bool CommentReachesTheEnd(size_t from) {
    if (from >= end_) return true;
    if (balance_.empty()) {
      balance_.resize(end_ + 1);
      lowestFrom_.resize(end_ + 1);
      for (size_t i = 0; i < end_; ++i) {
        balance_[i + 1] = balance_[i] + (text_[i] == '<') - (text_[i] == '>');
      }
      lowestFrom_[end_] = balance_[end_];
      for (size_t i = end_; i-- > 0;) lowestFrom_[i] = std::min(balance_[i], lowestFrom_[i + 1]);
    }
    return lowestFrom_[from + 1] >= balance_[from];
  }

  size_t ElementEnd(size_t p) {
    while (At(p) != '\0' && At(p) != '>' && !IsWhiteSpace(At(p))) ++p;
    while (At(p) != '\0' && At(p) != '>') {
      if (IsWhiteSpace(At(p))) {
        ++p;
        continue;
      }
      if (At(p) == '/') {  // closed at once; irrXML steps over the next character
        ++p;
        break;
      }
      while (At(p) != '\0' && !IsWhiteSpace(At(p)) && At(p) != '=') ++p;
      if (At(p) == '\0') break;
      ++p;
      p = Find(anyQuote_, p, [this](size_t i) { return text_[i] == '"' || text_[i] == '\''; });
      if (At(p) == '\0') break;
      const char quote = At(p);
      p = Find(quote == '"' ? doubleQuote_ : singleQuote_, p + 1,
               [this, quote](size_t i) { return text_[i] == quote; });
      if (At(p) == '\0') break;
      ++p;
    }
    return At(p) == '\0' ? kCutOff : p + 1;
  }

  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

  // The next "<" at or after `from` that begins a line (after blanks), found
  // line end by line end.
  size_t NextLineOpening(size_t from) {
    return lineOpening_.Search(from, [this, p = from]() mutable {
      size_t k = p;
      while (k > 0 && IsBlank(text_[k - 1])) --k;
      bool lineStart = k > 0 && text_[k - 1] == '\n';
      for (;;) {
        if (lineStart) {
          while (p < end_ && IsBlank(text_[p])) ++p;
          if (p < end_ && text_[p] == '<') return p;
        }
        const void* lineEnd = p < end_ ? std::memchr(text_.data() + p, '\n', end_ - p) : nullptr;
        if (lineEnd == nullptr) return end_;
        p = static_cast<size_t>(static_cast<const char*>(lineEnd) - text_.data()) + 1;
        lineStart = true;
      }
    });
  }

  template <class Test>
  size_t Find(NextPosition& next, size_t from, Test test) {
    return next.Find(from, end_, test);
  }

  std::string& text_;
  const size_t end_;
  NextPosition angle_, section_, anyQuote_, doubleQuote_, singleQuote_, lineOpening_;
  std::vector<int32_t> balance_, lowestFrom_;
};

}  // namespace

void BlankDamagedMarkup(std::string& text) { MarkupScan(text).BlankDamagedNodes(); }

}  // namespace pinwork
