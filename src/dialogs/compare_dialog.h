#pragma once
// The file comparison dialog (Form5, "File Compare"): the plan in the main window (entry 0,
// unsaved changes included) side by side with up to two data files. One entry at a time
// fills the table and the chart; the spin button steps through them, round and round.
// "Append" opens a file panel (the program's own drive, folder and file lists) to read
// another data file; a file that does not read is refused with the reason in the panel.
// "Overlay" draws the saw-teeth of every entry in one chart.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <vector>

#include "calc/compare_entry.h"
#include "model/model.h"
#include "widgets/gear_rows.h"

namespace zv {

class ChartFrame;
class FileBrowser;
class SpinButton;

class CompareDialog : public QDialog {
  Q_OBJECT

public:
  CompareDialog(Model& model, QWidget* parent);

  int Count() const { return static_cast<int>(entries_.size()); }
  int Current() const { return current_; }
  const CompareEntry& Entry(int i) const { return entries_[static_cast<std::size_t>(i)]; }
  ChartFrame* Chart() const { return chart_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildTable();
  void BuildFilePanel();
  void Step(int delta);
  void ShowEntry(int i);
  void DrawChart();
  void OpenFilePanel();
  void LoadSelectedFile();

  Model& m_;
  std::vector<CompareEntry> entries_;
  int current_ = 0;

  QLabel* name_ = nullptr;       // Label2
  QLabel* title_ = nullptr;      // Label1
  QLabel* primary_ = nullptr;    // Label6(0)
  QLabel* final_ = nullptr;      // Label8(0)
  QLabel* tyre_ = nullptr;       // Label15
  QLabel* shift_ = nullptr;      // Label16
  SpinButton* spin_ = nullptr;   // Spin1
  Row7<QLabel> gear_{};          // Label3
  Row7<QLabel> speed_{};         // Label9
  Row7<QLabel> neAfter_{};       // Label11
  Row7<QLabel> code_{};          // Label12
  Gap6<QLabel> step_{};          // Label39
  ChartFrame* chart_ = nullptr;  // Picture19
  QLabel* overlayKey_ = nullptr;
  QPushButton* append_ = nullptr;  // Command1
  QPushButton* exit_ = nullptr;    // Command2
  QCheckBox* overlay_ = nullptr;

  QWidget* panel_ = nullptr;        // Picture3
  QComboBox* fileName_ = nullptr;   // Combo1
  QListWidget* files_ = nullptr;    // File1
  QListWidget* folders_ = nullptr;  // Dir1
  QComboBox* drives_ = nullptr;     // Drive1
  QPushButton* load_ = nullptr;     // Command4
  QPushButton* cancel_ = nullptr;   // Command5
  QLabel* panelMessage_ = nullptr;
  FileBrowser* browser_ = nullptr;
};

}  // namespace zv
