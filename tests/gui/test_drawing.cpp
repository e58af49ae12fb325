// What the windows draw: texts that keep their signs and digits, controls that stay whole and
// readable where the design lays them close together, solid panels, grid lines.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include "dialogs/plan_selection_dialog.h"
#include "formats/machine_file.h"
#include "formats/open_dispatch.h"
#include "widgets/twips.h"
#include "window_fixture.h"

namespace zv {
namespace {

// The pixels of a widget as it is drawn.
QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Columns that hold pixels of the text colour (near white on the navy ground).
int FirstInkColumn(const QImage& img) {
  for (int x = 0; x < img.width(); ++x) {
    for (int y = 0; y < img.height(); ++y) {
      if (qGray(img.pixel(x, y)) > 128) return x;
    }
  }
  return -1;
}

// Where a label draws its text: the text's width, aligned in the label's box, in the
// coordinates of `to`.
QRect TextRect(QLabel* label, QWidget* to) {
  const QFontMetrics metrics(label->font());
  const QRect box = label->contentsRect();
  const QRect text =
      QStyle::alignedRect(Qt::LeftToRight, label->alignment(), metrics.size(0, label->text()), box);
  return QRect(label->mapTo(to, text.topLeft()), text.size());
}

TEST(Fonts, GlyphsComeFromOutlinesNotEmbeddedBitmaps) {
  // main() asked for outline glyphs before the application started.
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAPGothic"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  ASSERT_NE(match, nullptr);
  FcBool bitmaps = FcTrue;
  EXPECT_EQ(FcPatternGetBool(match, FC_EMBEDDED_BITMAP, 0, &bitmaps), FcResultMatch);
  EXPECT_EQ(bitmaps, FcFalse);
  FcPatternDestroy(match);
  FcPatternDestroy(pattern);

  // Latin letters and digits in the Japanese font are drawn with soft edges.
  QImage img(240, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPointSize(9);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(4, 28, QStringLiteral("1.9 Mugello 0.5"));
  p.end();
  int grey = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const int g = qGray(img.pixel(x, y));
      if (g > 40 && g < 215) ++grey;
    }
  }
  EXPECT_GT(grey, 50);
}

TEST_F(MainWindowTest, DisabledSpinButtonsStillShowTheirArrows) {
  auto* spin = Find<SpinButton>("Spin4");  // disabled before work starts
  ASSERT_FALSE(spin->isEnabled());
  for (QWidget* half :
       {static_cast<QWidget*>(spin->UpButton()), static_cast<QWidget*>(spin->DownButton())}) {
    const QImage img = Picture(half);
    int arrow = 0;
    for (int y = 2; y < img.height() - 2; ++y) {
      for (int x = 2; x < img.width() - 2; ++x) {
        if (qGray(img.pixel(x, y)) < 150) ++arrow;
      }
    }
    EXPECT_GT(arrow, 3) << "an arrow is drawn in grey";
  }
}

TEST_F(MainWindowTest, QuestionPanelIsSolidAndItsMessageFits) {
  w->ModeButton(Qt::LeftButton);
  auto* panel = Find<MessagePanel>("Picture20");
  panel->Ask(Question::NoCombination, m.Texts);
  // Between the message and the answers the Save button of the top bar lies under the panel.
  auto* save = Find<QWidget>("Command5");
  QWidget* client = Find<QWidget>("Form2Client");
  const QPoint under =
      panel->mapFrom(client, save->mapTo(client, save->rect().center() - QPoint(0, 7)));
  ASSERT_TRUE(panel->rect().contains(under));
  ASSERT_EQ(panel->childAt(under), nullptr) << "the point is the panel's own ground";
  EXPECT_EQ(QColor(Picture(panel).pixel(under)), QColor(0, 0, 128));
  // The message is drawn in a size that fits its box: no line is cut.
  auto* message = Find<QLabel>("Label17");
  const QImage img = Picture(message);
  bool inkOnBottomRow = false;
  for (int x = 0; x < img.width(); ++x) {
    const QRgb px = img.pixel(x, img.height() - 1);
    inkOnBottomRow = inkOnBottomRow || (qRed(px) > 200 && qGreen(px) < 100);
  }
  EXPECT_FALSE(inkOnBottomRow);
}

TEST_F(MainWindowTest, LongNegativeStepKeepsItsSign) {
  ASSERT_TRUE(
      LoadMachineFile(m, std::string(ZV_SAMPLE_DIR) + "/ZR5.RAT", LegacyEncoding::Windows1252)
          .ok());
  w->MachineLoaded();
  w->ModeButton(Qt::LeftButton);
  auto* step = Find<QLabel>("Label40_5");  // 5th to the missing 6th gear
  ASSERT_TRUE(step->text().startsWith(QLatin1Char('-'))) << step->text().toStdString();
  QWidget* client = Find<QWidget>("Form2Client");
  const QRect field(step->mapTo(client, QPoint(0, 0)), step->size());
  const int first = FirstInkColumn(Picture(client).copy(field));
  EXPECT_GT(first, 0) << "the text starts inside its field, sign included";
}

TEST_F(MainWindowTest, ChartNumbersStayInSightAtEverySize) {
  w->ModeButton(Qt::LeftButton);
  auto* frame = Find<ChartFrame>("Picture19");
  for (const QSize size : {QSize(637, 520), QSize(1100, 820), QSize(1600, 1100)}) {
    w->resize(size);
    QCoreApplication::processEvents();
    const double seen = std::min(frame->width(), frame->parentWidget()->width() - frame->x());
    const auto labels = frame->AxisLabels();
    QStringList texts;
    const QFontMetricsF metrics(frame->AxisFont());
    for (const auto& label : labels) {
      texts << label.text;
      EXPECT_GE(label.rect.left(), 0.0) << label.text.toStdString();
      EXPECT_LE(label.rect.right(), seen + 0.5) << label.text.toStdString();
      EXPECT_GE(label.rect.height(), metrics.height()) << label.text.toStdString();
    }
    // MaxNe 15000: the axis ends with 15; there is no 20.
    EXPECT_TRUE(texts.contains(QStringLiteral("15")));
    EXPECT_FALSE(texts.contains(QStringLiteral("20")));
    EXPECT_FALSE(texts.contains(QStringLiteral("(mph)"))) << "km/h needs no caption";
  }
}

TEST_F(MainWindowTest, LayoutIsTheSameWhetherWorkStartsWithModeOrALoad) {
  w->resize(800, 600);
  w->ModeButton(Qt::LeftButton);
  QCoreApplication::processEvents();
  const QRect byMode = Find<QWidget>("Picture19")->geometry();
  const std::string path = (env.Root() + "/plan.zo4").toStdString();
  ASSERT_TRUE(WritePlan(m, path, w->View()).ok());

  Model other = m;
  ASSERT_TRUE(
      LoadMachineFile(other, std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT", LegacyEncoding::Windows1252)
          .ok());
  MainWindow second(other, store);
  second.MachineLoaded();
  second.resize(800, 600);
  second.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
  auto file = OpenAndClassify(other, path, LegacyEncoding::Windows1252);
  second.PlanShown(ReadPlan(other, *file.rest, path, second.View()));
  QCoreApplication::processEvents();
  EXPECT_EQ(second.findChild<QWidget*>(QStringLiteral("Picture19"))->geometry(), byMode);
}

TEST_F(MainWindowTest, GearPairTableHasItsGridLines) {
  // A machine with separate 3rd and 4th main wheels: a combination file of its own.
  const QString separateList = env.Root() + "/LIST";
  QDir().mkpath(separateList);
  QFile cmb(separateList + "/ZO4.CMB");
  ASSERT_TRUE(cmb.open(QIODevice::WriteOnly));
  cmb.write(
      "1,13/32,13,32\r\n2,16/30,16,30\r\n3,19/29,19,29\r\n4,20/26,20,26\r\n"
      "5,22/25,22,25\r\n6,23/24,23,24\r\n");
  cmb.close();
  w->ModeButton(Qt::LeftButton);
  struct Case {
    const char* separate34;
    QString list;
    int line9;  // twips
  };
  for (const Case& c :
       {Case{"nv0", QStringLiteral(ZV_SAMPLE_DIR), 1330}, Case{"zo4", separateList, 2625}}) {
    m.Separate34 = c.separate34;
    m.ListPath = c.list.toStdString();
    auto* table = Find<QWidget>("Picture9");
    if (table->isVisible()) Find<QAction>("menu_comb")->trigger();
    Find<QAction>("menu_comb")->trigger();
    ASSERT_TRUE(table->isVisible()) << c.separate34;
    for (int n = 5; n <= 13; ++n) {
      const QString name = QStringLiteral("Line%1").arg(n);
      auto* line = table->findChild<QWidget*>(name);
      ASSERT_NE(line, nullptr) << name.toStdString();
      EXPECT_TRUE(line->isVisible()) << name.toStdString();
    }
    // Line9, between the 4th and the 3rd gear, stops before a main wheel they share.
    EXPECT_EQ(table->findChild<QWidget*>(QStringLiteral("Line9"))->width(), Px(c.line9))
        << c.separate34;
  }
}

TEST_F(MainWindowTest, PlanSelectionSpinIsWholeAboveItsHeading) {
  m.Plans = {*PlanRecord::Parse("1,2,1,1,2,1,2,1"), *PlanRecord::Parse("1,1,1,1,1,1,2,1")};
  PlanSelectionDialog dialog(m);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* spin = dialog.findChild<SpinButton*>(QStringLiteral("Spin1"));
  QWidget* down = spin->DownButton();
  for (const QPoint corner : {down->rect().bottomLeft() + QPoint(2, -1),
                              down->rect().bottomRight() + QPoint(-2, -1), down->rect().center()}) {
    EXPECT_EQ(dialog.childAt(down->mapTo(&dialog, corner)), down);
  }
  QTest::mouseClick(down, Qt::LeftButton, {}, down->rect().bottomLeft() + QPoint(3, -2));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("2/2"));
}

TEST_F(MainWindowTest, PriorityButtonsLeaveTheReferenceAndHeadingsReadable) {
  w->ModeButton(Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("Command11"), Qt::LeftButton);  // ORG filled
  w->ModeButton(Qt::LeftButton);                                      // request mode
  ASSERT_TRUE(Find<QWidget>("Picture1")->isVisible());
  QWidget* client = Find<QWidget>("Form2Client");
  for (int g = 1; g <= kGearCount; ++g) {
    auto* option = Find<QRadioButton>(ArrayName("Option1", g).toLatin1().constData());
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    const QRect drawn(option->mapTo(client, indicator.topLeft()), indicator.size());
    const QRect value =
        TextRect(Find<QLabel>(ArrayName("Label2", g).toLatin1().constData()), client);
    EXPECT_FALSE(drawn.intersects(value)) << "gear " << g;
  }
  const QRect gear = TextRect(Find<QLabel>("Label1_0"), client);
  const QRect pri = TextRect(Find<QLabel>("Label4"), client);
  const QRect org = TextRect(Find<QLabel>("Label2_0"), client);
  EXPECT_FALSE(gear.intersects(pri));
  EXPECT_FALSE(pri.intersects(org));
}

TEST_F(MainWindowTest, EveryControlThatTakesInputHasAName) {
  w->ModeButton(Qt::LeftButton);
  QStringList unnamed;
  // Parts that Qt builds inside a control (a list's scroll bars, a combo box's line edit and
  // popup, the menu bar's extension button) take the name of the control they belong to.
  const auto inner = [](QWidget* widget) {
    for (QWidget* p = widget->parentWidget(); p != nullptr; p = p->parentWidget()) {
      if (qobject_cast<QAbstractScrollArea*>(p) != nullptr ||
          qobject_cast<QComboBox*>(p) != nullptr)
        return true;
    }
    return widget->objectName().startsWith(QStringLiteral("qt_")) ||
           QString::fromLatin1(widget->metaObject()->className()) ==
               QStringLiteral("QComboBoxListView");
  };
  const auto check = [&](QWidget* widget) {
    if (inner(widget)) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    const QString name = face != nullptr ? face->text(QAccessible::Name) : QString();
    if (name.trimmed().isEmpty())
      unnamed << widget->objectName() + " " + widget->metaObject()->className();
  };
  for (QWidget* widget : w->findChildren<QWidget*>()) {
    const bool input = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                       qobject_cast<QLineEdit*>(widget) != nullptr ||
                       qobject_cast<QAbstractSlider*>(widget) != nullptr ||
                       qobject_cast<QPlainTextEdit*>(widget) != nullptr ||
                       qobject_cast<QAbstractItemView*>(widget) != nullptr ||
                       qobject_cast<QComboBox*>(widget) != nullptr;
    // Labels that act as buttons: the options, the final pair, the printer picture.
    const bool clickable = widget->objectName().startsWith(QStringLiteral("Label12_")) ||
                           widget->objectName() == QStringLiteral("Label8") ||
                           widget->objectName() == QStringLiteral("Picture28");
    if (input || clickable) check(widget);
  }
  for (QWidget* widget : w->Files().Dialog().findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
        qobject_cast<QAbstractItemView*>(widget) != nullptr ||
        qobject_cast<QComboBox*>(widget) != nullptr) {
      check(widget);
    }
  }
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
}

