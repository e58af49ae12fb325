#pragma once
// Points XDG_CONFIG_HOME (the settings store's folder is StoreFolder()), the temporary folder
// and the per-user data folder at a fresh folder for one test, and restores the environment
// afterwards.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace zv::test {

class TempEnvironment {
public:
  TempEnvironment() {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      saved_[Index(name)] = old ? QString::fromLocal8Bit(old) : QString();
      had_[Index(name)] = old != nullptr;
      const QString dir = root_.path() + QLatin1Char('/') + QString::fromLatin1(name);
      QDir().mkpath(dir);
      qputenv(name, dir.toLocal8Bit());
    }
  }
  ~TempEnvironment() {
    for (const char* name : kNames) {
      if (had_[Index(name)]) {
        qputenv(name, saved_[Index(name)].toLocal8Bit());
      } else {
        qunsetenv(name);
      }
    }
  }
  QString Path(const char* name) const {
    return root_.path() + QLatin1Char('/') + QString::fromLatin1(name);
  }
  QString Root() const { return root_.path(); }
  // The settings store's folder, where the program's store looks under XDG_CONFIG_HOME.
  std::string StoreFolder() const {
    return (Path("XDG_CONFIG_HOME") + QStringLiteral("/Tarnwick")).toStdString();
  }

private:
  static constexpr const char* kNames[3] = {"XDG_CONFIG_HOME", "TEMP", "XDG_DATA_HOME"};
  static int Index(const char* name) {
    for (int i = 0; i < 3; ++i) {
      if (kNames[i] == name) return i;
    }
    return 0;
  }
  QTemporaryDir root_;
  QString saved_[3];
  bool had_[3] = {false, false, false};
};

}  // namespace zv::test
