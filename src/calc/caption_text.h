#pragma once
// Small text rules shared by every place that shows or reads a decimal number.

#include <string>

namespace zv {

// Pads a caption made by a "###.#" (n = 4) or "##.#" (n = 3) picture so that the decimal
// separator stands at position n (1-based) and one decimal is always shown:
//   longer than n            -> unchanged          123.4
//   separator at position n  -> append "0"         123.  -> 123.0
//   length n - 1             -> " " & caption & "0" 12.   -> " 12.0"
//   otherwise                -> " " & caption       12.3  -> " 12.3"
std::string FixCaption(int n, const std::string& caption);

// Makes a decimal number readable under the regional separator: with decimalSep ","
// the first "." becomes ","; otherwise the first "," becomes ".".
std::string NormalizeDecimal(const std::string& text, char decimalSep);

}  // namespace zv
