/*
 * Reads a logger CSV on a worker thread and turns the result into chart dots, a summary and a
 * figures window. ChooseAndRead opens a file chooser whose selection calls Read. Read starts a
 * QThread running ReadLoggerCsv with a shared Job carrying progress, a cancel flag and the result,
 * while a 50 ms timer copies the progress into a window-modal dialog. Finished runs when the
 * thread ends. It takes a good log, retries with columns remembered for this header in the
 * settings store, asks the user for the columns, or reports the refusal. PlanChanged recomputes
 * dots and summary from the kept samples.
 */
#include "mainwindow/log_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "dialogs/log_columns_dialog.h"
#include "dialogs/log_figures_window.h"
#include "formats/file_bytes.h"
#include "shell/registry.h"
#include "widgets/qt_text.h"
#include "widgets/speed_chart.h"

namespace zv {
namespace {

// Where the columns chosen for each log layout are kept: the header's key, then the engine
// speed and road speed columns as NAME or NAME#N, separated by a tab.
const std::string kColumnsKey = std::string(kProgramKey) + "\\Logger Columns";

std::string FileNameOf(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

}  // namespace

LogCommands::LogCommands(Model& model, SettingsStore& store, QWidget& window, ChartArea& chart)
    : QObject(&window), m_(model), store_(store), window_(window), chart_(chart) {
  // Every refusal and warning shares the logger title.
  message_ = [this](const QString& text) {
    QMessageBox::warning(&window_, Q(m_.Texts(TextKey::LoggerDataTitle)), text);
  };
  figures_ = new LogFiguresWindow(m_.Texts, &window_);
  figures_->setWindowFlag(Qt::Tool);
  connect(figures_, &LogFiguresWindow::RequestFromLog, this, &LogCommands::RequestWanted);
  poll_ = new QTimer(this);
  poll_->setInterval(50);
  connect(poll_, &QTimer::timeout, this, [this] {
    if (progress_ != nullptr && job_ != nullptr) {
      // The fraction 0..1 maps onto the dialog's 0..1000 range: 0.25 shows as 250.
      progress_->setValue(static_cast<int>(job_->progress.load() * 1000.0));
    }
  });
}

LogCommands::~LogCommands() {
  // A reading still going is stopped and waited for: it must not outlive the window.
  if (thread_ != nullptr) {
    job_->cancel = true;
    thread_->wait();
  }
}

QFileDialog* LogCommands::Chooser() const { return chooser_; }
QProgressDialog* LogCommands::Progress() const { return progress_; }
LogColumnsDialog* LogCommands::ColumnsDialog() const { return columns_; }

void LogCommands::ChooseAndRead() {
  // Nothing happens while a read runs or a chooser is still set.
  if (Reading() || chooser_ != nullptr) return;
  // A fresh chooser each time, opening where the last log was taken from.
  chooser_ = new QFileDialog(&window_, Q(m_.Texts(TextKey::ReadLoggerDataTitle)));
  chooser_->setObjectName(QStringLiteral("LogChooser"));
  chooser_->setAttribute(Qt::WA_DeleteOnClose);
  chooser_->setOption(QFileDialog::DontUseNativeDialog);
  chooser_->setFileMode(QFileDialog::ExistingFile);
  chooser_->setNameFilters(
      {Q(m_.Texts(TextKey::LoggerDataFiles)) + QStringLiteral(" (*.csv *.CSV *.txt *.TXT)"),
       Q(m_.Texts(TextKey::AllFiles)) + QStringLiteral(" (*)")});
  // The first chooser opens at the model's data folder, later ones in the folder of the last
  // chosen file.
  chooser_->setDirectory(logFolder_.isEmpty() ? Q(m_.DataPath) : logFolder_);
  connect(chooser_, &QFileDialog::fileSelected, this, [this](const QString& path) {
    logFolder_ = QFileInfo(path).absolutePath();
    Read(path);
  });
  chooser_->open();
}

void LogCommands::Read(const QString& path, std::optional<LogColumnRef> rpm,
                       std::optional<LogColumnRef> speed) {
  if (Reading()) return;
  job_ = std::make_shared<Job>();
  readingPath_ = path;
  // Records whether this read named its columns, so Finished does not try remembered columns again
  // after they have already been used.
  columnsGiven_ = rpm.has_value() || speed.has_value();
  LogReadOptions options;
  options.rpmColumn = std::move(rpm);
  options.speedColumn = std::move(speed);
  options.legacy = LegacyEncodingOf(m_);
  const std::filesystem::path file = PathFromUtf8(path.toStdString());
  // The lambda holds its own reference to the Job, so the worker can still write the result after
  // job_ has been moved out. The file and options are copied in. The progress and cancel callbacks
  // are set inside the lambda because they capture that same Job.
  thread_ = QThread::create([job = job_, file, options]() mutable {
    options.progress = [job](double fraction) { job->progress = fraction; };
    options.cancelled = [job] { return job->cancel.load(); };
    job->log = ReadLoggerCsv(file, options);
  });
  thread_->setObjectName(QStringLiteral("LogReader"));
  connect(thread_, &QThread::finished, this, &LogCommands::Finished);

  progress_ = new QProgressDialog(Q(m_.Texts(TextKey::ReadingLog, {FileNameOf(path)})),
                                  Q(m_.Texts(TextKey::CancelReading)), 0, 1000, &window_);
  progress_->setObjectName(QStringLiteral("LogProgress"));
  progress_->setWindowTitle(Q(m_.Texts(TextKey::LoggerDataTitle)));
  progress_->setWindowModality(Qt::WindowModal);
  // A read quicker than 300 ms never shows the dialog. With auto close and reset off, reaching
  // 1000 does not hide or reset it before Finished does.
  progress_->setMinimumDuration(300);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setValue(0);
  // Cancel only raises the flag. ReadLoggerCsv sees it through options.cancelled and ends, and
  // Finished then leaves the old log in place.
  connect(progress_, &QProgressDialog::canceled, this, [job = job_] { job->cancel = true; });
  poll_->start();
  thread_->start();
}

void LogCommands::Finished() {
  poll_->stop();
  // deleteLater, because the thread is the one emitting finished.
  thread_->deleteLater();
  thread_ = nullptr;
  if (progress_ != nullptr) {
    progress_->hide();
    progress_->deleteLater();
  }
  std::shared_ptr<Job> job = std::move(job_);
  LoggerLog log = std::move(job->log);
  if (log.ok()) {
    Take(std::move(log));
    return;
  }
  if (log.outcome.kind == Fault::Cancelled) return;  // the user stopped it: the old log stays
  // Order matters. Remembered columns are tried only for headers not recognised on a read that
  // named no columns. For example, a known layout whose header was stored earlier rereads at once
  // without a question. If that reread also fails, columnsGiven_ is set, so the code goes to the
  // dialog or the refusal instead of looping.
  if (LogColumnsUnrecognised(log.outcome) && !columnsGiven_) {
    if (const auto remembered = RememberedColumns(log.headerKey)) {
      Read(readingPath_, remembered->first, remembered->second);
      return;
    }
  }
  // The dialog is offered for an unrecognised header, or for a missing column when the file at
  // least listed its columns to choose from.
  if (LogColumnsUnrecognised(log.outcome) ||
      (LogColumnNotFound(log.outcome) && !log.columns.empty())) {
    AskColumns(log);
    return;
  }
  Refused(log);
}

void LogCommands::Refused(const LoggerLog& log) {
  message_(Q(m_.Texts(TextKey::LogRefused, {ShownDetail(FileNameOf(readingPath_)),
                                            OutcomeTextWithLine(m_.Texts, log.outcome)})));
}

void LogCommands::AskColumns(const LoggerLog& log) {
  columns_ = new LogColumnsDialog(m_.Texts, FileNameOf(readingPath_), log.columns, &window_);
  columns_->setAttribute(Qt::WA_DeleteOnClose);
  // Key and path are copied so the answer applies to the log the dialog was opened for.
  const std::string key = log.headerKey;
  const QString path = readingPath_;
  // The accepted choice is stored first, then reread with the columns named.
  connect(columns_, &QDialog::accepted, this, [this, key, path] {
    const LogColumnRef rpm = columns_->RpmColumn();
    const LogColumnRef speed = columns_->SpeedColumn();
    RememberColumns(key, rpm, speed);
    Read(path, rpm, speed);
  });
  columns_->open();
}

void LogCommands::Take(LoggerLog log) {
  logPath_ = readingPath_;
  rowsRead_ = log.rowsRead;
  rowsSkipped_ = log.rowsSkipped;
  // The samples are kept as a shared const vector, so PlanChanged can rebuild dots from them after
  // each plan change.
  samples_ = std::make_shared<const std::vector<LogSample>>(std::move(log.samples));
  PlanChanged();
  ShowFigures();
  emit LogChanged(true);
}

void LogCommands::Close() {
  // With the samples gone, PlanChanged and ShowFigures do nothing until another log is taken.
  samples_.reset();
  summary_ = {};
  chart_.ClearDots();
  figures_->hide();
  emit LogChanged(false);
}

void LogCommands::PlanChanged() {
  if (samples_ == nullptr) return;
  PerGear<QColor> colors;
  // Dots take each gear's stored colour, so a colour or plan change needs this call to redraw
  // them.
  for (int g = 1; g <= kGearCount; ++g) colors[g] = GearColor(m_.Colors[g]);
  chart_.SetDots(std::make_shared<const std::vector<LogDot>>(LogDotsOf(m_, *samples_)), colors);
  summary_ = SummariseLog(m_, *samples_);
  figures_->ShowFigures(FileNameOf(logPath_), rowsRead_, rowsSkipped_, summary_, m_.Unit,
                        m_.DecimalSep);
}

void LogCommands::ShowFigures() {
  if (samples_ == nullptr) return;
  figures_->show();
  figures_->raise();
}

// Built from the last summary. After Close that summary is empty.
LogRequest LogCommands::Request() const { return RequestFromLog(summary_, m_.Unit); }

std::optional<std::pair<LogColumnRef, LogColumnRef>> LogCommands::RememberedColumns(
    const std::string& headerKey) const {
  // The stored text is split at its first tab, for example "RPM\tSPEED#2". An empty key, a missing
  // tab or an unparseable part gives nothing, and the user is asked instead.
  if (headerKey.empty()) return std::nullopt;
  const std::string text = store_.RegReadText(RegRoot::CurrentUser, kColumnsKey, headerKey);
  const auto tab = text.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  const auto rpm = ParseLogColumnRef(text.substr(0, tab));
  const auto speed = ParseLogColumnRef(text.substr(tab + 1));
  if (!rpm || !speed) return std::nullopt;
  return std::make_pair(*rpm, *speed);
}

void LogCommands::RememberColumns(const std::string& headerKey, const LogColumnRef& rpm,
                                  const LogColumnRef& speed) {
  // An empty header key is never stored, matching RememberedColumns, which never looks one up.
  if (headerKey.empty()) return;
  // Kept for the next log of this layout; a store that cannot be written only costs the
  // question again.
  store_.RegWriteText(RegRoot::CurrentUser, kColumnsKey, headerKey,
                      LogColumnRefText(rpm) + "\t" + LogColumnRefText(speed));
}

}  // namespace zv
