#pragma once
// The temporary files of the safe save: "<target's name>.zvsave-<tag>" beside the target, how
// a save marks the one it is writing, and the clean-up of those that saves left behind.

#include <filesystem>
#include <string>

namespace zv {

// A fresh name for a temporary beside target.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

// True for a name of the form "<name>.zvsave-<tag>" (tag: letters, digits and '-'), the one
// this program and its earlier versions gave their temporaries.
bool IsSaveTemporaryName(const std::string& name);

// Marks the open temporary fd as being written, until it is closed or the process ends.
// Returns false when it was removed by another save's clean-up before it was marked (then
// the save takes another name). Without effect on Windows, where an open file cannot be
// removed anyway.
bool MarkAsBeingWritten(int fd, const std::filesystem::path& name);

// Removes from folder every save temporary that no save is writing any more: those left by
// saves that were killed or cut off before they finished.
void RemoveLeftTemporaries(const std::filesystem::path& folder);

}  // namespace zv
