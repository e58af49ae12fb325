#include "calc/number_picture.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace zv {
namespace {

std::vector<std::string_view> SplitSections(std::string_view picture) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (picture[i] == '\\') {
      ++i;  // the escaped character never separates
    } else if (picture[i] == ';') {
      sections.push_back(picture.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(picture.substr(start));
  return sections;
}

struct Placeholders {
  int integer = 0;   // "#"/"0" before the decimal point
  int fraction = 0;  // "#"/"0" after it
  bool hasPoint = false;
};

Placeholders Count(std::string_view section) {
  Placeholders p;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\') {
      ++i;
    } else if (c == '.') {
      if (!p.hasPoint) p.hasPoint = true;
    } else if (c == '#' || c == '0') {
      (p.hasPoint ? p.fraction : p.integer)++;
    }
  }
  return p;
}

// Decimal digits of |value| rounded half away from zero to `decimals` places, split into
// the integer digits (no leading zeros, empty for zero) and exactly `decimals` fraction
// digits. Works on the exact binary value, so ties are real ties.
void RoundedDigits(double value, int decimals, std::string& intDigits, std::string& fracDigits) {
  char buf[512];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                                 decimals + 40);
  std::string text(buf, res.ptr);
  const auto point = text.find('.');
  std::string digits =
      text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
  const char next = text[point + 1 + static_cast<std::size_t>(decimals)];
  if (next >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
  intDigits = digits.substr(0, intLen);
  fracDigits = digits.substr(intLen);
  const auto nonZero = intDigits.find_first_not_of('0');
  intDigits = nonZero == std::string::npos ? std::string() : intDigits.substr(nonZero);
}

std::string Render(double value, std::string_view section, char decimalSep) {
  const Placeholders p = Count(section);
  std::string intDigits;
  std::string fracDigits;
  RoundedDigits(value, p.fraction, intDigits, fracDigits);

  // Optional fraction places at the end drop their trailing zeros.
  std::vector<char> fracKinds;
  {
    bool afterPoint = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
      const char c = section[i];
      if (c == '\\') {
        ++i;
      } else if (c == '.') {
        afterPoint = true;
      } else if (afterPoint && (c == '#' || c == '0')) {
        fracKinds.push_back(c);
      }
    }
  }
  std::size_t fracShown = fracDigits.size();
  while (fracShown > 0 && fracKinds[fracShown - 1] == '#' && fracDigits[fracShown - 1] == '0') {
    --fracShown;
  }

  std::string out;
  int intPlace = 0;  // integer placeholders passed so far
  std::size_t fracPlace = 0;
  bool afterPoint = false;
  const int intLen = static_cast<int>(intDigits.size());
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\') {
      if (i + 1 < section.size()) out += section[++i];
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
      if (p.integer == 0) out += intDigits;  // a picture without integer places
      out += decimalSep;
    } else if ((c == '#' || c == '0') && !afterPoint) {
      // Place k (0-based from the left) of n shows digit k - (n - len) of the integer
      // digits; the first place also shows any digits the picture has no room for.
      const int digitIndex = intPlace - (p.integer - intLen);
      if (intPlace == 0 && intLen > p.integer) {
        out.append(intDigits, 0, static_cast<std::size_t>(intLen - p.integer + 1));
      } else if (digitIndex >= 0) {
        out += intDigits[static_cast<std::size_t>(digitIndex)];
      } else if (c == '0') {
        out += '0';
      }
      ++intPlace;
    } else if ((c == '#' || c == '0') && afterPoint) {
      if (fracPlace < fracShown) out += fracDigits[fracPlace];
      ++fracPlace;
    } else {
      out += c;
    }
  }
  return out;
}

// True when |value| shows as nothing but zeros under the section's fraction places.
bool RoundsToZero(double value, std::string_view section) {
  std::string intDigits;
  std::string fracDigits;
  RoundedDigits(value, Count(section).fraction, intDigits, fracDigits);
  return intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
}

}  // namespace

std::string FormatPicture(double value, std::string_view picture, char decimalSep) {
  if (!std::isfinite(value)) return {};
  const auto sections = SplitSections(picture);
  if (sections.size() >= 3) {
    // A value that rounds to zero is shown by the zero section: a difference of 0.03 km/h
    // is no difference at one decimal.
    const std::string_view own = value < 0.0 ? sections[1] : sections[0];
    if (value == 0.0 || RoundsToZero(value, own)) return Render(0.0, sections[2], decimalSep);
  }
  if (value < 0.0 && sections.size() >= 2) return Render(value, sections[1], decimalSep);
  std::string text = Render(value, sections[0], decimalSep);
  if (value < 0.0) text.insert(text.begin(), '-');
  return text;
}

}  // namespace zv
