/*
 * Drives the main window's request mode the way a user would: it steps the mode button into SPEED,
 * types or sets the requested speed for each gear, presses the calculate button, then answers
 * either the plan selection dialog or the no-plan message panel. Each check reads both a widget,
 * found by object name, and the shared model m, so a label's text is paired with the model field
 * behind it. Most tests open with EnterRequest. Calculate then waits on the event loop until one
 * of the two outcomes has appeared, so the test never inspects a search that is still running.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>

#include "dialogs/plan_selection_dialog.h"
#include "formats/number_text.h"
#include "formats/open_dispatch.h"
#include "language_check.h"
#include "widgets/twips.h"
#include "window_fixture.h"

namespace zv {
namespace {

// Adds request-mode helpers on top of MainWindowTest. The helpers work on the same w and m, so a
// model field set directly in a test, such as m.MinPlan, is what the window's search runs with.
class RequestModeTest : public MainWindowTest {
protected:
  // Two left clicks step the mode from BASING through CHANGE to SPEED. ASSERT_EQ in a void helper
  // only returns from the helper, so a test that calls it carries on after a failed assertion.
  void EnterRequest() {
    w->ModeButton(Qt::LeftButton);  // BASING -> CHANGE
    w->ModeButton(Qt::LeftButton);  // CHANGE -> SPEED
    ASSERT_EQ(m.Mode, Mode::Speed);
  }
  // Walks the list from gear 1 upward, one box per value under the name ArrayName builds for that
  // gear. A shorter list leaves the later gears' boxes as they were. Each value is set with
  // setText instead of being typed, so no key handling of the boxes runs.
  void SetRequest(std::initializer_list<int> speeds) {
    int g = 1;
    for (int s : speeds) {
      auto* box = Find<QLineEdit>(ArrayName("Text1", g++).toLatin1().constData());
      box->setText(QString::number(s));
    }
  }
  // Calcurate, and the timer's tick that runs the search.
  void Calculate() {
    // The calculating text must already be in Label23 when the click returns, because the search
    // itself runs later, on the timer's tick.
    QTest::mouseClick(Find<QPushButton>("Command6"), Qt::LeftButton);
    EXPECT_TRUE(Find<QLabel>("Label23")->isVisible());
    EXPECT_EQ(Find<QLabel>("Label23")->text().toStdString(), m.Texts(TextKey::Calculating));
    // QTRY_VERIFY runs the event loop until the tick has finished the search and either the
    // selection dialog exists or the message panel is shown. It fails after its default timeout.
    QTRY_VERIFY(w->SelectionDialog() != nullptr || Find<MessagePanel>("Picture20")->isVisible());
  }
};

TEST_F(RequestModeTest, EnteringFillsTheBoxesFromTheRoundedReference) {
  EnterRequest();
  for (int g = 1; g <= kGearCount; ++g) {
    const auto expected = RoundHalfEven(static_cast<double>(m.RefSpeed[g]));
    EXPECT_EQ(Find<QLineEdit>(ArrayName("Text1", g).toLatin1().constData())->text().toDouble(),
              expected);
  }
  // A fixed value for gear 1 keeps the loop above from passing only because both of its sides come
  // from the same reference.
  EXPECT_EQ(Find<QLineEdit>("Text1_1")->text(), QStringLiteral("63"));
  EXPECT_TRUE(Find<QWidget>("Picture4")->isVisible());
  EXPECT_FALSE(Find<QWidget>("Picture12")->isVisible());
  EXPECT_TRUE(Find<QWidget>("Picture1")->isVisible());
  EXPECT_EQ(Find<QLabel>("Label43")->text(), QStringLiteral("REQ"));
  EXPECT_TRUE(Find<QAction>("f_calc")->isEnabled());
  EXPECT_FALSE(Find<QAction>("menu_save")->isEnabled());
  EXPECT_EQ(Find<QLabel>("Label25_1")->text(), QStringLiteral("20"));  // 83 - 63
}

// Typing "1a" leaves the box empty, so the letter throws away the digit typed before it as well.
// The later "5" plus Return is raised to the least value of 10, in both the box and m.ReqSpeed[3].
// Return also moves focus back to gear 2's box.
TEST_F(RequestModeTest, RequestBoxesRefuseLettersAndKeepTenAsTheLeast) {
  EnterRequest();
  auto* box3 = Find<QLineEdit>("Text1_3");
  box3->setFocus();
  box3->clear();
  QTest::keyClicks(box3, QStringLiteral("1a"));
  EXPECT_EQ(box3->text(), QString());
  QTest::keyClicks(box3, QStringLiteral("5"));
  QTest::keyClick(box3, Qt::Key_Return);
  EXPECT_EQ(box3->text(), QStringLiteral("10"));
  EXPECT_EQ(m.ReqSpeed[3], 10.0f);
  EXPECT_TRUE(Find<QLineEdit>("Text1_2")->hasFocus());

  auto* box5 = Find<QLineEdit>("Text1_5");
  box5->setFocus();
  box5->setText(QStringLiteral("120"));
  // Right arrow raises the value by one, from 120 to 121, instead of moving the cursor. The model
  // takes the new value at once.
  QTest::keyClick(box5, Qt::Key_Right);
  EXPECT_EQ(box5->text(), QStringLiteral("121"));
  EXPECT_EQ(m.ReqSpeed[5], 121.0f);
  // The request diagram was drawn anew with the 5th gear's line at 121 km/h.
  const double end = double(m.MaxNe) * 121.0 / m.ShiftNe;
  bool found = false;
  for (const auto& line : Find<ChartArea>("Picture21")->Lines()) {
    found = found || std::abs(line.to.y() - end) < 1e-6;
  }
  EXPECT_TRUE(found);
  // A double click empties the request box.
  QTest::mouseDClick(box5, Qt::LeftButton);
  EXPECT_EQ(box5->text(), QString());
}

// Command1_2 switches gear 2 to MANUAL and hides Picture1. Twenty-five down clicks on the
// tolerance spin end at 21, and one down click on Spin3_2 ends at 1, showing where each spin
// stops.
TEST_F(RequestModeTest, ToleranceSpinsStopAtTheirEnds) {
  EnterRequest();
  QTest::mouseClick(Find<QPushButton>("Command1_2"), Qt::LeftButton);
  EXPECT_EQ(Find<QPushButton>("Command1_2")->text(), QStringLiteral("MANUAL"));
  EXPECT_FALSE(Find<QWidget>("Picture1")->isVisible());
  auto* spin = Find<SpinButton>("Spin1_2");
  for (int i = 0; i < 25; ++i) QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>("Label14_2")->text(), QStringLiteral("21"));
  auto* plus = Find<SpinButton>("Spin3_2");
  QTest::mouseClick(plus->DownButton(), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>("Label15_2")->text(), QStringLiteral("1"));
  // A second click returns gear 2 to automatic. Its tolerance label reads "--" and Picture1 comes
  // back. Because gear 2 was the only manual gear, the result goes back to FullAuto.
  QTest::mouseClick(Find<QPushButton>("Command1_2"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>("Label14_2")->text(), QStringLiteral("--"));
  EXPECT_TRUE(Find<QWidget>("Picture1")->isVisible());
  EXPECT_EQ(m.Result, Result::FullAuto);
}

TEST_F(RequestModeTest, SearchOffersThePlansAndOkTakesOne) {
  EnterRequest();
  SetRequest({65, 85, 105, 122, 138, 150});
  // Setting m.MinPlan to 3 before the search makes the dialog offer three plans, so its counter
  // reads 1/3.
  m.MinPlan = 3;
  Calculate();
  PlanSelectionDialog* dialog = w->SelectionDialog();
  ASSERT_NE(dialog, nullptr);
  // While the selection dialog is up, the main window is hidden.
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Form4"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Selected Mission Plan"));
  auto* number = dialog->findChild<QLabel*>(QStringLiteral("Label6"));
  EXPECT_EQ(number->text(), QStringLiteral("1/3"));
  auto* spin = dialog->findChild<SpinButton*>(QStringLiteral("Spin1"));
  // The spin wraps around: down from 1/3 gives 3/3, and up from 3/3 gives 1/3. The next up click
  // therefore moves to the second plan, which is the one checked below.
  QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
  EXPECT_EQ(number->text(), QStringLiteral("3/3"));
  QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
  EXPECT_EQ(number->text(), QStringLiteral("1/3"));
  QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
  const PlanRecord chosen = dialog->CurrentPlan();
  EXPECT_EQ(chosen.Text(), "1,2,1,1,2,1,2,1");
  EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("14-45"));

  dialog->activateWindow();
  // Return acts as the dialog's "O K" button. The window comes back in Change mode with the chosen
  // plan's final index and its gear 3 selection applied.
  QTest::keyClick(dialog, Qt::Key_Return);  // Enter is "O K"
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(m.Mode, Mode::Change);
  EXPECT_EQ(m.FinalIdx, chosen.final);
  EXPECT_EQ(m.GearSel[3], 2);
  EXPECT_EQ(Find<QLabel>("Label12_3")->text(), QStringLiteral("18/27"));
  EXPECT_EQ(Find<QLabel>("Label43")->text(), QStringLiteral("CHG"));
  EXPECT_TRUE(Find<QWidget>("Picture12")->isVisible());
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_FALSE(Suffixed()) << "no change is recorded before the first snapshot";
  // Taking a plan resets every gear to automatic, with tolerance entry 0 set to 1.
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.GearKind[g], RequestKind::Auto);
    EXPECT_EQ(m.Tolerance[g][0], 1);
  }
}

// Builds the dialog straight from the model, with no main window. With a single plan the spin is
// disabled and the counter reads 1/1.
TEST_F(RequestModeTest, SelectionDialogSpeaksJapaneseOnAJapaneseSystem) {
  m.Language = "JP";
  m.JapanLocale = 1;
  LoadMessages(m);
  m.Plans = {*PlanRecord::Parse("1,1,1,1,1,1,2,1")};
  PlanSelectionDialog dialog(m);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("選出されたミッションプラン"));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("選択"));
  EXPECT_FALSE(dialog.findChild<SpinButton*>(QStringLiteral("Spin1"))->isEnabled());
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("1/1"));
  // In RefQr mode the dialog's Command2, which elsewhere leads back to the request, is disabled.
  m.Mode = Mode::RefQr;
  PlanSelectionDialog referenced(m);
  EXPECT_FALSE(referenced.findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
}

// Every text of the plan selection is in the language of the run; the pairs and the option
// labels of the plan are data.
class SelectionLanguage : public RequestModeTest,
                          public ::testing::WithParamInterface<const char*> {
protected:
  // Switches the model to the parameter's language through the hook the base fixture calls.
  void BeforeTheWindow() override { test::UseLanguage(m, GetParam()); }
};

TEST_P(SelectionLanguage, EveryTextIsInTheLanguageOfTheRun) {
  EnterRequest();
  SetRequest({65, 85, 105, 122, 138, 150});
  Calculate();
  PlanSelectionDialog* dialog = w->SelectionDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  // The plan labels and each gear's Label12 box hold plan data, not texts, so they are left out of
  // the check. The "(x1000rpm)" term is accepted in any language.
  QSet<QString> data = {"Label1", "Label2"};
  for (int g = 1; g <= kGearCount; ++g) data << ArrayName("Label12", g);
  const QStringList terms{QStringLiteral("(x1000rpm)")};
  // At least 15 texts must be checked, so a dialog whose labels were not found cannot pass with
  // nothing checked.
  EXPECT_GE(test::ExpectSpeaks(*dialog, m.Texts, data, terms), 15);
}

INSTANTIATE_TEST_SUITE_P(Languages, SelectionLanguage, ::testing::Values("JP", "ENGLISH"));

TEST_F(RequestModeTest, ManualGearRunsTheMixedSearch) {
  EnterRequest();
  SetRequest({65, 85, 105, 122, 138, 150});
  // Making gear 3 manual before Calculate sends the window into the mixed search instead of the
  // full automatic one.
  QTest::mouseClick(Find<QPushButton>("Command1_3"), Qt::LeftButton);
  Calculate();
  ASSERT_NE(w->SelectionDialog(), nullptr);
  // The mixed search stops at the first pass that finds plans; gear 3 stayed in its window.
  EXPECT_EQ(w->SelectionDialog()->CurrentPlan().Text(), "1,2,1,1,2,1,2,1");
  // Command2 cancels the choice: the window returns in Speed mode with calculate still enabled.
  QTest::mouseClick(w->SelectionDialog()->findChild<QPushButton*>(QStringLiteral("Command2")),
                    Qt::LeftButton);
  EXPECT_EQ(m.Mode, Mode::Speed);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(Find<QAction>("f_calc")->isEnabled());
}

TEST_F(RequestModeTest, NoPlanAsksAndBothAnswersWork) {
  EnterRequest();
  // Gear 1 asks for 200 and is set to manual, and no plan is found. Because a gear was manual, the
  // panel offers to widen the search to FULL AUTO.
  SetRequest({200, 85, 105, 122, 138, 150});
  QTest::mouseClick(Find<QPushButton>("Command1_1"), Qt::LeftButton);  // gear 1 MANUAL
  Calculate();
  auto* panel = Find<MessagePanel>("Picture20");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(Find<QLabel>("Label17")->text().toStdString(),
            "Can't found the gear-ratio combination for your request");
  EXPECT_EQ(m.Result, Result::NoPlan);
  EXPECT_TRUE(Find<QPushButton>("Command8")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("Command8")->text(), QStringLiteral("Recalc by FULL AUTO"));

  // "Recalc by FULL AUTO": every gear free, a full automatic search, which fails too.
  QTest::mouseClick(Find<QPushButton>("Command8"), Qt::LeftButton);
  // The recalc frees gear 1 before it searches again.
  EXPECT_EQ(m.GearKind[1], RequestKind::Auto);
  QTRY_VERIFY(panel->isVisible());
  EXPECT_FALSE(Find<QPushButton>("Command8")->isEnabled()) << "a full search cannot be widened";

  // "Re-Input request speed": back to the request input.
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(Find<QWidget>("Picture4")->isVisible());
  EXPECT_TRUE(Find<QWidget>("Command2")->isEnabled());
  EXPECT_TRUE(Find<QMenu>("menu_file")->isEnabled());
}

TEST_F(RequestModeTest, ImpossibleReferencedRequestWarnsButKeepsTheProgram) {
  EnterRequest();
  QString caption;
  // The sink takes the place of the critical message box, so its caption can be read without a
  // modal box blocking the event loop.
  w->SetCriticalMessageSink([&](const QString& c, const QString&) { caption = c; });
  m.Mode = Mode::RefQr;
  SetRequest({300, 85, 105, 122, 138, 150});
  QTest::mouseClick(Find<QPushButton>("Command6"), Qt::LeftButton);
  // The warning comes out of the event loop after the click, which is why the test waits with
  // QTRY_VERIFY.
  QTRY_VERIFY(!caption.isEmpty());
  EXPECT_EQ(caption, QStringLiteral("Critical Caution!! from Mr.Zorvanta"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(Find<QWidget>("Picture4")->isVisible());
  // A request input that works: typed anew by speed, Load and Mode answer.
  EXPECT_EQ(m.Mode, Mode::Speed);
  EXPECT_TRUE(Find<QWidget>("Command3")->isEnabled());
  EXPECT_TRUE(Find<QAction>("f_mode")->isEnabled());
  EXPECT_TRUE(Find<QMenu>("menu_file")->isEnabled());
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);
  EXPECT_EQ(m.Mode, Mode::Change) << "Mode leaves the request";
  EXPECT_TRUE(Find<QWidget>("Picture12")->isVisible());
}

TEST_F(RequestModeTest, CancelAfterAnEngineSpeedRequestBringsTheWholeRequestBack) {
  EnterRequest();
  // A right click on Command2 switches Speed to Rpm, which hides Command1_0, Command10 and
  // Command11.
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::RightButton);
  ASSERT_EQ(m.Mode, Mode::Rpm);
  for (const char* hidden : {"Command1_0", "Command10", "Command11"})
    ASSERT_FALSE(Find<QWidget>(hidden)->isVisible()) << hidden;
  QTest::mouseClick(Find<QPushButton>("Command6"), Qt::LeftButton);
  QTRY_VERIFY(w->SelectionDialog() != nullptr);
  // Cancelling the search from Rpm brings the whole request back in Speed mode. The hidden buttons
  // reappear and the Rpm panel Picture30 is hidden.
  QTest::mouseClick(w->SelectionDialog()->findChild<QPushButton*>(QStringLiteral("Command2")),
                    Qt::LeftButton);
  EXPECT_EQ(m.Mode, Mode::Speed);
  EXPECT_TRUE(w->isVisible());
  for (const char* shown : {"Command1_0", "Command10", "Command11", "Picture4"})
    EXPECT_TRUE(Find<QWidget>(shown)->isVisible()) << shown;
  EXPECT_FALSE(Find<QWidget>("Picture30")->isVisible());
}

TEST_F(RequestModeTest, UpOnCalcurateGoesToTheFirstGearsRequest) {
  EnterRequest();
  auto* calculate = Find<QPushButton>("Command6");
  calculate->setFocus();
  // Up arrow on the calculate button moves focus to gear 1's request box.
  QTest::keyClick(calculate, Qt::Key_Up);
  EXPECT_EQ(w->focusWidget(), Find<QWidget>("Text1_1"));
}

TEST_F(RequestModeTest, RecalcBySpeedSearchesForTheStoredSpeeds) {
  // One left click moves into CHANGE, the mode from which a data file's plan is shown.
  w->ModeButton(Qt::LeftButton);
  const QString path = env.Root() + "/odd.zo4";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The speeds of the machine's first plan, with another primary pair named in lines 10/11.
  f.write(
      "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n62.98751\r\n82.69131\r\n101.6\r\n119.3\r\n"
      "136.4\r\n148.6\r\n23\r\n60\r\n14\r\n46\r\n13/32-16/30-19/29-20/26-22/25-23/24\r\n"
      "\r\n");
  f.close();
  // Opens the hand-written file, decoding it as Windows-1252, and shows the plan read from it.
  // That plan brings up the panel offering "Recalc by SPEED".
  auto file = OpenAndClassify(m, path.toStdString(), LegacyEncoding::Windows1252);
  w->PlanShown(ReadPlan(m, *file.rest, path.toStdString(), w->View()));
  auto* panel = Find<MessagePanel>("Picture20");
  ASSERT_TRUE(panel->isVisible());
  auto* recalc = Find<QPushButton>("Command8");
  EXPECT_EQ(recalc->text(), QStringLiteral("Recalc by SPEED"));
  ASSERT_TRUE(recalc->isEnabled());
  QTest::mouseClick(recalc, Qt::LeftButton);
  // This holds unless the panel shows the data-value error, so the recalc must accept the file as
  // written.
  EXPECT_FALSE(panel->isVisible() && Find<QLabel>("Label17")->text().toStdString() ==
                                         "Data file's value is not correct!");
  // The request is the stored speeds, and the search runs.
  EXPECT_EQ(m.ReqSpeed[1], 63.0f);
  EXPECT_EQ(m.ReqSpeed[6], 149.0f);
  QTRY_VERIFY(w->SelectionDialog() != nullptr);
  // Only the first two entries of the plan text are checked.
  EXPECT_EQ(w->SelectionDialog()->CurrentPlan().Text().substr(0, 4), "1,1,");
}

TEST_F(RequestModeTest, EngineSpeedRequestTurnsIntoSpeeds) {
  EnterRequest();
  w->ModeButton(Qt::RightButton);
  ASSERT_EQ(m.Mode, Mode::Rpm);
  EXPECT_TRUE(Find<QWidget>("Picture30")->isVisible());
  EXPECT_EQ(Find<QLabel>("Label34_1")->text(), QStringLiteral("10000"));
  // Label34_1 starts at 10000, and one down click gives 9950. The request is the reference speed
  // times 10000 / 9950, computed in float, then rounded half to even. A reference of 62.99, for
  // example, gives about 63.32 and is stored as 63.
  QTest::mouseClick(Find<SpinButton>("SpinButton2_1")->DownButton(), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>("Label35_1")->text(), QStringLiteral("9950"));
  const float expected =
      static_cast<float>(RoundHalfEven(static_cast<double>(10000.0f * m.RefSpeed[1] / 9950.0f)));
  EXPECT_EQ(m.ReqSpeed[1], expected);
  EXPECT_EQ(Find<QLineEdit>("Text1_1")->text(), QString::number(static_cast<int>(expected)));
  // A second right click leaves Rpm for Speed and hides Picture30.
  w->ModeButton(Qt::RightButton);
  EXPECT_EQ(m.Mode, Mode::Speed);
  EXPECT_FALSE(Find<QWidget>("Picture30")->isVisible());
}

}  // namespace
}  // namespace zv
