/*
 * Turns the text of a KEY=value file into settings-store values. IniImportValues cuts the text
 * into lines and hands each key and value to ValueOf, which maps known keys to their store names
 * and checks number ranges. A line whose value does not pass is dropped, never stored as a
 * default.
 */
#include "formats/ini_import.h"

#include <array>
#include <optional>
#include <string>

#include "formats/number_text.h"
#include "model/text_case.h"

namespace zv {
namespace {

// A numeric key is read as a whole number and kept only within lo..hi inclusive; value is the
// store name it is written under.
struct Ranged {
  const char* key;
  const char* value;
  int lo;
  int hi;
};
constexpr std::array<Ranged, 4> kRanged{{{"CHECK_NE", "Check_Ne", 5000, 24000},
                                         {"SHIFT_NE", "Shift_Ne", 5000, 24000},
                                         {"MAX_SPEED", "Max_Speed", 100, 340},
                                         {"MAX_NE", "Max_Ne", 5000, 24000}}};
constexpr std::array<const char*, 6> kColorKeys{"1st", "2nd", "3rd", "4th", "5th", "6th"};

// The store value of one line's key and value; nothing for a line that sets none.
std::optional<SettingsValue> ValueOf(const std::string& key, const std::string& value, char sep) {
  if (key == "TYRE_L") {
    const auto v = ParseDecimal(NormalizeDecimal(value, sep), sep);
    if (v && *v >= 1.0 && *v <= 3.0) {
      return SettingsValue{"Tyre_L", SingleText(static_cast<float>(*v), sep)};
    }
    return std::nullopt;
  }
  for (const Ranged& r : kRanged) {
    if (key != r.key) continue;
    // The first entry whose key matches decides, so a value out of range (e.g. MAX_SPEED=341)
    // gives nothing rather than falling through to later keys.
    const auto v = ParseInt32(NormalizeDecimal(value, sep), sep);
    if (v && *v >= r.lo && *v <= r.hi) return SettingsValue{r.value, std::to_string(*v)};
    return std::nullopt;
  }
  if (key == "LIST_FILE") return SettingsValue{"List_File", value};
  if (key == "LIST_PATH") return SettingsValue{"List_Path", value};
  if (key == "DATA_PATH") return SettingsValue{"Data_Path", value};
  if (key == "FONT") return SettingsValue{"Pr_Font", value};
  if (key == "SEPARATE_34") return SettingsValue{"Separate_34", value};
  if (key == "QUICKQUIT") return SettingsValue{"QuickQuit", UpperAscii(value)};
  if (key == "LANGUAGE") return SettingsValue{"Language", UpperAscii(value)};
  // No range is applied here; the length is bounded where it is used, by HistoryLength.
  if (key == "HISTORY") {
    if (const auto v = ParseInt32(NormalizeDecimal(value, sep), sep)) {
      return SettingsValue{"His_Num", std::to_string(*v)};
    }
    return std::nullopt;
  }
  // The index g gives the store name, so "1st" becomes Color_1 and "6th" becomes Color_6.
  for (std::size_t g = 0; g < kColorKeys.size(); ++g) {
    if (key != kColorKeys[g]) continue;
    if (const auto v = ParseInt32(value)) {
      return SettingsValue{"Color_" + std::to_string(g + 1), std::to_string(*v)};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::vector<SettingsValue> IniImportValues(std::string_view text, char decimalSep) {
  std::vector<SettingsValue> values;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // A CR LF pair is stepped over as one line end. After a last line that has no line end, start
    // passes the end of the text and the loop stops.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    // The key is everything before the first "=", blanks included, so "TYRE_L = 2" matches no key;
    // any later "=" stays in the value.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (auto value = ValueOf(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)),
                             decimalSep)) {
      values.push_back(std::move(*value));
    }
  }
  return values;
}

}  // namespace zv
