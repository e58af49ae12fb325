#include "formats/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "formats/save_temporaries.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zv {
namespace {

namespace fs = std::filesystem;

// Links followed before a save gives up (the system's own limit for a path).
constexpr int kMaxLinks = 40;
// Names tried before a save gives up on finding a free temporary name.
constexpr int kNameTries = 100;

bool IsDiskFull(int err) {
#if defined(EDQUOT)
  if (err == EDQUOT) return true;  // the user's quota
#endif
  return err == ENOSPC;
}

// Why a step failed for the system's error err: the disk full, else the step with the reason.
Outcome Failed(Fault step, const fs::path& path, int err) {
  Outcome o = FaultAt(IsDiskFull(err) ? Fault::DiskFull : step, 0, path.string());
  o.system = err;
  return o;
}

// --- The descriptor calls of both systems ---

#if defined(_WIN32)
int OpenNew(const fs::path& path) {
  int fd = -1;
  _wsopen_s(&fd, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYNO,
            _S_IREAD | _S_IWRITE);
  return fd;
}
int WriteSome(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(size));
}
bool SyncFd(int fd) { return _commit(fd) == 0; }
void CloseFd(int fd) { _close(fd); }
#else
int OpenNew(const fs::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
ssize_t WriteSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
bool SyncFd(int fd) { return ::fsync(fd) == 0; }
void CloseFd(int fd) { ::close(fd); }
#endif

// Writes all bytes; returns 0 or the error.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto n = WriteSome(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// --- What is saved where ---

// Where a save to path writes: path itself, or the file its links lead to. A link that leads
// to a missing file is followed as well and the file is created where it points, just as a
// link to an existing file is: a user who keeps plans behind links (or settings, as dotfile
// tools do) keeps them there, and the link is never turned into a plain file.
struct Target {
  fs::path path;
  Outcome outcome;
};

Target FollowLinks(const fs::path& path) {
  fs::path at = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return {at, {}};
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) return {{}, Failed(Fault::LinkNotFollowed, path, ec.value())};
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return {{}, Failed(Fault::LinkNotFollowed, path, ELOOP)};
}

// Read-only for this program: the file's permissions grant nobody writing, or they do not
// grant it to this process. The bits are looked at by themselves because root may write any
// file, yet a file its user made read-only must stay as it is; replacing it through the
// folder would undo that choice without a word.
bool IsReadOnly(const fs::path& file, fs::perms perms) {
  constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((perms & kWrite) == fs::perms::none) return true;
#if defined(_WIN32)
  return false;
#else
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return false;
  return errno == EACCES || errno == EROFS || errno == EPERM;
#endif
}

// Why the existing file at target must not be replaced, or nothing.
//
// A file with other names (hard links) is refused. Replacing it gives the target name a new
// file and leaves the other names on the old content, parting them without a word. Writing
// the new content into the file itself keeps them together but cannot be made safe: a save
// killed or stopped by a full disk halfway leaves the only copy torn, old and new mixed, and
// keeping a named copy to recover from leaves exactly the litter a save must not leave. Only
// refusing never loses or parts anything; the user can save under another name.
Outcome Refusal(const fs::path& target) {
  std::error_code ec;
  const auto status = fs::status(target, ec);
  if (!fs::exists(status)) return {};
  if (!fs::is_regular_file(status)) return FaultAt(Fault::TargetNotRegular, 0, target.string());
  if (IsReadOnly(target, status.permissions())) {
    return FaultAt(Fault::ReadOnlyTarget, 0, target.string());
  }
  if (fs::hard_link_count(target, ec) > 1) {
    return FaultAt(Fault::HardLinkedTarget, 0, target.string());
  }
  return {};
}

// --- Writing ---

struct Temporary {
  int fd = -1;
  fs::path name;  // empty while the file has no name
  int error = 0;
};

// Gives the new file the old one's owner and permissions, so that replacing a file changes
// nothing but its content. Not possible everywhere (another owner needs root): then the file
// is the saving user's.
void TakeOverOwnerAndMode([[maybe_unused]] int fd, [[maybe_unused]] const fs::path& target) {
#if !defined(_WIN32)
  // On Windows only the read-only attribute would carry over, and a read-only file is
  // refused before.
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return;
  if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
    // Kept as the saving user's; the permissions are taken over all the same.
  }
  ::fchmod(fd, st.st_mode & 07777);
#endif
}

// A new temporary beside target under a name no other file has, marked as being written.
Temporary CreateNamed(const fs::path& target) {
  for (int tries = 0; tries < kNameTries; ++tries) {
    const fs::path name = TemporaryNameBeside(target);
    errno = 0;
    const int fd = OpenNew(name);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {-1, {}, errno};
    if (MarkAsBeingWritten(fd, name)) return {fd, name, 0};
    CloseFd(fd);  // removed by another save's clean-up before it was marked
  }
  return {-1, {}, EEXIST};
}

#if defined(__linux__) && defined(O_TMPFILE)

// A file without a name in folder, or fd -1 with error 0 when the folder's file system
// cannot make one (the named way is taken then).
Temporary CreateUnnamed(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int err = errno;
    const bool unsupported = err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
    return {-1, {}, unsupported ? 0 : err};
  }
  MarkAsBeingWritten(fd, {});
  return {fd, {}, 0};
}

