#pragma once
// The command-line tool's JSON output, built with nlohmann-json.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zv::cli {

// A JSON document whose object keys keep the order they were added in. Floating-point
// numbers are held in single precision, the precision the program computes in, so each
// prints as the shortest text that reads back to the same value: 1.9f is 1.9.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// A computed value: a whole number becomes an integer (13000, not 13000.0), a value that
// is not finite becomes null.
Json JsonNumber(float value);

// Writes the document to standard output on one line, followed by a line end. Bytes that
// are not UTF-8 are written as U+FFFD.
void WriteJson(const Json& document);

}  // namespace zv::cli
