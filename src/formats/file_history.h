#pragma once
// The recently used data files of the loaded machine, newest first.

#include <functional>
#include <string>
#include <vector>

#include "formats/settings_text.h"

namespace zv {

// The most entries a history keeps, whatever length the settings ask for.
inline constexpr int kMaxHistoryLength = 1000;

// The length of a history for the "His_Num" setting, which a hand-edited store may set to
// anything: at most kMaxHistoryLength, and that where it is not positive. (The store's count
// of entries is no bound: a count and a setting of two billion read the store for minutes.)
int HistoryLength(int hisNum);

class FileHistory {
public:
  // Puts a path at the top. A path already listed (in any letter case) moves to the top and
  // keeps its old spelling when it is already first; the list keeps at most
  // HistoryLength(longest) entries.
  void Add(const std::string& path, int longest);
  // Removes the entry equal to the path (exact comparison). True when one was removed.
  bool Remove(const std::string& path);
  void Clear() { entries_.clear(); }
  // Appends an entry read from the store (oldest last).
  void Append(const std::string& path) { entries_.push_back(path); }

  const std::vector<std::string>& Entries() const { return entries_; }
  int Count() const { return static_cast<int>(entries_.size()); }

private:
  std::vector<std::string> entries_;
};

// The list as the settings store keeps it in a key's values: "0" the count, "1".."n" the
// paths, newest first. At most HistoryLength(longest) entries are taken; entries that are
// missing or for which exists() is false are dropped.
FileHistory StoredHistory(const std::vector<SettingsValue>& values, int longest,
                          const std::function<bool(const std::string&)>& exists);

// File names typed in the file dialog, by the rules of its modes (key: the machine key, the
// extension of its data files).
// Save: "." & key is appended unless the name already ends with it (any letter case).
std::string SaveName(const std::string& typed, const std::string& key);
// Delete: a name shorter than 9 characters whose extension (after the first ".", or the whole
// name without one) is not the key gets "." & key.
std::string DeleteName(const std::string& typed, const std::string& key);
// Enter in the name box: a name without "." gets "." & key; a name whose first three
// characters after the first "." are not the key's (lower case) is refused (empty result).
std::string EnteredName(const std::string& typed, const std::string& key);

}  // namespace zv
