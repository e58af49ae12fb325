// Flows in which a plan could be lost or garbled: loads that fail, questions answered one
// way and then another, the file dialog's QUIT, and the 3rd/4th pair that cannot be fitted.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "calc/plan_files.h"
#include "dialogs/plan_selection_dialog.h"
#include "file_dialog_fixture.h"

namespace zv {
namespace {

class PlanSafety : public FileDialogTest {
protected:
  // Load (Command3), pick the file, OK.
  void LoadData(const QString& name) {
    QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);
    ASSERT_TRUE(Dialog().isVisible());
    ASSERT_EQ(Dialog().windowTitle(), QStringLiteral("Load Data File Select"));
    ClickFile(name);
    QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  }
  // A plan file written by another session: the plan as it stands now.
  void WritePlanFile(const QString& name) { Write(name, QByteArray::fromStdString(PlanText(m))); }
  bool Red(const char* label) {
    return Find<QLabel>(label)->styleSheet().contains(QStringLiteral("rgb(255,0,0)"));
  }
};

TEST_F(PlanSafety, QuitIsOfferedInNoDialogWhileAMachineIsLoaded) {
  StartWorkAndSaveIn();
  Spin("Spin6_2", true);  // an edit that QUIT would throw away
  struct Opening {
    const char* what;
    std::function<void()> open;
  };
  const Opening openings[] = {
      {"save button", [&] { QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton); }},
      {"save menu", [&] { Find<QAction>("menu_save")->trigger(); }},
      {"delete", [&] { Find<QAction>("menu_del")->trigger(); }},
  };
  for (const Opening& o : openings) {
    o.open();
    ASSERT_TRUE(Dialog().isVisible()) << o.what;
    EXPECT_FALSE(Dialog().Quit()->isVisible()) << o.what;
    QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
  }
  // The loads ask first; "Not save. Load" leads to the dialog, which has no QUIT either.
  for (const char* item : {"menu_list_load", "menu_data_load", "menu_qr", "menu_data_ref"}) {
    m.Changed = Changed::Yes;
    Find<QAction>(item)->trigger();
    QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
    ASSERT_TRUE(Dialog().isVisible()) << item;
    EXPECT_FALSE(Dialog().Quit()->isVisible()) << item;
    QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
  }
  EXPECT_EQ(m.Changed, Changed::Yes) << "every cancel keeps the edit";
}

TEST_F(PlanSafety, QuitIsOfferedWhenNoMachineCouldBeLoaded) {
  Model empty = m;
  ClearMachine(empty);
  MainWindow bare(empty, store);
  bare.Files().OpenDialog(DialogMode::LoadList);
  EXPECT_TRUE(bare.Files().Dialog().Quit()->isVisible());
  QTest::mouseClick(bare.Files().Dialog().Cancel(), Qt::LeftButton);
}

TEST_F(PlanSafety, FirstEditAfterALoadIsAChange) {
  // Mode was pressed on the fresh machine (the fixture); then a saved plan is loaded.
  WritePlanFile(QStringLiteral("saved.zo4"));
  LoadData(QStringLiteral("saved.zo4"));
  ASSERT_FALSE(Dialog().isVisible());
  ASSERT_FALSE(Suffixed());
  Spin("Spin6_3", true);
  EXPECT_TRUE(Suffixed());
  EXPECT_TRUE(Find<QWidget>("Command7")->isEnabled());
  EXPECT_TRUE(Find<QAction>("f_rest")->isEnabled());
  EXPECT_FALSE(w->close()) << "quitting asks about the edit";
  EXPECT_EQ(Find<QLabel>("Label17")->text().toStdString(), "Processed file's data was changed !");
}

