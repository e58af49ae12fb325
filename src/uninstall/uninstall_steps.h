#pragma once
// What zv_Uninstall does: after the user agrees, it removes the document type, every
// registered machine extension, the program's settings key with the file histories, and what
// the association wrote for the desktop. It deletes no plan and no machine file: its closing
// message names the folders it leaves, as the settings store knew them before it was removed.
//
// It speaks the desktop's language, chosen from the locale by the program's one rule.

#include <functional>
#include <string>
#include <vector>

#include "model/texts.h"
#include "shell/desktop_files.h"
#include "shell/registry.h"

namespace zv {

// The texts of the desktop's language (LC_ALL, else LC_MESSAGES, else LANG).
Texts UninstallerTexts();

// Removes everything listed above; returns what was there and is gone, in the texts' language.
std::vector<std::string> RemoveRegistrations(SettingsStore& store, const DesktopFolders& f,
                                             const Texts& texts);

// The folders the program kept its files in, those that exist, one a line as the closing
// message names them: the program folder ("App Path", else the per-user data folder) and the
// folder of the saved plans ("Data_Path", else the program folder's DAT).
std::vector<std::string> FoldersLeft(SettingsStore& store, const DesktopFolders& f,
                                     const Texts& texts);
// What the closing message says of those folders; empty when there is none.
std::string FoldersLeftText(const Texts& texts, const std::vector<std::string>& folders);

struct UninstallUi {
  std::function<bool(const std::string& question)> confirm;  // OK pressed
  std::function<void(const std::string& text)> tell;
};
// The uninstaller's procedure: the question, the removal, the closing message. Returns
// whether anything was removed on the user's word (false after Cancel).
bool RunUninstaller(SettingsStore& store, const DesktopFolders& f, const Texts& texts,
                    const UninstallUi& ui);

// zv_Uninstall --yes: removes without asking and returns what it prints, one line each: what
// was removed (or that nothing was registered), then the folders left.
std::string RunWithoutQuestions(SettingsStore& store, const DesktopFolders& f, const Texts& texts);

}  // namespace zv
