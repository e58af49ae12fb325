// The gear colour window (Form9) driven as a user drives it, with a colour picker that answers
// from a script and its own settings store, read back as the next start reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../shell/temp_env.h"
#include "dialogs/color_dialog.h"
#include "language_check.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "unusable_store.h"

namespace zv {
namespace {

// Colours in force before the window opens (0x00BBGGRR), none of them a standard one.
constexpr std::int32_t kInForce[7] = {0,        0x404040, 0x008000, 0x800000,
                                      0x000080, 0x808000, 0x008080};

// Turns a stored 0x00BBGGRR value into a QColor by taking red from the low byte, so 0x008000 gives
// QColor(0, 128, 0); the chosen-colour checks below run the same mapping backwards.
QColor Qt(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Counts the pixels of the widget's rendering that exactly equal the colour. The grab is converted
// to RGB32 so that each pixel compares as an opaque colour; the tests then expect more than 10
// such pixels for a colour that is drawn, and 0 for one that is not.
int PixelsOf(QWidget* w, const QColor& color) {
  const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color ? 1 : 0;
  }
  return count;
}

class ColorDialogTest : public ::testing::Test {
protected:
  // Gears run from 1 to kGearCount, so entry 0 of kInForce is never written to the model or the
  // store.
  void SetUp() override {
    for (int g = 1; g <= kGearCount; ++g) {
      m.Colors[g] = kInForce[g];
      // The store holds the colours in force, as after an earlier choice.
      store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Color_" + std::to_string(g),
                         std::to_string(kInForce[g]));
    }
    // The model and store are filled first, so the window built here reads the colours in force.
    dialog = std::make_unique<ColorDialog>(m, store);
    // The picker records each starting colour in asked and answers from the front of answers; an
    // empty queue answers nullopt, the same as a cancelled pick.
    dialog->SetColorPicker([this](QColor initial) -> std::optional<QColor> {
      asked.push_back(initial);
      if (answers.empty()) return std::nullopt;
      const std::optional<QColor> answer = answers.front();
      answers.pop_front();
      return answer;
    });
    // Messages go to this list instead of a message box, so tests can check the text without a
    // modal window blocking them.
    dialog->SetMessageSink(
        [this](QMessageBox::Icon, const QString&, const QString& text) { messages << text; });
    // The window must be exposed before PixelsOf can grab painted pixels from its labels.
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }

  template <typename T = QWidget>
  T* Find(const QString& name) {
    // A missing child records a non-fatal failure naming the object, and nullptr is returned.
    T* found = dialog->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  void Click(const QString& button) {
    QTest::mouseClick(Find<QPushButton>(button), ::Qt::LeftButton);
  }
  // The answer is queued before the click because the picker takes its answer during the click.
  void Change(int gear, std::optional<QColor> answer) {
    answers.push_back(answer);
    Click(QStringLiteral("Command1_%1").arg(gear));
  }
  // The After column labels are numbered from 11, so gear 3 is Label1_13, while Now gear 3 is
  // Label1_3.
  QLabel* AfterLabel(int gear) { return Find<QLabel>(QStringLiteral("Label1_%1").arg(10 + gear)); }
  QLabel* NowLabel(int gear) { return Find<QLabel>(QStringLiteral("Label1_%1").arg(gear)); }
  std::string Stored(int gear) {
    return store.RegReadText(RegRoot::CurrentUser, kProgramKey, "Color_" + std::to_string(gear));
  }
  // The colours the next start reads.
  PerGear<std::int32_t> ReadBack() {
    // A fresh model filled only from the store, so the result shows what was written and nothing
    // left over in m.
    Model next;
    LoadSettings(store, next, RegionalSettings{});
    return next.Colors;
  }

  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  Model m;
  std::unique_ptr<ColorDialog> dialog;
  std::deque<std::optional<QColor>> answers;
  std::vector<QColor> asked;
  QStringList messages;
};

TEST_F(ColorDialogTest, ShowsTheGearsInTheColoursInForce) {
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Form9"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Color Select"));
  EXPECT_EQ(Find<QLabel>(QStringLiteral("Label2_0"))->text(), QStringLiteral("NOW"));
  EXPECT_EQ(Find<QLabel>(QStringLiteral("Label2_1"))->text(), QStringLiteral("AFTER"));
  const char* names[] = {"", "1ST", "2ND", "3RD", "4TH", "5TH", "6TH"};
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(NowLabel(g)->text(), QString::fromLatin1(names[g]));
    EXPECT_EQ(AfterLabel(g)->text(), QString::fromLatin1(names[g]));
    EXPECT_EQ(dialog->After(g), Qt(kInForce[g]));
    // The Now column paints each gear in its colour in force, not only through a stylesheet
    // property.
    EXPECT_GT(PixelsOf(NowLabel(g), Qt(kInForce[g])), 10) << g;
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("Command1_%1").arg(g))->text(),
              QStringLiteral("Change"));
    EXPECT_FALSE(
        Find<QPushButton>(QStringLiteral("Command1_%1").arg(g))->accessibleName().isEmpty());
    // The button and label of a gear must sit above those of the gear below, so gear 1 ends up at
    // the bottom.
    if (g > 1) {
      // 6th at the top, 1st at the bottom, each button beside its gear.
      EXPECT_LT(Find(QStringLiteral("Command1_%1").arg(g))->y(),
                Find(QStringLiteral("Command1_%1").arg(g - 1))->y());
      EXPECT_LT(AfterLabel(g)->y(), AfterLabel(g - 1)->y());
    }
  }
  // The two columns are kept apart by their parent pictures.
  EXPECT_TRUE(NowLabel(1)->parentWidget()->objectName() == QStringLiteral("Picture2_0"));
  EXPECT_TRUE(AfterLabel(1)->parentWidget()->objectName() == QStringLiteral("Picture2_1"));
}

