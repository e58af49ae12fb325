#include "uninstall/uninstall_steps.h"

#include "shell/file_types.h"

namespace zv {

std::vector<std::string> RemoveRegistrations(SettingsStore& store, const DesktopFolders& f) {
  std::vector<std::string> removed;
  const auto remove = [&](RegRoot root, const std::string& key, const std::string& what) {
    const bool there = !store.RegReadValues(root, key).empty();
    if (store.RegDeleteKey(root, key) && there) removed.push_back(what);
  };
  remove(RegRoot::ClassesRoot, kDocumentType, std::string("document type ") + kDocumentType);
  // Only the extensions counted as registered; others in the classes store are not ours.
  const int count = RegisteredCount(store);
  for (int i = 1; i <= count; ++i) {
    const std::string ext = RegisteredExtension(store, i);
    if (!ext.empty()) remove(RegRoot::ClassesRoot, "." + ext, "file type ." + ext);
  }
  // The settings key has values of its own from the first run on; its histories lie below it.
  const bool settings =
      !store.RegReadValues(RegRoot::CurrentUser, kProgramKey).empty() ||
      !store.RegReadValues(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\Sub").empty();
  if (store.RegDeleteKey(RegRoot::CurrentUser, kProgramKey) && settings)
    removed.push_back(std::string("settings and file histories ") + kProgramKey);
  for (const std::string& file : RemoveDesktopIntegration(f)) removed.push_back(file);
  return removed;
}

bool RunUninstaller(SettingsStore& store, const DesktopFolders& f, const UninstallUi& ui) {
  if (!ui.confirm(kUninstallQuestion)) return false;
  RemoveRegistrations(store, f);
  ui.tell(kUninstallDone);
  return true;
}

}  // namespace zv
