#include "mainwindow/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "formats/path_text.h"
#include "model/caller_scope.h"
#include "shell/file_types.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "shell/startup_steps.h"
#include "shell/toolkit_language.h"
#include "widgets/qt_text.h"

namespace zv {
namespace {

constexpr int kFirstTickMs = 100;
constexpr int kSecondTickMs = 1200;

// Why the program cannot start: each running window needs its instance file in a temporary
// folder of ours.
std::string CannotStartText(const Texts& texts, const QString& workDir) {
  if (workDir.isEmpty()) return texts(TextKey::NoTempFolder);
  return texts(TextKey::TooManyInstances, {workDir.toStdString()});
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

void Startup::Warn(const std::string& text) {
  prompts_.Warn(Q(m_.Texts(TextKey::ProgramName)), Q(text));
}

bool Startup::Prepare() {
  const RegionalSettings& regional = options_.regional;
  m_.DecimalSep = regional.decimalSep;
  m_.ThousandSep = regional.thousandSep;
  m_.JapanLocale = regional.country == kCountryJapan ? 1 : 0;
  // The desktop's language until the Language setting is read (LoadMessages, first tick).
  m_.Texts = Texts(TextLanguage("", m_.JapanLocale == 1));

  const std::string storedAppPath =
      store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "App Path");
  m_.HasAppPath = storedAppPath.empty() ? 0 : -1;

  const QString workDir = TempFolder();
  m_.WorkDir = workDir.toStdString();
  instance_ = InstanceFile::Create(workDir);
  if (!instance_) {
    Warn(CannotStartText(m_.Texts, workDir));
    return false;
  }
  m_.FirstInstance = instance_->FirstInstance() ? -1 : 0;
  m_.TempFile = instance_->Path().toStdString();
  const TitleTexts titles = TitleTextsFor(m_.Texts, instance_->Number());
  m_.ProductName = titles.productName;
  m_.ChangedSuffix = titles.changedSuffix;

  m_.AppPath = ResolveAppPath(options_.executableFolder.toStdString());
  if (m_.HasAppPath == 0) {
    WriteFirstRunValues(store_, m_.AppPath);
    RegisterDocumentType(store_, QCoreApplication::applicationFilePath().toStdString(),
                         CurrentDesktopFolders());
    ImportIniFile(store_, m_.AppPath, m_.DecimalSep);
  }
  LoadSettings(store_, m_, regional);
  for (const StoreNotice& notice : store_.TakeStoreNotices())
    Warn(StoreNoticeText(m_.Texts, notice));
  m_.CommandLine = ExpandLongPath(options_.commandLine).toStdString();
  return true;
}

void Startup::Start() {
  if (m_.FirstInstance != 0) {
    splash_ = std::make_unique<SplashWindow>(m_.Texts);
    splash_->show();
  }
  timer_.start(kFirstTickMs);
}

OpenFileResult Startup::Open(const std::string& path, OpenFrom from) {
  return OpenFile(m_, path, from, window_->Files(), options_.regional.legacyEncoding);
}

std::string Startup::MachinePathFor(const std::string& machineName) const {
  return JoinPath(m_.ListPath, machineName + ".RAT");
}

void Startup::FirstTick() {
  timer_.stop();
  // The main window's load fills the language table; the file dialog's load opens the
  // default machine.
  LoadMessages(m_);
  toolkitTexts_ = InstallToolkitTranslation(m_.Texts);
  window_ = std::make_unique<MainWindow>(m_, store_);
  // Files are opened as the main window opens them, except that a bad command line is
  // reported in a message box.
  window_->Files().SetBadCommandLineSink([this] { Warn(m_.Texts(TextKey::BadCommandLine)); });
  m_.RefShiftNe = m_.ShiftNe;
  Open(JoinPath(m_.ListPath, m_.ListFile), OpenFrom::Program);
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
      Warn(m_.Texts(TextKey::BadCommandLine));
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
