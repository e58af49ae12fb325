// The About, Set up and Color Select items of the main window's menus: each opens its window,
// one at a time, and what the window decides shows on the main window.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "dialogs/color_dialog.h"
#include "window_fixture.h"

namespace zv {
namespace {

class OptionMenusTest : public MainWindowTest {
protected:
  // The open window once the menu item is chosen.
  QDialog* Choose(const char* item) {
    Find<QAction>(item)->trigger();
    QDialog* d = w->OpenDialog();
    EXPECT_NE(d, nullptr) << item;
    if (d != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    }
    return d;
  }
  // Waits until the window has closed and is gone.
  void Closed() {
    QTRY_COMPARE(w->OpenDialog(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  template <typename T = QWidget>
  T* In(QWidget* d, const char* name) {
    T* found = d->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  int ChartPixelsOf(const QColor& color) {
    const QImage image =
        w->findChild<ChartArea*>()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
  }
};

TEST_F(OptionMenusTest, AboutOpensOnceAndItsCloseBoxClosesIt) {
  QDialog* about = Choose("menu_about");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->objectName(), QStringLiteral("Form10"));
  EXPECT_TRUE(about->isModal());
  // Chosen again while open (by its shortcut, say), the same window stays.
  Find<QAction>("menu_about")->trigger();
  EXPECT_EQ(w->OpenDialog(), about);
  EXPECT_EQ(w->findChildren<QDialog*>(QStringLiteral("Form10")).size(), 1);
  QTest::mouseClick(In<QAbstractButton>(about, "Picture_Close"), Qt::LeftButton);
  Closed();
  EXPECT_TRUE(w->isVisible());
  // And it opens again afterwards.
  ASSERT_NE(Choose("menu_about"), nullptr);
}

TEST_F(OptionMenusTest, SetUpRestsTheMainWindowUntilCancelled) {
  QDialog* setUp = Choose("menu_set");
  ASSERT_NE(setUp, nullptr);
  EXPECT_EQ(setUp->objectName(), QStringLiteral("Form7"));
  EXPECT_FALSE(w->isVisible());
  // The other option windows wait their turn.
  Find<QAction>("menu_color")->trigger();
  EXPECT_EQ(w->OpenDialog(), setUp);
  QTest::mouseClick(In<QPushButton>(setUp, "CANCEL"), Qt::LeftButton);
  Closed();
  EXPECT_TRUE(w->isVisible());
}

TEST_F(OptionMenusTest, ChosenColourShowsOnTheGearLabelsTheTableAndTheChart) {
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);  // Mode: the chart draws
  const QColor chosen(17, 201, 93);
  ASSERT_EQ(ChartPixelsOf(chosen), 0);

  auto* colors = qobject_cast<ColorDialog*>(Choose("menu_color"));
  ASSERT_NE(colors, nullptr);
  colors->SetColorPicker([&](QColor) -> std::optional<QColor> { return chosen; });
  QTest::mouseClick(In<QPushButton>(colors, "Command1_3"), Qt::LeftButton);
  QTest::mouseClick(In<QPushButton>(colors, "Command2"), Qt::LeftButton);  // OK
  Closed();

  EXPECT_EQ(m.Colors[3], 93 << 16 | 201 << 8 | 17);
  const QString name = chosen.name();
  EXPECT_TRUE(In<QLabel>(Find("Picture2"), "Label1_3")->styleSheet().contains(name));
  EXPECT_FALSE(In<QLabel>(Find("Picture2"), "Label1_2")->styleSheet().contains(name));
  EXPECT_TRUE(In<QLabel>(Find("Picture14"), "Label9_3")->styleSheet().contains(name));
  EXPECT_TRUE(Find<QLabel>("Label44_3")->styleSheet().contains(name));
  EXPECT_GT(ChartPixelsOf(chosen), 0);
}

TEST_F(OptionMenusTest, CancelledColourWindowChangesNothing) {
  QTest::mouseClick(Find<QPushButton>("Command2"), Qt::LeftButton);
  const auto before = m.Colors;
  const QString label = Find<QLabel>("Label44_1")->styleSheet();
  auto* colors = qobject_cast<ColorDialog*>(Choose("menu_color"));
  ASSERT_NE(colors, nullptr);
  colors->SetColorPicker([](QColor) -> std::optional<QColor> { return QColor(1, 2, 3); });
  QTest::mouseClick(In<QPushButton>(colors, "Command1_1"), Qt::LeftButton);
  QTest::mouseClick(In<QPushButton>(colors, "Command3"), Qt::LeftButton);  // Cancel
  Closed();
  EXPECT_EQ(m.Colors, before);
  EXPECT_EQ(Find<QLabel>("Label44_1")->styleSheet(), label);
  EXPECT_EQ(ChartPixelsOf(QColor(1, 2, 3)), 0);
}

}  // namespace
}  // namespace zv
