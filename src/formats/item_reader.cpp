/*
 * Reads the text through a position and a line counter that advance together. ReadItem and
 * ReadLine both start from the current position, so calls to them may be mixed, and each records
 * in lastLine_ the line where its result began.
 */
#include "formats/item_reader.h"

namespace zv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

ItemReader::ItemReader(std::string text) : text_(std::move(text)) {}

bool ItemReader::AtLineEnd() const {
  return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

// CR LF counts as one line end, as do a lone CR and a lone LF; any other character is left in
// place.
void ItemReader::SkipLineEnd() {
  if (pos_ < text_.size() && text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
  } else if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
    ++line_;
  }
}

void ItemReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

std::optional<std::string> ItemReader::ReadItem() {
  if (AtEnd()) return std::nullopt;
  SkipBlanks();
  lastLine_ = line_;
  std::string item;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      // A line end inside quotes becomes part of the item but still advances the line count; a CR
      // followed by LF is counted once, at the LF.
      if (text_[pos_] == '\n' ||
          (text_[pos_] == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) {
        ++line_;
      }
      item += text_[pos_++];
    }
    if (pos_ < text_.size()) ++pos_;  // closing quote
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
    std::size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    item.assign(text_, start, end - start);
  }
  // When the last item is followed by a comma, the text ends there, so no empty item follows it.
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
  return item;
}

std::optional<std::string> ItemReader::ReadLine() {
  if (AtEnd()) return std::nullopt;
  lastLine_ = line_;
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !AtLineEnd()) ++pos_;
  std::string line(text_, start, pos_ - start);
  SkipLineEnd();
  return line;
}

}  // namespace zv
