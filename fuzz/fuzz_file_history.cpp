// Feeds arbitrary bytes as the settings store that holds a machine's file history: every key
// is read as a history list at the length "His_Num" gives (as a hand-edited store may hold
// anything), then its entries are added and removed again as the File menu does. The list
// never grows beyond its length, and nothing may crash, hang or trip a sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/file_history.h"
#include "formats/number_text.h"
#include "formats/settings_text.h"
#include "fuzz_support.h"
#include "model/text_case.h"

namespace {

// The history length the store sets, as the settings are read: a whole number, 6 without one.
int HistoryLength(const zv::SettingsText& store) {
  for (const zv::SettingsKey& key : store.keys) {
    for (const zv::SettingsValue& v : key.values) {
      if (v.name != "His_Num") continue;
      const auto n = zv::ParseInt32(v.text);
      if (n && *n != 0) return *n;
    }
  }
  return 6;
}

// A file counts as there unless its name says otherwise.
bool Exists(const std::string& path) {
  return !path.empty() && path.find("missing") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  const zv::SettingsText store = zv::ParseSettingsText(zv::fuzz::Text(data, size));
  const int longest = HistoryLength(store);
  const int limit = zv::HistoryLength(longest);
  for (const zv::SettingsKey& key : store.keys) {
    const zv::FileHistory stored = zv::StoredHistory(key.values, longest, Exists);
    Check(stored.Count() <= limit, "a stored history is read up to its length");
    Check(std::all_of(stored.Entries().begin(), stored.Entries().end(), Exists),
          "a stored history keeps only files that are there");

    zv::FileHistory history;
    for (const std::string& path : stored.Entries()) {
      history.Add(path, longest);
      Check(zv::LowerAscii(history.Entries().front()) == zv::LowerAscii(path),
            "an added file is on top");
      Check(history.Count() <= limit, "the history does not grow beyond its length");
    }
    for (const std::string& path : stored.Entries()) {
      const int before = history.Count();
      if (history.Remove(path)) Check(history.Count() == before - 1, "a removal takes one entry");
    }
  }
  return 0;
}
