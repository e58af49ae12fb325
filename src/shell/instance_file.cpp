#include "shell/instance_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zv {
namespace {

const QRegularExpression& InstanceFileName() {
  static const QRegularExpression re(QStringLiteral("^gear\\d\\d\\d\\.tmp$"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re;
}

QStringList InstanceFiles(const QString& workDir) {
  QStringList files;
  if (workDir.isEmpty()) return files;
  for (const QString& name : QDir(workDir).entryList(QDir::Files | QDir::Hidden)) {
    if (InstanceFileName().match(name).hasMatch()) files << QDir(workDir).filePath(name);
  }
  return files;
}

// What an existing instance file says about the instance that made it.
enum class Holder {
  Foreign,  // not ours: another user's file, or not a regular file
  Running,  // one of our instances holds it
  Stale,    // ours and nobody holds it: the fd returned keeps it locked for us
};

#if defined(_WIN32)
int OpenNew(const QString& path) {
  int fd = -1;
  _wsopen_s(&fd, reinterpret_cast<const wchar_t*>(path.utf16()),
            _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _SH_DENYWR, _S_IREAD | _S_IWRITE);
  return fd;
}
bool Lock(int) { return true; }  // the share mode keeps others from writing
Holder Examine(const QString& path, int& fd) {
  // A running instance opened its file denying writes to others.
  fd = -1;
  if (_wsopen_s(&fd, reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDWR, _SH_DENYRW, 0) != 0) {
    return Holder::Running;
  }
  return Holder::Stale;
}
void CloseFd(int fd) { _close(fd); }
bool WriteAll(int fd, const char* data, unsigned size) {
  return _write(fd, data, size) == int(size);
}
// Instances of one user take their numbers one at a time; on Windows the exclusive create and
// the share modes are enough.
class FolderLock {
public:
  explicit FolderLock(const QString&) {}
};
bool UsableFolder(const QString& dir) { return QFileInfo(dir).isDir(); }
#else
int OpenNew(const QString& path) {
  return ::open(QFile::encodeName(path).constData(),
                O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
}
bool Lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }
Holder Examine(const QString& path, int& fd) {
  fd = ::open(QFile::encodeName(path).constData(),
              O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Holder::Foreign;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    fd = -1;
    return Holder::Foreign;
  }
  if (Lock(fd)) return Holder::Stale;
  ::close(fd);
  fd = -1;
  return Holder::Running;
}
void CloseFd(int fd) { ::close(fd); }
bool WriteAll(int fd, const char* data, unsigned size) {
  return ::write(fd, data, size) == static_cast<ssize_t>(size);
}

// Serialises the start-up of this user's instances in one folder: while it is held nobody of
// ours creates or deletes an instance file, so "no instance runs" and the clean-up of stale
// files cannot overlap another instance taking its number. The lock file is per user, so
// another user's file in a shared folder never blocks us. It is held for milliseconds; an
// instance that cannot have it within a few seconds goes on without it.
class FolderLock {
public:
  explicit FolderLock(const QString& dir) {
    const QString path =
        dir + QStringLiteral("/zorvanta-%1.lock").arg(static_cast<qulonglong>(::geteuid()));
    fd_ = ::open(QFile::encodeName(path).constData(),
                 O_CREAT | O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    for (int attempt = 0; attempt < 500; ++attempt) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      ::usleep(10000);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int fd_ = -1;
};
bool UsableFolder(const QString& dir) {
  const QFileInfo info(dir);
  return info.isDir() && ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}
#endif

}  // namespace

QString TempFolder() {
  // The first of TEMP, TMPDIR and /tmp that is a folder we can write in.
  for (const QString& candidate :
       {qEnvironmentVariable("TEMP"), qEnvironmentVariable("TMPDIR"), QStringLiteral("/tmp")}) {
    if (candidate.isEmpty()) continue;
    QString dir = candidate;
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))) {
      dir.chop(1);
    }
    if (UsableFolder(dir)) return dir;
  }
  return {};
}

bool AnyInstanceRunning(const QString& workDir) {
  bool running = false;
  for (const QString& file : InstanceFiles(workDir)) {
    int fd = -1;
    if (Examine(file, fd) == Holder::Running) running = true;
    if (fd >= 0) CloseFd(fd);
  }
  return running;
}

InstanceFile::InstanceFile(InstanceFile&& o) noexcept
    : number_(o.number_), path_(o.path_), firstInstance_(o.firstInstance_), fd_(o.fd_) {
  o.fd_ = -1;
}

InstanceFile& InstanceFile::operator=(InstanceFile&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) CloseFd(fd_);
    number_ = o.number_;
    path_ = o.path_;
    firstInstance_ = o.firstInstance_;
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

InstanceFile::~InstanceFile() {
  if (fd_ >= 0) CloseFd(fd_);
}

void InstanceFile::Remove() {
  QFile::remove(path_);
  if (fd_ >= 0) CloseFd(fd_);
  fd_ = -1;
}

std::optional<InstanceFile> InstanceFile::Create(const QString& workDir) {
  if (workDir.isEmpty()) return std::nullopt;
  const FolderLock folderLock(workDir);
  InstanceFile f;
  // Only our own files count: one we cannot lock belongs to a running instance of ours; one we
  // can lock was left by an instance that did not end normally, and stays locked by us until
  // it is deleted, so nobody else can take it over meanwhile.
  QStringList stale;
  std::vector<int> staleFds;
  bool running = false;
  for (const QString& file : InstanceFiles(workDir)) {
    int fd = -1;
    switch (Examine(file, fd)) {
      case Holder::Running:
        running = true;
        break;
      case Holder::Stale:
        stale << file;
        staleFds.push_back(fd);
        break;
      case Holder::Foreign:
        break;
    }
  }
  f.firstInstance_ = !running;
  if (f.firstInstance_) {
    for (const QString& file : stale) QFile::remove(file);
  }
  for (int fd : staleFds) CloseFd(fd);

  const QString root = workDir == QStringLiteral("/") ? QString() : workDir;
  for (int n = 0; n <= 999; ++n) {
    const QString path = root + QStringLiteral("/GEAR%1.TMP").arg(n, 3, 10, QLatin1Char('0'));
    const int fd = OpenNew(path);
    if (fd < 0) continue;  // taken, by us or by another user
    if (!Lock(fd)) {
      CloseFd(fd);
      continue;
    }
    WriteAll(fd, "\r\n", 2);
    f.number_ = n;
    f.path_ = path;
    f.fd_ = fd;
    return f;
  }
  return std::nullopt;
}

TitleTexts TitleTextsFor(const Texts& texts, int instanceNumber) {
  return {texts(TextKey::ProductName, {std::to_string(instanceNumber + 1)}),
          texts(TextKey::ChangedSuffix)};
}

}  // namespace zv