// Every character of a label has a glyph in the label's own font (no empty boxes).
void ExpectGlyphs(QLabel* label) {
  label->ensurePolished();
  const QFontMetrics metrics(label->font());
  for (const QChar c : label->text())
    EXPECT_TRUE(metrics.inFont(c)) << label->objectName().toStdString() << " " << int(c.unicode());
}

// The speed chart's own words, the notice that no machine is loaded and the request-mode
// title, in the language of the texts, whole, in a font that has their glyphs.
TEST_F(MainWindowTest, SpeedChartSpeaksTheLanguageOfTheTexts) {
  struct Case {
    const char* name;
    const char* language;
    int japanLocale;
    const char* notice;
    const char* title;
  } cases[] = {
      {"English", "ENGLISH", 0, "No machine file is loaded", "Request Mode"},
      {"Japanese", "JP", 1, "機種ファイルが読み込まれていません", "リクエストモード"},
  };
  const QString shots = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
  for (const Case& c : cases) {
    Model empty = m;
    ClearMachine(empty);
    empty.Mode = Mode::None;
    empty.Language = c.language;
    empty.JapanLocale = c.japanLocale;
    LoadMessages(empty);
    MainWindow bare(empty, store);
    bare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));
    auto* notice = bare.findChild<QLabel*>(QStringLiteral("NoMachine"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QString::fromUtf8(c.notice));
    ExpectGlyphs(notice);
    const QRect needed =
        QFontMetrics(notice->font())
            .boundingRect(notice->contentsRect(), Qt::TextWordWrap, notice->text());
    EXPECT_LE(needed.height(), notice->contentsRect().height()) << c.name;
    if (!shots.isEmpty())
      bare.findChild<QWidget*>(QStringLiteral("Picture19"))
          ->grab()
          .save(shots + "/no_machine_" + c.name + ".png");

    // The request-mode title, over the request diagram of a loaded machine.
    Model loaded = m;
    loaded.Language = c.language;
    loaded.JapanLocale = c.japanLocale;
    LoadMessages(loaded);
    MainWindow window(loaded, store);
    window.MachineLoaded();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ModeButton(Qt::LeftButton);  // BASING -> CHANGE
    window.ModeButton(Qt::LeftButton);  // CHANGE -> SPEED
    auto* title = window.findChild<QLabel*>(QStringLiteral("Label38"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible()) << c.name;
    EXPECT_EQ(title->text(), QString::fromUtf8(c.title));
    ExpectGlyphs(title);
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()),
              title->contentsRect().width())
        << c.name;
    if (!shots.isEmpty())
      window.findChild<QWidget*>(QStringLiteral("Picture19"))
          ->grab()
          .save(shots + "/request_title_" + c.name + ".png");
  }
}

}  // namespace
}  // namespace zv