// Gives the written unnamed file a fresh name beside target. A link cannot replace a file,
// so the name is a temporary one that the rename then moves over the target: only between
// the two is there a name a killed save could leave behind. Through /proc first, which every
// user may; linking the descriptor itself needs a privilege.
int NameUnnamed(Temporary& file, const fs::path& target) {
  const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
  for (int tries = 0; tries < kNameTries; ++tries) {
    const fs::path name = TemporaryNameBeside(target);
    int rc = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    if (rc != 0 && errno == ENOENT) {
      rc = ::linkat(file.fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
    }
    if (rc == 0) {
      file.name = name;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

#endif

// Makes the rename itself last: without this a crash soon after could bring back the old
// file, or no file, under the target's name. Where a folder cannot be synced the save
// stands all the same, since the file is already replaced.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#if !defined(_WIN32)
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

// Writes bytes into file, with the old file's owner and permissions, and forces them to the
// disk, so that a crash right after the rename cannot leave an empty file under the target's
// name. Returns 0 or the error.
int Fill(const Temporary& file, const fs::path& target, bool replacing, std::string_view bytes) {
  if (const int err = WriteAll(file.fd, bytes); err != 0) return err;
  if (replacing) TakeOverOwnerAndMode(file.fd, target);
  return SyncFd(file.fd) ? 0 : errno;
}

// Moves the written temporary over target and closes it; removes it when that fails.
Outcome Replace(Temporary& file, const fs::path& target, const fs::path& folder) {
#if defined(_WIN32)
  CloseFd(file.fd);  // Windows renames no file that is open
  file.fd = -1;
#endif
  std::error_code ec;
  fs::rename(file.name, target, ec);
  Outcome outcome;
  if (ec) {
    outcome = Failed(Fault::ReplaceFailed, target, ec.value());
    std::error_code ignored;
    fs::remove(file.name, ignored);
  }
  // Closed only now: the mark keeps other saves' clean-up away until the rename is done.
  if (file.fd >= 0) CloseFd(file.fd);
  if (outcome.ok()) SyncFolder(folder);
  return outcome;
}

Outcome CannotCreate(const fs::path& folder, int err) {
  return Failed(Fault::CreateFailed, folder, err);
}

Outcome WriteFailed(const fs::path& target, int err) {
  return Failed(Fault::WriteFailed, target, err);
}

Outcome SaveNamed(const fs::path& target, const fs::path& folder, bool replacing,
                  std::string_view bytes) {
  Temporary file = CreateNamed(target);
  if (file.fd < 0) return CannotCreate(folder, file.error);
  if (const int err = Fill(file, target, replacing, bytes); err != 0) {
    CloseFd(file.fd);  // before the removal, which Windows refuses for an open file
    std::error_code ec;
    fs::remove(file.name, ec);
    return WriteFailed(target, err);
  }
  return Replace(file, target, folder);
}

}  // namespace

Outcome SaveFileAtomically(const fs::path& path, std::string_view bytes,
                           [[maybe_unused]] TemporaryWay way) {
  const Target target = FollowLinks(path);
  if (!target.outcome.ok()) return target.outcome;
  if (Outcome why = Refusal(target.path); !why.ok()) return why;
  std::error_code ec;
  const fs::path folder =
      target.path.parent_path().empty() ? fs::path(".") : target.path.parent_path();
  if (!fs::is_directory(folder, ec)) return FaultAt(Fault::FolderMissing, 0, folder.string());
  const bool replacing = fs::exists(target.path, ec);
  RemoveLeftTemporaries(folder);

#if defined(__linux__) && defined(O_TMPFILE)
  if (way == TemporaryWay::Unnamed) {
    Temporary file = CreateUnnamed(folder);
    if (file.fd < 0 && file.error != 0) return CannotCreate(folder, file.error);
    if (file.fd >= 0) {
      if (const int err = Fill(file, target.path, replacing, bytes); err != 0) {
        CloseFd(file.fd);
        return WriteFailed(target.path, err);
      }
      if (NameUnnamed(file, target.path) == 0) return Replace(file, target.path, folder);
      CloseFd(file.fd);  // a file system that cannot name it: written again the named way
    }
  }
#endif
  return SaveNamed(target.path, folder, replacing, bytes);
}

Outcome OverwriteFile(const fs::path& path, std::string_view bytes) {
#if defined(_WIN32)
  errno = 0;
  std::FILE* f = _wfopen(path.c_str(), L"wb");
  if (f == nullptr) return WriteFailed(path, errno);
  int err = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) err = errno;
  if (err == 0 && std::fflush(f) != 0) err = errno;
  if (std::fclose(f) != 0 && err == 0) err = errno;
  return err == 0 ? Outcome() : WriteFailed(path, err);
#else
  // The file keeps its identity, since a lock held on it must stay valid; so it cannot be
  // replaced by a rename. Room for the new content is taken first: a full disk or the
  // file-size limit then stops the write before a byte of the old content is touched.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return WriteFailed(path, errno);
  int err = bytes.empty() ? 0 : ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
  if (err == EOPNOTSUPP || err == EINVAL) err = 0;  // no reservation: the write tells
  if (err == 0) err = WriteAll(fd, bytes);
  if (err == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
  ::close(fd);
  return err == 0 ? Outcome() : WriteFailed(path, err);
#endif
}

}  // namespace zv
