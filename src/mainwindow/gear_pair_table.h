#pragma once
// The gear-pair table (Picture9): for the plan's option of each gear the main wheel and the
// count wheel it needs, read from the machine's combination file. Opened from the chart or
// the Combination menu entry, closed by a double click on it.

#include <QLabel>
#include <QObject>
#include <QWidget>

#include <optional>

#include "calc/resize_layout.h"
#include "formats/combination_file.h"
#include "mainwindow/form2_style.h"
#include "model/model.h"

namespace zv {

class GearPairTable : public QObject {
  Q_OBJECT

public:
  GearPairTable(const Texts& texts, QWidget* client);

  bool IsOpen() const { return table_->isVisible(); }
  void Close() { table_->hide(); }
  // The table stands where the window's size puts it.
  void ApplyLayout(const ResizeLayout& layout);
  // Opens the table for the plan, or closes it when it is open.
  void Toggle(const Model& m);
  // An option changed while the table is open: its rows are read again and it stays open.
  void Refresh(const Model& m);
  // The gear names' labels (Label44) in the gear colours.
  Row7<QLabel>& GearLabels() { return gear_; }
  Row7<QLabel>& Cells(int column);  // 0 plan option, 1 main wheel, 2 count wheel
  // The wheels the open table shows; nothing while it is closed.
  std::optional<CombinationValues> Shown() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void LayOutSharedWheel(const Model& m);
  void Fill(const Model& m);

  QWidget* table_;
  Row7<QLabel> gear_{};
  Row7<QLabel> option_{};           // Label31
  Row7<QLabel> main_{};             // Label32
  Row7<QLabel> count_{};            // Label33
  QWidget* thirdFourth_ = nullptr;  // Line9
  CombinationValues shown_;
};

}  // namespace zv
