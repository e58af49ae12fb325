#pragma once
// Conversion of numbers written in files or typed by the user. Independent of the C
// library's locale: the decimal separator is always passed in.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zv {

// A plain decimal number: optional sign, digits, optionally the decimal separator and more
// digits, blanks around it allowed. Nothing for anything else (empty text, letters,
// exponents, thousands separators, the other separator).
std::optional<double> ParseDecimal(std::string_view text, char decimalSep);

// A plain decimal number rounded to a whole number with halves to even, as items of the
// program's files are read into integer variables. Nothing outside -32768..32767.
std::optional<std::int16_t> ParseInt16(std::string_view text, char decimalSep = '.');

// Whole number rounded with halves to even (for values stored as Long).
std::optional<std::int32_t> ParseInt32(std::string_view text, char decimalSep = '.');

// Rounds to the nearest whole number, halves to even.
double RoundHalfEven(double value);

}  // namespace zv
