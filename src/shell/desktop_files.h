#pragma once
// The program's place on a freedesktop.org desktop, for the current user: its desktop entry
// (zorvanta.desktop), one shared-mime-info package per associated machine extension
// (application/x-zorvanta-<ext> for *.<ext>), and the default application of each such type
// in mimeapps.list. This is what lets a file manager, or xdg-open, start the program with a
// plan file.
//
// Every function that writes returns an empty text on success, else why it failed. Files are
// replaced whole, never left half-written; lines of mimeapps.list that are not ours stay.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/texts.h"

namespace zv {

inline constexpr const char* kDesktopEntryName = "zorvanta.desktop";

// The folders of the XDG base directory rules, defaults applied.
struct DesktopFolders {
  std::string dataHome;                 // $XDG_DATA_HOME, ~/.local/share
  std::string configHome;               // $XDG_CONFIG_HOME, ~/.config
  std::vector<std::string> configDirs;  // $XDG_CONFIG_DIRS, /etc/xdg
  std::vector<std::string> dataDirs;    // $XDG_DATA_DIRS, /usr/local/share:/usr/share
};
DesktopFolders CurrentDesktopFolders();

// Whether a machine key can name a file type: letters, digits, '_', '-' and '+', at most 32.
bool IsAssociableExtension(std::string_view ext);
// "application/x-zorvanta-" and the extension in lower case.
std::string MimeTypeOfExtension(std::string_view ext);

// The Exec value that starts program with one file, then " %f": the path as it is, or in
// double quotes with '"', '`', '$' and '\' escaped when it holds a blank or another character
// that launchers treat specially.
std::string DesktopExecLine(std::string_view program);

// The desktop entry's text with type added to (or taken from) its MimeType list.
std::string WithMimeType(std::string_view entry, std::string_view type, bool present);
// mimeapps.list text with the default application of type set, or removed when app is empty.
std::string WithDefaultApplication(std::string_view list, std::string_view type,
                                   std::string_view app);
// mimeapps.list text without any default that names app.
std::string WithoutApplication(std::string_view list, std::string_view app);
// The first default application of type in a mimeapps.list text; "" when none.
std::string DefaultInList(std::string_view list, std::string_view type);

// The desktop entry that starts program, listing the mime types (a ';'-ended list). Its name and
// comments are written in English and Japanese; the desktop shows those of its own language.
std::string DesktopEntryText(std::string_view program, std::string_view types);
// Writes the desktop entry that starts program; the types already listed in an existing entry
// are kept.
std::string WriteDesktopEntry(const DesktopFolders& f, std::string_view program);
// The default application of the type as the desktop finds it (user files first, then the
// system's); "" when there is none.
std::string DefaultApplicationFor(const DesktopFolders& f, std::string_view type);
// Associates the extension with the program: package, MimeType entry, default application,
// refreshed database. The desktop entry must exist (WriteDesktopEntry). Why it failed is said
// in the texts' language.
std::string AssociateExtension(const DesktopFolders& f, std::string_view ext, const Texts& texts);
// Undoes AssociateExtension for the extension.
std::string DissociateExtension(const DesktopFolders& f, std::string_view ext, const Texts& texts);
// Removes all of the above: the desktop entry, every package of ours, our defaults in the
// user's mimeapps.list files; then refreshes the database. Returns what was removed: the files
// by their paths, a list that lost our defaults as UninstallDefaults says it.
std::vector<std::string> RemoveDesktopIntegration(const DesktopFolders& f, const Texts& texts);

// The per-user folder of the program's data where the executable's folder has none:
// dataHome/Zorvanta (settings.h, ResolveAppPath).
std::string PerUserDataFolder(const DesktopFolders& f);

}  // namespace zv
