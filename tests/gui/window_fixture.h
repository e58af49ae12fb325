/*
 * Builds, for each test, a main window on the ZO4 sample machine from a Model and a SettingsStore
 * that live in a temporary environment, and gives tests helpers that find named child widgets and
 * drive them with simulated clicks and keystrokes. SetUp fills the Model in a fixed order:
 * language and separators, then messages and defaults, an empty temp file, the sample machine
 * file, and only then the window. A derived fixture changes start-up settings in BeforeTheWindow,
 * which runs after the machine is loaded and before the window reads them.
 */
#pragma once
// A main window on the sample machine ZO4, with its own settings store and TEMP.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "../shell/temp_env.h"
#include "calc/plan_files.h"
#include "formats/machine_file.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_panel.h"
#include "qt_print.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "widgets/speed_chart.h"
#include "widgets/spin_button.h"

namespace zv {

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    m.DecimalSep = '.';
    m.ProductName = "Mr.Zorvanta";
    m.ChangedSuffix = " - Changed";
    m.FirstInstance = -1;
    m.Language = "ENGLISH";
    LoadMessages(m);
    ApplyDefaultSettings(m);
    for (int g = 1; g <= kGearCount; ++g) m.Colors[g] = 0xFFFFFF;
    m.TempFile = (env.Path("TEMP") + "/GEAR000.TMP").toStdString();
    // Opening for writing creates the file empty, so the temp file exists before the window
    // starts.
    QFile(QString::fromStdString(m.TempFile)).open(QIODevice::WriteOnly);
    ASSERT_TRUE(
        LoadMachineFile(m, std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT", LegacyEncoding::Windows1252)
            .ok());
    m.RefShiftNe = m.ShiftNe;
    BeforeTheWindow();
    // The window is built from the fixture's own m and store, which stay alive for as long as w
    // does.
    w = std::make_unique<MainWindow>(m, store);
    w->MachineLoaded();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }

  // Settings read at start-up that a test changes before the window is built.
  virtual void BeforeTheWindow() {}

  template <typename T = QWidget>
  T* Find(const char* name) {
    // A missing widget fails the test with its name and returns nullptr, so callers should not go
    // on using it.
    T* found = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Spin(const char* name, bool up) {
    auto* spin = Find<SpinButton>(name);
    QTest::mouseClick(up ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
  }
  void Type(const char* box, const char* text) {
    auto* edit = Find<QLineEdit>(box);
    edit->setFocus();
    edit->clear();
    // The Return key after the text sends the value, as a user's Enter does.
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void ClickMode() { QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton); }
  QString Title() const { return w->windowTitle(); }
  bool Suffixed() const { return Title().endsWith(QStringLiteral(" - Changed")); }

  // Mode pressed, then the plan saved, as a user starting work does: from the first
  // snapshot on, edits are changes.
  void StartWorkAndSave() {
    // Presses the mode button as a left click would; the plan is written only after that, so the
    // saved snapshot is taken in the working state.
    w->ModeButton(Qt::LeftButton);
    ASSERT_TRUE(WritePlan(m, (env.Root() + "/base.zo4").toStdString(), w->View()).ok());
    w->RestorePlan();
    ASSERT_FALSE(Suffixed());
  }

  test::TempEnvironment env;
  // Members are built in declaration order, so env already points XDG_CONFIG_HOME at its fresh
  // folder when the store is made in StoreFolder() under it.
  SettingsStore store{env.StoreFolder()};
  Model m;
  std::unique_ptr<MainWindow> w;
};

}  // namespace zv
