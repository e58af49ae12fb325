#pragma once
// A small writer for the command-line tool's JSON output.

#include <string>
#include <string_view>

namespace zv::cli {

// The text of a JSON string, quotes included.
std::string JsonString(std::string_view text);

// The shortest text that reads back to the same single-precision value; "null" for a
// value that is not finite.
std::string JsonNumber(float value);
std::string JsonNumber(int value);

}  // namespace zv::cli