TEST_F(PlanSafety, FailedPlanLoadChangesNothingAndALaterSaveWritesThePlanShown) {
  Type("Text3", "2.1");
  Spin("Spin4", true);
  SaveAs(QStringLiteral("good"));
  const QString good = Read(QStringLiteral("good.zo4"));
  const QString primary = Find<QLabel>("Label6")->text();
  const char* const broken[] = {
      // Readable up to line 13, then line 14 names too few gears.
      "FROM:ZO4.RAT\r\n1.8\r\n12000\r\n60\r\n80\r\n100\r\n115\r\n130\r\n140\r\n"
      "22\r\n64\r\n15\r\n44\r\n13/32-16/30\r\nremark\r\n",
      // Whole, but with a tyre no motorcycle has.
      "FROM:ZO4.RAT\r\n0\r\n12000\r\n60\r\n80\r\n100\r\n115\r\n130\r\n140\r\n"
      "22\r\n64\r\n15\r\n44\r\n13/32-16/30-19/29-20/26-22/25-23/24\r\nremark\r\n",
      // And an engine speed no engine turns.
      "FROM:ZO4.RAT\r\n1.8\r\n99000\r\n60\r\n80\r\n100\r\n115\r\n130\r\n140\r\n"
      "22\r\n64\r\n15\r\n44\r\n13/32-16/30-19/29-20/26-22/25-23/24\r\nremark\r\n"};
  for (const char* text : broken) {
    Write(QStringLiteral("broken.zo4"), text);
    LoadData(QStringLiteral("broken.zo4"));
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().Message(), "You selected unknown file type.");
    EXPECT_FLOAT_EQ(m.TyreL, 2.1f);
    EXPECT_EQ(m.ShiftNe, 13000);
    EXPECT_EQ(Find<QLineEdit>("Text3")->text(), QStringLiteral("2.1"));
    EXPECT_EQ(Find<QLabel>("Label6")->text(), primary);
    QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
  }
  SaveAs(QStringLiteral("after"));
  EXPECT_EQ(Read(QStringLiteral("after.zo4")), good) << "the plan on screen, not a mix";
}

