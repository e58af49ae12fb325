// Feeds arbitrary bytes as a first-run ZORVANTA.INI to the import, under both decimal
// separators: every value it takes is one the program reads back in range, and the settings
// store keeps it as it is; nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/ini_import.h"
#include "formats/number_text.h"
#include "formats/text_decoding.h"
#include "fuzz_support.h"

namespace {

void CheckValue(const zv::SettingsValue& v, char sep) {
  using zv::fuzz::Check;
  if (v.name == "Tyre_L") {
    const auto tyre = zv::ParseDecimal(v.text, sep);
    Check(tyre && *tyre >= 1.0 && *tyre <= 3.0, "an imported tyre length reads back in 1..3 m");
  } else if (v.name == "Max_Speed") {
    const auto speed = zv::ParseInt32(v.text);
    Check(speed && *speed >= 100 && *speed <= 340, "an imported top speed is 100..340 km/h");
  } else if (v.name == "Check_Ne" || v.name == "Shift_Ne" || v.name == "Max_Ne") {
    const auto ne = zv::ParseInt32(v.text);
    Check(ne && *ne >= 5000 && *ne <= 24000, "an imported engine speed is 5000..24000 rpm");
  } else if (v.name == "His_Num" || v.name.rfind("Color_", 0) == 0) {
    Check(zv::ParseInt32(v.text).has_value(), "an imported count or colour is a whole number");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  const std::string text =
      zv::DecodeToUtf8(zv::fuzz::Text(data, size), zv::LegacyEncoding::Windows1252);
  for (const char sep : {'.', ','}) {
    const auto values = zv::IniImportValues(text, sep);
    for (const auto& v : values) CheckValue(v, sep);
    // What the import writes, the store reads back as it was.
    const zv::SettingsText stored =
        zv::ParseSettingsText(zv::FormatSettingsText({{"Software\\Tarnwick\\Zorvanta", values}}));
    Check(!stored.binary && stored.unreadLines == 0, "the store of imported values reads whole");
    const auto& back =
        stored.keys.empty() ? std::vector<zv::SettingsValue>{} : stored.keys.front().values;
    Check(back.size() == values.size(), "the store keeps every imported value");
    for (std::size_t i = 0; i < values.size() && i < back.size(); ++i) {
      Check(back[i].name == values[i].name && back[i].text == values[i].text,
            "the store keeps each imported value as it is");
    }
  }
  return 0;
}