TEST_F(ColorDialogTest, ChangedColourIsDrawnInTheAfterColumn) {
  const QColor orange(255, 128, 0);
  Change(3, orange);
  EXPECT_EQ(dialog->After(3), orange);
  EXPECT_GT(PixelsOf(AfterLabel(3), orange), 10);
  EXPECT_EQ(PixelsOf(NowLabel(3), orange), 0);
  // A chosen colour must not reach the Now column, which keeps the colour in force.
  EXPECT_GT(PixelsOf(NowLabel(3), Qt(kInForce[3])), 10);
  // On black.
  const QImage image = AfterLabel(3)->grab().toImage();
  // Pixel (1, 1) is a corner away from the gear text, so it shows the label's background.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 0));
  EXPECT_EQ(PixelsOf(AfterLabel(2), orange), 0);
}

// A cancelled pick does not keep the earlier unsaved choice; it reverts to the stored colour in
// force.
TEST_F(ColorDialogTest, CancelledChangePutsTheColourInForceBack) {
  Change(2, QColor(10, 20, 30));
  ASSERT_EQ(dialog->After(2), QColor(10, 20, 30));
  Change(2, std::nullopt);
  EXPECT_EQ(dialog->After(2), Qt(kInForce[2]));
  EXPECT_GT(PixelsOf(AfterLabel(2), Qt(kInForce[2])), 10);
  EXPECT_EQ(PixelsOf(AfterLabel(2), QColor(10, 20, 30)), 0);
}

// The second pick is offered the colour in force, not the first choice, as asked records.
TEST_F(ColorDialogTest, EveryChangeStartsFromTheColourInForce) {
  Change(5, QColor(200, 0, 200));
  Change(5, QColor(0, 200, 200));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], Qt(kInForce[5]));
  EXPECT_EQ(asked[1], Qt(kInForce[5]));
  EXPECT_EQ(dialog->After(5), QColor(0, 200, 200));
}

TEST_F(ColorDialogTest, OkStoresTheChosenColoursAndTellsTheOwner) {
  QSignalSpy applied(dialog.get(), &ColorDialog::Applied);
  Change(1, QColor(255, 0, 0));
  Change(6, QColor(0x12, 0x34, 0x56));
  // Choosing colours alone does not emit Applied; only the OK button (Command2) does.
  EXPECT_EQ(applied.count(), 0);
  Click(QStringLiteral("Command2"));
  EXPECT_EQ(applied.count(), 1);
  EXPECT_FALSE(dialog->isVisible());
  // QColor(255, 0, 0) is kept as 0x0000FF, and (0x12, 0x34, 0x56) is kept as 0x563412, in
  // 0x00BBGGRR order.
  EXPECT_EQ(m.Colors[1], 0x0000FF);
  EXPECT_EQ(m.Colors[6], 0x563412);
  EXPECT_EQ(Stored(6), std::to_string(0x563412));
  const PerGear<std::int32_t> next = ReadBack();
  for (int g = 1; g <= kGearCount; ++g) EXPECT_EQ(next[g], m.Colors[g]) << g;
  // Gear 3 was never changed, so OK writes its colour in force back unchanged.
  EXPECT_EQ(next[3], kInForce[3]);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ColorDialogTest, DefaultStoresTheStandardColoursWithoutOk) {
  QSignalSpy applied(dialog.get(), &ColorDialog::Applied);
  Change(4, QColor(1, 2, 3));  // a choice Default does not take
  // Command4 is Default: it applies kDefaultColors to the model and the store, emits Applied and
  // closes, dropping the pick of gear 4.
  Click(QStringLiteral("Command4"));
  EXPECT_EQ(applied.count(), 1);
  EXPECT_FALSE(dialog->isVisible());
  const PerGear<std::int32_t> next = ReadBack();
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.Colors[g], kDefaultColors[g]) << g;
    EXPECT_EQ(next[g], kDefaultColors[g]) << g;
    EXPECT_EQ(Stored(g), std::to_string(kDefaultColors[g])) << g;
  }
}

