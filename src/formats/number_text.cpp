/*
 * Converts numbers to and from text with the decimal separator passed in, never taken from the
 * locale. ParseDecimal rewrites accepted text into a plain "."-separated copy for std::from_chars.
 * ParseInt16 and ParseInt32 round that result halves to even through ParseRounded, then check the
 * type's range. SingleText searches for the shortest fixed-point text that reads back.
 */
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

std::string NormalizeDecimal(const std::string& text, char decimalSep) {
  // Only the first foreign separator changes, and any decimalSep other than "," counts as ".":
  // "1,234,5" with "." becomes "1.234,5".
  const char foreign = decimalSep == ',' ? '.' : ',';
  const char wanted = decimalSep == ',' ? ',' : '.';
  std::string out = text;
  const auto pos = out.find(foreign);
  if (pos != std::string::npos) out[pos] = wanted;
  return out;
}

// nearbyint follows the current rounding mode, which is to nearest with ties to even unless
// changed.
double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string SingleText(float value, char decimalSep) {
  if (value == 0.0f || !std::isfinite(value)) return "0";
  std::string text;
  // Tries 0, 1, 2... decimals and stops at the first text that reads back, or at the first with
  // seven significant digits. For 1.9f, "2" fails and "1.9" reads back. Sign and leading zeros are
  // not counted.
  for (int decimals = 0; decimals <= 45; ++decimals) {
    char buf[128];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    text.assign(buf, res.ptr);
    float back = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), back);
    int significant = 0;
    bool leading = true;
    for (char c : text) {
      if (c < '0' || c > '9') continue;
      if (c != '0') leading = false;
      if (!leading) ++significant;
    }
    if (back == value) break;
    if (significant >= 7) {
      // Seven digits at most: drop the zeros that end the fraction ("101.5820").
      if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
      }
      break;
    }
  }
  const auto point = text.find('.');
  if (point != std::string::npos) text[point] = decimalSep;
  return text;
}

std::optional<double> ParseDecimal(std::string_view text, char decimalSep) {
  text = Trim(text);
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  // Digits of both parts count together, so "5." and ".5" read but "." and "-" do not; with ",", "
  // -3,25 " becomes "-3.25" and "1.5" is refused.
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