TEST_F(PlanSafety, FailedMachineLoadKeepsTheMachineAndItsPlan) {
  StartWorkAndSaveIn();
  Write(QStringLiteral("BAD.RAT"), "LIST\r\nBAD\r\nFINAL-DRIVE,14,99\r\nNOT-A-KEYWORD\r\n");
  Find<QAction>("menu_list_load")->trigger();
  ASSERT_TRUE(Dialog().isVisible());
  Dialog().SetFolder(data_);
  ClickFile(QStringLiteral("BAD.RAT"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(Dialog().Message(), "You selected unknown file type.");
  QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
  EXPECT_EQ(m.MachineName, "ZO4");
  EXPECT_EQ(Title(), QStringLiteral("Mr.Zorvanta[ZO4] - [DAT] - [base.zo4]"));
  SaveAs(QStringLiteral("p3"));
  EXPECT_TRUE(Read(QStringLiteral("p3.zo4")).startsWith(QStringLiteral("FROM:ZO4.RAT\r\n")));
}

TEST_F(PlanSafety, NothingSavesWithoutAMachine) {
  Model empty = m;
  ClearMachine(empty);
  empty.Mode = Mode::None;
  MainWindow bare(empty, store);
  bare.show();
  auto* save = bare.findChild<QPushButton*>(QStringLiteral("Command5"));
  auto* saveItem = bare.findChild<QAction*>(QStringLiteral("menu_save"));
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(saveItem->isEnabled());
  EXPECT_TRUE(bare.findChild<QLabel*>(QStringLiteral("NoMachine"))->isVisible())
      << "the window says that no machine is loaded";
  saveItem->setEnabled(true);  // even a save reached some other way
  saveItem->trigger();
  EXPECT_FALSE(bare.Files().Dialog().isVisible());
  EXPECT_FALSE(WritePlan(empty, (data_ + "/none.zo4").toStdString(), bare.View()).ok());
  EXPECT_FALSE(QFile::exists(data_ + "/none.zo4"));
}

TEST_F(PlanSafety, LoadThatWaitedIsDoneOnceCarriedOut) {
  MarkChanged();
  QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);  // Not save. Load
  ASSERT_EQ(Dialog().windowTitle(), QStringLiteral("Load Data File Select"));
  ClickFile(QStringLiteral("base.zo4"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  ASSERT_FALSE(Dialog().isVisible());
  Spin("Spin6_4", true);
  SaveAs(QStringLiteral("renamed"));
  EXPECT_TRUE(QFile::exists(data_ + "/renamed.zo4"));
  EXPECT_FALSE(Dialog().isVisible()) << "no load dialog opens by itself after the save";
  // A cancelled dialog later does not make the saved plan a changed one.
  Find<QAction>("menu_del")->trigger();
  QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
  EXPECT_NE(m.Changed, Changed::Yes);
  EXPECT_TRUE(w->close());
}

TEST_F(PlanSafety, ForbiddenPairKeepsSavingBlockedWhicheverWayItWasReached) {
  for (int i = 0; i < 3; ++i) Spin("Spin6_4", true);  // 3rd row 1 with 4th row 4
  ASSERT_TRUE(Red("Label12_3"));
  WritePlanFile(QStringLiteral("forbidden.zo4"));
  // Mode twice: into the request and back.
  w->ModeButton(Qt::LeftButton);
  w->ModeButton(Qt::LeftButton);
  ASSERT_EQ(m.Mode, Mode::Change);
  EXPECT_FALSE(Find<QWidget>("Command5")->isEnabled());
  EXPECT_FALSE(Find<QAction>("menu_save")->isEnabled());
  EXPECT_TRUE(Red("Label12_3"));
  EXPECT_TRUE(Red("Label12_4"));
  // Back to a pair that fits, then the forbidden plan loaded from its file.
  Spin("Spin6_4", false);
  ASSERT_TRUE(Find<QWidget>("Command5")->isEnabled());
  LoadData(QStringLiteral("forbidden.zo4"));
  ASSERT_FALSE(Dialog().isVisible());
  EXPECT_TRUE(Red("Label12_3"));
  EXPECT_TRUE(Red("Label12_4"));
  EXPECT_FALSE(Find<QWidget>("Command5")->isEnabled());
  EXPECT_FALSE(Find<QAction>("menu_save")->isEnabled());
}

TEST_F(PlanSafety, SaveDialogTakesATypedNameEveryTimeItOpens) {
  for (const char* name : {"first", "second"}) {
    QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton);
    // The widget that takes the keys once the dialog is the active window.
    QWidget* focused = Dialog().focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == Dialog().NameBox() || focused == Dialog().NameBox()->lineEdit()) << name;
    EXPECT_EQ(Dialog().NameBox()->lineEdit()->selectedText(), Dialog().NameText()) << name;
    QTest::keyClicks(focused, QString::fromLatin1(name));
    QTest::keyClick(focused, Qt::Key_Return);  // Enter in the name box saves
    EXPECT_TRUE(QFile::exists(data_ + "/" + QString::fromLatin1(name) + ".zo4")) << name;
  }
}

// A reference file: the other plan's speeds searched for on this machine.
class ReferenceLoad : public PlanSafety {
protected:
  void LoadReference(const QString& name) {
    Find<QAction>("menu_data_ref")->trigger();
    ASSERT_EQ(Dialog().windowTitle(), QStringLiteral("Reference File Select"));
    ClickFile(name);
    QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
    ASSERT_FALSE(Dialog().isVisible());
  }
};

TEST_F(ReferenceLoad, ShiftSliderStandsAtTheFilesEngineSpeed) {
  Write(QStringLiteral("ref.zr5"),
        "FROM:ZR5.RAT\r\n1.9\r\n12000\r\n58\r\n76\r\n94\r\n110\r\n126\r\n137\r\n");
  for (int g = 1; g <= kGearCount; ++g) m.BaseNe[g] = 9000 + 100 * g;
  LoadReference(QStringLiteral("ref.zr5"));
  EXPECT_EQ(m.ShiftNe, 12000);
  EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), 12000);
  for (int g = 1; g <= kGearCount; ++g) EXPECT_EQ(m.ReqNe[g], m.BaseNe[g]) << g;
  QTRY_VERIFY(w->SelectionDialog() != nullptr || Find<MessagePanel>("Picture20")->isVisible());
}

TEST_F(ReferenceLoad, PlanTakenFromTheSearchOffersRestoreInTheMenu) {
  // The machine's own first plan as reference: the search finds it. The plan saved before
  // differs from it in the 2nd gear.
  WritePlanFile(QStringLiteral("same.zo4"));
  Spin("Spin6_2", true);
  StartWorkAndSaveIn();
  LoadReference(QStringLiteral("same.zo4"));
  ASSERT_EQ(m.Mode, Mode::RefQr);
  QTRY_VERIFY(w->SelectionDialog() != nullptr);
  PlanSelectionDialog* dialog = w->SelectionDialog();
  EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
  QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
  EXPECT_EQ(m.Mode, Mode::Change);
  EXPECT_FALSE(Find<QWidget>("Command7")->isEnabled()) << "not after a reference request";
  EXPECT_TRUE(Find<QAction>("f_rest")->isEnabled());
  EXPECT_EQ(m.GearSel[2], 1);
  Find<QAction>("f_rest")->trigger();
  EXPECT_EQ(m.GearSel[2], 2) << "the plan as last saved";
}

}  // namespace
}  // namespace zv
