#pragma once
// Each running instance owns a file GEARnnn.TMP (nnn = 000..999) in the temporary folder. It
// holds the snapshot of the last plan loaded or saved, and the instance keeps a lock on it
// for as long as it runs: "another instance is running" means another such lock is held.

#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "model/texts.h"

namespace zv {

class InstanceFile {
public:
  InstanceFile(InstanceFile&&) noexcept;
  InstanceFile& operator=(InstanceFile&&) noexcept;
  ~InstanceFile();  // releases the lock; the file stays until Remove()

  // Creates this instance's file in workDir: when no other instance of ours runs, our files
  // left by instances that ended abnormally are deleted first; then the first free number is
  // taken and the file is written with one empty line. Instances starting at the same moment
  // take distinct numbers. Nothing when workDir is empty or all 1000 names are taken.
  static std::optional<InstanceFile> Create(const QString& workDir);

  int Number() const { return number_; }
  QString Path() const { return path_; }
  // True when no other instance was running when this one started.
  bool FirstInstance() const { return firstInstance_; }
  // Deletes the file and releases the lock.
  void Remove();

private:
  InstanceFile() = default;

  int number_ = 0;
  QString path_;
  bool firstInstance_ = false;
  int fd_ = -1;
};

// The temporary folder: the first of TEMP, TMPDIR and /tmp that is a folder we can write in,
// without a trailing separator (a root stays the root). Empty when none is.
QString TempFolder();

// True when a file GEARnnn.TMP of ours in workDir is locked by a running instance. Files of
// other users and files left by instances that ended abnormally do not count.
bool AnyInstanceRunning(const QString& workDir);

// Title prefix and changed suffix of the texts' language: ProductName with the window's number
// (instanceNumber + 1) filled in where the language shows it, and ChangedSuffix.
struct TitleTexts {
  std::string productName;
  std::string changedSuffix;
};
TitleTexts TitleTextsFor(const Texts& texts, int instanceNumber);

}  // namespace zv
