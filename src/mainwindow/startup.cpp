#include "mainwindow/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "model/caller_scope.h"
#include "shell/file_types.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "shell/startup_steps.h"

namespace zv {
namespace {

constexpr int kFirstTickMs = 100;
constexpr int kSecondTickMs = 1200;

const char* BadCommandLineText(int country) {
  return country == kCountryJapan
             ? "コマンドライン引数か、そのファイル名またはファイルの種類が違います"
             : "Bad Command-line Option or Bad File-name or File-type.";
}

// Why the program cannot start: each running window needs its instance file in a temporary
// folder of ours.
QString CannotStartText(const QString& workDir, bool japan) {
  if (workDir.isEmpty()) {
    return japan ? QStringLiteral(
                       "一時フォルダがないため起動できません。\n"
                       "TEMP、TMPDIR、/tmp のいずれかに書き込めるフォルダを指定して下さい。")
                 : QStringLiteral(
                       "Zorvanta cannot start: there is no temporary folder to write in.\n"
                       "Set TEMP or TMPDIR to a folder you can write in, or make /tmp "
                       "writable.");
  }
  return japan
             ? QStringLiteral("同時に起動できるのは1000個までです。") + QLatin1Char('\n') + workDir
             : QStringLiteral(
                   "Zorvanta cannot start: 1000 windows are already running (or "
                   "their files are left in %1).")
                   .arg(workDir);
}

// What was wrong with the settings file, and what became of it.
QString StoreNoticeText(const StoreNotice& n, bool japan) {
  const QString file = QString::fromStdString(n.file);
  const QString kept = QString::fromStdString(n.keptAs);
  if (n.kind == StoreNotice::Kind::UnreadLines) {
    if (japan) {
      return QStringLiteral(
                 "設定ファイル %1 の %2 行目が読めません。読めない行は次の保存で消えます。")
                 .arg(file)
                 .arg(n.line) +
             (kept.isEmpty() ? QString()
                             : QStringLiteral("\n元のファイルは %1 に残しました。").arg(kept));
    }
    return QStringLiteral(
               "Line %2 of the settings file %1 could not be read; lines that cannot be "
               "read are left out when the settings are next saved.")
               .arg(file)
               .arg(n.line) +
           (kept.isEmpty() ? QString()
                           : QStringLiteral("\nThe file as it was is kept as %1.").arg(kept));
  }
  const char* why = n.kind == StoreNotice::Kind::TooLarge  ? "is far too large to be Zorvanta's"
                    : n.kind == StoreNotice::Kind::NotText ? "is damaged (it is not text)"
                                                           : "is not a regular file";
  if (japan) {
    return QStringLiteral("設定ファイル %1 が壊れているため、初期設定で起動します。").arg(file) +
           (kept.isEmpty() ? QString()
                           : QStringLiteral("\n元のファイルは %1 に移しました。").arg(kept));
  }
  return QStringLiteral("The settings file %1 %2. Zorvanta starts with its default settings.")
             .arg(file, QLatin1String(why)) +
         (kept.isEmpty()
              ? QString()
              : QStringLiteral("\nThe file was moved to %1, where it is kept.").arg(kept));
}

// The command-line path made absolute and canonical (the long form of every component).
QString ExpandLongPath(const QString& path) {
  if (path.isEmpty()) return path;
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

Startup::Startup(Model& model, SettingsStore& store, StartupPrompts& prompts,
                 StartupOptions options)
    : m_(model), store_(store), prompts_(prompts), options_(std::move(options)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (secondTickPending_) {
      SecondTick();
    } else {
      FirstTick();
    }
  });
}

Startup::~Startup() = default;

bool Startup::Prepare() {
  const RegionalSettings& regional = options_.regional;
  m_.DecimalSep = regional.decimalSep;
  m_.ThousandSep = regional.thousandSep;

  const std::string storedAppPath =
      store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "App Path");
  m_.HasAppPath = storedAppPath.empty() ? 0 : -1;

  const QString workDir = TempFolder();
  m_.WorkDir = workDir.toStdString();
  instance_ = InstanceFile::Create(workDir);
  if (!instance_) {
    prompts_.Warn(CannotStartText(workDir, regional.country == kCountryJapan));
    return false;
  }
  m_.FirstInstance = instance_->FirstInstance() ? -1 : 0;
  m_.TempFile = instance_->Path().toStdString();
  const TitleTexts titles = TitleTextsFor(regional.country, instance_->Number());
  m_.ProductName = titles.productName;
  m_.ChangedSuffix = titles.changedSuffix;
  m_.JapanLocale = regional.country == kCountryJapan ? 1 : 0;

