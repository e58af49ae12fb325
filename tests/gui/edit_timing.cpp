// Times one plan edit as the user makes it: a spin click, the recalculation, the labels
// and the chart repainted. Not a test: run it to see the figure.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include "formats/machine_file.h"
#include "mainwindow/main_window.h"
#include "shell/messages.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zv::Model m;
  m.ProductName = "Mr.Zorvanta";
  m.Language = "ENGLISH";
  zv::LoadMessages(m);
  zv::ApplyDefaultSettings(m);
  zv::LoadMachineFile(m, std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT", zv::LegacyEncoding::Windows1252);
  zv::MainWindow w(m);
  w.MachineLoaded();
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return 1;
  w.ModeButton(Qt::LeftButton);
  auto* spin = w.findChild<zv::SpinButton*>(QStringLiteral("Spin6_2"));
  constexpr int kEdits = 2000;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < kEdits; ++i) {
    QTest::mouseClick(i % 2 == 0 ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
    w.repaint();
  }
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kEdits;
  std::printf(
      "one edit (spin click, recalculation, repaint): %.3f ms over %d edits, %d recalculations\n",
      ms, kEdits, w.RecalcCount());
  return 0;
}
