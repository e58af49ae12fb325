#include "mainwindow/main_window.h"

#include <QString>

namespace zv {

MainWindow::MainWindow(Model& model, QWidget* parent) : QMainWindow(parent), model_(model) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QString::fromStdString(model_.ProductName));
  // 9720 x 7400 twips outer size at 15 twips per logical pixel.
  resize(648, 493);
}

void MainWindow::ShowMachineTitle() {
  const QString name = QString::fromStdString(model_.MachineName).toUpper();
  setWindowTitle(QString::fromStdString(model_.ProductName) + QLatin1Char('[') + name +
                 QLatin1Char(']'));
}

}  // namespace zv
