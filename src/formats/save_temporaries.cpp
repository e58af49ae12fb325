#include "formats/save_temporaries.h"

#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Which temporary is left over. A save holds a lock on its temporary from the moment the file
// has a name until it has been renamed over the target or removed, and a process's locks end
// with the process however it ends: killed, stopped by the file-size limit, or at a crash. So
// a temporary that can be locked is one whose save will never finish, and it is removed at
// once; one that a living save writes is never touched, however slow that save is, and on a
// network folder the lock is seen by other computers too. This is sounder than guessing by the
// writer's process number (numbers are reused, and mean nothing on another computer) or by
// age alone (a save on a stalled network folder may take minutes). Only where the file system
// keeps no locks is the age the judge: a temporary older than an hour, far longer than any save
// of these small files takes, is left over. A named temporary is locked just after it is
// created; should a clean-up remove it in that instant, its save sees that and takes another
// name. On Windows a file that is open cannot be removed, so removing every temporary that
// lets itself be removed is the same rule (there a save closes its temporary just before the
// rename, and a clean-up in that instant makes the save fail with its reason, losing nothing).

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = ".zvsave-";
constexpr auto kAgeWithoutLocks = std::chrono::hours(1);

#if !defined(_WIN32)

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool OlderThanAnyLivingSave(const struct stat& st) {
  const auto modified = std::chrono::system_clock::from_time_t(st.st_mtime);
  return std::chrono::system_clock::now() - modified > kAgeWithoutLocks;
}

// Removes the temporary at path when no save is writing it.
void RemoveWhenLeftOver(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  bool leftOver = false;
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      leftOver = true;
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      leftOver = OlderThanAnyLivingSave(opened);  // the file system keeps no locks
    }
  }
  // Still the file that was judged: not replaced by a new save's temporary meanwhile.
  if (leftOver && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

#else

void RemoveWhenLeftOver(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);  // refused while a save has the file open
}

#endif

}  // namespace

fs::path TemporaryNameBeside(const fs::path& target) {
  std::random_device random;
  auto name = target.filename();
  name += std::string(kTag) + std::to_string(random());
  return target.parent_path() / name;
}

bool IsSaveTemporaryName(const std::string& name) {
  const auto at = name.rfind(kTag);
  if (at == std::string::npos || at == 0 || at + kTag.size() == name.size()) return false;
  for (std::size_t i = at + kTag.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool tagChar =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    if (!tagChar) return false;
  }
  return true;
}

bool MarkAsBeingWritten([[maybe_unused]] int fd, [[maybe_unused]] const fs::path& name) {
#if defined(_WIN32)
  return true;
#else
  // A file system without locks cannot mark it; then its age protects it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return true;
  if (name.empty()) return true;  // not named yet: nobody else can reach it
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && SameFile(opened, named);
#endif
}

void RemoveLeftTemporaries(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename().u8string();
    if (IsSaveTemporaryName(std::string(name.begin(), name.end()))) RemoveWhenLeftOver(it->path());
  }
}

}  // namespace zv
