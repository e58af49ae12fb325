#include "shell/instance_file.h"

#include <QDir>
#include <QRegularExpression>

#include "shell/regional_settings.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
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
  for (const QString& name : QDir(workDir).entryList(QDir::Files | QDir::Hidden)) {
    if (InstanceFileName().match(name).hasMatch()) files << QDir(workDir).filePath(name);
  }
  return files;
}

#if defined(_WIN32)
int OpenNew(const QString& path) {
  int fd = -1;
  _wsopen_s(&fd, reinterpret_cast<const wchar_t*>(path.utf16()),
            _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _SH_DENYWR, _S_IREAD | _S_IWRITE);
  return fd;
}
bool Lock(int) { return true; }  // the share mode keeps others from writing
bool IsLocked(const QString& path) {
  // A running instance opened its file denying writes to others.
  int fd = -1;
  if (_wsopen_s(&fd, reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDWR, _SH_DENYNO, 0) != 0) {
    return true;
  }
  _close(fd);
  return false;
}
void CloseFd(int fd) { _close(fd); }
bool WriteAll(int fd, const char* data, unsigned size) {
  return _write(fd, data, size) == int(size);
}
#else
int OpenNew(const QString& path) {
  return ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
}
bool Lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }
bool IsLocked(const QString& path) {
  // Without waiting: a named pipe of a matching name must not hold up the start.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held;
}
void CloseFd(int fd) { ::close(fd); }
bool WriteAll(int fd, const char* data, unsigned size) {
  return ::write(fd, data, size) == static_cast<ssize_t>(size);
}
#endif

}  // namespace

QString TempFolder() {
  QString dir = qEnvironmentVariable("TEMP");
  if (dir.isEmpty()) dir = qEnvironmentVariable("TMPDIR");
  if (dir.isEmpty()) dir = QStringLiteral("/tmp");
  while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')))) {
    dir.chop(1);
  }
  return dir;
}

bool AnyInstanceFile(const QString& workDir) { return !InstanceFiles(workDir).isEmpty(); }

bool AnyInstanceRunning(const QString& workDir) {
  for (const QString& file : InstanceFiles(workDir)) {
    if (IsLocked(file)) return true;
  }
  return false;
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
  InstanceFile f;
  f.firstInstance_ = !AnyInstanceRunning(workDir);
  if (f.firstInstance_) {
    // Left by instances that did not end normally.
    for (const QString& stale : InstanceFiles(workDir)) QFile::remove(stale);
  }
  const QString root = workDir == QStringLiteral("/") ? QString() : workDir;
  for (int n = 0; n <= 999; ++n) {
    const QString path = root + QStringLiteral("/GEAR%1.TMP").arg(n, 3, 10, QLatin1Char('0'));
    if (QFileInfo::exists(path)) continue;
    const int fd = OpenNew(path);
    if (fd < 0) continue;  // taken by an instance starting at the same moment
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

TitleTexts TitleTextsFor(int country, int instanceNumber) {
  if (country == kCountryJapan) {
    return {"ぞるばんた君[" + std::to_string(instanceNumber + 1) + "] - ", " - 変更"};
  }
  return {"Mr.Zorvanta", " - Changed"};
}

}  // namespace zv
