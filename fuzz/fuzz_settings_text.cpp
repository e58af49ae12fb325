// Feeds arbitrary bytes to the settings store's parser, then writes what it read and parses
// that again; and writes the bytes themselves as a name and a value. The store must read back
// exactly the keys and values it wrote, without a line it cannot read, and nothing may crash,
// hang or trip a sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/settings_text.h"
#include "fuzz_support.h"

namespace {

bool SameKeys(const std::vector<zv::SettingsKey>& a, const std::vector<zv::SettingsKey>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const zv::SettingsKey& x, const zv::SettingsKey& y) {
                      return x.path == y.path &&
                             std::equal(x.values.begin(), x.values.end(), y.values.begin(),
                                        y.values.end(),
                                        [](const zv::SettingsValue& v, const zv::SettingsValue& w) {
                                          return v.name == w.name && v.text == w.text;
                                        });
                    });
}

// Any name and any text the program writes, such as a folder's name, reads back as it was.
void CheckWrittenValue(std::string_view bytes) {
  using zv::fuzz::Check;
  const std::string name(bytes.substr(0, bytes.size() / 2));
  const std::string text(bytes.substr(bytes.size() / 2));
  const std::vector<zv::SettingsKey> keys{
      {"Software\\Tarnwick\\Zorvanta", {{name, text}, {"", std::string(bytes)}}}};
  const zv::SettingsText back = zv::ParseSettingsText(zv::FormatSettingsText(keys));
  Check(!back.binary && back.unreadLines == 0, "a store with any value reads back whole");
  Check(SameKeys(back.keys, keys), "any name and text written reads back as it was");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  const auto bytes = zv::fuzz::Text(data, size);
  CheckWrittenValue(bytes);
  const zv::SettingsText read = zv::ParseSettingsText(bytes);
  if (read.binary) {
    Check(read.keys.empty(), "a store that is not text gives no keys");
    return 0;
  }
  Check((read.unreadLines == 0) == (read.firstUnreadLine == 0),
        "the first unread line is named exactly when a line was not read");
  const std::string written = zv::FormatSettingsText(read.keys);
  const zv::SettingsText again = zv::ParseSettingsText(written);
  Check(!again.binary && again.unreadLines == 0, "the written store reads back whole");
  Check(SameKeys(read.keys, again.keys),
        "parse, write and parse again gives the same keys and values");
  Check(zv::FormatSettingsText(again.keys) == written, "writing the store again changes nothing");
  return 0;
}
