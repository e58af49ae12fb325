#pragma once
// The program's settings store, in the shape of the Windows registry: keys named by paths
// such as "Software\Tarnwick\Zorvanta\Ext\1", each holding text values by name; the empty
// name is the key's default value. Names of keys and values match without regard to case.
//
// On Windows this is the registry itself. Elsewhere each root is one INI-like file in the
// store's folder, normally $XDG_CONFIG_HOME/Tarnwick/ (Zorvanta.ini for the current user,
// Classes.ini for the classes root), written whole to a temporary file and renamed, under a
// lock that other instances honour, so the store is never left half-written. The file is
// parsed once and read again only when another instance has changed it.
//
// A SettingsStore object holds that parsed copy, the notices and the lock of one program: the
// program's start-up creates it and hands it by reference to whoever reads or writes settings.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "formats/settings_text.h"

namespace zv {

enum class RegRoot {
  CurrentUser,   // HKEY_CURRENT_USER
  ClassesRoot,   // HKEY_CLASSES_ROOT
  LocalMachine,  // HKEY_LOCAL_MACHINE, read only
};

// The program's own key under the current user.
inline constexpr const char* kProgramKey = "Software\\Tarnwick\\Zorvanta";

struct RegValue {
  std::string name;
  std::string text;
};

// What reading the store file found wrong, for the user to be told once. A store file that is
// too large, not text or not a file at all is moved aside (keptAs) and the program goes on with
// its defaults; a file with lines that could not be read keeps its values, and a copy of it as it
// was is kept aside before the next write drops those lines.
struct StoreNotice {
  enum class Kind { TooLarge, NotText, NotAFile, UnreadLines };
  Kind kind;
  std::string file;
  std::string keptAs;  // empty when it could not be kept aside
  int line;            // the first line not read (UnreadLines)
};

// The folder of the user's store files: $XDG_CONFIG_HOME/Tarnwick, or ~/.config/Tarnwick
// when XDG_CONFIG_HOME is not set.
std::string DefaultStoreFolder();

class SettingsStore {
public:
  // The store whose files lie in folder (created at the first write). On Windows the store is
  // the registry and the folder is not used.
  explicit SettingsStore(std::string folder);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const std::string& Folder() const { return folder_; }

  // The value's text, or "" when the key or the value does not exist.
  std::string RegReadText(RegRoot root, const std::string& subkey, const std::string& name);

  // Creates the key when missing and sets the value; true on success.
  bool RegWriteText(RegRoot root, const std::string& subkey, const std::string& name,
                    const std::string& text);

  // Sets several values of one key, all or none: elsewhere than on Windows in one replacement
  // of the store file; on Windows the values already set are put back when one fails.
  bool RegWriteTexts(RegRoot root, const std::string& subkey, const std::vector<RegValue>& values);

  // Replaces every value of the key with these, in one write: values not among them are gone.
  bool RegReplaceValues(RegRoot root, const std::string& subkey,
                        const std::vector<RegValue>& values);

  // Every value of the key (not those of the keys below it), in stored order; none when the
  // key does not exist.
  std::vector<RegValue> RegReadValues(RegRoot root, const std::string& subkey);

  // Deletes the key with every value and key below it; true on success (also when it did not
  // exist).
  bool RegDeleteKey(RegRoot root, const std::string& subkey);

  // The notices gathered since the last call.
  std::vector<StoreNotice> TakeStoreNotices();

private:
  // What identifies one version of a store file: another instance's write replaces the file
  // (new inode) or at least changes its size or times.
  struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSec = 0;
    std::int64_t modifiedNsec = 0;
    std::int64_t changedSec = 0;
    std::int64_t changedNsec = 0;
    bool operator==(const FileVersion&) const = default;
  };
  // The parsed file of one root, kept while the file is the version it was read from:
  // reading a value does not read and parse the whole file again.
  struct CachedFile {
    bool loaded = false;
    FileVersion version;
    std::vector<SettingsKey> keys;
  };

  std::string FileOf(RegRoot root) const;
  CachedFile& CacheOf(RegRoot root);
  const std::vector<SettingsKey>& Load(RegRoot root);
  bool Save(RegRoot root, const std::vector<SettingsKey>& keys);
  void SetAside(const std::string& file, StoreNotice::Kind kind);
  template <typename Change>
  bool Modify(RegRoot root, Change change);

  std::string folder_;
  std::mutex mutex_;  // one reader or writer of this object at a time
  CachedFile user_;
  CachedFile classes_;
  std::vector<StoreNotice> notices_;
};

// True when a normal file of that name exists; a trailing separator is ignored.
bool FileExists(const std::string& path);

}  // namespace zv
