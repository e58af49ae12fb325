// Option > Regist Extention as a user works it: a machine loaded from the machine dialog, its
// extension associated and removed again, the history following the registration.
#include <gtest/gtest.h>

#include <QMenu>

#include "box_answers.h"
#include "file_dialog_fixture.h"
#include "shell/desktop_files.h"
#include "shell/file_types.h"
#include "shell/history_store.h"
#include "shell/registry.h"

namespace zv {
namespace {

// Adds to FileDialogTest the helpers these tests share: picking a registration item by number,
// queueing the answers for the message boxes it raises, writing a competing mimeapps.list and
// reading the desktop's default application for the zr5 type.
class ExtensionMenuTest : public FileDialogTest {
protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    // Runs after the base setup, so every test starts with NumExtReg at 0 under the program key in
    // the current-user store.
    store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "NumExtReg", "0");
  }
  // Loads the sample machine ZR5 through File > machine file, as a user does.
  void LoadFiveSpeedMachine() {
    // Goes through the menu, the file list and OK in the same order a user would; the two checks
    // below confirm that the machine changed and that the dialog closed, and print the dialog's
    // message if it did not.
    Find<QAction>("menu_list_load")->trigger();
    ClickFile(QStringLiteral("ZR5.RAT"));
    QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
    ASSERT_EQ(m.MachineName, "ZR5");
    EXPECT_FALSE(Dialog().isVisible()) << Dialog().Message();
  }
  // Returns nullptr when the menu has no n-th registration entry; the tests use that null to show
  // that an extension is not offered at all.
  QAction* Item(int n) { return w->findChild<QAction*>(QStringLiteral("menu_reg_%1").arg(n)); }
  // Replaces `boxes` before triggering, so the queued answers go to the message boxes this action
  // raises, in order; an ASSERT here only returns from the helper.
  void Choose(int n, std::vector<QMessageBox::StandardButton> answers) {
    boxes = std::make_unique<test::BoxAnswers>(std::move(answers));
    ASSERT_NE(Item(n), nullptr);
    Item(n)->trigger();
  }
  // Stands for another program claiming the type; WriteOnly truncates the file, so each call
  // replaces whatever an earlier call wrote.
  void WriteMimeApps(const char* text) {
    QFile list(env.Path("XDG_CONFIG_HOME") + "/mimeapps.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(text);
  }
  std::string Default() {
    // An empty result means no default application is set for the type, which is what the removal
    // step expects.
    return DefaultApplicationFor(CurrentDesktopFolders(), "application/x-zorvanta-zr5");
  }
  std::unique_ptr<test::BoxAnswers> boxes;
};

TEST_F(ExtensionMenuTest, AssociateThenRemoveWithTheHistoryUnderTheNumberedKey) {
  LoadFiveSpeedMachine();
  ASSERT_NE(Item(1), nullptr);
  EXPECT_EQ(Item(1)->text(), QStringLiteral(".zr5 - open with Zorvanta"));
  EXPECT_EQ(m.ExtNumber, 0);

  // One Ok answers the single confirmation; Item(2) staying null shows that registering changes
  // the existing entry's caption and adds no second entry.
  Choose(1, {QMessageBox::Ok});
  ASSERT_EQ(boxes->Texts().size(), 1);
  EXPECT_EQ(boxes->Texts()[0], QStringLiteral(".zr5 is registered."));
  EXPECT_EQ(Item(1)->text(), QStringLiteral(".zr5 - no longer open with Zorvanta"));
  EXPECT_EQ(Item(2), nullptr);
  EXPECT_EQ(m.ExtNumber, 1);
  EXPECT_EQ(Default(), "zorvanta.desktop");

  // From now on the machine's history lives under Ext\1: saved there when the window closes,
  // and read from there next time.
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);  // Mode
  // Saving and then closing the window writes the history under Ext\1; value "1" holds the saved
  // path, and LoadHistory reads that same entry back.
  SaveAs(QStringLiteral("mugello"));
  ASSERT_TRUE(w->close());
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\1", "1"),
            (data_ + "/mugello.zr5").toStdString());
  ASSERT_EQ(LoadHistory(store, m).Count(), 1);
  EXPECT_EQ(LoadHistory(store, m).Entries()[0], (data_ + "/mugello.zr5").toStdString());
  // A new window on the same model and store replaces the closed one, so the removal below runs
  // against a menu built from the registered state.
  w = std::make_unique<MainWindow>(m, store);
  w->MachineLoaded();
  w->show();

  Choose(1, {QMessageBox::Ok});
  ASSERT_EQ(boxes->Texts().size(), 1);
  EXPECT_EQ(boxes->Texts()[0], QStringLiteral(".zr5 is removed from the registry."));
  EXPECT_EQ(Item(1)->text(), QStringLiteral(".zr5 - open with Zorvanta"));
  EXPECT_EQ(m.ExtNumber, 0);
  EXPECT_EQ(RegisteredCount(store), 0);
  EXPECT_EQ(Default(), "");
}

