// Times one plan edit as the user makes it: a spin click, the recalculation, the labels
// and the chart repainted. Not a test: run it to see the figure.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

#include "mainwindow/main_window.h"
#include "sample_model.h"
#include "shell/font_setup.h"
#include "shell/registry.h"
#include "widgets/spin_button.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::PreferOutlineGlyphs();
  QApplication app(argc, argv);
  const QTemporaryDir storeFolder;  // the user's settings store is not read or written
  zv::SettingsStore store(storeFolder.path().toStdString());
  zv::Model m = zv::test::SampleModel();
  zv::MainWindow w(m, store);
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
