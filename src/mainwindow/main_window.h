#pragma once
// The main window (Form2): shows and edits the plan of the loaded machine.

#include <QMainWindow>

#include "model/model.h"

namespace zv {

class MainWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit MainWindow(Model& model, QWidget* parent = nullptr);

  // Title after a machine load: ProductName & "[" & upper-case machine name & "]".
  void ShowMachineTitle();

private:
  Model& model_;
};

}  // namespace zv
