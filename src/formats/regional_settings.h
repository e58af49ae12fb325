#pragma once
// The user's regional settings: decimal and thousands separator and the country, taken from
// the locale named by the environment, whether or not that locale is installed. The window
// program and the command-line tool read them alike, without the toolkit.

#include <string_view>

#include "formats/text_decoding.h"

namespace zv {

inline constexpr int kCountryJapan = 81;

struct RegionalSettings {
  char decimalSep = '.';
  char thousandSep = ',';
  int country = 0;  // 81 for Japan, else 0
  LegacyEncoding legacyEncoding = LegacyEncoding::Windows1252;
};

// The settings of a locale name as the environment gives it ("de_DE.UTF-8", "ja_JP.eucJP",
// "fr", "C"): its numbers' separators as the common locale data has them (a separator with no
// single-byte form becomes "." for the decimal point and a blank for thousands), Japan for
// Japanese. A territory the language is not recorded for takes the language's own; an unknown
// language, "C" and "POSIX" take the plain "." and ",".
RegionalSettings RegionalSettingsForLocale(std::string_view name);

// The separators from LC_ALL, else LC_NUMERIC, else LANG; the country from LC_ALL, else
// LC_MESSAGES, else LANG (it decides the language of the texts).
RegionalSettings ReadRegionalSettings();

}  // namespace zv
