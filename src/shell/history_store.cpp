/*
 * Maps the loaded machine to its history key and moves the list between that key and FileHistory.
 * Under Ext\Sub the key's default value names the machine: LoadHistory ignores the key when it
 * names another machine, and SaveHistory claims it by writing MachineName, so the last machine to
 * save owns the shared list.
 */
#include "shell/history_store.h"

#include <algorithm>

namespace zv {
namespace {

// ExtNumber 3 gives <program key>\Ext\3; ExtNumber 0 gives <program key>\Ext\Sub.
std::string HistoryKey(const Model& m) {
  return std::string(kProgramKey) + "\\Ext\\" +
         (m.ExtNumber == 0 ? std::string("Sub") : std::to_string(m.ExtNumber));
}

}  // namespace

FileHistory LoadHistory(SettingsStore& store, const Model& m) {
  const std::string key = HistoryKey(m);
  if (m.ExtNumber == 0 && store.RegReadText(RegRoot::CurrentUser, key, "") != m.MachineName)
    return {};
  std::vector<SettingsValue> values;
  for (RegValue& v : store.RegReadValues(RegRoot::CurrentUser, key)) {
    values.push_back({std::move(v.name), std::move(v.text)});
  }
  return StoredHistory(values, m.HisNum, FileExists);
}

void SaveHistory(SettingsStore& store, const Model& m, const FileHistory& history,
                 std::optional<std::pair<int, int>> topLeftTwips) {
  const std::string key = HistoryKey(m);
  // One write of the whole list: the key's other values stay, entries of a longer list
  // stored before do not linger.
  std::vector<RegValue> values;
  for (RegValue& v : store.RegReadValues(RegRoot::CurrentUser, key)) {
    // "0" the count, "1".. the entries, and under Sub the machine's name.
    const bool entry = v.name.empty() ? m.ExtNumber == 0
                                      : std::all_of(v.name.begin(), v.name.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!entry) values.push_back(std::move(v));
  }
  if (m.ExtNumber == 0) values.push_back({"", m.MachineName});
  // Three entries become "1", "2" and "3", newest first, with "0" set to 3.
  for (int i = 1; i <= history.Count(); ++i) {
    values.push_back({std::to_string(i), history.Entries()[static_cast<std::size_t>(i - 1)]});
  }
  values.push_back({"0", std::to_string(history.Count())});
  store.RegReplaceValues(RegRoot::CurrentUser, key, values);
  if (topLeftTwips) {
    store.RegWriteTexts(RegRoot::CurrentUser, kProgramKey,
                        {{"Last Top", std::to_string(topLeftTwips->first)},
                         {"Last Left", std::to_string(topLeftTwips->second)}});
  }
}

}  // namespace zv
