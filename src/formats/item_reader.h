#pragma once
// Sequential reading of the program's text files, item by item or line by line.
//
// Items are separated by a comma or a line end (CR LF, LF or CR). Blanks and tabs around
// an item are not part of it. An item may be enclosed in double quotes; it may then hold
// commas, and anything between the closing quote and the next separator is dropped.
// Reading an item consumes the separator that follows it, so an item at the end of a
// line also consumes that line end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

class ItemReader {
public:
  explicit ItemReader(std::string text);

  // The next item; nothing at the end of the text.
  std::optional<std::string> ReadItem();
  // The rest of the current line, without its line end; nothing at the end of the text.
  std::optional<std::string> ReadLine();

  bool AtEnd() const { return pos_ >= text_.size(); }
  // 1-based line on which the last item or line read began.
  int LastLine() const { return lastLine_; }
  // 1-based line of the next character to be read.
  int Line() const { return line_; }

private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();

  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int lastLine_ = 1;
};

}  // namespace zv
