#pragma once
// What zv_Uninstall does: after the user agrees, it removes the document type, every
// registered machine extension, the program's settings key with the file histories, and what
// the association wrote for the desktop. It deletes no plan and no machine file.

#include <functional>
#include <string>
#include <vector>

#include "shell/desktop_files.h"
#include "shell/registry.h"

namespace zv {

inline constexpr const char* kUninstallTitle = "「ぞるばんた君」アンインストール";
inline constexpr const char* kUninstallQuestion =
    "「ぞるばんた君」で行ったレジストリへの登録を\r\nすべて削除します。よろしいですか？";
inline constexpr const char* kUninstallDone =
    "「ぞるばんた君」で行ったレジストリへの登録をすべて削除しました。\r\n"
    "あとはフォルダーごと削除すればアンインストールは完了です。";

// Removes everything listed above; returns what was there and is gone.
std::vector<std::string> RemoveRegistrations(SettingsStore& store, const DesktopFolders& f);

struct UninstallUi {
  std::function<bool(const std::string& question)> confirm;  // OK pressed
  std::function<void(const std::string& text)> tell;
};
// The uninstaller's procedure: the question, the removal, the closing message. Returns
// whether anything was removed on the user's word (false after Cancel).
bool RunUninstaller(SettingsStore& store, const DesktopFolders& f, const UninstallUi& ui);

}  // namespace zv
