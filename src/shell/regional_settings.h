#pragma once
// The user's regional settings: decimal and thousands separator and the country, taken
// from the locale (LC_ALL, LC_NUMERIC, LANG), whether or not that locale is installed.

#include "formats/text_decoding.h"

namespace zv {

inline constexpr int kCountryJapan = 81;

struct RegionalSettings {
  char decimalSep = '.';
  char thousandSep = ',';
  int country = 0;  // 81 for Japan, else 0
  LegacyEncoding legacyEncoding = LegacyEncoding::Windows1252;
};

RegionalSettings ReadRegionalSettings();

}  // namespace zv
