// The main window walked in a Japanese session shows no English-only text, and in an English
// session no Japanese: the texts come from the catalogue, in the language of the run. The
// dialogs are walked by their own tests with the same check (language_check.h).
#include <gtest/gtest.h>

#include <QTest>

#include "language_check.h"
#include "window_fixture.h"

namespace zv {
namespace {

class Languages : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
  void BeforeTheWindow() override {
    // The combination file of the sample machine lies beside it.
    m.ListPath = ZV_SAMPLE_DIR;
    test::UseLanguage(m, GetParam());
    m.ProductName = m.Texts(TextKey::ProductName, {"1"});
    m.ChangedSuffix = m.Texts(TextKey::ChangedSuffix);
  }

  void Expect(const char* where) {
    SCOPED_TRACE(where);
    EXPECT_GT(test::ExpectSpeaks(*w, m.Texts), 20);
  }
};

TEST_P(Languages, TheMainWindowSpeaksOnlyTheLanguageOfTheRun) {
  Expect("basing");
  StartWorkAndSave();
  Expect("plan");
  QTest::mouseClick(Find<QWidget>("Picture21"), Qt::RightButton);  // the gear-pair table
  ASSERT_TRUE(Find<QWidget>("Picture9")->isVisible());
  Expect("gear-pair table");
  ClickMode();
  Expect("request");
  QTest::mouseClick(Find<QPushButton>("Command1_3"), Qt::LeftButton);  // 3rd gear MANUAL
  Expect("request, a gear held");
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::RightButton);
  ASSERT_EQ(w->CurrentFace().face, Face::RequestByEngineSpeed);
  Expect("request by engine speed");
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::RightButton);
  ClickMode();
  Spin("Spin6_2", true);
  QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);  // Load, with a change
  ASSERT_EQ(w->CurrentFace().face, Face::Question);
  Expect("question");
}

INSTANTIATE_TEST_SUITE_P(Sessions, Languages, ::testing::Values("JP", "ENGLISH"));

TEST(LanguageCheck, CountsAWordOfNoJapaneseTextAsEnglishOnly) {
  EXPECT_TRUE(test::EnglishOnly(QStringLiteral("Calcurate")));
  EXPECT_TRUE(test::EnglishOnly(QStringLiteral("ぞるばんた君 Mode")));
  EXPECT_FALSE(test::EnglishOnly(QStringLiteral("ぞるばんた君[1] - [ZO4]")));
  EXPECT_FALSE(test::EnglishOnly(QStringLiteral("FULL AUTO で再計算")));
  EXPECT_FALSE(test::EnglishOnly(QStringLiteral("*.zo4 13/32 22-64")));
  EXPECT_TRUE(test::HasJapanese(QStringLiteral("計算")));
  EXPECT_FALSE(test::HasJapanese(QStringLiteral("Calcurate 13/32")));
}

}  // namespace
}  // namespace zv
