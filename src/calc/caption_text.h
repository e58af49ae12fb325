#pragma once
// Padding of the captions that show speeds and speed steps.

#include <string>

namespace zv {

// Pads a caption made by a "###.#" (n = 4) or "##.#" (n = 3) picture so that the decimal
// separator stands at position n (1-based) and one decimal is always shown:
//   longer than n            -> unchanged          123.4
//   separator at position n  -> append "0"         123.  -> 123.0
//   length n - 1             -> " " & caption & "0" 12.   -> " 12.0"
//   otherwise                -> " " & caption       12.3  -> " 12.3"
std::string FixCaption(int n, const std::string& caption);

}  // namespace zv
