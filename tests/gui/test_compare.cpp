// The file comparison dialog as a user drives it: the plan on screen beside saved files.
#include <gtest/gtest.h>

#include "shell/messages.h"

#include <QTest>

#include <set>

#include "calc/plan_files.h"
#include "dialogs/compare_dialog.h"
#include "file_dialog_fixture.h"
#include "language_check.h"
#include "widgets/twips.h"

namespace zv {
namespace {

class CompareTest : public FileDialogTest {
protected:
  // The main window's Command4 opens the comparison, and w->Comparison() then returns it, or
  // nullptr once it has been closed.
  CompareDialog* Open() {
    QTest::mouseClick(Find<QPushButton>("Command4"), Qt::LeftButton);
    CompareDialog* d = w->Comparison();
    EXPECT_NE(d, nullptr);
    return d;
  }
  template <typename T = QWidget>
  T* In(QWidget* d, const char* name) {
    T* found = d->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Append, pick the file, Load.
  void Append(CompareDialog* d, const QString& name) {
    QTest::mouseClick(In<QPushButton>(d, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(In(d, "Picture3")->isVisible());
    auto* files = In<QListWidget>(d, "File1");
    const auto found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
    QTest::mouseClick(In<QPushButton>(d, "Command4"), Qt::LeftButton);
  }
  QString Shown(CompareDialog* d) { return In<QLabel>(d, "Label2")->text(); }
  // Saves the plan as it now stands in m, so changing m between two writes gives two different
  // files.
  void WritePlanFile(const QString& name) { Write(name, QByteArray::fromStdString(PlanText(m))); }
};

TEST_F(CompareTest, FirstEntryIsThePlanOnScreenWithItsUnsavedChanges) {
  StartWorkAndSaveIn();
  // These changes come after the save, so the matching values on screen show that entry 0 is the
  // live plan and not the file.
  Spin("Spin6_3", true);  // not saved
  Type("Text3", "2.05");
  CompareDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("File Compare"));
  EXPECT_EQ(d->Count(), 1);
  EXPECT_EQ(Shown(d), QStringLiteral("Process Data"));
  EXPECT_EQ(In<QLabel>(d, "Label12_3")->text(), Find<QLabel>("Label12_3")->text());
  // The comparison shows the value with a leading space, so the test compares it exactly.
  EXPECT_EQ(In<QLabel>(d, "Label15")->text(), QStringLiteral(" 2.05"));
  for (int g = 1; g <= kGearCount; ++g) {
    const QString n = QString::number(g);
    EXPECT_EQ(In<QLabel>(d, ("Label9_" + n).toLatin1().constData())->text(),
              Find<QLabel>(("Label9_" + n).toLatin1().constData())->text())
        << g;
    EXPECT_EQ(In<QLabel>(d, ("Label11_" + n).toLatin1().constData())->text().trimmed(),
              Find<QLabel>(("Label11_" + n).toLatin1().constData())->text().trimmed())
        << g;
  }
  // One entry: the spin keeps showing it.
  QTest::mouseClick(In<SpinButton>(d, "Spin1")->UpButton(), Qt::LeftButton);
  // With a single entry, Up leaves the current entry at 0.
  EXPECT_EQ(d->Current(), 0);
  QTest::mouseClick(In<QPushButton>(d, "Command2"), Qt::LeftButton);  // Exit
  // Exit (Command2) clears the main window's Comparison pointer and leaves the main window
  // showing.
  EXPECT_EQ(w->Comparison(), nullptr);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(CompareTest, TwoFilesAppendedThenTheSpinGoesRound) {
  WritePlanFile(QStringLiteral("first.zo4"));
  // Changing the plan between the two writes makes the two files differ.
  Spin("Spin6_2", true);
  WritePlanFile(QStringLiteral("second.zo4"));
  CompareDialog* d = Open();
  Append(d, QStringLiteral("first.zo4"));
  ASSERT_EQ(d->Count(), 2);
  // After a file is loaded, its entry becomes the current one and is named by its file name in
  // upper case.
  EXPECT_EQ(Shown(d), QStringLiteral("FIRST.ZO4"));
  EXPECT_TRUE(In<QPushButton>(d, "Command1")->isEnabled());
  Append(d, QStringLiteral("second.zo4"));
  ASSERT_EQ(d->Count(), 3);
  // With the plan on screen and two files, the dialog is full: Append is disabled and the panel is
  // closed.
  EXPECT_FALSE(In<QPushButton>(d, "Command1")->isEnabled()) << "three entries at most";
  EXPECT_FALSE(In(d, "Picture3")->isVisible());
  EXPECT_EQ(In<QLabel>(d, "Label12_2")->text(), QString::fromStdString(m.GearCode[2][2]));

  auto* spin = In<SpinButton>(d, "Spin1");
  // Records the current entry and the entry after each of three clicks.
  const auto walk = [&](QWidget* button) {
    std::vector<int> seen{d->Current()};
    for (int i = 0; i < 3; ++i) {
      QTest::mouseClick(button, Qt::LeftButton);
      seen.push_back(d->Current());
    }
    return seen;
  };
  // Up from the last entry, 2, wraps round to 0.
  QTest::mouseClick(spin->UpButton(), Qt::LeftButton);  // from entry 2 to 0
  ASSERT_EQ(d->Current(), 0);
  EXPECT_EQ(walk(spin->UpButton()), (std::vector<int>{0, 1, 2, 0}));
  // Down goes round the other way: 0, then 2, then 1, then 0.
  EXPECT_EQ(walk(spin->DownButton()), (std::vector<int>{0, 2, 1, 0}));
  // The appended folder is the file dialogs' folder.
  EXPECT_EQ(m.DataPath, data_.toStdString());
}

TEST_F(CompareTest, BrokenFileIsRefusedAndTheEntriesStay) {
  // The file has four lines, so the fifth line is the first one missing and the load must be
  // refused.
  Write(QStringLiteral("short.zo4"), "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n63\r\n");
  CompareDialog* d = Open();
  Append(d, QStringLiteral("short.zo4"));
  EXPECT_EQ(d->Count(), 1);
  // On a refusal the panel stays open, and Label19 names the file and a line.
  EXPECT_TRUE(In(d, "Picture3")->isVisible());
  const QString why = In<QLabel>(d, "Label19")->text();
  EXPECT_TRUE(why.contains(QStringLiteral("short.zo4"))) << why.toStdString();
  EXPECT_TRUE(why.contains(QStringLiteral("line"))) << why.toStdString();
  EXPECT_EQ(Shown(d), QStringLiteral("Process Data"));
  // The panel's Cancel (Command5) closes it and leaves the entries as they are.
  QTest::mouseClick(In<QPushButton>(d, "Command5"), Qt::LeftButton);  // Cancel
  EXPECT_FALSE(In(d, "Picture3")->isVisible());
}

TEST_F(CompareTest, BrokenFileIsRefusedInJapaneseOnAJapaneseSystem) {
  m.Language = "JP";
  m.JapanLocale = 1;
  LoadMessages(m);
  Write(QStringLiteral("short.zo4"), "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n63\r\n");
  CompareDialog* d = Open();
  Append(d, QStringLiteral("short.zo4"));
  EXPECT_EQ(d->Count(), 1);
  EXPECT_EQ(In<QLabel>(d, "Label19")->text(),
            QStringLiteral("short.zo4 は比較できません: 5 行目 (2 速の車速) がないままファイルが"
                           "終わっています (5 行目)"));
}

TEST_F(CompareTest, FileListShowsThisMachinesFilesAndAnotherMachinesPlanSaysSo) {
  WritePlanFile(QStringLiteral("mine.zo4"));
  WritePlanFile(QStringLiteral("longer.zo4x"));
  Write(QStringLiteral("other.zr5"),
        "FROM:ZR5.RAT\r\n1.85\r\n12500\r\n60\r\n79\r\n97\r\n113\r\n"
        "128\r\n0\r\n25\r\n68\r\n15\r\n43\r\nA-B-C-D-E-99\r\nfive\r\n");
  Write(QStringLiteral("notes.txt"), "hello\r\n");
  CompareDialog* d = Open();
  QTest::mouseClick(In<QPushButton>(d, "Command1"), Qt::LeftButton);
  auto* files = In<QListWidget>(d, "File1");
  std::set<QString> listed;
  for (int i = 0; i < files->count(); ++i) listed.insert(files->item(i)->text());
  // Only the .zo4 and .zo4x files are listed; the .zr5 file and the text file are left out.
  EXPECT_EQ(listed, (std::set<QString>{QStringLiteral("longer.zo4x"), QStringLiteral("mine.zo4")}));
  // A file of another machine, typed by name, is taken and named with its machine.
  In<QComboBox>(d, "Combo1")->setEditText(QStringLiteral("other.zr5"));
  QTest::mouseClick(In<QPushButton>(d, "Command4"), Qt::LeftButton);
  ASSERT_EQ(d->Count(), 2) << In<QLabel>(d, "Label19")->text().toStdString();
  // An entry from another machine is named with that machine in brackets.
  EXPECT_EQ(Shown(d), QStringLiteral("OTHER.ZR5 (ZR5)"));
  EXPECT_EQ(In<QLabel>(d, "Label1")->text(), QStringLiteral("five"));
  EXPECT_EQ(In<QLabel>(d, "Label6_0")->text(), QStringLiteral("25-68"));
  EXPECT_EQ(In<QLabel>(d, "Label11_6")->text().trimmed(), QStringLiteral("0"))
      << "a speed of zero leaves the engine speed after the shift at 0";
}

TEST_F(CompareTest, OverlayDrawsEveryEntrysSawToothInItsOwnStyle) {
  WritePlanFile(QStringLiteral("first.zo4"));
  CompareDialog* d = Open();
  Append(d, QStringLiteral("first.zo4"));
  // Collects the distinct line styles of the chart, so the counts below are 0 or 1 for each style.
  const auto styles = [&] {
    std::set<int> seen;
    for (const ChartLine& line : d->Chart()->Area()->Lines()) seen.insert(line.style);
    return seen;
  };
  EXPECT_EQ(styles().count(Qt::DashLine), 0u);
  // The click lands at x = 8, on the check box itself, at half its height.
  QTest::mouseClick(In<QCheckBox>(d, "Overlay"), Qt::LeftButton, {},
                    QPoint(8, In<QCheckBox>(d, "Overlay")->height() / 2));
  // With Overlay checked, the chart draws one entry solid and the other dashed, and the key names
  // the loaded file.
  EXPECT_EQ(styles().count(Qt::SolidLine), 1u);
  EXPECT_EQ(styles().count(Qt::DashLine), 1u);
  EXPECT_TRUE(In<QLabel>(d, "OverlayKey")->isVisible());
  EXPECT_TRUE(In<QLabel>(d, "OverlayKey")->text().contains(QStringLiteral("FIRST.ZO4")));
  QTest::mouseClick(In<QCheckBox>(d, "Overlay"), Qt::LeftButton, {},
                    QPoint(8, In<QCheckBox>(d, "Overlay")->height() / 2));
  EXPECT_EQ(styles().count(Qt::DashLine), 0u) << "unchecked, the dialog shows one entry";
}

TEST_F(CompareTest, JapaneseCaptionsOnAJapaneseSystem) {
  m.Language = "JP";
  m.JapanLocale = 1;
  LoadMessages(m);
  // Built directly on the main window after the messages are loaded, so its captions come from the
  // Japanese texts.
  CompareDialog d(m, w.get());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("ファイル比較"));
  EXPECT_EQ(In<QLabel>(&d, "Label10")->text(), QStringLiteral("選択"));
  EXPECT_EQ(In<QPushButton>(&d, "Command1")->text(), QStringLiteral("追加"));
  EXPECT_EQ(In<QLabel>(&d, "Label2")->text(), QStringLiteral("処理中のデータ"));
}

// Every text of the dialog and of its file panel is in the language of the run; the remark,
// the pairs and option labels of the plan, the file name box and the drives are data.
class CompareLanguage : public CompareTest, public ::testing::WithParamInterface<const char*> {
protected:
  // The language is set in the fixture's BeforeTheWindow hook.
  void BeforeTheWindow() override { test::UseLanguage(m, GetParam()); }
};

TEST_P(CompareLanguage, EveryTextIsInTheLanguageOfTheRun) {
  CompareDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // These widgets show plan data, not program text, so the language check skips them; the Label12
  // label of each gear is added to the list.
  QSet<QString> data = {"Label1", "Label6_0", "Label8_0", "Combo1", "Drive1"};
  for (int g = 1; g <= kGearCount; ++g) data << ArrayName("Label12", g);
  // "(x1000rpm)" is accepted as it stands in either language.
  const QStringList terms{QStringLiteral("(x1000rpm)")};
  EXPECT_GE(test::ExpectSpeaks(*d, m.Texts, data, terms), 20);
  // The file panel is checked separately once it is open, with at least 6 texts.
  QTest::mouseClick(In<QPushButton>(d, "Command1"), Qt::LeftButton);  // Append
  ASSERT_TRUE(In(d, "Picture3")->isVisible());
  EXPECT_GE(test::ExpectSpeaks(*In(d, "Picture3"), m.Texts, data, terms), 6);
}

INSTANTIATE_TEST_SUITE_P(Languages, CompareLanguage, ::testing::Values("JP", "ENGLISH"));

}  // namespace
}  // namespace zv
