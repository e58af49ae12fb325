#pragma once
// Saving without ever destroying the old file: the new content goes to a temporary file
// beside the target and replaces it only when all of it was written and flushed.

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {

// Writes bytes to path. Returns an empty text on success, else why it failed; on failure
// the old file (if any) is unchanged and no temporary file is left behind. A link is
// followed, so the file it points to is replaced and the link stays.
std::string SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Rewrites an existing file in place, keeping its identity (a lock held on it stays valid).
// For the instance's own snapshot file, not for the user's files. Returns why it failed.
std::string OverwriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zv
