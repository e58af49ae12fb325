#include "shell/history_store.h"

#include "formats/number_text.h"
#include "shell/registry.h"

namespace zv {
namespace {

std::string HistoryKey(const Model& m) {
  return std::string(kProgramKey) + "\\Ext\\" +
         (m.ExtNumber == 0 ? std::string("Sub") : std::to_string(m.ExtNumber));
}

}  // namespace

FileHistory LoadHistory(const Model& m) {
  FileHistory history;
  const std::string key = HistoryKey(m);
  if (m.ExtNumber == 0 && RegReadText(RegRoot::CurrentUser, key, "") != m.MachineName)
    return history;
  const auto count = ParseInt32(RegReadText(RegRoot::CurrentUser, key, "0"));
  if (!count || *count <= 0) return history;
  for (int i = 1; i <= std::min(*count, 1000); ++i) {
    const std::string path = RegReadText(RegRoot::CurrentUser, key, std::to_string(i));
    if (FileExists(path)) history.Append(path);
  }
  return history;
}

void SaveHistory(const Model& m, const FileHistory& history,
                 std::optional<std::pair<int, int>> topLeftTwips) {
  const std::string key = HistoryKey(m);
  if (m.ExtNumber == 0) RegWriteText(RegRoot::CurrentUser, key, "", m.MachineName);
  for (int i = 1; i <= history.Count(); ++i) {
    RegWriteText(RegRoot::CurrentUser, key, std::to_string(i),
                 history.Entries()[static_cast<std::size_t>(i - 1)]);
  }
  RegWriteText(RegRoot::CurrentUser, key, "0", std::to_string(history.Count()));
  if (topLeftTwips) {
    RegWriteText(RegRoot::CurrentUser, kProgramKey, "Last Top",
                 std::to_string(topLeftTwips->first));
    RegWriteText(RegRoot::CurrentUser, kProgramKey, "Last Left",
                 std::to_string(topLeftTwips->second));
  }
}

}  // namespace zv
