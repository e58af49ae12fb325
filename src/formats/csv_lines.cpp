/*
 * Splits text that arrives in pieces into lines, and lines into CSV fields. CsvLineSplitter keeps
 * state across Add calls, so a line or a CR LF pair may span pieces: a held-back prefix that may
 * be the byte-order mark, a partial line, and whether the last byte was a CR. Finish must follow
 * the last Add to hand on a held prefix and an unterminated last line. SplitCsvFields cuts a line
 * into raw fields, and CsvFieldView, CsvFieldText and CsvFieldNumber turn one raw field into text
 * or a number.
 */
#include "formats/csv_lines.h"

#include "formats/number_text.h"

namespace zv {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

}  // namespace

CsvLineSplitter::CsvLineSplitter(std::size_t maxLineBytes, LineReceiver receive)
    : maxLineBytes_(maxLineBytes), receive_(std::move(receive)) {}

void CsvLineSplitter::EndLine() {
  ++number_;
  receive_(line_, number_, tooLong_);
  line_.clear();
  tooLong_ = false;
}

void CsvLineSplitter::Add(std::string_view piece) {
  if (atStart_) {
    // Hold the first bytes back while they may still turn out to be the byte-order mark.
    while (!piece.empty() && bomSoFar_.size() < kBom.size() &&
           piece.front() == kBom[bomSoFar_.size()]) {
      bomSoFar_ += piece.front();
      piece.remove_prefix(1);
    }
    // The piece ended while every byte so far still matched the mark, so nothing is decided until
    // the next piece.
    if (bomSoFar_.size() < kBom.size() && piece.empty()) return;
    atStart_ = false;
    // A partial match was not the mark, so its held bytes are fed back as ordinary text before the
    // rest of the piece. atStart_ is already false, so this nested Add does not hold them again.
    if (bomSoFar_.size() < kBom.size()) {
      const std::string held = std::move(bomSoFar_);
      Add(held);
    }
  }
  std::size_t i = 0;
  const std::size_t n = piece.size();
  // A CR ended the previous piece, so an LF opening this piece is its pair and is skipped; CR LF
  // split across pieces therefore makes one line end, not two.
  if (afterCr_ && n > 0) {
    if (piece[0] == '\n') i = 1;
    afterCr_ = false;
  }
  while (i < n) {
    std::size_t j = i;
    while (j < n && piece[j] != '\n' && piece[j] != '\r') ++j;
    const std::string_view part = piece.substr(i, j - i);
    if (j < n && line_.empty() && !tooLong_ && part.size() <= maxLineBytes_) {
      // A whole line inside the piece goes on without a copy.
      ++number_;
      receive_(part, number_, false);
    } else {
      // line_ never grows past maxLineBytes_, so room cannot wrap below zero. Example: with a
      // maximum of 10 and 8 bytes held, a 5-byte part appends 2 bytes and marks the line too long.
      const std::size_t room = maxLineBytes_ - line_.size();
      if (part.size() > room) tooLong_ = true;
      line_.append(part.substr(0, room));
      // No line end in this piece yet: the partial line waits in line_ for the next Add or for
      // Finish.
      if (j == n) return;
      EndLine();
    }
    // A CR as the very last byte sets afterCr_, so an LF at the start of the next piece is not
    // read as an empty line.
    if (piece[j] == '\r') {
      if (j + 1 < n) {
        if (piece[j + 1] == '\n') ++j;
      } else {
        afterCr_ = true;
      }
    }
    i = j + 1;
  }
}

void CsvLineSplitter::Finish() {
  // A text shorter than the mark whose bytes all matched it is still held here; it is handed on as
  // text before the last line ends.
  if (atStart_ && !bomSoFar_.empty()) {
    atStart_ = false;
    if (bomSoFar_.size() < kBom.size()) {
      const std::string held = std::move(bomSoFar_);
      Add(held);
    }
  }
  if (!line_.empty() || tooLong_) EndLine();
}

void SplitCsvFields(std::string_view line, char sep, std::vector<std::string_view>& fields,
                    std::size_t maxFields) {
  fields.clear();
  if (maxFields == 0) return;
  bool inQuote = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Each quote toggles the state, so a doubled quote inside a quoted field toggles twice and
    // leaves it unchanged; an unclosed quote affects only the rest of this line.
    if (c == '"') {
      inQuote = !inQuote;
    } else if (c == sep && !inQuote) {
      fields.push_back(line.substr(start, i - start));
      // At maxFields, whatever follows this separator is dropped rather than added as one more
      // field.
      if (fields.size() == maxFields) return;
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
}

std::string_view CsvFieldView(std::string_view raw, std::string& scratch) {
  raw = TrimBlanks(raw);
  if (raw.empty() || raw.front() != '"') return raw;
  raw.remove_prefix(1);
  const std::size_t close = raw.find('"');
  if (close == std::string_view::npos) return TrimBlanks(raw);
  // Without a doubled quote right after the first closing quote, the text before that quote is
  // returned with no copy, and anything after it is dropped: `"ab" x` gives ab.
  if (close + 1 >= raw.size() || raw[close + 1] != '"') return TrimBlanks(raw.substr(0, close));
  // Doubled quotes inside: the text is copied with each pair made one.
  scratch.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '"') {
      if (i + 1 < raw.size() && raw[i + 1] == '"') {
        scratch += '"';
        ++i;
        continue;
      }
      break;
    }
    scratch += raw[i];
  }
  return TrimBlanks(scratch);
}

std::string CsvFieldText(std::string_view raw) {
  std::string scratch;
  return std::string(CsvFieldView(raw, scratch));
}

std::string CsvFieldText(std::string_view raw, LegacyEncoding legacy) {
  std::string text = CsvFieldText(raw);
  return IsValidUtf8(text) ? text : DecodeToUtf8(text, legacy);
}

std::optional<double> CsvFieldNumber(std::string_view raw, char sep, std::string& scratch) {
  const std::string_view text = CsvFieldView(raw, scratch);
  if (text.empty()) return std::nullopt;
  if (auto v = ParseDecimal(text, '.')) return v;
  // A decimal comma is tried only when the comma is not the separator, so in a semicolon file
  // "1,5" reads as 1.5.
  if (sep != ',') return ParseDecimal(text, ',');
  return std::nullopt;
}

}  // namespace zv
