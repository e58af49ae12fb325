// A data log over the chart, as a racer uses it: File > Read Logger Data, the dots in their
// gears' colours, the figures window, "Request from log", an unknown layout, a bad file, a
// cancelled reading and closing the log.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTest>

#include <fstream>
#include <string>

#include "calc/log_summary.h"
#include "dialogs/log_columns_dialog.h"
#include "dialogs/log_figures_window.h"
#include "language_check.h"
#include "mainwindow/log_commands.h"
#include "widgets/twips.h"
#include "window_fixture.h"

namespace zv {
namespace {

// Gear colours as stored (0x00BBGGRR): red, green, blue, yellow, magenta, cyan.
constexpr std::int32_t kColors[7] = {0, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};

class LoggerDataTest : public MainWindowTest {
protected:
  void BeforeTheWindow() override {
    for (int g = 1; g <= kGearCount; ++g) m.Colors[g] = kColors[g];
  }
  void SetUp() override {
    MainWindowTest::SetUp();
    w->Logs().SetMessageSink([this](const QString& text) { messages << text; });
  }

  QString WriteLog(const char* name, const std::string& text) {
    const QString path = env.Root() + "/" + name;
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    return path;
  }
  // File > Read Logger Data, the file's name typed into the chooser and Enter.
  void ChooseLog(const QString& path) {
    Find<QAction>("menu_log_read")->trigger();
    QPointer<QFileDialog> chooser = w->Logs().Chooser();
    ASSERT_NE(chooser, nullptr);
    QTRY_VERIFY(chooser->isVisible());
    // The file's folder, then its name typed, then Open.
    chooser->setDirectory(QFileInfo(path).absolutePath());
    auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, QFileInfo(path).fileName());
    auto* buttons = chooser->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
  }
  void WaitForReading() { QTRY_VERIFY_WITH_TIMEOUT(!w->Logs().Reading(), 60000); }

  // Where a sample is drawn on the chart area.
  QPoint OnChart(double rpm, double speed) {
    auto* area = Find<ChartArea>("Picture21");
    return {static_cast<int>(rpm / m.MaxNe * area->width()),
            static_cast<int>(area->height() - speed / m.MaxSpeed * area->height())};
  }
  // Whether a colour is painted at or right around a point of the chart area.
  bool PaintedAround(QPoint at, const QColor& color) {
    const QImage picture = Find<ChartArea>("Picture21")->grab().toImage();
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (picture.pixelColor(at.x() + dx, at.y() + dy) == color) return true;
      }
    }
    return false;
  }

  QStringList messages;
};

TEST_F(LoggerDataTest, DotsTakeTheColourOfTheNearestGearOrTheLoggedOne) {
  ClickMode();
  const GearLines lines = PlanGearLines(m);
  // 6 % above 3rd gear's line at 7000 rpm: nearer 3rd than 4th, on no line.
  const double rpm = 7000.0;
  const double speed = lines.kmhPerRpm[3] * rpm * 1.06;
  const QPoint at = OnChart(rpm, speed);
  ASSERT_FALSE(PaintedAround(at, GearColor(kColors[3]))) << "no line passes there";

  ChooseLog(WriteLog("nearest.csv", "Time,RPM,Speed\n0.0," + std::to_string(rpm) + "," +
                                        std::to_string(speed) + "\n0.1,12000,100\n"));
  WaitForReading();
  ASSERT_TRUE(w->Logs().HasLog()) << messages.join('\n').toStdString();
  EXPECT_TRUE(PaintedAround(at, GearColor(kColors[3])));
  EXPECT_TRUE(Find<QAction>("menu_log_close")->isEnabled());

  // Logged in 5th: the same place takes 5th gear's colour.
  ChooseLog(WriteLog("logged.csv", "Time,RPM,Speed,Gear\n0.0," + std::to_string(rpm) + "," +
                                       std::to_string(speed) + ",5\n"));
  WaitForReading();
  EXPECT_TRUE(PaintedAround(at, GearColor(kColors[5])));
  EXPECT_FALSE(PaintedAround(at, GearColor(kColors[3])));

  // Redrawing the plan keeps the dots; closing the log takes them away.
  Spin("Spin4", true);
  EXPECT_TRUE(PaintedAround(at, GearColor(kColors[5])));
  Find<QAction>("menu_log_close")->trigger();
  EXPECT_FALSE(PaintedAround(at, GearColor(kColors[5])));
  EXPECT_FALSE(Find<QAction>("menu_log_close")->isEnabled());
  EXPECT_FALSE(Find<QAction>("f_log_request")->isEnabled());
}

