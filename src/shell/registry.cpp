/*
 * Implements the settings store twice: on Windows each call goes straight to the registry API;
 * elsewhere each root is a text file parsed into SettingsKey lists and cached by file identity. In
 * the file version, reads take mutex_ and call Load, which parses again only when stat shows
 * another version of the file. Every write goes through Modify, which takes mutex_, then a lock
 * file shared by all instances, reloads, applies a change and saves by atomic replacement. Load
 * moves unusable files aside and queues notices that TakeStoreNotices hands out once. Off Windows,
 * LocalMachine is neither read nor written.
 */
#include "shell/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>
#else
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "formats/file_bytes.h"
#include "formats/safe_save.h"
#endif

namespace zv {

// An empty XDG_CONFIG_HOME counts as unset: with HOME=/home/a the base becomes /home/a/.config.
std::string DefaultStoreFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return (base + QStringLiteral("/Tarnwick")).toStdString();
}

SettingsStore::SettingsStore(std::string folder) : folder_(std::move(folder)) {}

bool FileExists(const std::string& path) {
  QString p = QString::fromStdString(path);
  while (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')))) p.chop(1);
  if (p.isEmpty()) return false;
  const QFileInfo info(p);
  return info.exists() && info.isFile();
}

#if defined(_WIN32)

namespace {

// Any root other than the two named maps to HKEY_LOCAL_MACHINE.
HKEY RootKey(RegRoot root) {
  switch (root) {
    case RegRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    default:
      return HKEY_LOCAL_MACHINE;
  }
}

std::wstring Wide(const std::string& s) { return QString::fromStdString(s).toStdWString(); }

}  // namespace

std::string SettingsStore::RegReadText(RegRoot root, const std::string& subkey,
                                       const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootKey(root), Wide(subkey).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return {};
  }
  // The buffer is zeroed and the size passed leaves one wchar_t free, so a stored string without
  // its NUL still ends in one; a value longer than 1023 characters fails the query and reads as
  // empty.
  wchar_t buf[1024] = {};
  DWORD size = sizeof(buf) - sizeof(wchar_t);
  DWORD type = 0;
  const LONG rc = RegQueryValueExW(key, Wide(name).c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(key);
  // Only REG_SZ counts; a missing value or one of another type reads as empty.
  if (rc != ERROR_SUCCESS || type != REG_SZ) return {};
  return QString::fromWCharArray(buf).toStdString();
}

bool SettingsStore::RegWriteText(RegRoot root, const std::string& subkey, const std::string& name,
                                 const std::string& text) {
  if (root == RegRoot::LocalMachine) return false;
  HKEY key = nullptr;
  if (RegCreateKeyExW(RootKey(root), Wide(subkey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring value = Wide(text);
  const LONG rc = RegSetValueExW(key, Wide(name).c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

bool SettingsStore::RegWriteTexts(RegRoot root, const std::string& subkey,
                                  const std::vector<RegValue>& values) {
  std::vector<std::string> old;
  old.reserve(values.size());
  // The old texts are read first so a failure partway can put them back; a value that did not
  // exist comes back as an empty string rather than being deleted.
  for (const RegValue& v : values) old.push_back(RegReadText(root, subkey, v.name));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (RegWriteText(root, subkey, values[i].name, values[i].text)) continue;
    // Walks back from i-1 to 0; the test k-- > 0 restores index 0 last and does nothing when the
    // first write failed.
    for (std::size_t k = i; k-- > 0;) RegWriteText(root, subkey, values[k].name, old[k]);
    return false;
  }
  return true;
}

std::vector<RegValue> SettingsStore::RegReadValues(RegRoot root, const std::string& subkey) {
  std::vector<RegValue> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootKey(root), Wide(subkey).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return values;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256] = {};
    // The buffer holds 255 characters plus the NUL; any failure, including a name too long for it,
    // ends the listing.
    DWORD nameSize = 255;
    DWORD type = 0;
    if (RegEnumValueW(key, i, name, &nameSize, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
      break;
    }
    // Values of other types are skipped; each text is then read through RegReadText, which opens
    // the key again.
    if (type != REG_SZ) continue;
    const std::string text =
        QString::fromWCharArray(name, static_cast<int>(nameSize)).toStdString();
    values.push_back({text, RegReadText(root, subkey, text)});
  }
  RegCloseKey(key);
  return values;
}

bool SettingsStore::RegReplaceValues(RegRoot root, const std::string& subkey,
                                     const std::vector<RegValue>& values) {
  for (const RegValue& old : RegReadValues(root, subkey)) {
    // Names compare without regard to case, so a stored "Path" is kept when values holds "PATH".
    const bool kept = std::any_of(values.begin(), values.end(), [&](const RegValue& v) {
      return QString::fromStdString(v.name).toLower() == QString::fromStdString(old.name).toLower();
    });
    if (kept) continue;
    HKEY key = nullptr;
    if (RegOpenKeyExW(RootKey(root), Wide(subkey).c_str(), 0, KEY_SET_VALUE, &key) ==
        ERROR_SUCCESS) {
      RegDeleteValueW(key, Wide(old.name).c_str());
      RegCloseKey(key);
    }
  }
  // The values not kept are deleted first; the rest are then written through RegWriteTexts with
  // its rollback.
  return RegWriteTexts(root, subkey, values);
}

// The registry has no file that could be damaged.
std::vector<StoreNotice> SettingsStore::TakeStoreNotices() { return {}; }

bool SettingsStore::RegDeleteKey(RegRoot root, const std::string& subkey) {
  if (root == RegRoot::LocalMachine) return false;
  // Deletes the whole subtree; a key that was never there also counts as success.
  const LONG rc = RegDeleteTreeW(RootKey(root), Wide(subkey).c_str());
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

#else

namespace {

// Larger than any store the program writes by far (a few kilobytes with every history full).
constexpr qint64 kMaxStoreBytes = 2 * 1024 * 1024;

// Key paths compare by their components, without regard to case.
QString KeyId(const std::string& path) {
  // Empty components are dropped, so "\A\\B\" and "a\b" both give the id "a\b".
  const QStringList parts =
      QString::fromStdString(path).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  return parts.join(QLatin1Char('\\')).toLower();
}

bool SameName(const std::string& a, const std::string& b) {
  // Exact equality is checked first to skip the lowercase conversion in the common case.
  if (a.size() == b.size() && a == b) return true;
  return QString::fromStdString(a).toLower() == QString::fromStdString(b).toLower();
}

// A free name beside the store for a file that is kept aside.
QString AsideName(const QString& file) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = file + QStringLiteral(".damaged-") + stamp;
  // Adds -2, -3, and so on while the name is taken; exists follows links, so isSymLink also
  // catches a link that points nowhere.
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
    name = file + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
  }
  return name;
}

const SettingsKey* FindKey(const std::vector<SettingsKey>& keys, const std::string& path) {
  const QString id = KeyId(path);
  for (const SettingsKey& k : keys) {
    if (KeyId(k.path) == id) return &k;
  }
  return nullptr;
}

// The same cleaning as KeyId but keeping case, so a new key is stored in the caller's spelling.
std::string CleanPath(const std::string& subkey) {
  return QString::fromStdString(subkey)
      .split(QLatin1Char('\\'), Qt::SkipEmptyParts)
      .join(QLatin1Char('\\'))
      .toStdString();
}

// The identity of the file st describes, as a SettingsStore::FileVersion (which only the store
// may name).
template <typename Version>
Version VersionOf(const struct stat& st) {
  // Device and inode catch a replaced file; size and both times with nanoseconds catch a rewrite
  // in place.
  return {
      static_cast<std::uint64_t>(st.st_dev),         static_cast<std::uint64_t>(st.st_ino),
      static_cast<std::int64_t>(st.st_size),         static_cast<std::int64_t>(st.st_mtim.tv_sec),
      static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::int64_t>(st.st_ctim.tv_sec),
      static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

SettingsKey& KeyToWrite(std::vector<SettingsKey>& keys, const std::string& path) {
  const QString id = KeyId(path);
  for (SettingsKey& k : keys) {
    if (KeyId(k.path) == id) return k;
  }
  // A key not found is appended with no values; the reference stays valid only until keys grows
  // again.
  keys.push_back({path, {}});
  return keys.back();
}

}  // namespace

std::string SettingsStore::FileOf(RegRoot root) const {
  return folder_ + (root == RegRoot::ClassesRoot ? "/Classes.ini" : "/Zorvanta.ini");
}

SettingsStore::CachedFile& SettingsStore::CacheOf(RegRoot root) {
  return root == RegRoot::ClassesRoot ? classes_ : user_;
}

// Moves an unusable store out of the way, so that the program starts on its defaults and the
// user's file is not written over.
void SettingsStore::SetAside(const std::string& file, StoreNotice::Kind kind) {
  const QString path = QString::fromStdString(file);
  const QString aside = AsideName(path);
  const bool moved =
      ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
  // When the rename fails, keptAs is empty and the file stays where it was, so the next Load finds
  // it again and adds another notice.
  notices_.push_back({kind, file, moved ? aside.toStdString() : std::string(), 0});
}

// Reads the store file of a root, or takes the parsed copy when the file has not changed.
// The caller holds mutex_.
const std::vector<SettingsKey>& SettingsStore::Load(RegRoot root) {
  CachedFile& cache = CacheOf(root);
  const std::string file = FileOf(root);
  const QByteArray name = QFile::encodeName(QString::fromStdString(file));
  struct stat st {};
  // A store that cannot be stat'ed is an empty store, and clearing the cache keeps a deleted file
  // from being served from memory.
  if (::stat(name.constData(), &st) != 0) {
    cache = {};
    return cache.keys;
  }
  if (cache.loaded && cache.version == VersionOf<FileVersion>(st)) return cache.keys;

  // Reset before reading so that every early return below leaves an empty, unloaded cache and the
  // next call tries again.
  cache = {};
  // Never blocks: a FIFO or a device at the store's place is refused, not read.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A file that cannot be opened reads as empty and adds no notice.
  if (fd < 0) return cache.keys;
  struct stat opened {};
  // fstat checks the file actually opened, which may differ from the one stat saw by path.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    SetAside(file, StoreNotice::Kind::NotAFile);
    return cache.keys;
  }
  // The size is checked before reading anything.
  if (opened.st_size > kMaxStoreBytes) {
    ::close(fd);
    SetAside(file, StoreNotice::Kind::TooLarge);
    return cache.keys;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // An interrupted read is retried; end of file or any other error ends the loop with the bytes
    // read so far.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // The file can grow after fstat, so reading stops once past the limit and the check below sets
    // it aside.
    if (static_cast<qint64>(bytes.size()) > kMaxStoreBytes) break;
  }
  ::close(fd);
  if (static_cast<qint64>(bytes.size()) > kMaxStoreBytes) {
    SetAside(file, StoreNotice::Kind::TooLarge);
    return cache.keys;
  }
  SettingsText text = ParseSettingsText(bytes);
  if (text.binary) {
    SetAside(file, StoreNotice::Kind::NotText);
    return cache.keys;
  }
  if (text.unreadLines > 0) {
    // The values are kept; the file as it was goes beside the store before the next write
    // drops the lines that could not be read.
    const QString aside = AsideName(QString::fromStdString(file));
    // Only a copy is made: the file stays in place and is used as parsed.
    const bool copied = QFile::copy(QString::fromStdString(file), aside);
    notices_.push_back({StoreNotice::Kind::UnreadLines, file,
                        copied ? aside.toStdString() : std::string(), text.firstUnreadLine});
  }
  cache.loaded = true;
  // The version comes from the opened descriptor; later calls compare it with stat of the path.
  cache.version = VersionOf<FileVersion>(opened);
  cache.keys = std::move(text.keys);
  return cache.keys;
}

// Writes the store file of a root and keeps what was written as its parsed copy. The caller
// holds mutex_ and the lock of the file.
bool SettingsStore::Save(RegRoot root, const std::vector<SettingsKey>& keys) {
  const std::string file = FileOf(root);
  // Through the safe save: a killed write leaves the old store whole and no litter.
  if (!SaveFileAtomically(PathFromUtf8(file), FormatSettingsText(keys)).ok()) return false;
  CachedFile& cache = CacheOf(root);
  struct stat st {};
  // Stat after the write so the next Load matches and skips parsing; if stat fails, the cache is
  // cleared and the next Load reads the file again.
  if (::stat(QFile::encodeName(QString::fromStdString(file)).constData(), &st) == 0) {
    cache = {true, VersionOf<FileVersion>(st), keys};
  } else {
    cache = {};
  }
  return true;
}

// Runs a read-modify-write of one store file under the lock that all instances share; the
// one place the store is written.
template <typename Change>
bool SettingsStore::Modify(RegRoot root, Change change) {
  // mutex_ is taken before the file lock, so threads of this instance queue here rather than on
  // the lock file.
  const std::lock_guard<std::mutex> guard(mutex_);
  // The result of mkpath is not checked; a missing folder then shows up as a failure to take the
  // lock.
  QDir().mkpath(QString::fromStdString(folder_));
  QLockFile lock(QString::fromStdString(FileOf(root)) + QStringLiteral(".lock"));
  // Waits up to 5000 ms for other instances; on timeout nothing is written and the call returns
  // false.
  if (!lock.tryLock(5000)) return false;
  // A copy of the cached keys, so a failed save leaves the cache matching the file on disk.
  std::vector<SettingsKey> keys = Load(root);
  // A change that returns false means there is nothing to write, which counts as success.
  if (!change(keys)) return true;
  return Save(root, keys);
}

std::vector<StoreNotice> SettingsStore::TakeStoreNotices() {
  const std::lock_guard<std::mutex> guard(mutex_);
  std::vector<StoreNotice> notices;
  // Swapping empties notices_, so each notice is handed out once.
  notices.swap(notices_);
  return notices;
}

std::string SettingsStore::RegReadText(RegRoot root, const std::string& subkey,
                                       const std::string& name) {
  if (root == RegRoot::LocalMachine) return {};
  const std::lock_guard<std::mutex> guard(mutex_);
  const SettingsKey* key = FindKey(Load(root), subkey);
  if (key == nullptr) return {};
  for (const SettingsValue& v : key->values) {
    if (SameName(v.name, name)) {
      // Like the registry: the text up to its first NUL, at most 1024 bytes.
      std::string text = v.text;
      // Without a NUL, find returns npos and the whole text is kept: "ab\0c" gives "ab", and a
      // 2000-byte text gives its first 1024 bytes.
      text = text.substr(0, text.find('\0'));
      return text.substr(0, 1024);
    }
  }
  return {};
}

bool SettingsStore::RegWriteText(RegRoot root, const std::string& subkey, const std::string& name,
                                 const std::string& text) {
  return RegWriteTexts(root, subkey, {{name, text}});
}

bool SettingsStore::RegWriteTexts(RegRoot root, const std::string& subkey,
                                  const std::vector<RegValue>& values) {
  if (root == RegRoot::LocalMachine) return false;
  const std::string path = CleanPath(subkey);
  return Modify(root, [&](std::vector<SettingsKey>& keys) {
    SettingsKey& key = KeyToWrite(keys, path);
    for (const RegValue& value : values) {
      // A case-insensitive match updates the value in place and keeps the stored spelling of its
      // name; new names are appended in order, and a name given twice ends with its last text.
      const auto same = [&](const SettingsValue& v) { return SameName(v.name, value.name); };
      const auto found = std::find_if(key.values.begin(), key.values.end(), same);
      if (found != key.values.end()) {
        found->text = value.text;
      } else {
        key.values.push_back({value.name, value.text});
      }
    }
    // Always true, so the file is rewritten even when no text changed.
    return true;
  });
}

bool SettingsStore::RegReplaceValues(RegRoot root, const std::string& subkey,
                                     const std::vector<RegValue>& values) {
  if (root == RegRoot::LocalMachine) return false;
  const std::string path = CleanPath(subkey);
  return Modify(root, [&](std::vector<SettingsKey>& keys) {
    SettingsKey& key = KeyToWrite(keys, path);
    // Clearing and refilling keeps the order of values as the stored order.
    key.values.clear();
    for (const RegValue& value : values) key.values.push_back({value.name, value.text});
    return true;
  });
}

std::vector<RegValue> SettingsStore::RegReadValues(RegRoot root, const std::string& subkey) {
  std::vector<RegValue> values;
  if (root == RegRoot::LocalMachine) return values;
  const std::lock_guard<std::mutex> guard(mutex_);
  const SettingsKey* key = FindKey(Load(root), subkey);
  if (key == nullptr) return values;
  for (const SettingsValue& v : key->values) values.push_back({v.name, v.text});
  return values;
}

bool SettingsStore::RegDeleteKey(RegRoot root, const std::string& subkey) {
  if (root == RegRoot::LocalMachine) return false;
  const QString id = KeyId(subkey);
  // A path with no components is refused rather than matching every key.
  if (id.isEmpty()) return false;
  return Modify(root, [&](std::vector<SettingsKey>& keys) {
    const auto before = keys.size();
    std::erase_if(keys, [&](const SettingsKey& k) {
      const QString kid = KeyId(k.path);
      // Matches whole components: deleting "a\b" removes "a\b\c" but not "a\bc".
      return kid == id || kid.startsWith(id + QLatin1Char('\\'));
    });
    // The file is saved only when something was removed; a missing key returns true without a
    // write.
    return keys.size() != before;
  });
}

#endif

}  // namespace zv
