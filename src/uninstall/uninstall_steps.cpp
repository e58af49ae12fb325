/*
 * Carries out the uninstall: the document type, the registered file extensions, the program's
 * settings key and the desktop files are removed, and the folders left behind are listed for the
 * user. FoldersLeft must run before RemoveRegistrations, since it reads App Path and Data_Path
 * from the key that removal deletes. RunUninstaller asks through the UI callbacks and shows one
 * closing message; RunWithoutQuestions returns a text report instead.
 */
#include "uninstall/uninstall_steps.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "formats/path_text.h"
#include "formats/regional_settings.h"
#include "shell/file_types.h"

namespace zv {
namespace {

bool IsFolder(const std::string& path) {
  return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir();
}

std::string CleanPath(const std::string& path) {
  return QDir::cleanPath(QString::fromStdString(path)).toStdString();
}

// The message's line breaks as a terminal writes them.
std::string WithNewlines(std::string text) {
  // Erases only the CR of each CR LF pair and searches on from the same spot, e.g. "a\r\nb"
  // becomes "a\nb".
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
    text.erase(at, 1);
  return text;
}

}  // namespace

Texts UninstallerTexts() {
  // The language is chosen from an empty name and whether the regional country is Japan.
  return Texts(TextLanguage("", ReadRegionalSettings().country == kCountryJapan));
}

std::vector<std::string> RemoveRegistrations(SettingsStore& store, const DesktopFolders& f,
                                             const Texts& texts) {
  std::vector<std::string> removed;
  const auto remove = [&](RegRoot root, const std::string& key, const std::string& what) {
    // An entry is reported only when it had values before and its delete succeeded, so an absent
    // key adds nothing to the list.
    const bool there = !store.RegReadValues(root, key).empty();
    if (store.RegDeleteKey(root, key) && there) removed.push_back(what);
  };
  remove(RegRoot::ClassesRoot, kDocumentType,
         texts(TextKey::UninstallDocumentType, {kDocumentType}));
  // Only the extensions counted as registered; others in the classes store are not ours.
  const int count = RegisteredCount(store);
  for (int i = 1; i <= count; ++i) {
    const std::string ext = RegisteredExtension(store, i);
    // Empty extension entries are skipped.
    if (!ext.empty())
      remove(RegRoot::ClassesRoot, "." + ext, texts(TextKey::UninstallFileType, {ext}));
  }
  // The settings key has values of its own from the first run on; its histories lie below it.
  const bool settings =
      !store.RegReadValues(RegRoot::CurrentUser, kProgramKey).empty() ||
      !store.RegReadValues(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\Sub").empty();
  // The settings are reported when either the key or its Ext\Sub subkey had values.
  if (store.RegDeleteKey(RegRoot::CurrentUser, kProgramKey) && settings)
    removed.push_back(texts(TextKey::UninstallSettings, {kProgramKey}));
  // Desktop files removed follow the store entries in the list.
  for (const std::string& file : RemoveDesktopIntegration(f, texts)) removed.push_back(file);
  return removed;
}

std::vector<std::string> FoldersLeft(SettingsStore& store, const DesktopFolders& f,
                                     const Texts& texts) {
  const auto read = [&store](const char* name) {
    return store.RegReadText(RegRoot::CurrentUser, kProgramKey, name);
  };
  std::string program = read("App Path");
  // Without a stored App Path the per-user data folder is assumed; without Data_Path, DAT inside
  // the program folder.
  if (program.empty()) program = PerUserDataFolder(f);
  std::string plans = read("Data_Path");
  if (plans.empty()) plans = JoinPath(program, "DAT");
  // Both are cleaned before comparison, so "a/DAT/" and "a/DAT" count as the same folder.
  program = CleanPath(program);
  plans = CleanPath(plans);

  std::vector<std::string> folders;
  // A program folder that is also the plans folder is listed once, worded as the plans folder.
  if (IsFolder(program) && program != plans) folders.push_back(program);
  if (IsFolder(plans)) folders.push_back(texts(TextKey::UninstallPlansFolder, {plans}));
  return folders;
}

std::string FoldersLeftText(const Texts& texts, const std::vector<std::string>& folders) {
  if (folders.empty()) return {};
  std::string lines;
  // Folders are joined with CR LF, with none before the first.
  for (const std::string& folder : folders) lines += (lines.empty() ? "" : "\r\n") + folder;
  return texts(TextKey::UninstallFoldersLeft, {lines});
}

bool RunUninstaller(SettingsStore& store, const DesktopFolders& f, const Texts& texts,
                    const UninstallUi& ui) {
  if (!ui.confirm(texts(TextKey::UninstallQuestion))) return false;
  // The store names the folders only until it is removed.
  const std::string folders = FoldersLeftText(texts, FoldersLeft(store, f, texts));
  RemoveRegistrations(store, f, texts);
  // The folder text is empty when no folder is left, so the message is then UninstallDone alone.
  ui.tell(texts(TextKey::UninstallDone) + folders);
  return true;
}

std::string RunWithoutQuestions(SettingsStore& store, const DesktopFolders& f, const Texts& texts) {
  const std::string folders = FoldersLeftText(texts, FoldersLeft(store, f, texts));
  const std::vector<std::string> removed = RemoveRegistrations(store, f, texts);
  std::string out;
  // With nothing removed, the report says so instead of listing entries.
  if (removed.empty()) out += texts(TextKey::UninstallNothing) + "\n";
  for (const std::string& what : removed) out += texts(TextKey::UninstallRemoved, {what}) + "\n";
  // The folders after an empty line, as in the closing message.
  const std::string left = WithNewlines(folders);
  // Leading line feeds are dropped and exactly one is put back, which gives one empty line after
  // the last removed entry.
  const std::size_t start = left.find_first_not_of('\n');
  if (start != std::string::npos) out += "\n" + left.substr(start) + "\n";
  return out;
}

}  // namespace zv
