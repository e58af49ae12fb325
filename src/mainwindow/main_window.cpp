#include "mainwindow/main_window.h"

#include <QString>

namespace zv {
namespace {

std::string UpperAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace

MainWindow::MainWindow(Model& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  setObjectName(QStringLiteral("Form2"));
  view_.title = model_.ProductName;
  ApplyView();
  // 9720 x 7400 twips outer size at 15 twips per logical pixel.
  resize(648, 493);
}

void MainWindow::ShowMachineTitle() {
  view_.title = model_.ProductName + "[" + UpperAscii(model_.MachineName) + "]";
  ApplyView();
}

void MainWindow::ApplyView() { setWindowTitle(QString::fromStdString(view_.title)); }

}  // namespace zv