// Cancel and Escape leave model and store as they were.
class ColorDialogClose : public ColorDialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ColorDialogClose, ChangesNothing) {
  QSignalSpy applied(dialog.get(), &ColorDialog::Applied);
  QSignalSpy finished(dialog.get(), &QDialog::finished);
  Change(2, QColor(255, 255, 255));
  // true clicks Cancel (Command3), false presses Escape; both must finish the dialog exactly once
  // without Applied.
  if (GetParam()) {
    Click(QStringLiteral("Command3"));
  } else {
    QTest::keyClick(dialog.get(), ::Qt::Key_Escape);
  }
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(applied.count(), 0);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.Colors[g], kInForce[g]) << g;
    EXPECT_EQ(Stored(g), std::to_string(kInForce[g])) << g;
  }
}

// The name generator makes the two cases read as Cancel and Escape in test output.
INSTANTIATE_TEST_SUITE_P(Ways, ColorDialogClose, ::testing::Bool(),
                         [](const auto& tc) { return tc.param ? "Cancel" : "Escape"; });

// A store that cannot be written: the colours are used now, and the user learns why they
// will not be there at the next start.
TEST_F(ColorDialogTest, UnwritableStoreIsReportedAndTheColoursAreStillApplied) {
  QSignalSpy applied(dialog.get(), &ColorDialog::Applied);
  Change(1, QColor(255, 0, 0));
  {
    // While this object lives the store folder cannot be created, so the OK click inside the scope
    // meets a failing write.
    const test::UnusableStoreFolder unusable(env, test::UnusableStoreFolder::Way::ParentIsAFile);
    Click(QStringLiteral("Command2"));
  }
  // Exactly one message must be reported for the failed write.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(m.Texts.Japanese() ? QStringLiteral("はフォルダーではありません")
                                                      : QStringLiteral("is not a folder")))
      << messages[0].toStdString();
  // The failed write does not stop the colour from being used: Applied is still emitted and the
  // model holds the new value.
  EXPECT_EQ(applied.count(), 1);
  EXPECT_EQ(m.Colors[1], 0x0000FF);
  // Read after the scope ends, the store still has the colour in force, so nothing from the failed
  // write was kept.
  EXPECT_EQ(Stored(1), std::to_string(kInForce[1]));
}

// The window and its report of a store that cannot be written are in the language of the run.
class ColorDialogLanguage : public ColorDialogTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
  // The language is chosen before the base SetUp, so the dialog is built with those texts.
  void SetUp() override {
    test::UseLanguage(m, GetParam());
    ColorDialogTest::SetUp();
  }
};

TEST_P(ColorDialogLanguage, EveryTextIsInTheLanguageOfTheRun) {
  // ExpectSpeaks must report at least 19 for the window.
  EXPECT_GE(test::ExpectSpeaks(*dialog, m.Texts), 19);
}

TEST_P(ColorDialogLanguage, UnwritableStoreIsReportedInTheLanguageOfTheRun) {
  {
    const test::UnusableStoreFolder unusable(env, test::UnusableStoreFolder::Way::ParentIsAFile);
    Click(QStringLiteral("Command4"));
  }
  ASSERT_EQ(messages.size(), 1);
  // The message must contain Japanese exactly when the run's texts are Japanese.
  EXPECT_EQ(test::HasJapanese(messages[0]), m.Texts.Japanese()) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(m.Texts.Japanese() ? QStringLiteral("はフォルダーではありません")
                                                      : QStringLiteral("is not a folder")))
      << messages[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ColorDialogLanguage, ::testing::Values("JP", "ENGLISH"));

}  // namespace
}  // namespace zv
