#pragma once
// The settings of the program as the store holds them, read once at start-up.

#include <string>
#include <vector>

#include "formats/regional_settings.h"
#include "model/model.h"
#include "shell/registry.h"

namespace zv {

// Default gear colours (0x00BBGGRR): blue, green, cyan, red, magenta, yellow.
inline constexpr std::int32_t kDefaultColors[7] = {0,        0xFF0000, 0x00FF00, 0xFFFF00,
                                                   0x0000FF, 0xFF00FF, 0x00FFFF};

// Reads every setting into the model: the regional separators first, then each value with
// its default when it is missing, empty, not a number or zero; no range is checked. Where
// the country is not Japan the print font becomes "Arial" and the language "ENGLISH".
void LoadSettings(SettingsStore& store, Model& m, const RegionalSettings& regional);

// The first-run import of AppPath/ZORVANTA.INI (name in any case): each accepted line is
// written to the store at once, then the file is deleted. Does nothing without the file.
// Returns the number of settings written.
int ImportIniFile(SettingsStore& store, const std::string& appPath, char decimalSep);

// The first-run values: "App Path", "Fisrst Run Date", "Fisrst Run Time", "NumExtReg" = "0".
void WriteFirstRunValues(SettingsStore& store, const std::string& appPath);

// One value of the program's key in the settings store.
using SettingValue = RegValue;

// What became of a write of several settings: ok, or why the store could not take them.
struct SettingsWrite {
  bool ok = false;
  std::string reason;
};

// Writes the values under the program's key, all or nothing, and tells why (in the texts'
// language) when the store could not take them.
SettingsWrite WriteSettings(SettingsStore& store, const std::vector<SettingValue>& values,
                            const Texts& texts);

// What the user is told about a settings file that was damaged or partly unreadable at
// start-up, and where the file as it was is kept.
std::string StoreNoticeText(const Texts& texts, const StoreNotice& notice);

// The program folder: the executable's folder when it holds LIST/ (a build tree or a
// portable install); otherwise the per-user data folder $XDG_DATA_HOME/Zorvanta, seeded
// with the installed sample files when it has no LIST/ yet.
std::string ResolveAppPath(const std::string& executableFolder);

}  // namespace zv