TEST_F(LoggerDataTest, FiguresAndRequestFromLog) {
  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/all_gears.csv"));
  WaitForReading();
  ASSERT_TRUE(w->Logs().HasLog()) << messages.join('\n').toStdString();
  LogFiguresWindow* figures = w->Logs().Figures();
  ASSERT_TRUE(figures->isVisible());
  EXPECT_EQ(figures->Rows()->text(), QStringLiteral("all_gears.csv: 13 rows read"));
  QTableWidget* table = figures->Table();
  ASSERT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Highest speed (km/h)"));
  // The top gear first: 6th reached 150.3 km/h at 12900 rpm in two samples.
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("6TH"));
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("150.3"));
  EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("12900"));
  EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("2"));
  EXPECT_EQ(table->item(5, 1)->text(), QStringLiteral("65.4"));

  // From the plan as loaded, "Request from log" goes to the request with the highest speeds.
  QTest::mouseClick(figures->RequestButton(), Qt::LeftButton);
  EXPECT_EQ(m.Mode, Mode::Speed);
  const char* wanted[7] = {"", "65", "85", "106", "122", "138", "150"};
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(Find<QLineEdit>(ArrayName("Text1", g).toLatin1().constData())->text(),
              QString::fromLatin1(wanted[g]))
        << g;
  }
  EXPECT_TRUE(Find<QAction>("f_calc")->isEnabled()) << "ready for Calcurate";
}

TEST_F(LoggerDataTest, UnknownColumnsAreAskedForOnceAndRemembered) {
  const QString path = QStringLiteral(ZV_TEST_DATA_DIR "/logs/unknown_columns.csv");
  ChooseLog(path);
  WaitForReading();
  LogColumnsDialog* dialog = w->Logs().ColumnsDialog();
  ASSERT_NE(dialog, nullptr);
  QTRY_VERIFY(dialog->isVisible());
  EXPECT_FALSE(w->Logs().HasLog());
  // "Drehzahl" holds the engine speed, "Tempo" the road speed.
  dialog->RpmBox()->setFocus();
  QTest::keyClicks(dialog->RpmBox(), QStringLiteral("Dreh"));
  dialog->SpeedBox()->setFocus();
  QTest::keyClicks(dialog->SpeedBox(), QStringLiteral("Tem"));
  ASSERT_EQ(dialog->RpmColumn().name, "Drehzahl");
  ASSERT_EQ(dialog->SpeedColumn().name, "Tempo");
  QTest::mouseClick(dialog->Ok(), Qt::LeftButton);
  WaitForReading();
  ASSERT_TRUE(w->Logs().HasLog()) << messages.join('\n').toStdString();
  EXPECT_EQ(w->Logs().Figures()->Table()->item(5, 1)->text(), QStringLiteral("65.4"));

  // The same layout again: read at once with the columns chosen before.
  Find<QAction>("menu_log_close")->trigger();
  ChooseLog(path);
  WaitForReading();
  EXPECT_TRUE(w->Logs().HasLog());
  EXPECT_TRUE(w->Logs().ColumnsDialog() == nullptr || !w->Logs().ColumnsDialog()->isVisible());
}

