#pragma once
// The data log over the chart: File > Read Logger Data picks a CSV export, which is read off
// the window's thread behind a progress window that can cancel it; a log whose columns are
// not known asks which ones to take and remembers the answer for that layout. The samples
// become dots over the speed chart, the per-gear figures a window of their own, and "Request
// from log" the request of the plan search. The log is never part of the plan: nothing of it
// is saved, and closing it takes the dots away.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/log_summary.h"
#include "formats/logger_csv.h"
#include "model/model.h"

class QFileDialog;
class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

namespace zv {

class ChartArea;
class LogColumnsDialog;
class LogFiguresWindow;
class SettingsStore;

class LogCommands : public QObject {
  Q_OBJECT

public:
  LogCommands(Model& model, SettingsStore& store, QWidget& window, ChartArea& chart);
  ~LogCommands() override;

  // File > Read Logger Data: the file chooser, which reads the file taken.
  void ChooseAndRead();
  // Reads a log; the columns named are taken instead of those recognised by their names.
  void Read(const QString& path, std::optional<LogColumnRef> rpm = std::nullopt,
            std::optional<LogColumnRef> speed = std::nullopt);
  // File > Close Logger Data.
  void Close();
  // The plan changed: the dots take the colours of the gears they now lie nearest to, and the
  // figures count for those gears.
  void PlanChanged();
  // Shows the figures window again.
  void ShowFigures();

  bool HasLog() const { return samples_ != nullptr; }
  bool Reading() const { return thread_ != nullptr; }
  // The request the log makes, in the unit the requests are typed in.
  LogRequest Request() const;

  // The windows while they are there, for the program's tests and for screen readers.
  QFileDialog* Chooser() const;
  QProgressDialog* Progress() const;
  LogColumnsDialog* ColumnsDialog() const;
  LogFiguresWindow* Figures() const { return figures_; }

  // Where the report of a log that cannot be read goes; by default a message box.
  void SetMessageSink(std::function<void(const QString& text)> sink) { message_ = std::move(sink); }

signals:
  // A log was read or closed.
  void LogChanged(bool loaded);
  // The figures window's "Request from log".
  void RequestWanted();

private:
  struct Job {
    std::atomic<double> progress{0.0};
    std::atomic<bool> cancel{false};
    LoggerLog log;
  };

  void Finished();
  void Refused(const LoggerLog& log);
  void AskColumns(const LoggerLog& log);
  void Take(LoggerLog log);
  // The columns chosen before for logs with this header, if any.
  std::optional<std::pair<LogColumnRef, LogColumnRef>> RememberedColumns(
      const std::string& headerKey) const;
  void RememberColumns(const std::string& headerKey, const LogColumnRef& rpm,
                       const LogColumnRef& speed);

  Model& m_;
  SettingsStore& store_;
  QWidget& window_;
  ChartArea& chart_;
  std::function<void(const QString&)> message_;

  QPointer<QFileDialog> chooser_;
  QPointer<QProgressDialog> progress_;
  QPointer<LogColumnsDialog> columns_;
  LogFiguresWindow* figures_ = nullptr;
  QTimer* poll_ = nullptr;

  QThread* thread_ = nullptr;
  std::shared_ptr<Job> job_;
  QString readingPath_;
  bool columnsGiven_ = false;  // the reading names its columns

  QString logFolder_;  // where the chooser opens
  QString logPath_;
  std::shared_ptr<const std::vector<LogSample>> samples_;
  long rowsRead_ = 0;
  long rowsSkipped_ = 0;
  LogSummary summary_;
};

}  // namespace zv
