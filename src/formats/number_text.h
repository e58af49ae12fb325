#pragma once
// Conversion of numbers written in files or typed by the user. Independent of the C
// library's locale: the decimal separator is always passed in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Makes a decimal number readable under the regional separator: with decimalSep ","
// the first "." becomes ","; otherwise the first "," becomes ".". Numbers read from files
// or typed by the user pass through it before they are converted.
std::string NormalizeDecimal(const std::string& text, char decimalSep);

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

// A single-precision value as the program writes it into its files: the shortest text that
// reads back to the same value, with at most seven significant digits, the given decimal
// separator, no exponent, no sign for positive values, no blanks. 1.9f is "1.9".
std::string SingleText(float value, char decimalSep);

}  // namespace zv
