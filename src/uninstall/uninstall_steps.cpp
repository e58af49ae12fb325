#include "uninstall/uninstall_steps.h"

#include "shell/file_types.h"
#include "shell/registry.h"

namespace zv {

std::vector<std::string> RemoveRegistrations(const DesktopFolders& f) {
  std::vector<std::string> removed;
  const auto remove = [&removed](RegRoot root, const std::string& key, const std::string& what) {
    const bool there = !RegReadValues(root, key).empty();
    if (RegDeleteKey(root, key) && there) removed.push_back(what);
  };
  remove(RegRoot::ClassesRoot, kDocumentType, std::string("document type ") + kDocumentType);
  // Only the extensions counted as registered; others in the classes store are not ours.
  const int count = RegisteredCount();
  for (int i = 1; i <= count; ++i) {
    const std::string ext = RegisteredExtension(i);
    if (!ext.empty()) remove(RegRoot::ClassesRoot, "." + ext, "file type ." + ext);
  }
  // The settings key has values of its own from the first run on; its histories lie below it.
  const bool settings =
      !RegReadValues(RegRoot::CurrentUser, kProgramKey).empty() ||
      !RegReadValues(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\Sub").empty();
  if (RegDeleteKey(RegRoot::CurrentUser, kProgramKey) && settings)
    removed.push_back(std::string("settings and file histories ") + kProgramKey);
  for (const std::string& file : RemoveDesktopIntegration(f)) removed.push_back(file);
  return removed;
}

bool RunUninstaller(const DesktopFolders& f, const UninstallUi& ui) {
  if (!ui.confirm(kUninstallQuestion)) return false;
  RemoveRegistrations(f);
  ui.tell(kUninstallDone);
  return true;
}

}  // namespace zv
