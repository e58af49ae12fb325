/*
 * Keeps a most-recent-first list of file paths and works out the names used when saving, deleting
 * and entering a file. Add moves an existing path to the front, matching without regard to ASCII
 * case, or inserts a new path and trims the list to its length. StoredHistory rebuilds the list
 * from stored settings values, keeping only the paths the caller reports as existing.
 */
#include "formats/file_history.h"

#include <algorithm>

#include "formats/number_text.h"
#include "model/text_case.h"

namespace zv {

int HistoryLength(int hisNum) {
  // A positive number is capped at kMaxHistoryLength; zero or a negative number means the full
  // length.
  return hisNum > 0 ? std::min(hisNum, kMaxHistoryLength) : kMaxHistoryLength;
}

void FileHistory::Add(const std::string& path, int longest) {
  const std::string lower = LowerAscii(path);
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const std::string& e) { return LowerAscii(e) == lower; });
  if (found != entries_.end()) {
    // A path already at the front keeps its stored spelling; anywhere else it moves to the front
    // with the new spelling.
    if (found != entries_.begin()) {
      entries_.erase(found);
      entries_.insert(entries_.begin(), path);
    }
    return;
  }
  entries_.insert(entries_.begin(), path);
  const int kept = HistoryLength(longest);
  if (Count() > kept) entries_.resize(static_cast<std::size_t>(kept));
}

bool FileHistory::Remove(const std::string& path) {
  // Unlike Add, removal compares exactly, case included.
  const auto found = std::find(entries_.begin(), entries_.end(), path);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

FileHistory StoredHistory(const std::vector<SettingsValue>& values, int longest,
                          const std::function<bool(const std::string&)>& exists) {
  const auto text = [&values](const std::string& name) {
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const SettingsValue& v) { return v.name == name; });
    return found == values.end() ? std::string() : found->text;
  };
  FileHistory history;
  // The value named "0" holds the count and "1" to "n" hold the paths; a missing or non-positive
  // count gives an empty history.
  const auto count = ParseInt32(text("0"));
  if (!count || *count <= 0) return history;
  const int kept = std::min(*count, HistoryLength(longest));
  for (int i = 1; i <= kept; ++i) {
    const std::string path = text(std::to_string(i));
    if (exists(path)) history.Append(path);
  }
  return history;
}

std::string SaveName(const std::string& typed, const std::string& key) {
  // Example with key "RAT": "plan.Rat" stays as typed, while "plan" becomes "plan.RAT".
  const std::string ending = "." + LowerAscii(key);
  const std::string lower = LowerAscii(typed);
  if (lower.size() >= ending.size() &&
      lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0) {
    return typed;
  }
  return typed + "." + key;
}

std::string DeleteName(const std::string& typed, const std::string& key) {
  // Names of nine or more characters are taken as they stand.
  if (typed.size() >= 9) return typed;
  const auto dot = typed.find('.');
  // With no dot the whole name is compared as the extension, so "rat" with key "RAT" stays "rat".
  const std::string extension = dot == std::string::npos ? typed : typed.substr(dot + 1);
  return LowerAscii(extension) == LowerAscii(key) ? typed : typed + "." + key;
}

std::string EnteredName(const std::string& typed, const std::string& key) {
  const auto dot = typed.find('.');
  if (dot == std::string::npos) return typed + "." + key;
  // Only the first three characters after the first dot are compared with the first three of the
  // key, so "a.RATX" passes; a mismatch gives an empty name.
  if (LowerAscii(typed.substr(dot + 1, 3)) != LowerAscii(key.substr(0, 3))) return {};
  return typed;
}

}  // namespace zv
