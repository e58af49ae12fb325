#pragma once
// Start-up: from process start to a usable main window.
//
//   Prepare()     the texts of the desktop's language, the instance file (GEARnnn.TMP) and
//                 the title texts, the program folder, the first-run values and INI import,
//                 the settings
//   Start()       the splash window (first instance only) and the 100 ms timer
//   FirstTick()   the main window, the language texts, the default machine, then the file
//                 named on the command line through OpenFile; a retry is armed for 1200 ms
//   SecondTick()  finishes what the first tick started (a data file of another machine
//                 first loads that machine)
//
// What has to be asked of the user goes through StartupPrompts, so that tests can answer.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <optional>

#include "formats/regional_settings.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/splash_window.h"
#include "model/model.h"
#include "shell/instance_file.h"
#include "shell/open_file.h"

namespace zv {

class SettingsStore;

class StartupPrompts {
public:
  virtual ~StartupPrompts() = default;
  // A message box with the exclamation icon.
  virtual void Warn(const QString& title, const QString& text) = 0;
};

struct StartupOptions {
  QString executableFolder;
  QString commandLine;  // the program's argument, empty without one
  RegionalSettings regional;
};

class Startup : public QObject {
  Q_OBJECT

public:
  Startup(Model& model, SettingsStore& store, StartupPrompts& prompts, StartupOptions options);
  ~Startup() override;

  // False when the program must end at once: no temporary folder to keep the instance file
  // in, or no instance file name is free. The user has been told why.
  bool Prepare();
  void Start();
  void FirstTick();
  void SecondTick();

  MainWindow* Window() const { return window_.get(); }
  SplashWindow* Splash() const { return splash_.get(); }
  InstanceFile* Instance() { return instance_ ? &*instance_ : nullptr; }
  QTimer& Timer() { return timer_; }
  // What opening the command-line file gave; the second tick finishes it.
  const OpenFileResult& CommandLineResult() const { return commandLineResult_; }

signals:
  // The main window is shown, or start-up ended without one.
  void Finished();

private:
  OpenFileResult Open(const std::string& path, OpenFrom from);
  void ShowMainWindow();
  void AskForMachineFile();
  void AskForDataFile();
  std::string MachinePathFor(const std::string& machineName) const;
  // Warns in a box titled with the program's name in the texts of the run.
  void Warn(const std::string& text);

  Model& m_;
  SettingsStore& store_;
  StartupPrompts& prompts_;
  StartupOptions options_;
  std::optional<InstanceFile> instance_;
  std::unique_ptr<QTranslator> toolkitTexts_;  // outlives the windows
  std::unique_ptr<SplashWindow> splash_;
  std::unique_ptr<MainWindow> window_;
  QTimer timer_;
  bool secondTickPending_ = false;
  OpenFileResult commandLineResult_;
};

}  // namespace zv