  m_.AppPath = ResolveAppPath(options_.executableFolder.toStdString());
  if (m_.HasAppPath == 0) {
    WriteFirstRunValues(store_, m_.AppPath);
    RegisterDocumentType(store_, QCoreApplication::applicationFilePath().toStdString(),
                         CurrentDesktopFolders());
    ImportIniFile(store_, m_.AppPath, m_.DecimalSep);
  }
  LoadSettings(store_, m_, regional);
  for (const StoreNotice& notice : store_.TakeStoreNotices())
    prompts_.Warn(StoreNoticeText(notice, regional.country == kCountryJapan));
  m_.CommandLine = ExpandLongPath(options_.commandLine).toStdString();
  return true;
}

void Startup::Start() {
  if (m_.FirstInstance != 0) {
    splash_ = std::make_unique<SplashWindow>();
    splash_->show();
  }
  timer_.start(kFirstTickMs);
}

OpenFileResult Startup::Open(const std::string& path, OpenFrom from) {
  return OpenFile(m_, path, from, window_->Files(), options_.regional.legacyEncoding);
}

std::string Startup::MachinePathFor(const std::string& machineName) const {
  return m_.ListPath + "/" + machineName + ".RAT";
}

void Startup::FirstTick() {
  timer_.stop();
  // The main window's load fills the language table; the file dialog's load opens the
  // default machine.
  LoadMessages(m_);
  window_ = std::make_unique<MainWindow>(m_, store_);
  // Files are opened as the main window opens them, except that a bad command line is
  // reported in a message box.
  window_->Files().SetBadCommandLineSink(
      [this] { prompts_.Warn(QString::fromUtf8(BadCommandLineText(options_.regional.country))); });
  m_.RefShiftNe = m_.ShiftNe;
  Open(m_.ListPath + "/" + m_.ListFile, OpenFrom::Program);
  const bool hadMachine = !m_.MachineKey.empty();

  if (m_.CommandLine.empty()) {
    if (!hadMachine) AskForMachineFile();
    ShowMainWindow();
    return;
  }

  commandLineResult_ = Open(m_.CommandLine, OpenFrom::CommandLine);
  switch (AfterCommandLine(hadMachine, commandLineResult_)) {
    case CommandLineStep::ShowWindow:
      return ShowMainWindow();
    case CommandLineStep::AskForDataFile:
      ShowMainWindow();
      AskForDataFile();
      return;
    case CommandLineStep::FinishOnSecondTick:
      break;
    case CommandLineStep::LoadItsMachine:
      // A plan while the default machine could not be read: load the plan's own machine
      // first, then the plan.
      if (Open(MachinePathFor(commandLineResult_.machineName), OpenFrom::Program).read) {
        Open(m_.CommandLine, OpenFrom::Program);
        return ShowMainWindow();
      }
      [[fallthrough]];
    case CommandLineStep::Warn:
      prompts_.Warn(QString::fromUtf8(BadCommandLineText(options_.regional.country)));
      break;
  }
  secondTickPending_ = true;
  timer_.start(kSecondTickMs);
}

void Startup::SecondTick() {
  timer_.stop();
  secondTickPending_ = false;
  switch (AtSecondTick(!m_.MachineKey.empty(), commandLineResult_)) {
    case SecondTickStep::LoadOtherMachine:
      Open(MachinePathFor(commandLineResult_.machineName), OpenFrom::Program);
      Open(m_.CommandLine, OpenFrom::Program);
      break;
    case SecondTickStep::AskForMachineFile:
      AskForMachineFile();
      break;
    case SecondTickStep::Nothing:  // a plan read with an inconsistency shows its question
      break;
  }
  {
    const CallerScope startingUp(m_, Caller::Form1Timer);
    ShowMainWindow();
  }
  // On screen, the window takes the layout of its size, as it would after the same load.
  window_->Relayout();
}

void Startup::ShowMainWindow() {
  if (splash_) splash_->close();
  splash_.reset();
  window_->show();
  emit Finished();
}

void Startup::AskForMachineFile() {
  // The dialog's message line keeps what the failed load said.
  window_->Files().OpenDialog(DialogMode::LoadList, true);
}

void Startup::AskForDataFile() { window_->Files().OpenDialog(DialogMode::LoadData); }

}  // namespace zv