TEST_F(ExtensionMenuTest, ExtensionOpenedByAnotherProgramIsNotOffered) {
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zr5=viewer.desktop;\n");
  LoadFiveSpeedMachine();
  EXPECT_EQ(Item(1), nullptr);
  EXPECT_EQ(m.ExtNumber, 0);
}

TEST_F(ExtensionMenuTest, DeclinedOverwriteChangesNothing) {
  LoadFiveSpeedMachine();
  // Another program took the type while the menu offered it.
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zr5=viewer.desktop;\n");
  // Cancel on the overwrite question leaves everything as it was: nothing counted, the other
  // program still the default, and the item still offering to associate.
  Choose(1, {QMessageBox::Cancel});
  ASSERT_EQ(boxes->Texts().size(), 1);
  EXPECT_TRUE(boxes->Texts()[0].contains(QStringLiteral("viewer.desktop")));
  EXPECT_EQ(RegisteredCount(store), 0);
  EXPECT_EQ(Default(), "viewer.desktop");
  EXPECT_EQ(Item(1)->text(), QStringLiteral(".zr5 - open with Zorvanta"));
  // Accepted, the program takes the type over.
  Choose(1, {QMessageBox::Ok, QMessageBox::Ok});
  EXPECT_EQ(boxes->Texts().size(), 2);
  EXPECT_EQ(Default(), "zorvanta.desktop");
  EXPECT_EQ(m.ExtNumber, 1);
}

TEST_F(ExtensionMenuTest, RegistrationsOfOtherMachinesAreListedAtStart) {
  // Both registrations happen before the window exists, so a window built afterwards must list
  // them from the store; the second one appears as menu_reg_2 with its name as registered.
  RegisterExtension(store, "ZO4", CurrentDesktopFolders(), m.Texts);
  RegisterExtension(store, "RS2", CurrentDesktopFolders(), m.Texts);
  MainWindow second(m, store);
  ASSERT_NE(second.findChild<QAction*>(QStringLiteral("menu_reg_2")), nullptr);
  EXPECT_EQ(second.findChild<QAction*>(QStringLiteral("menu_reg_2"))->text(),
            QStringLiteral(".RS2 - no longer open with Zorvanta"));
}

// The same menu in a Japanese session: the design's Japanese captions and messages.
class JapaneseExtensionMenuTest : public ExtensionMenuTest {
protected:
  // Runs before the fixture builds the window, so the menu captions and messages are taken from
  // the Japanese texts.
  void BeforeTheWindow() override {
    m.Language = "JP";
    m.JapanLocale = 1;
    LoadMessages(m);
  }
};

TEST_F(JapaneseExtensionMenuTest, CaptionsAndMessagesAreJapanese) {
  LoadFiveSpeedMachine();
  ASSERT_NE(Item(1), nullptr);
  EXPECT_EQ(Item(1)->text(), QStringLiteral(".zr5 を「ぞるばんた君」に関連づける"));
  Choose(1, {QMessageBox::Ok});
  ASSERT_EQ(boxes->Texts().size(), 1);
  EXPECT_EQ(boxes->Texts()[0], QStringLiteral(".zr5がﾚｼﾞｽﾄﾘに登録されました"));
  EXPECT_EQ(Item(1)->text(), QStringLiteral(".zr5 を関連づけから除外する"));
  Choose(1, {QMessageBox::Ok});
  ASSERT_EQ(boxes->Texts().size(), 1);
  EXPECT_EQ(boxes->Texts()[0], QStringLiteral(".zr5はﾚｼﾞｽﾄﾘから削除されました"));
  // Another program took the type: the question names it.
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zr5=viewer.desktop;\n");
  QString cancel;
  boxes = std::make_unique<test::BoxAnswers>(
      std::vector<QMessageBox::StandardButton>{QMessageBox::Cancel});
  // Reads the Cancel caption while the box is open, before BoxAnswers presses Cancel.
  boxes->BeforeAnswering(
      [&](QMessageBox& box) { cancel = box.button(QMessageBox::Cancel)->text(); });
  Item(1)->trigger();
  EXPECT_EQ(cancel, QStringLiteral("キャンセル"));
  ASSERT_EQ(boxes->Texts().size(), 1);
  EXPECT_EQ(
      boxes->Texts()[0],
      QStringLiteral(".zr5 の拡張子はすでに\r\nviewer.desktop\r\nとして関連づけされています。\r\n"
                     "このまま上書きで「ぞるばんた君」に関連づけますか？"));
  EXPECT_EQ(RegisteredCount(store), 0);
}

}  // namespace
}  // namespace zv
