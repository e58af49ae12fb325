#pragma once
// Saving without ever destroying the old file: the new content goes to a temporary file
// beside the target and replaces it only when all of it was written and flushed.
//
// On Linux the temporary has no name while it is written (O_TMPFILE), so a save that is
// killed or stopped by a full disk leaves nothing behind; it is given a name only for the
// moment between linking it into the folder and renaming it over the target. Where the file
// system cannot make such files, and on other systems, it is a named file beside the target.
// Either way each save first removes the temporaries that earlier saves into the folder left
// behind when they did not finish (formats/save_temporaries.h says how those are told from
// the ones still being written).

#include <filesystem>
#include <string>
#include <string_view>

#include "model/outcome.h"

namespace zv {

// How the new content is written before it replaces the target. Unnamed: into a file
// without a name where the system can make one, else as Named. Named: into a temporary file
// beside the target, the one way of other systems (chosen by tests of that way).
enum class TemporaryWay { Unnamed, Named };

// Writes bytes to path. Returns ok on success, else why it failed (its detail is the file or
// folder concerned); on failure the old file (if any) is unchanged and no temporary file is
// left behind. The new file keeps the old one's permissions (and owner, where allowed).
//
// Links are followed, also one that points to a missing file (that file is created), so the
// file they lead to is replaced and the links stay. Refused: a target that is not a regular
// file (Fault::TargetNotRegular), a read-only one (ReadOnlyTarget, by its permissions, also
// for root), and one that has other names (HardLinkedTarget), which a replacement would part
// from it.
Outcome SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           TemporaryWay way = TemporaryWay::Unnamed);

// Rewrites an existing file in place, keeping its identity (a lock held on it stays valid).
// For the instance's own snapshot file, not for the user's files. Room for the new content
// is taken before the old is touched, so a full disk or the file-size limit leaves the old
// content whole. Returns why it failed.
Outcome OverwriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zv
