#pragma once
// The columns of a data log whose channel names the program does not know: the user says
// which column holds the engine speed and which the road speed. The window then remembers
// the choice for logs with the same columns.

#include <QDialog>

#include <vector>

#include "formats/logger_csv.h"
#include "model/texts.h"

class QComboBox;
class QPushButton;

namespace zv {

class LogColumnsDialog : public QDialog {
  Q_OBJECT

public:
  // fileName: the log, as the question names it; texts: the texts of the run.
  LogColumnsDialog(const Texts& texts, const std::string& fileName,
                   const std::vector<LogColumn>& columns, QWidget* parent = nullptr);

  LogColumnRef RpmColumn() const;
  LogColumnRef SpeedColumn() const;

  QComboBox* RpmBox() const { return rpm_; }      // LogRpmColumn
  QComboBox* SpeedBox() const { return speed_; }  // LogSpeedColumn
  QPushButton* Ok() const { return ok_; }         // LogColumnsOk

private:
  // OK only while the two boxes name different columns.
  void Check();

  std::vector<LogColumnRef> refs_;  // the columns in the boxes' order
  QComboBox* rpm_;
  QComboBox* speed_;
  QPushButton* ok_;
};

}  // namespace zv
