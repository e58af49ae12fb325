#pragma once
// Lines and fields of the CSV files other programs export (data loggers, lap timers).
//
// Lines end in CR LF, LF or CR; a UTF-8 byte-order mark before the first line is dropped.
// Fields are separated by one separator character; a field may be enclosed in double
// quotes, may then hold the separator, and writes a quote inside as two. A quote never
// runs past the end of its line: a file with an unclosed quote loses that line, not the
// rest of the file.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/text_decoding.h"

namespace zv {

// Cuts text that arrives in pieces into lines. A line longer than maxLineBytes is handed
// on cut to its first maxLineBytes, marked as too long.
class CsvLineSplitter {
public:
  // Receives each line without its line end, its 1-based number, and whether it was cut.
  using LineReceiver = std::function<void(std::string_view line, long number, bool tooLong)>;

  CsvLineSplitter(std::size_t maxLineBytes, LineReceiver receive);

  // The next piece of the text.
  void Add(std::string_view piece);
  // The end of the text: a last line without a line end is handed on.
  void Finish();

private:
  void EndLine();

  std::size_t maxLineBytes_;
  LineReceiver receive_;
  std::string line_;
  long number_ = 0;
  bool tooLong_ = false;
  bool afterCr_ = false;  // the last character was a CR: an LF right after it is its pair
  bool atStart_ = true;   // the byte-order mark may still follow
  std::string bomSoFar_;  // the first bytes while they may be a byte-order mark
};

// Splits a line into its raw fields (quotes kept) at sep, outside quotes. Stops after
// maxFields fields; the last one then holds everything up to its separator only.
void SplitCsvFields(std::string_view line, char sep, std::vector<std::string_view>& fields,
                    std::size_t maxFields = static_cast<std::size_t>(-1));

// The text of a raw field: blanks around it dropped, enclosing quotes removed and doubled
// quotes inside made single.
std::string CsvFieldText(std::string_view raw);

// The text of a raw field in UTF-8: valid UTF-8 as it is, anything else decoded from the
// legacy code page.
std::string CsvFieldText(std::string_view raw, LegacyEncoding legacy);

// The text of a raw field for reading a number: like CsvFieldText, without a copy when the
// field needs none (scratch holds the text otherwise).
std::string_view CsvFieldView(std::string_view raw, std::string& scratch);

// The number a raw field holds: a plain decimal number with a decimal point, or, in a file
// whose separator is not ",", with a decimal comma as well. Nothing for an empty field or
// anything else.
std::optional<double> CsvFieldNumber(std::string_view raw, char sep, std::string& scratch);

}  // namespace zv
