#pragma once
// The main window (Form2): shows and edits the plan of the loaded machine.

#include <QMainWindow>

#include "calc/change_tracking.h"
#include "model/model.h"

namespace zv {

class MainWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit MainWindow(Model& model, QWidget* parent = nullptr);

  // Title after a machine load: ProductName & "[" & upper-case machine name & "]".
  void ShowMachineTitle();
  // The title and Restore state that loading, saving and editing move.
  ChangeView& View() { return view_; }
  // Shows view_.title as the window title.
  void ApplyView();

private:
  Model& model_;
  ChangeView view_;
};

}  // namespace zv
