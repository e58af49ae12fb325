#pragma once
// Makes the settings store's folder of a test unusable for a while, as a user's desktop can:
// the folder above it (XDG_CONFIG_HOME) becomes a file, or the store's folder leads to one
// under /proc that cannot be made. What was there comes back when the object goes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "../shell/temp_env.h"

namespace zv::test {

class UnusableStoreFolder {
public:
  enum class Way { ParentIsAFile, UnderProc };

  UnusableStoreFolder(const TempEnvironment& env, Way way)
      : place_(way == Way::ParentIsAFile ? env.Path("XDG_CONFIG_HOME")
                                         : QString::fromStdString(env.StoreFolder())),
        away_(place_ + QStringLiteral(".away")) {
    moved_ = QFileInfo::exists(place_);
    if (moved_) {
      EXPECT_TRUE(QDir().rename(place_, away_)) << place_.toStdString();
    }
    if (way == Way::ParentIsAFile) {
      QFile file(place_);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << place_.toStdString();
    } else {
      EXPECT_TRUE(QFile::link(QStringLiteral("/proc/zorvanta-no-such-folder"), place_));
    }
  }
  ~UnusableStoreFolder() {
    QFile::remove(place_);
    if (moved_) QDir().rename(away_, place_);
  }
  UnusableStoreFolder(const UnusableStoreFolder&) = delete;
  UnusableStoreFolder& operator=(const UnusableStoreFolder&) = delete;

private:
  QString place_;
  QString away_;
  bool moved_ = false;
};

}  // namespace zv::test
