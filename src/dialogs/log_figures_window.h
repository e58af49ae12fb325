#pragma once
// The figures of the data log over the chart, per gear: the highest road speed and engine
// speed logged and how many samples count for the gear, so the mechanic sees where the rider
// hit the limiter and where he shifted early. "Request from log" asks the plan search for
// those speeds. The window stays open beside the main window; closing it keeps the log.

#include <QDialog>

#include <string>

#include "calc/log_summary.h"
#include "model/texts.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zv {

class LogFiguresWindow : public QDialog {
  Q_OBJECT

public:
  // texts: the texts of the run, which outlive the window.
  explicit LogFiguresWindow(const Texts& texts, QWidget* parent = nullptr);

  // The log's name, its rows and the figures of each gear the machine has; speeds in unit.
  void ShowFigures(const std::string& fileName, long rowsRead, long rowsSkipped,
                   const LogSummary& summary, SpeedUnit unit, char decimalSep);

  QTableWidget* Table() const { return table_; }           // LogTable
  QLabel* Rows() const { return rows_; }                   // LogRows
  QPushButton* RequestButton() const { return request_; }  // LogRequest

signals:
  void RequestFromLog();

private:
  const Texts& texts_;
  QLabel* rows_;
  QTableWidget* table_;
  QPushButton* request_;
};

}  // namespace zv
