#include "formats/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zv {
namespace {

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> ParseRounded(std::string_view text, char decimalSep) {
  const auto value = ParseDecimal(text, decimalSep);
  if (!value) return std::nullopt;
  const double rounded = RoundHalfEven(*value);
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(rounded);
}

}  // namespace

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::optional<double> ParseDecimal(std::string_view text, char decimalSep) {
  text = Trim(text);
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    plain += text[i++];
    ++digits;
  }
  if (i < text.size() && text[i] == decimalSep) {
    plain += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      ++digits;
    }
  }
  if (digits == 0 || i != text.size()) return std::nullopt;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int16_t> ParseInt16(std::string_view text, char decimalSep) {
  return ParseRounded<std::int16_t>(text, decimalSep);
}

std::optional<std::int32_t> ParseInt32(std::string_view text, char decimalSep) {
  return ParseRounded<std::int32_t>(text, decimalSep);
}

}  // namespace zv
