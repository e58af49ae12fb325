/*
 * Drives the main window and its model `m` through the `MainWindowTest` fixture: each test acts
 * through helpers such as `ModeButton`, `Spin`, `Type` and mouse clicks, then checks widgets by
 * object name together with the model's fields. The tests cover the start state, entering
 * `Mode::Change`, how the title's " - Changed" suffix and `Changed` follow edits, and typed input
 * that is rejected with a beep. They also cover pick lists, forbidden or slower gear pairs
 * blocking or flagging, and a plan round trip through `WritePlan`, `OpenAndClassify`, `ReadPlan`
 * and `PlanShown`. Window placement is checked both through registry corners read by a new
 * `MainWindow` and directly through `PlaceOnScreens`; `main` picks the offscreen platform before
 * Qt starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "../shell/temp_env.h"
#include "calc/plan_files.h"
#include "formats/machine_file.h"
#include "formats/open_dispatch.h"
#include "mainwindow/main_window.h"
#include "shell/font_setup.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "widgets/window_placement.h"
#include "window_fixture.h"

namespace zv {
namespace {

// The state before Mode is pressed: saving, the table item, calculation, comparison and the edit
// menu are all off, Picture12 is hidden, and the model stays in `Mode::Basing`.
TEST_F(MainWindowTest, StartsAsTheDesignSays) {
  EXPECT_EQ(w->objectName(), QStringLiteral("Form2"));
  EXPECT_EQ(Title(), QStringLiteral("Mr.Zorvanta[ZO4]"));
  EXPECT_FALSE(Find<QAction>("menu_save")->isEnabled());
  EXPECT_FALSE(Find<QAction>("menu_comb")->isEnabled());
  EXPECT_FALSE(Find<QAction>("f_calc")->isEnabled());
  EXPECT_FALSE(Find<QAction>("f_comp")->isEnabled());
  EXPECT_FALSE(Find<QMenu>("menu_edit")->isEnabled());
  EXPECT_FALSE(Find<QAction>("clip_0")->isVisible());
  EXPECT_FALSE(Find<QAction>("menu_font")->isVisible());
  EXPECT_EQ(Find<QAction>("menu_list_load")->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  EXPECT_EQ(Find<QAction>("menu_data_ref")->text(), QStringLiteral("Date Reference Load(&R)"));
  EXPECT_FALSE(Find<QWidget>("Picture12")->isVisible());
  EXPECT_FALSE(Find<QWidget>("Command5")->isEnabled());
  EXPECT_EQ(Find<QLabel>("Label6")->text(), QStringLiteral("22-64"));
  EXPECT_FALSE(Find<QWidget>("Spin4")->isEnabled());
  EXPECT_EQ(m.Mode, Mode::Basing);
}

// A left press on Mode enters `Mode::Change` with `NoChangeTrack` at -1, shows Picture12 and the
// first plan's labels, enables saving and the primary spin, and fills the chart Picture21.
TEST_F(MainWindowTest, ModeShowsTheFirstPlanAndItsChart) {
  w->ModeButton(Qt::LeftButton);
  EXPECT_EQ(m.Mode, Mode::Change);
  EXPECT_EQ(m.NoChangeTrack, -1);
  EXPECT_TRUE(Find<QWidget>("Picture12")->isVisible());
  EXPECT_EQ(Find<QLabel>("Label9_1")->text(), QStringLiteral(" 63.0"));
  EXPECT_EQ(Find<QLabel>("Label12_5")->text(), QStringLiteral("22/25"));  // 5th gear's first option
  EXPECT_EQ(Find<QLabel>("Label40_1")->text(), QStringLiteral("19.7"));
  EXPECT_TRUE(Find<QAction>("menu_save")->isEnabled());
  EXPECT_TRUE(Find<QWidget>("Spin4")->isEnabled());
  const auto& lines = Find<ChartArea>("Picture21")->Lines();
  EXPECT_GE(lines.size(), 6u + 1u + 12u);
  // Editing a fresh machine records no change until the first snapshot.
  Spin("Spin6_2", true);
  EXPECT_FALSE(Suffixed());
}

// Changes are judged against the saved plan: one step forward gives `Changed::Yes` and a single
// suffix, a second edit adds no second suffix, and stepping both spins back gives `Changed::No`
// and disables Command7 again.
TEST_F(MainWindowTest, StepAndStepBackMarksTheChangeOnce) {
  StartWorkAndSave();
  Spin("Spin6_2", true);
  EXPECT_EQ(m.GearSel[2], 2);
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_EQ(Title().count(QStringLiteral(" - Changed")), 1);
  EXPECT_TRUE(Find<QWidget>("Command7")->isEnabled());
  EXPECT_TRUE(Find<QAction>("f_rest")->isEnabled());
  Spin("Spin6_3", true);
  EXPECT_EQ(Title().count(QStringLiteral(" - Changed")), 1);
  Spin("Spin6_3", false);
  Spin("Spin6_2", false);
  EXPECT_EQ(m.Changed, Changed::No);
  EXPECT_FALSE(Suffixed());
  EXPECT_FALSE(Find<QWidget>("Command7")->isEnabled());
}

// The typed remark is an edit that stepping the gear back does not undo, so the plan stays changed
// and keeps the text "wet".
TEST_F(MainWindowTest, TypedRemarkKeepsThePlanChanged) {
  StartWorkAndSave();
  Spin("Spin6_2", true);
  QTest::keyClicks(Find<QPlainTextEdit>("Text6"), QStringLiteral("wet"));
  Spin("Spin6_2", false);
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_TRUE(Suffixed());
  EXPECT_EQ(m.Remark, "wet");
}

// Moving the slider from 13000 down to 12000 writes `ShiftNe` and Text4 and lowers the 3rd gear's
// speed, yet it counts as no plan change.
TEST_F(MainWindowTest, SliderMovesTheSpeedsButMarksNoChange) {
  StartWorkAndSave();
  const float before = m.Speed[3];
  Find<QScrollBar>("HScroll1")->setValue(12000);
  EXPECT_EQ(m.ShiftNe, 12000);
  EXPECT_EQ(Find<QLineEdit>("Text4")->text(), QStringLiteral("12000"));
  EXPECT_LT(m.Speed[3], before);
  EXPECT_FALSE(Suffixed());
  EXPECT_NE(m.Changed, Changed::Yes);
}

// Three forward steps take the 4th gear from row 1 to row 4. While that pair stands, both labels
// turn red, save, print and Command5 are off and Picture28 shows the forbidden cursor; one step
// back restores the grey labels and saving.
TEST_F(MainWindowTest, ForbiddenThirdFourthPairBlocksSaving) {
  w->ModeButton(Qt::LeftButton);
  // ZO4 forbids 3rd row 1 with 4th row 4.
  for (int i = 0; i < 3; ++i) Spin("Spin6_4", true);
  ASSERT_EQ(m.GearSel[4], 4);
  for (const char* name : {"Label12_3", "Label12_4"}) {
    EXPECT_TRUE(Find<QLabel>(name)->styleSheet().contains(QStringLiteral("rgb(255,0,0)"))) << name;
  }
  EXPECT_FALSE(Find<QWidget>("Command5")->isEnabled());
  EXPECT_FALSE(Find<QAction>("menu_save")->isEnabled());
  EXPECT_FALSE(Find<QAction>("menu_print")->isEnabled());
  EXPECT_EQ(Find<QLabel>("Picture28")->cursor().shape(), Qt::ForbiddenCursor);
  Spin("Spin6_4", false);
  EXPECT_TRUE(Find<QLabel>("Label12_3")->styleSheet().contains(QStringLiteral("rgb(192,192,192)")));
  EXPECT_TRUE(Find<QWidget>("Command5")->isEnabled());
  EXPECT_TRUE(Find<QAction>("menu_save")->isEnabled());
}

// Command11 copies the current plan into the reference column. For every gear the Label2 text
// equals Label9 and the difference Label10 reads "+-0", and the Label39/Label40 pair matches too.
TEST_F(MainWindowTest, OrgTakesThePlanAsReference) {
  w->ModeButton(Qt::LeftButton);
  Spin("Spin6_2", true);
  QTest::mouseClick(Find<QPushButton>("Command11"), Qt::LeftButton);
  for (int g = 1; g <= kGearCount; ++g) {
    const std::string n = std::to_string(g);
    EXPECT_EQ(Find<QLabel>(("Label2_" + n).c_str())->text(),
              Find<QLabel>(("Label9_" + n).c_str())->text())
        << g;
    EXPECT_EQ(Find<QLabel>(("Label10_" + n).c_str())->text(), QStringLiteral("+-0")) << g;
  }
  EXPECT_EQ(Find<QLabel>("Label39_1")->text(), Find<QLabel>("Label40_1")->text());
  EXPECT_TRUE(Find<QWidget>("Picture15")->isVisible());
}

// Rejected text beeps once, empties the field and keeps the old value. "4999" and "12a00" leave
// `ShiftNe` at 13000, and "3.001" leaves `TyreL` at 1.9, while "3.000" is taken and shown back as
// "3". An accepted engine speed also moves `HScroll1`.
TEST_F(MainWindowTest, TypedNumbersAreCheckedWithABeep) {
  w->ModeButton(Qt::LeftButton);
  const int beeps = w->BeepCount();
  Type("Text4", "4999");
  EXPECT_EQ(w->BeepCount(), beeps + 1);
  EXPECT_EQ(Find<QLineEdit>("Text4")->text(), QString());
  EXPECT_EQ(m.ShiftNe, 13000);
  Type("Text4", "12a00");
  EXPECT_EQ(m.ShiftNe, 13000);
  Type("Text3", "3.001");
  EXPECT_FLOAT_EQ(m.TyreL, 1.9f);
  Type("Text3", "3.000");
  EXPECT_FLOAT_EQ(m.TyreL, 3.0f);
  EXPECT_EQ(Find<QLineEdit>("Text3")->text(), QStringLiteral("3"));
  Type("Text4", "12500");
  EXPECT_EQ(m.ShiftNe, 12500);
  EXPECT_EQ(Find<QScrollBar>("HScroll1")->value(), 12500);
  // Above the slider's range (MaxNe 15000) the value stops at the slider's end.
  Type("Text2", "20000");
  EXPECT_FLOAT_EQ(m.CheckNe, 15000.0f);
  EXPECT_EQ(Find<QLineEdit>("Text2")->text(), QStringLiteral("15000"));
}

// `RecalcCount` rises only when a step actually moves. Stepping back at the first entry does
// nothing, one step forward takes `PrimaryIdx` to 2, and five more reach only 4, so just two of
// them recalculate.
TEST_F(MainWindowTest, SpinAtItsEndDoesNothing) {
  w->ModeButton(Qt::LeftButton);
  const int recalcs = w->RecalcCount();
  Spin("Spin4", false);  // already the first primary entry
  Spin("Spin6_1", false);
  EXPECT_EQ(w->RecalcCount(), recalcs);
  Spin("Spin4", true);
  EXPECT_EQ(w->RecalcCount(), recalcs + 1);
  EXPECT_EQ(m.PrimaryIdx, 2);
  for (int i = 0; i < 5; ++i) Spin("Spin4", true);
  EXPECT_EQ(m.PrimaryIdx, 4);
  EXPECT_EQ(w->RecalcCount(), recalcs + 3);
}

TEST_F(MainWindowTest, SpinSkipsRowsWithoutAnOption) {
  w->ModeButton(Qt::LeftButton);
  Spin("Spin6_5", false);  // row 1 of the 5th gear is "99": stays at row 2
  EXPECT_EQ(m.GearSel[5], 2);
  // Four forward steps from row 1 end at row 3 because the rows beyond it hold no option.
  for (int i = 0; i < 4; ++i) Spin("Spin6_1", true);
  EXPECT_EQ(m.GearSel[1], 3);  // rows 4 and 5 of the 1st gear are "99"
}

// Clicking a gear label opens its five-row list. Item index 3 is row 4, so the model keeps rows
// one-based, and choosing it closes the list. The finals list works the same way: item 26 of 27
// becomes `FinalIdx` 27.
TEST_F(MainWindowTest, PickListsChooseRowsAndFinals) {
  w->ModeButton(Qt::LeftButton);
  QTest::mouseClick(Find<QLabel>("Label12_3"), Qt::LeftButton);
  auto* grid = Find<QListWidget>("Grid2_3");
  ASSERT_TRUE(grid->isVisible());
  ASSERT_EQ(grid->count(), 5);
  auto* item = grid->item(3);  // 19/27
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
  EXPECT_EQ(m.GearSel[3], 4);
  EXPECT_FALSE(grid->isVisible());
  EXPECT_EQ(Find<QLabel>("Label12_3")->text(), QStringLiteral("19/27"));

  QTest::mouseClick(Find<QLabel>("Label8"), Qt::LeftButton);
  auto* finals = Find<QListWidget>("Grid1");
  ASSERT_EQ(finals->count(), 27);
  auto* last = finals->item(26);
  // The last item must be scrolled into view first; otherwise its rectangle lies outside the
  // viewport and the click would land on nothing.
  finals->scrollToItem(last);
  QTest::mouseClick(finals->viewport(), Qt::LeftButton, {}, finals->visualItemRect(last).center());
  EXPECT_EQ(m.FinalIdx, 27);
  EXPECT_EQ(Find<QLabel>("Label8")->text(), QStringLiteral("16-38"));
}

// After the two edits, one step of the 6th gear leaves two offending pairs, 3rd/4th and 5th/6th.
// Each pair beeps once and all four of its gear labels turn yellow, while the 1st gear stays grey.
TEST_F(MainWindowTest, OneBeepPerSlowerPair) {
  w->ModeButton(Qt::LeftButton);
  // Make the 3rd gear as fast as the 4th and the 6th slower than the 5th.
  m.GearDriveTeeth[3][1] = 20;
  m.GearDrivenTeeth[3][1] = 26;
  m.GearDriveTeeth[6][2] = 20;
  m.GearDrivenTeeth[6][2] = 26;
  const int beeps = w->BeepCount();
  Spin("Spin6_6", true);
  EXPECT_EQ(w->BeepCount(), beeps + 2);
  for (const char* name : {"Label12_3", "Label12_4", "Label12_5", "Label12_6"}) {
    EXPECT_TRUE(Find<QLabel>(name)->styleSheet().contains(QStringLiteral("rgb(255,255,0)")))
        << name;
  }
  EXPECT_TRUE(Find<QLabel>("Label12_1")->styleSheet().contains(QStringLiteral("rgb(192,192,192)")));
}

// A plan with a remark is written, classified as `PlanOfLoaded`, read and shown, so it becomes the
// reference. Later edits to gear, primary, remark and tyre are all undone by Command7, which
// leaves `Changed::One` with the suffix and button cleared.
TEST_F(MainWindowTest, RestoreAfterALoadBringsBackPlanReferenceAndRemark) {
  w->ModeButton(Qt::LeftButton);
  Spin("Spin6_2", true);
  m.Remark = "Mugello";
  const std::string path = (env.Root() + "/mugello.zo4").toStdString();
  ASSERT_TRUE(WritePlan(m, path, w->View()).ok());
  auto file = OpenAndClassify(m, path, LegacyEncoding::Windows1252);
  ASSERT_EQ(file.kind, OpenKind::PlanOfLoaded);
  const PlanLoad load = ReadPlan(m, *file.rest, path, w->View());
  w->PlanShown(load);
  const QString ref2 = Find<QLabel>("Label2_2")->text();
  EXPECT_EQ(ref2, Find<QLabel>("Label9_2")->text());
  EXPECT_EQ(Find<QPlainTextEdit>("Text6")->toPlainText(), QStringLiteral("Mugello"));

  Spin("Spin6_2", true);
  Spin("Spin4", true);
  QTest::keyClicks(Find<QPlainTextEdit>("Text6"), QStringLiteral(" wet"));
  Find<QLineEdit>("Text3")->setText(QStringLiteral("2.1"));
  // Return commits the tyre size, so it is part of the edit that Command7 has to undo.
  QTest::keyClick(Find<QLineEdit>("Text3"), Qt::Key_Return);
  ASSERT_TRUE(Suffixed());
  QTest::mouseClick(Find<QPushButton>("Command7"), Qt::LeftButton);
  EXPECT_EQ(m.GearSel[2], 2);
  EXPECT_EQ(m.PrimaryIdx, 1);
  EXPECT_FLOAT_EQ(m.TyreL, 1.9f);
  EXPECT_EQ(Find<QPlainTextEdit>("Text6")->toPlainText(), QStringLiteral("Mugello"));
  EXPECT_EQ(Find<QLabel>("Label2_2")->text(), ref2);
  EXPECT_FALSE(Suffixed());
  EXPECT_FALSE(Find<QWidget>("Command7")->isEnabled());
  EXPECT_EQ(m.Changed, Changed::One);
}

// A plan file whose values the reader does not accept shows the question panel with the "Read
// Mission Plan" answer. Text4 stays disabled until Command9 is clicked, which hides the panel.
TEST_F(MainWindowTest, InconsistentPlanAsksWhatToDo) {
  w->ModeButton(Qt::LeftButton);
  const QString path = env.Root() + "/odd.zo4";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n70\r\n82.7\r\n101.6\r\n119.3\r\n136.4\r\n148.6\r\n"
      "22\r\n64\r\n14\r\n46\r\n13/32-16/30-19/29-20/26-22/25-23/24\r\n\r\n");
  f.close();
  auto file = OpenAndClassify(m, path.toStdString(), LegacyEncoding::Windows1252);
  w->PlanShown(ReadPlan(m, *file.rest, path.toStdString(), w->View()));
  auto* panel = Find<MessagePanel>("Picture20");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(Find<QLabel>("Label17")->text().toStdString(), "Data file's value is not correct!");
  EXPECT_EQ(Find<QPushButton>("Command9")->text(), QStringLiteral("Read Mission Plan"));
  EXPECT_FALSE(Find<QWidget>("Text4")->isEnabled());
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(Find<QWidget>("Text4")->isEnabled());
}

// A left click on the chart leaves the wheel table Picture9 shut, and a right click opens it. The
// table follows option changes while open and is toggled by `menu_comb` and by double clicks on
// the chart and on the table. The chart will not open it while the 3rd/4th pair is forbidden.
TEST_F(MainWindowTest, ChartRightClickShowsTheWheelsOfThePlan) {
  m.ListPath = ZV_SAMPLE_DIR;
  m.Separate34 = "nv0";
  w->ModeButton(Qt::LeftButton);
  auto* chart = Find<ChartArea>("Picture21");
  auto* table = Find<QWidget>("Picture9");
  QTest::mouseClick(chart, Qt::LeftButton);
  EXPECT_FALSE(table->isVisible());
  QTest::mouseClick(chart, Qt::RightButton);
  ASSERT_TRUE(table->isVisible());
  EXPECT_EQ(Find<QLabel>("Label31_1")->text(), QStringLiteral("13/32"));
  EXPECT_EQ(Find<QLabel>("Label32_1")->text(), QStringLiteral("13"));
  EXPECT_EQ(Find<QLabel>("Label32_3")->text(), QStringLiteral("29/26"));  // shared 3rd/4th wheel
  EXPECT_FALSE(Find<QLabel>("Label32_4")->isVisible());
  // A changed option refreshes the table, which stays open.
  Spin("Spin6_1", true);
  EXPECT_TRUE(table->isVisible());
  EXPECT_EQ(Find<QLabel>("Label32_1")->text(), QStringLiteral("13"));
  EXPECT_EQ(Find<QLabel>("Label33_1")->text(), QStringLiteral("31"));
  // The menu entry toggles it.
  Find<QAction>("menu_comb")->trigger();
  EXPECT_FALSE(table->isVisible());
  QTest::mouseDClick(chart, Qt::LeftButton);
  EXPECT_TRUE(table->isVisible());
  QTest::mouseDClick(table, Qt::LeftButton);
  EXPECT_FALSE(table->isVisible());
  // With a forbidden 3rd/4th pair the chart does not open it.
  for (int i = 0; i < 3; ++i) Spin("Spin6_4", true);
  QTest::mouseClick(chart, Qt::RightButton);
  EXPECT_FALSE(table->isVisible());
}

// Registry corners are stored in twips: 1500 top and 1200 left become 100 and 80 pixels.
TEST_F(MainWindowTest, OpensWhereItStoodLastTime) {
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Last Top", "1500");
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Last Left", "1200");
  MainWindow again(m, store);
  EXPECT_EQ(again.pos(), QPoint(80, 100));  // twips / 15
  EXPECT_EQ(again.width(), 637);            // the design client width, 9555 twips
}

// Corners are `qint64`, so values beyond `int` reach `PlaceOnScreens`. A window that would leave
// the screen is pushed back to the edge, as in 900000 going to 1280-637=643, or 643,561 for both
// edges. With no screen known, a small corner passes through unchanged and a huge one becomes 0,0.
TEST(WindowPlacement, StoredCornersLandOnAScreen) {
  const QList<QRect> one{QRect(0, 0, 1280, 1024)};
  const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
  const QSize window(637, 463);
  struct Case {
    qint64 left, top;
    QList<QRect> screens;
    QPoint expected;
  };
  const std::vector<Case> cases{
      {200, 100, one, {200, 100}},                // on the screen: unchanged
      {900000, 50, one, {1280 - 637, 50}},        // far to the right: to the right edge
      {-30584, 143165576, one, {0, 1024 - 463}},  // what an overflowed corner looked like
      {2147483647 / 15 + 1, 2147483647, one, {643, 561}},
      {-9223372036854775807LL, 10, one, {0, 10}},
      {1300, 40, two, {1300, 40}},                // on the second screen: unchanged
      {3500, 40, two, {1280 + 1920 - 637, 40}},   // beyond it: onto it, not the first
      {10, 10, {QRect(0, 0, 600, 400)}, {0, 0}},  // larger than the screen: its corner
      {10, 20, {}, {10, 20}},                     // no screen known
      {qint64(1) << 40, 20, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
    EXPECT_EQ(PlaceOnScreens(c.left, c.top, window, c.screens), c.expected);
  }
}

// Whatever extreme text the registry holds, the new window's whole geometry must end up inside the
// primary screen's available area.
TEST_F(MainWindowTest, AStoredCornerOffEveryScreenIsBroughtBack) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& [top, left] : std::vector<std::pair<const char*, const char*>>{
           {"2147483647", "2147483647"}, {"900000", "900000"}, {"-2147483648", "-900000"}}) {
    SCOPED_TRACE(std::string(top) + " " + left);
    store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Last Top", top);
    store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Last Left", left);
    MainWindow again(m, store);
    EXPECT_TRUE(screen.contains(again.geometry()))
        << again.geometry().x() << "," << again.geometry().y();
  }
}

// `FirstInstance` is read when a window is built, so only the new window hides the option menu and
// `w` keeps it.
TEST_F(MainWindowTest, SecondInstanceHasNoOptionMenu) {
  m.FirstInstance = 0;
  MainWindow second(m, store);
  EXPECT_FALSE(second.findChild<QMenu*>(QStringLiteral("menu_opt"))->menuAction()->isVisible());
  EXPECT_TRUE(w->findChild<QMenu*>(QStringLiteral("menu_opt"))->menuAction()->isVisible());
}

// Before Mode, `ApplyResize` leaves Picture19 alone. After it, the sizes are twips converted with
// +7 for rounding: (12000-5115+7)/15 = 459 wide and (9000-540+7)/15 = 564 high.
TEST_F(MainWindowTest, ResizeDoesNothingBeforeWorkStarts) {
  const QRect before = Find<QWidget>("Picture19")->geometry();
  w->ApplyResize(12000, 9000, 11835, 8260);
  EXPECT_EQ(Find<QWidget>("Picture19")->geometry(), before);
  w->ModeButton(Qt::LeftButton);
  w->ApplyResize(12000, 9000, 11835, 8260);
  EXPECT_EQ(Find<QWidget>("Picture19")->width(), (12000 - 5115 + 7) / 15);
  EXPECT_EQ(Find<QWidget>("Picture19")->height(), (9000 - 540 + 7) / 15);
}

}  // namespace
}  // namespace zv

// The platform has to be set before `QApplication` is built, since that is when the plugin is
// chosen. `QApplication` also takes out the arguments it recognises before Google Test parses the
// rest.
int main(int argc, char** argv) {
  // Widgets are tested on real windows without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::PreferOutlineGlyphs();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
