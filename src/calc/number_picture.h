#pragma once
// Numbers shown to the user are written through numeric pictures such as "###.#" or
// "+###;-###;\+-0":
//   "#"  an optional digit        "0"  a required digit
//   "."  the decimal separator (written as the regional one)
//   ";"  separates the pictures for positive, negative and zero values
//   "\"  makes the next character literal; any other character is literal as well.
// Values are rounded to the digits shown, halves away from zero. An integer part with
// more digits than the picture has places is written whole. With a single section a
// negative value gets a leading "-"; with a negative section the section supplies it.
// With a zero section, every value that rounds to zero is shown by it.

#include <string>
#include <string_view>

namespace zv {

std::string FormatPicture(double value, std::string_view picture, char decimalSep);

}  // namespace zv
