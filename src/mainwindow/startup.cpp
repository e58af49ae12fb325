#include "mainwindow/startup.h"

#include <QDir>
#include <QFileInfo>

#include "shell/messages.h"
#include "shell/registry.h"
#include "shell/settings.h"

namespace zv {
namespace {

constexpr int kFirstTickMs = 100;
constexpr int kSecondTickMs = 1200;

const char* BadCommandLineText(int country) {
  return country == kCountryJapan
             ? "コマンドライン引数か、そのファイル名またはファイルの種類が違います"
             : "Bad Command-line Option or Bad File-name or File-type.";
}

// The command-line path made absolute and canonical (the long form of every component).
QString ExpandLongPath(const QString& path) {
  if (path.isEmpty()) return path;
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

Startup::Startup(Model& model, StartupPrompts& prompts, StartupOptions options)
    : m_(model), prompts_(prompts), options_(std::move(options)) {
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

  const std::string storedAppPath = RegReadText(RegRoot::CurrentUser, kProgramKey, "App Path");
  m_.HasAppPath = storedAppPath.empty() ? 0 : -1;

  m_.WorkDir = TempFolder().toStdString();
  instance_ = InstanceFile::Create(QString::fromStdString(m_.WorkDir));
  if (!instance_) return false;
  m_.FirstInstance = instance_->FirstInstance() ? -1 : 0;
  m_.TempFile = instance_->Path().toStdString();
  const TitleTexts titles = TitleTextsFor(regional.country, instance_->Number());
  m_.ProductName = titles.productName;
  m_.ChangedSuffix = titles.changedSuffix;
  m_.JapanLocale = regional.country == kCountryJapan ? 1 : 0;

  m_.AppPath = ResolveAppPath(options_.executableFolder.toStdString());
  if (m_.HasAppPath == 0) {
    WriteFirstRunValues(m_.AppPath);
    ImportIniFile(m_.AppPath, m_.DecimalSep);
  }
  LoadSettings(m_, regional);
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

OpenFileResult Startup::Open(const std::string& path, Caller caller) {
  m_.Caller = caller;
  const OpenFileResult result =
      OpenFile(m_, path, window_->Files(), options_.regional.legacyEncoding);
  return result;
}

std::string Startup::MachinePathFor(const std::string& machineName) const {
  return m_.ListPath + "/" + machineName + ".RAT";
}

void Startup::FirstTick() {
  timer_.stop();
  // The main window's load fills the language table; the file dialog's load opens the
  // default machine.
  LoadMessages(m_);
  window_ = std::make_unique<MainWindow>(m_);
  // Files are opened as the main window opens them, except that a bad command line is
  // reported in a message box.
  window_->Files().SetBadCommandLineSink(
      [this] { prompts_.Warn(QString::fromUtf8(BadCommandLineText(options_.regional.country))); });
  m_.RefShiftNe = m_.ShiftNe;
  Open(m_.ListPath + "/" + m_.ListFile, Caller::None);
  m_.Caller = Caller::None;
  const bool hadMachine = !m_.MachineKey.empty();

  if (m_.CommandLine.empty()) {
    if (hadMachine) {
      ShowMainWindow();
    } else {
      AskForMachineFile();
      ShowMainWindow();
    }
    return;
  }

  commandLineResult_ = Open(m_.CommandLine, Caller::Form1);
  if (hadMachine) {
    if (m_.Result == Result::Data) {
      Open(MachinePathFor(m_.MachineName), Caller::None);
      m_.Caller = Caller::None;
      return ShowMainWindow();
    }
    if (m_.Result == Result::Ng) {
      ShowMainWindow();
      AskForDataFile();
      m_.Caller = Caller::None;
      return;
    }
    secondTickPending_ = true;
    timer_.start(kSecondTickMs);
    return;
  }
  if (m_.Result == Result::Ok) {
    m_.Caller = Caller::None;
    return ShowMainWindow();
  }
  if (m_.Result == Result::Data) {
    // A plan while the default machine could not be read: load the plan's own machine
    // first, then the plan.
    const std::string machine = MachinePathFor(m_.MachineName);
    m_.MachineKey.clear();
    Open(machine, Caller::None);
    if (!m_.MachineKey.empty()) {
      Open(m_.CommandLine, Caller::None);
      m_.Caller = Caller::None;
      return ShowMainWindow();
    }
  }
  m_.Caller = Caller::None;
  prompts_.Warn(QString::fromUtf8(BadCommandLineText(options_.regional.country)));
  secondTickPending_ = true;
  timer_.start(kSecondTickMs);
}

void Startup::SecondTick() {
  timer_.stop();
  secondTickPending_ = false;
  switch (m_.Result) {
    case Result::Another:
      Open(MachinePathFor(commandLineResult_.machineName), Caller::None);
      Open(m_.OpenedPath, Caller::None);
      break;
    case Result::Ok:
    case Result::Diff:  // the plan is shown with its inconsistency question
      break;
    default:
      AskForMachineFile();
      break;
  }
  m_.Caller = Caller::Form1Timer;
  ShowMainWindow();
  m_.Caller = Caller::None;
}

void Startup::ShowMainWindow() {
  if (splash_) splash_->close();
  splash_.reset();
  window_->show();
  emit Finished();
}

void Startup::AskForMachineFile() {
  m_.Caller = Caller::Form1Timer;
  window_->Files().OpenDialog(DialogMode::LoadList);
  m_.Caller = Caller::None;
}

void Startup::AskForDataFile() { window_->Files().OpenDialog(DialogMode::LoadData); }

}  // namespace zv