TEST_F(LoggerDataTest, ALogWithoutUsableRowsIsRefusedAndTheOldOneStays) {
  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/all_gears.csv"));
  WaitForReading();
  ASSERT_TRUE(w->Logs().HasLog());
  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/no_rows.csv"));
  WaitForReading();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(
      messages[0].startsWith(QStringLiteral("The logger data no_rows.csv cannot be read: ")))
      << messages[0].toStdString();
  EXPECT_TRUE(w->Logs().HasLog());
  EXPECT_EQ(w->Logs().Figures()->Rows()->text(), QStringLiteral("all_gears.csv: 13 rows read"));
}

// The refusal in a Japanese session: the catalogue's words, the log's column names as they are.
class JapaneseLoggerDataTest : public LoggerDataTest {
protected:
  void BeforeTheWindow() override {
    LoggerDataTest::BeforeTheWindow();
    m.Language = "JP";
    m.JapanLocale = 1;
    LoadMessages(m);
  }
};

TEST_F(JapaneseLoggerDataTest, ALogWithoutUsableRowsIsRefusedInJapanese) {
  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/no_rows.csv"));
  WaitForReading();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0], QStringLiteral("ロガーデータ no_rows.csv を読めません: \"RPM\" と "
                                        "\"Speed\" の両方が数値の行がありません (2 行を飛ばし"
                                        "ました。最初は 3 行目)"));
  EXPECT_FALSE(w->Logs().HasLog());
}

TEST_F(LoggerDataTest, CancelStopsTheReadingAndKeepsTheLogShown) {
  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/all_gears.csv"));
  WaitForReading();
  ASSERT_TRUE(w->Logs().HasLog());
  // A long log: about 30 MB.
  std::string big = "Time,RPM,Speed,Gear\n";
  for (int i = 0; i < 1'500'000; ++i) {
    big += std::to_string(i) + ".0,1" + std::to_string(1000 + i % 2000) + ",1" +
           std::to_string(10 + i % 80) + ".5,3\n";
  }
  ChooseLog(WriteLog("long.csv", big));
  QTRY_VERIFY_WITH_TIMEOUT(w->Logs().Progress() != nullptr && w->Logs().Progress()->isVisible(),
                           20000);
  auto* cancel = w->Logs().Progress()->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  WaitForReading();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(w->Logs().Figures()->Rows()->text(), QStringLiteral("all_gears.csv: 13 rows read"));
}

// The figures window and the question of the columns are in the language of the run; the
// names of the log's columns are data.
class LoggerDataLanguage : public LoggerDataTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
  void BeforeTheWindow() override {
    LoggerDataTest::BeforeTheWindow();
    test::UseLanguage(m, GetParam());
  }
};

TEST_P(LoggerDataLanguage, EveryTextIsInTheLanguageOfTheRun) {
  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/all_gears.csv"));
  WaitForReading();
  ASSERT_TRUE(w->Logs().HasLog()) << messages.join('\n').toStdString();
  LogFiguresWindow* figures = w->Logs().Figures();
  ASSERT_TRUE(figures->isVisible());
  EXPECT_TRUE(figures->windowTitle().endsWith(QStringLiteral(" - all_gears.csv")));
  EXPECT_TRUE(figures->Rows()->text().startsWith(QStringLiteral("all_gears.csv: 13 ")));
  EXPECT_GE(test::ExpectSpeaks(*figures, m.Texts), 9);

  ChooseLog(QStringLiteral(ZV_TEST_DATA_DIR "/logs/unknown_columns.csv"));
  WaitForReading();
  LogColumnsDialog* dialog = w->Logs().ColumnsDialog();
  ASSERT_NE(dialog, nullptr);
  QTRY_VERIFY(dialog->isVisible());
  EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("LogColumnsQuestion"))
                  ->text()
                  .contains(QStringLiteral("unknown_columns.csv")));
  EXPECT_GE(test::ExpectSpeaks(*dialog, m.Texts, {"LogRpmColumn", "LogSpeedColumn"}), 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, LoggerDataLanguage, ::testing::Values("JP", "ENGLISH"));

}  // namespace
}  // namespace zv
