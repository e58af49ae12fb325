#pragma once
// The file history of each machine in the settings store: under "Ext\<n>" of the program's
// key when the machine's data-file extension is registered as number n, otherwise under
// "Ext\Sub", which holds the list of the last such machine to save (its name is the key's
// default value). Value "0" is the count, "1".."n" the paths, newest first.

#include <optional>
#include <string>

#include "formats/file_history.h"
#include "model/model.h"
#include "shell/registry.h"

namespace zv {

// The stored list of the loaded machine; entries whose files are gone are dropped.
FileHistory LoadHistory(SettingsStore& store, const Model& m);

// Writes the list, and the window position (twips) when there is one.
void SaveHistory(SettingsStore& store, const Model& m, const FileHistory& history,
                 std::optional<std::pair<int, int>> topLeftTwips);

}  // namespace zv
