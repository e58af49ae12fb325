/*
 * GUI tests of the file-selection dialog as the main window drives it: saving under a typed name,
 * confirming overwrites, deleting, loading while the plan has unsaved changes, the recent-files
 * history, quitting and the language of every text. Each test clicks or types into widgets found
 * by object name through the fixture's helpers. It then checks the files on disk in `data_`, the
 * model's flags and mode, the window title and the dialog's message line. Two parameterised suites
 * cover unreadable files typed into the load dialogs and the wording in Japanese and English
 * sessions. A Japanese fixture repeats the FIFO refusal in the catalogue's wording.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "dialogs/file_dialog.h"
#include "file_dialog_fixture.h"
#include "language_check.h"
#include "mainwindow/file_commands.h"
#include "shell/history_store.h"
#include "shell/registry.h"

namespace zv {
namespace {

// The machine's extension is appended unless the name already ends in it, whatever its case.
// "plan2.ZO4" is kept as typed, but "plan3.txt" ends in another extension and becomes
// "plan3.txt.zo4". The saved file starts with the machine file's header line.
TEST_F(FileDialogTest, SaveAddsTheMachinesExtensionUnlessItIsThere) {
  SaveAs(QStringLiteral("plan1"));
  EXPECT_TRUE(QFile::exists(data_ + "/plan1.zo4"));
  EXPECT_TRUE(Read(QStringLiteral("plan1.zo4")).startsWith(QStringLiteral("FROM:ZO4.RAT\r\n")));
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Title(), QStringLiteral("Mr.Zorvanta[ZO4] - [DAT] - [plan1.zo4]"));
  SaveAs(QStringLiteral("plan2.ZO4"));
  EXPECT_TRUE(QFile::exists(data_ + "/plan2.ZO4"));
  SaveAs(QStringLiteral("plan3.txt"));
  EXPECT_TRUE(QFile::exists(data_ + "/plan3.txt.zo4"));
  // Each save goes to the top of the history.
  const auto& entries = w->Files().History().Entries();
  // Three saves give three distinct paths, so three entries, newest first. The menu actions are
  // numbered one above the entries, so `menu_files_1` shows `entries[0]`.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], (data_ + "/plan3.txt.zo4").toStdString());
  EXPECT_TRUE(Find<QAction>("menu_files_0")->isVisible());
  EXPECT_EQ(Find<QAction>("menu_files_1")->text(), data_ + "/plan3.txt.zo4");
}

// On an existing name, the first OK only raises the question and leaves the old content in place.
// Only a second OK with the same name overwrites it.
TEST_F(FileDialogTest, OverwriteNeedsASecondOkAndTypingWithdrawsTheQuestion) {
  Write(QStringLiteral("plan1.zo4"), "old plan\r\n");
  SaveAs(QStringLiteral("plan1"));
  EXPECT_TRUE(Dialog().MessageShown());
  EXPECT_EQ(Dialog().Message(), "Same name file exist!! Over write?");
  EXPECT_EQ(Read(QStringLiteral("plan1.zo4")), QStringLiteral("old plan\r\n"));
  // Typing a name instead withdraws the question; the next OK checks the new name.
  Dialog().SetNameText(QStringLiteral("plan9"));
  EXPECT_FALSE(Dialog().MessageShown());
  // No file named plan9.zo4 exists, so this single OK saves at once.
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(data_ + "/plan9.zo4"));
  SaveAs(QStringLiteral("plan1"));
  ASSERT_TRUE(Dialog().MessageShown());
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_TRUE(Read(QStringLiteral("plan1.zo4")).startsWith(QStringLiteral("FROM:ZO4.RAT")));
  EXPECT_FALSE(Dialog().isVisible());
}

// /proc refuses file creation, so the save fails. The dialog stays open with the system's reason,
// and the Changed flag stays Yes, so the unsaved state is not lost.
TEST_F(FileDialogTest, UnwritableTargetIsReportedAndThePlanStaysChanged) {
  MarkChanged();
  QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton);
  Dialog().SetFolder(QStringLiteral("/proc"));
  Dialog().SetNameText(QStringLiteral("plan"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_TRUE(Dialog().MessageShown());
  EXPECT_NE(Dialog().Message().find("cannot create"), std::string::npos) << Dialog().Message();
  EXPECT_EQ(m.Changed, Changed::Yes);
}

// The overwrite is confirmed, yet the file's permissions refuse it. The message names the file,
// the old content stays, the title keeps its changed suffix, and the path never enters the history
// because nothing was saved.
TEST_F(FileDialogTest, ReadOnlyPlanIsLeftAsItWasAndThePlanStaysChanged) {
  MarkChanged();
  Write(QStringLiteral("plan1.zo4"), "old plan\r\n");
  // Made read-only by its permissions, which the save honours for root too.
  QFile::setPermissions(data_ + "/plan1.zo4",
                        QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  SaveAs(QStringLiteral("plan1"));
  ASSERT_EQ(Dialog().Message(), "Same name file exist!! Over write?");
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_TRUE(Dialog().MessageShown());
  EXPECT_NE(Dialog().Message().find("is read-only"), std::string::npos) << Dialog().Message();
  EXPECT_NE(Dialog().Message().find("plan1.zo4"), std::string::npos) << Dialog().Message();
  EXPECT_EQ(Read(QStringLiteral("plan1.zo4")), QStringLiteral("old plan\r\n"));
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_TRUE(Suffixed());
  const auto& history = w->Files().History().Entries();
  EXPECT_EQ(std::find(history.begin(), history.end(), (data_ + "/plan1.zo4").toStdString()),
            history.end());
}

TEST_F(FileDialogTest, DeleteOnlyByOk) {
  Write(QStringLiteral("plan1.zo4"), "x");
  w->Files().ShowDeleteDialog();
  ASSERT_EQ(Dialog().windowTitle(), QStringLiteral("Delete File Select"));
  EXPECT_EQ(Dialog().Ok()->text(), QStringLiteral("Delete"));
  // `findItems` must give exactly one row. Its rectangle's centre is where the double-click lands,
  // on the list's viewport rather than the list itself.
  const auto item = Dialog().Files()->findItems(QStringLiteral("plan1.zo4"), Qt::MatchExactly);
  ASSERT_EQ(item.size(), 1);
  const QPoint at = Dialog().Files()->visualItemRect(item[0]).center();
  QTest::mouseDClick(Dialog().Files()->viewport(), Qt::LeftButton, {}, at);
  // A double-click only picks the file; deleting happens on OK alone.
  EXPECT_TRUE(QFile::exists(data_ + "/plan1.zo4"));
  EXPECT_TRUE(Dialog().isVisible());
  ClickFile(QStringLiteral("plan1.zo4"));
  Dialog().SetNameText(QStringLiteral("plan1"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(data_ + "/plan1.zo4"));
  EXPECT_FALSE(Dialog().isVisible());
}

// Each of the four load menus must show the changed-plan question instead of its dialog. It must
// also leave the plan in Change mode until "Not save" is chosen.
TEST_F(FileDialogTest, EveryLoadAsksFirstWhenThePlanIsChanged) {
  MarkChanged();
  struct Case {
    QAction* action;
    const char* title;
  };
  for (const Case c : {Case{Find<QAction>("menu_list_load"), "Load List File Select"},
                       Case{Find<QAction>("menu_data_load"), "Load Data File Select"},
                       Case{Find<QAction>("menu_qr"), "Quick-Ratio File Select"},
                       Case{Find<QAction>("menu_data_ref"), "Reference File Select"}}) {
    // Choosing "Not save" clears the flag, as checked below, so every pass sets it again before
    // triggering the next menu.
    m.Changed = Changed::Yes;
    c.action->trigger();
    auto* panel = Find<MessagePanel>("Picture20");
    ASSERT_TRUE(panel->isVisible()) << c.title;
    EXPECT_EQ(Find<QLabel>("Label17")->text().toStdString(), "Processing file's data is changed !");
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(m.Mode, Mode::Change) << "the plan keeps its mode";
    QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);  // Not save. Load
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Dialog().windowTitle(), QString::fromLatin1(c.title));
    EXPECT_EQ(m.Changed, Changed::No);
    // Cancel closes the load dialog so that the next menu starts from no open dialog.
    QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
  }
}

// "Save and Load" first opens the save dialog with the load recorded as pending. Cancelling drops
// the pending load but keeps the plan changed. In the second round a real save is followed by the
// waiting load's dialog.
TEST_F(FileDialogTest, SaveAndLoadThenCancelKeepsThePlanChanged) {
  MarkChanged();
  Find<QAction>("menu_data_load")->trigger();
  QTest::mouseClick(Find<QPushButton>("Command8"), Qt::LeftButton);  // Save and Load
  ASSERT_EQ(Dialog().windowTitle(), QStringLiteral("Save File Select"));
  EXPECT_EQ(m.PendingAction, PendingAction::ChangeLoad);
  QTest::keyClick(&Dialog(), Qt::Key_Escape);  // Escape is CANCEL
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_EQ(m.PendingAction, PendingAction::None);
  // Saved this time: the waiting load's dialog follows.
  Find<QAction>("menu_data_load")->trigger();
  QTest::mouseClick(Find<QPushButton>("Command8"), Qt::LeftButton);
  SaveAs(QStringLiteral("kept"));
  EXPECT_TRUE(QFile::exists(data_ + "/kept.zo4"));
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Load Data File Select"));
}

TEST_F(FileDialogTest, FileOfTheHistoryIsReservedWhileItWaitsToBeLoaded) {
  SaveAs(QStringLiteral("target"));
  SaveAs(QStringLiteral("other"));
  // The spin makes the plan changed, so picking a history entry has to ask first.
  Spin("Spin6_2", true);
  ASSERT_EQ(m.Changed, Changed::Yes);
  // Entry 2 is target.zo4; picking it asks first.
  Find<QAction>("menu_files_2")->trigger();
  auto* panel = Find<MessagePanel>("Picture20");
  ASSERT_TRUE(panel->isVisible());
  // This label ends with a space, unlike the one shown for the load menus, and the comparison is
  // exact.
  EXPECT_EQ(Find<QLabel>("Label17")->text().toStdString(), "Processing file's data is changed ! ");
  QTest::mouseClick(Find<QPushButton>("Command8"), Qt::LeftButton);
  // Saving over the file that waits to be loaded is refused and OK is disabled. A different name
  // both saves and then loads the reserved entry, which the title then shows.
  SaveAs(QStringLiteral("target"));
  EXPECT_EQ(Dialog().Message(), "The file you selected is reserved to load !!");
  EXPECT_FALSE(Dialog().Ok()->isEnabled());
  // Another name saves and then loads the picked entry.
  SaveAs(QStringLiteral("elsewhere"));
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Title(), QStringLiteral("Mr.Zorvanta[ZO4] - [DAT] - [target.zo4]"));
  EXPECT_EQ(m.GearSel[2], 1);
}

// five.zo4 declares the ZR5 machine, so the data dialog refuses it without closing or changing the
// machine. A real machine file is loaded only after its question is answered with a second OK.
TEST_F(FileDialogTest, DataDialogRefusesAnotherMachineAndAsksBeforeAMachineChange) {
  Write(QStringLiteral("five.zo4"),
        "FROM:ZR5.RAT\r\n1.9\r\n13000\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  Find<QAction>("menu_data_load")->trigger();
  ClickFile(QStringLiteral("five.zo4"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_EQ(m.MachineName, "ZO4");

  // The type box offers machine files too.
  Dialog().SetFolder(QStringLiteral(ZV_SAMPLE_DIR));
  Dialog().SetPattern(QStringLiteral("*.RAT"));
  ClickFile(QStringLiteral("ZR5.RAT"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_EQ(Dialog().Message(), "RAT file will be changed. Are you sure?");
  EXPECT_EQ(m.MachineName, "ZO4");
  QTRY_VERIFY(Dialog().isVisible());  // brought back by the 100 ms timer
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_EQ(m.MachineName, "ZR5");
  EXPECT_EQ(Title(), QStringLiteral("Mr.Zorvanta[ZR5]"));
  EXPECT_FALSE(Dialog().isVisible());
}

// What the load dialogs say about a name typed into them: the program's message for a file
// that is no machine file or plan, or why the file cannot be read at all. The machine and the
// plan stay as they were and the dialog stays open.
struct BadFileCase {
  const char* name;
  const char* menu;
  const char* made;  // shell commands run in the data folder; they make BAD.zo4 (a typed name takes
                     // the machine's extension, whatever the file holds)
  std::string message;
};

// GoogleTest prints a parameter through this, so a failure shows the case's name rather than the
// raw bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadFiles : public FileDialogTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFiles, AreRefusedInTheDialogsMessageLine) {
  const auto& c = GetParam();
  // The commands run in a shell inside the data folder, which is single-quoted so that spaces in
  // the path survive. A non-zero exit stops the case before any dialog opens.
  const std::string make = "cd '" + data_.toStdString() + "' && " + c.made;
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  // The table is copied first so that the refused load can be shown to leave it exactly as it was.
  const auto before = m.FinalTable;
  Find<QAction>(c.menu)->trigger();
  Dialog().SetFolder(data_);
  auto* name = Find<QComboBox>("Combo1");
  name->clearEditText();
  // The name is typed and Return is pressed in the combo's line edit, as a user would. The
  // expectations rely on Return submitting the name, not on the OK button.
  QTest::keyClicks(name->lineEdit(), QStringLiteral("BAD.zo4"));
  QTest::keyClick(name->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(Dialog().isVisible());
  EXPECT_TRUE(Dialog().MessageShown());
  EXPECT_EQ(Dialog().Message(), c.message);
  EXPECT_EQ(m.MachineName, "ZO4");
  EXPECT_EQ(m.FinalTable, before);
}

// `sed '/M34-ARRAY/q'` copies the sample machine up to and including the first line with that
// keyword, then stops, leaving a cut-off file. mkfifo makes a named pipe. Two links pointing at
// each other make a loop. "true" creates nothing, so the name is missing. The lambda turns each
// case's name into the test's name, which GoogleTest needs to be a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Loads, BadFiles,
    ::testing::Values(
        BadFileCase{"MachineCutAfterM34Keyword", "menu_list_load",
                    "sed '/M34-ARRAY/q' '" ZV_SAMPLE_DIR "/ZO4.RAT' > BAD.zo4",
                    "You selected unknown file type."},
        BadFileCase{"NamedPipeAsMachine", "menu_list_load", "mkfifo BAD.zo4",
                    "cannot read BAD.zo4: this is a named pipe (FIFO), not a file"},
        BadFileCase{"NamedPipeAsPlan", "menu_data_load", "mkfifo BAD.zo4",
                    "cannot read BAD.zo4: this is a named pipe (FIFO), not a file"},
        BadFileCase{"LinkLoop", "menu_list_load", "ln -s BAD.zo4 L && ln -s L BAD.zo4",
                    "cannot read BAD.zo4: the name leads round a loop of symbolic links (too "
                    "many levels of symbolic links)"},
        BadFileCase{"Missing", "menu_list_load", "true", "Selected File is not exist !!"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The same refusals in a Japanese session: the message line is worded by the catalogue, the
// file's name as it is.
class JapaneseFileDialogTest : public FileDialogTest {
protected:
  // The language and its messages are set in this hook, before the window is built, so the
  // window's texts come from the Japanese catalogue.
  void BeforeTheWindow() override {
    m.Language = "JP";
    m.JapanLocale = 1;
    LoadMessages(m);
  }
  // The name typed into the load dialog of a menu, then Enter.
  void Load(const char* menu) {
    Find<QAction>(menu)->trigger();
    Dialog().SetFolder(data_);
    auto* name = Find<QComboBox>("Combo1");
    name->clearEditText();
    QTest::keyClicks(name->lineEdit(), QStringLiteral("BAD.zo4"));
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
  }
};

TEST_F(JapaneseFileDialogTest, UnreadableFilesAreRefusedInJapanese) {
  // One FIFO serves both menus: the folder is not touched between passes.
  const std::string make = "cd '" + data_.toStdString() + "' && mkfifo BAD.zo4";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  for (const char* menu : {"menu_list_load", "menu_data_load"}) {
    SCOPED_TRACE(menu);
    Load(menu);
    EXPECT_TRUE(Dialog().MessageShown());
    EXPECT_EQ(Dialog().Message(),
              "BAD.zo4 を読めません: ファイルではなく名前付きパイプ (FIFO) です");
    EXPECT_EQ(m.MachineName, "ZO4");
    // Cancel closes each load dialog before the next menu opens a fresh one.
    QTest::mouseClick(Dialog().findChild<QPushButton*>(QStringLiteral("Command2")),
                      Qt::LeftButton);  // Cancel
  }
}

// Seven saves against a list capped at six drop h1. The oldest survivor, h2, sits on
// `menu_files_6`, and no seventh action exists. Saving h4 again hits the overwrite question, then
// moves h4 to the top and keeps the count at six.
TEST_F(FileDialogTest, HistoryKeepsTheNewestAndDropsRemovedEntries) {
  for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6", "h7"})
    SaveAs(QString::fromLatin1(name));
  ASSERT_EQ(w->Files().History().Count(), 6);
  EXPECT_EQ(Find<QAction>("menu_files_6")->text(), data_ + "/h2.zo4");
  EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("menu_files_7")), nullptr);
  SaveAs(QStringLiteral("h4"));  // already listed: to the top, length kept
  ASSERT_TRUE(Dialog().MessageShown());
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_EQ(Find<QAction>("menu_files_1")->text(), data_ + "/h4.zo4");
  EXPECT_EQ(w->Files().History().Count(), 6);
  // Deleting listed files takes them out; the last one hides the history's menu items.
  w->Files().ClearHistory();
  EXPECT_FALSE(Find<QAction>("menu_files_0")->isVisible());
  SaveAs(QStringLiteral("last"));
  w->Files().ShowDeleteDialog();
  ClickFile(QStringLiteral("last.zo4"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  EXPECT_EQ(w->Files().History().Count(), 0);
  EXPECT_FALSE(Find<QAction>("menu_files_0")->isVisible());
  EXPECT_FALSE(Find<QAction>("menu_his_clear_1")->isVisible());
}

// An unchanged plan lets the close go ahead. A changed one refuses `close()` and shows the quit
// question with the button flashing. "Not save. Quit" stops the flashing, hides the window and
// removes the temporary file.
TEST_F(FileDialogTest, QuittingAsksOnlyAboutUnsavedChanges) {
  EXPECT_TRUE(w->Files().CloseRequested());
  MarkChanged();
  EXPECT_FALSE(w->close());
  auto* panel = Find<MessagePanel>("Picture20");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(Find<QLabel>("Label17")->text().toStdString(), "Processed file's data was changed !");
  EXPECT_EQ(Find<QPushButton>("Command8")->text(), QStringLiteral("Save and Quit"));
  EXPECT_TRUE(w->Files().Flashing());
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);  // Not save. Quit
  EXPECT_FALSE(w->Files().Flashing());
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m.TempFile)));
}

// The window stays open through the save dialog and closes only once the save has written
// final.zo4.
TEST_F(FileDialogTest, SaveAndQuitEndsOnceSaved) {
  MarkChanged();
  EXPECT_FALSE(w->close());
  QTest::mouseClick(Find<QPushButton>("Command8"), Qt::LeftButton);  // Save and Quit
  SaveAs(QStringLiteral("final"));
  EXPECT_TRUE(QFile::exists(data_ + "/final.zo4"));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FileDialogTest, QuickQuitNeverAsks) {
  MarkChanged();
  // With QuickQuit set, `close()` succeeds at once, even on a changed plan.
  m.QuickQuit = YesNo::Yes;
  EXPECT_TRUE(w->close());
}

TEST_F(FileDialogTest, OnlyTheLastInstanceSavesTheHistory) {
  SaveAs(QStringLiteral("kept"));
  // Another window of ours runs: it holds the lock on its instance file.
  const QString other = env.Path("TEMP") + "/GEAR001.TMP";
  // A locked instance file in TEMP stands for a second running window. While the exclusive flock
  // is held, `Unload` writes no history, so the value reads back empty.
  const int running = ::open(QFile::encodeName(other).constData(), O_CREAT | O_RDWR, 0600);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  w->Files().Unload();
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\Sub", "0"),
            "");
  // It ended abnormally: its file is left, unlocked, and no longer counts.
  ::close(running);
  // `close` releases the lock but leaves the file in place. The next `Unload` no longer counts it,
  // writes "1" and "ZO4" under the Sub key plus "Last Top", and `LoadHistory` finds the one saved
  // entry again.
  w->Files().Unload();
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\Sub", "0"),
            "1");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, std::string(kProgramKey) + "\\Ext\\Sub", ""),
            "ZO4");
  EXPECT_FALSE(store.RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Top").empty());
  // The next load of the machine finds the list again.
  EXPECT_EQ(LoadHistory(store, m).Count(), 1);
  // The leftover instance file is removed so that no other test finds it.
  QFile::remove(other);
}

// Each job of the dialog speaks the language of the run; the name box, the patterns, the
// folder and the drives are data.
class FileDialogLanguage : public FileDialogTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
  void BeforeTheWindow() override { test::UseLanguage(m, GetParam()); }
};

TEST_P(FileDialogLanguage, EveryTextIsInTheLanguageOfTheRun) {
  Write(QStringLiteral("plan1.zo4"), "x");
  // These widgets hold names, patterns, folders and drives, which are data, so the language check
  // skips their texts.
  const QSet<QString> data = {"Combo1", "Combo2", "Label3", "Drive1"};
  for (const char* item :
       {"menu_list_load", "menu_data_load", "menu_save", "menu_del", "menu_qr", "menu_data_ref"}) {
    Find<QAction>(item)->trigger();
    ASSERT_TRUE(Dialog().isVisible()) << item;
    // Each job's dialog must show at least nine texts from the catalogue in the run's language.
    EXPECT_GE(test::ExpectSpeaks(Dialog(), m.Texts, data), 9) << item;
    QTest::mouseClick(Dialog().Cancel(), Qt::LeftButton);
    ASSERT_FALSE(Dialog().isVisible()) << item;
  }
  // A message of the line, and QUIT, which shows only when no machine could be read.
  w->Files().ShowSaveDialog();
  Dialog().SetNameText(QStringLiteral("plan1"));
  QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  // The overwrite question adds a catalogue message to the line. The Quit check flips with the
  // session: in "JP", `Japanese()` is true, so the button's text must not be English-only, and in
  // "ENGLISH" it must be.
  ASSERT_TRUE(Dialog().Showing(TextKey::Overwrite));
  EXPECT_GE(test::ExpectSpeaks(Dialog(), m.Texts, data), 9);
  EXPECT_NE(test::EnglishOnly(Dialog().Quit()->text()), m.Texts.Japanese());
}

INSTANTIATE_TEST_SUITE_P(Languages, FileDialogLanguage, ::testing::Values("JP", "ENGLISH"));

}  // namespace
}  // namespace zv
