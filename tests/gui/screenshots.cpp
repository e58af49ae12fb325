// Renders the windows in a few states into PNG files, to look at them as a user would.
// Not a test. Usage: zv_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>

#include "dialogs/file_dialog.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "sample_model.h"
#include "shell/messages.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: zv_screenshots OUTPUT_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  zv::Model m = zv::test::SampleModel();
  zv::MainWindow w(m);
  w.MachineLoaded();
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return 1;
  w.ModeButton(Qt::LeftButton);
  w.grab().save(out + "/main.png");

  m.Changed = zv::Changed::Yes;
  w.findChild<QAction*>(QStringLiteral("menu_data_load"))->trigger();
  w.grab().save(out + "/question.png");
  m.Changed = zv::Changed::No;
  w.findChild<QWidget*>(QStringLiteral("Picture20"))->hide();

  zv::FileDialog& dialog = w.Files().Dialog();
  w.Files().OpenDialog(zv::DialogMode::LoadData);
  dialog.SetPattern(QStringLiteral("*.RAT"));
  dialog.ShowMessage(m.Msg[zv::kMsgMachineChange]);
  dialog.grab().save(out + "/dialog_load.png");
  w.Files().OpenDialog(zv::DialogMode::Save);
  dialog.SetNameText(QStringLiteral("ZO4.RAT"));
  dialog.ShowMessage(m.Msg[zv::kMsgOverwrite]);
  dialog.grab().save(out + "/dialog_save.png");
  std::printf("written to %s\n", qPrintable(out));
  return 0;
}
