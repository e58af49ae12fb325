// Every window walked in a Japanese session shows no English-only text, and in an English
// session no Japanese: the texts come from the catalogue, in the language of the run. Data
// (numbers, pair labels, file and machine names) is no text of the program's and stays aside.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <set>

#include "window_fixture.h"

namespace zv {
namespace {

bool HasJapanese(const QString& s) {
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

// The words (two letters or more) of every Japanese text of the catalogue: "FULL AUTO", "rpm"
// and the like are the program's in both languages.
const std::set<QString>& JapaneseWords() {
  static const std::set<QString> kWords = [] {
    std::set<QString> words;
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (int i = 0; i < kTextCount; ++i) {
      const QString ja = QString::fromUtf8(CatalogueOf(static_cast<TextKey>(i)).japanese);
      for (auto it = word.globalMatch(ja); it.hasNext();) words.insert(it.next().captured());
    }
    return words;
  }();
  return kWords;
}

// What a user reads of a window and its children: captions, titles, menus, list entries,
// headers, tooltips and the names screen readers say.
std::vector<QString> ReadableTexts(QWidget& top) {
  std::vector<QString> texts{top.windowTitle()};
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets.prepend(&top);
  for (QWidget* w : widgets) {
    // Dialogs the window owns are walked on their own.
    if (w->window() != &top) continue;
    if (!w->isVisibleTo(&top) && w != &top) continue;
    texts.push_back(w->toolTip());
    texts.push_back(w->accessibleName());
    if (auto* l = qobject_cast<QLabel*>(w)) texts.push_back(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts.push_back(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts.push_back(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts.push_back(c->itemText(i));
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
      for (int i = 0; i < t->columnCount(); ++i)
        if (t->horizontalHeaderItem(i) != nullptr)
          texts.push_back(t->horizontalHeaderItem(i)->text());
    }
  }
  for (QAction* a : top.findChildren<QAction*>()) {
    if (auto* owner = qobject_cast<QWidget*>(a->parent());
        owner != nullptr && owner->window() != &top)
      continue;
    if (!a->isVisible() || a->isSeparator()) continue;
    texts.push_back(a->text());
    texts.push_back(a->toolTip());
  }
  return texts;
}

class Languages : public MainWindowTest {
protected:
  // The combination file of the sample machine lies beside it.
  void BeforeTheWindow() override { m.ListPath = ZV_SAMPLE_DIR; }

  // Data of this test's files that may show among the texts.
  std::vector<QString> data{QStringLiteral("ZO4"), QStringLiteral("Zorvanta")};

  void ExpectNoEnglishOnly(QWidget& window, const char* where) {
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    const QRegularExpression pattern(QStringLiteral("\\*\\.[A-Za-z0-9*]+"));  // *.RAT, *.zo4
    for (QString text : ReadableTexts(window)) {
      for (const QString& d : data) text.remove(d);
      text.remove(pattern);
      for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        EXPECT_TRUE(JapaneseWords().count(found) > 0)
            << where << ": \"" << text.toStdString() << "\" is English only ("
            << found.toStdString() << ")";
      }
    }
  }
  void ExpectNoJapanese(QWidget& window, const char* where) {
    for (const QString& text : ReadableTexts(window))
      EXPECT_FALSE(HasJapanese(text)) << where << ": \"" << text.toStdString() << "\"";
  }
  void Expect(QWidget& window, const char* where) {
    if (m.Texts.Japanese()) {
      ExpectNoEnglishOnly(window, where);
    } else {
      ExpectNoJapanese(window, where);
    }
  }

  // The main window through its faces, as a user goes.
  void WalkTheMainWindow() {
    Expect(*w, "basing");
    StartWorkAndSave();
    Expect(*w, "plan");
    QTest::mouseClick(Find<QWidget>("Picture21"), Qt::RightButton);  // the gear-pair table
    ASSERT_TRUE(Find<QWidget>("Picture9")->isVisible());
    Expect(*w, "gear-pair table");
    ClickMode();
    Expect(*w, "request");
    QTest::mouseClick(Find<QPushButton>("Command1_3"), Qt::LeftButton);  // 3rd gear MANUAL
    Expect(*w, "request, a gear held");
    QTest::mouseClick(Find<QPushButton>("Command2"), Qt::RightButton);
    ASSERT_EQ(w->CurrentFace().face, Face::RequestByEngineSpeed);
    Expect(*w, "request by engine speed");
    QTest::mouseClick(Find<QPushButton>("Command2"), Qt::RightButton);
    ClickMode();
    Spin("Spin6_2", true);
    QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);  // Load, with a change
    ASSERT_EQ(w->CurrentFace().face, Face::Question);
    Expect(*w, "question");
  }
};

class JapaneseSession : public Languages {
protected:
  void BeforeTheWindow() override {
    Languages::BeforeTheWindow();
    m.Language = "JP";
    m.JapanLocale = 1;
    LoadMessages(m);
    m.ProductName = m.Texts(TextKey::ProductName, {"1"});
    m.ChangedSuffix = m.Texts(TextKey::ChangedSuffix);
  }
};

TEST_F(JapaneseSession, TheMainWindowShowsNoEnglishOnlyText) {
  ASSERT_TRUE(m.Texts.Japanese());
  WalkTheMainWindow();
}

TEST_F(Languages, TheMainWindowShowsNoJapaneseInEnglish) {
  ASSERT_FALSE(m.Texts.Japanese());
  WalkTheMainWindow();
}

TEST(LanguagesCheck, FindsAnEnglishOnlyText) {
  // The check itself: an English word of no Japanese text is caught, a shared term is not.
  EXPECT_EQ(JapaneseWords().count(QStringLiteral("Calcurate")), 0u);
  EXPECT_EQ(JapaneseWords().count(QStringLiteral("AUTO")), 1u);
  EXPECT_TRUE(HasJapanese(QStringLiteral("計算")));
  EXPECT_FALSE(HasJapanese(QStringLiteral("Calcurate 13/32")));
}

}  // namespace
}  // namespace zv
