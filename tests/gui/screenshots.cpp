// Renders the windows in a few states into PNG files, to look at them as a user would.
// Not a test. Usage: zv_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "calc/log_summary.h"
#include "calc/plan_files.h"
#include "dialogs/about_dialog.h"
#include "dialogs/color_dialog.h"
#include "dialogs/compare_dialog.h"
#include "dialogs/file_dialog.h"
#include "dialogs/log_columns_dialog.h"
#include "dialogs/log_figures_window.h"
#include "dialogs/plan_selection_dialog.h"
#include "dialogs/settings_dialog.h"
#include "formats/regional_settings.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/log_commands.h"
#include "mainwindow/main_window.h"
#include "sample_model.h"
#include "shell/font_setup.h"
#include "shell/messages.h"
#include "shell/registry.h"

int main(int argc, char** argv) {
  // Off-screen rendering unless the caller already named a platform, so the tool runs without a
  // display. It has to be set before the QApplication is built, because the platform is chosen
  // then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::PreferOutlineGlyphs();
  QApplication app(argc, argv);
  // A missing folder exits with 2. The later steps return 1 when a window or dialog never becomes
  // exposed, so the two failures can be told apart.
  if (argc < 2) {
    std::fprintf(stderr, "usage: zv_screenshots OUTPUT_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  // mkpath also makes any missing parent folders and leaves an existing folder as it is.
  QDir().mkpath(out);
  // A settings store of its own: the user's window position and registrations stay out of the
  // pictures, and the user's store is not written.
  const QTemporaryDir storeFolder;
  // Every window below shares this one store. The QTemporaryDir removes its folder when main
  // returns.
  zv::SettingsStore store(storeFolder.path().toStdString());
  zv::Model m = zv::test::SampleModel();
  zv::MainWindow w(m, store);
  w.MachineLoaded();
  w.show();
  // Grabbing a window that has not been exposed could picture it before layout, so the tool stops
  // with 1 instead.
  if (!QTest::qWaitForWindowExposed(&w)) return 1;
  w.ModeButton(Qt::LeftButton);
  w.grab().save(out + "/main.png");

  // The same plan with speeds in mph, and its request.
  {
    // A model of its own, so setting mph leaves m, and the main window built on it, in km/h.
    zv::Model mm = zv::test::SampleModel();
    mm.Unit = zv::SpeedUnit::Mph;
    // wm and mm end with this block, so the mph window is gone before the later shots.
    zv::MainWindow wm(mm, store);
    wm.MachineLoaded();
    wm.show();
    if (!QTest::qWaitForWindowExposed(&wm)) return 1;
    wm.ModeButton(Qt::LeftButton);
    wm.grab().save(out + "/main_mph.png");
    // The second left press takes the window from the plan to the request, as the two file names
    // show.
    wm.ModeButton(Qt::LeftButton);
    wm.grab().save(out + "/request_mph.png");
  }

  // The option windows, in the language of the window that owns them.
  const auto shoot = [&out](QDialog& dialog, const char* name) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    dialog.grab().save(out + "/" + QLatin1String(name) + ".png");
    dialog.close();
    return true;
  };
  // The dialogs get the given model and owner, so they come out in that window's language. With
  // &&, the first shot that fails stops the rest.
  const auto options = [&](zv::Model& model, QWidget* owner, const char* suffix) {
    const QString s = QLatin1String(suffix);
    zv::AboutDialog about(model, owner);
    zv::SettingsDialog settings(model, store, owner);
    zv::ColorDialog colors(model, store, owner);
    // qPrintable points into a temporary that lives until the end of the full expression, which
    // covers the shoot call that reads the name.
    return shoot(about, qPrintable("about" + s)) && shoot(settings, qPrintable("settings" + s)) &&
           shoot(colors, qPrintable("colors" + s));
  };
  if (!options(m, &w, "")) return 1;
  w.findChild<QPushButton*>(QStringLiteral("Command11"))->click();  // the plan as reference

  // With the model marked changed, the load command has unsaved work to ask about, and
  // question.png catches the window at that point.
  m.Changed = zv::Changed::Yes;
  w.findChild<QAction*>(QStringLiteral("menu_data_load"))->trigger();
  w.grab().save(out + "/question.png");
  // The changed mark and Picture20 are undone so the file dialog shots start from a plain window.
  m.Changed = zv::Changed::No;
  w.findChild<QWidget*>(QStringLiteral("Picture20"))->hide();

  // One dialog object serves both shots; OpenDialog sets its mode each time.
  zv::FileDialog& dialog = w.Files().Dialog();
  w.Files().OpenDialog(zv::DialogMode::LoadData);
  // The pattern and the message are set after opening, so they are what the grab shows.
  dialog.SetPattern(QStringLiteral("*.RAT"));
  dialog.ShowMessage(zv::TextKey::MachineChange);
  dialog.grab().save(out + "/dialog_load.png");
  w.Files().OpenDialog(zv::DialogMode::Save);
  dialog.SetNameText(QStringLiteral("ZO4.RAT"));
  dialog.ShowMessage(zv::TextKey::Overwrite);
  dialog.grab().save(out + "/dialog_save.png");
  // Hidden so it stays out of the main window grabs that follow.
  dialog.hide();

  // Request mode with the priority panel, then the no-plan question.
  w.ModeButton(Qt::LeftButton);
  w.grab().save(out + "/request.png");
  // Each right press here is paired with a second one further down, which returns the window to
  // its former view.
  w.ModeButton(Qt::RightButton);
  w.grab().save(out + "/request_rpm.png");
  w.ModeButton(Qt::RightButton);
  // All six Text1_ fields hold 300 before Command1_1 and the calculation run.
  for (int g = 1; g <= 6; ++g) {
    w.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(g))->setText(QStringLiteral("300"));
  }
  w.findChild<QPushButton*>(QStringLiteral("Command1_1"))->click();  // one gear MANUAL
  w.StartCalculation();
  // The 200 ms wait lets the events queued by the calculation be handled before the grab.
  QTest::qWait(200);
  w.grab().save(out + "/no_plan.png");
  w.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
  w.ModeButton(Qt::LeftButton);  // back to the plan

  // The gear-pair table over the chart.
  m.Mode = zv::Mode::Change;
  // A right click on Picture21 with the model in Change mode.
  QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("Picture21")), Qt::RightButton);
  w.grab().save(out + "/gear_pairs.png");

  // A large window.
  w.resize(1100, 820);
  // The wait lets the layout and paint events of the resize run before the grab.
  QTest::qWait(50);
  w.grab().save(out + "/large.png");
  // Back to 637 x 520, so later shots use the usual size.
  w.resize(637, 520);

  // The plan selection dialog.
  for (int g = 1; g <= 6; ++g) m.ReqSpeed[g] = static_cast<float>(60 + 18 * g);
  // Two plans, so the dialog has a choice to show. The requested speeds set just above are 60 + 18
  // g, so 78 for gear 1 up to 168 for gear 6.
  m.Plans = {*zv::PlanRecord::Parse("1,2,1,1,2,1,2,1"), *zv::PlanRecord::Parse("1,1,1,1,1,1,2,1")};
  zv::PlanSelectionDialog selection(m);
  selection.show();
  if (!QTest::qWaitForWindowExposed(&selection)) return 1;
  selection.grab().save(out + "/selection.png");
  selection.hide();

  // The comparison dialog: the plan beside a saved file, overlaid.
  {
    // The plan text of m is written beside the pictures and removed at the end of the block, so
    // only PNG files stay in the folder.
    const QString file = out + "/compared.zo4";
    QFile plan(file);
    plan.open(QIODevice::WriteOnly);
    plan.write(QByteArray::fromStdString(zv::PlanText(m)));
    plan.close();
    zv::CompareDialog compare(m, &w);
    compare.show();
    if (!QTest::qWaitForWindowExposed(&compare)) return 1;
    compare.grab().save(out + "/compare.png");
    compare.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    compare.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(file);
    compare.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    compare.findChild<QCheckBox*>(QStringLiteral("Overlay"))->click();
    compare.grab().save(out + "/compare_overlay.png");
    QFile::remove(file);
  }

  // The five-speed machine.
  zv::Model five = zv::test::SampleModel();
  // The English texts and default colours from SampleModel stay; ZR5.RAT is loaded over the ZO4
  // the model already holds.
  zv::LoadMachineFile(five, std::string(ZV_SAMPLE_DIR) + "/ZR5.RAT",
                      zv::LegacyEncoding::Windows1252);
  zv::MainWindow w5(five, store);
  w5.MachineLoaded();
  w5.show();
  if (!QTest::qWaitForWindowExposed(&w5)) return 1;
  w5.ModeButton(Qt::LeftButton);
  w5.grab().save(out + "/five_speed.png");

  // Japanese.
  zv::Model jp = zv::test::SampleModel();
  // These are the steps UseLanguage takes. SampleModel set ProductName and ChangedSuffix as
  // English literals, so both are then taken again from the Japanese texts.
  jp.Language = "JP";
  jp.JapanLocale = 1;
  zv::LoadMessages(jp);
  jp.ProductName = jp.Texts(zv::TextKey::ProductName, {"1"});
  jp.ChangedSuffix = jp.Texts(zv::TextKey::ChangedSuffix);
  zv::MainWindow wj(jp, store);
  wj.MachineLoaded();
  wj.show();
  if (!QTest::qWaitForWindowExposed(&wj)) return 1;
  wj.ModeButton(Qt::LeftButton);
  wj.grab().save(out + "/japanese_plan.png");
  wj.ModeButton(Qt::LeftButton);
  wj.grab().save(out + "/japanese_request.png");
  wj.ModeButton(Qt::RightButton);
  wj.grab().save(out + "/japanese_request_rpm.png");
  wj.ModeButton(Qt::RightButton);
  wj.ModeButton(Qt::LeftButton);
  // Marked changed again, so the Japanese window also shows its question on load.
  jp.Changed = zv::Changed::Yes;
  wj.findChild<QAction*>(QStringLiteral("menu_data_load"))->trigger();
  wj.grab().save(out + "/japanese.png");
  // Owned by wj and built on jp, so the option dialogs come out in Japanese and are saved with the
  // _jp suffix.
  if (!options(jp, &wj, "_jp")) return 1;
  {
    zv::CompareDialog compare(jp, &wj);
    compare.show();
    if (!QTest::qWaitForWindowExposed(&compare)) return 1;
    compare.grab().save(out + "/compare_jp.png");
    compare.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    compare.grab().save(out + "/compare_panel_jp.png");
  }
  {
    jp.Changed = zv::Changed::No;
    wj.findChild<QWidget*>(QStringLiteral("Picture20"))->hide();
    zv::FileDialog& files = wj.Files().Dialog();
    wj.Files().OpenDialog(zv::DialogMode::Delete);
    files.grab().save(out + "/dialog_delete_jp.png");
    wj.Files().OpenDialog(zv::DialogMode::Save);
    files.ShowMessage(zv::TextKey::Overwrite);
    files.grab().save(out + "/dialog_save_jp.png");
    files.hide();
  }
  {
    // The same requested speeds as the English selection shot, but only one plan.
    for (int g = 1; g <= 6; ++g) jp.ReqSpeed[g] = static_cast<float>(60 + 18 * g);
    jp.Plans = {*zv::PlanRecord::Parse("1,2,1,1,2,1,2,1")};
    zv::PlanSelectionDialog selectionJp(jp);
    selectionJp.show();
    if (!QTest::qWaitForWindowExposed(&selectionJp)) return 1;
    selectionJp.grab().save(out + "/selection_jp.png");
    selectionJp.hide();
  }
  {
    // Column names and units of a German log: one column has no unit, and one has neither a name
    // nor a unit.
    const std::vector<zv::LogColumn> columns = {
        {"Zeit", "s"}, {"Drehzahl", "1/min"}, {"Tempo", ""}, {"", ""}};
    zv::LogColumnsDialog question(jp.Texts, "lap.csv", columns, &wj);
    if (!shoot(question, "log_columns_jp")) return 1;
    // A summary made up for the picture: six gears, 101 to 106 samples each, top speeds of 78 to
    // 168, and 12800 rpm in every gear.
    zv::LogFiguresWindow figures(jp.Texts, &wj);
    zv::LogSummary summary;
    summary.gearCount = 6;
    for (int g = 1; g <= 6; ++g) {
      summary.gears[g].samples = 100 + g;
      summary.gears[g].maxSpeed = static_cast<float>(60 + 18 * g);
      summary.gears[g].maxRpm = 12800;
    }
    figures.ShowFigures("lap.csv", 1200, 3, summary, zv::SpeedUnit::Kmh, '.');
    if (!shoot(figures, "logger_figures_jp")) return 1;
  }
  // A lap of logged data over the chart: up through the gears to the limiter, and the
  // figures window beside it.
  {
    zv::Model ml = zv::test::SampleModel();
    zv::MainWindow wl(ml, store);
    wl.MachineLoaded();
    wl.show();
    if (!QTest::qWaitForWindowExposed(&wl)) return 1;
    wl.ModeButton(Qt::LeftButton);
    // The km/h per rpm of each gear in the plan, so the speeds in the log lie on the chart's gear
    // lines.
    const zv::GearLines lines = zv::PlanGearLines(ml);
    std::string csv =
        "\"Format\",\"Logger CSV File\"\n\"Venue\",\"Mugello\"\n\nTime,RPM,Speed\n,rpm,km/h\n";
    double t = 0.0;
    unsigned noise = 12345;
    // A linear congruential generator with a fixed seed, so every run writes the same log. (noise
    // >> 16) % 2001 gives 0 to 2000: a 0 becomes -1.0 and a 2000 becomes 1.0.
    const auto wobble = [&noise] {
      noise = noise * 1103515245u + 12345u;
      return ((noise >> 16) % 2001) / 1000.0 - 1.0;  // -1..1
    };
    for (int g = 1; g <= zv::kGearCount; ++g) {
      // The rider shifts early into 4th, and holds 6th on the limiter.
      const double top = g == 3 ? 11800.0 : g == 6 ? 13600.0 : 13000.0;
      const double from = g == 1 ? 5000.0 : 9500.0;
      // There is one row per 40 rpm, 0.02 s apart. Gear 1 runs from 5000 to 13000 in 201 rows,
      // gears 2, 4 and 5 from 9500 to 12980 in 88 rows each, gear 3 in 58 rows and gear 6 in 103
      // rows.
      for (double rpm = from; rpm <= top; rpm += 40.0) {
        // The wobble keeps each speed within 1.2 percent of its gear line.
        const double speed = lines.kmhPerRpm[g] * rpm * (1.0 + 0.012 * wobble());
        csv += std::to_string(t) + "," + std::to_string(static_cast<int>(rpm)) + "," +
               std::to_string(speed) + "\n";
        t += 0.02;
      }
    }
    const QString logPath = out + "/lap.csv";
    QFile log(logPath);
    // If the log cannot be written there is nothing to read, so the tool stops with 1.
    if (!log.open(QIODevice::WriteOnly)) return 1;
    log.write(csv.data(), static_cast<qint64>(csv.size()));
    log.close();
    // The wait loop below polls Reading() every 20 ms until the read is done. The 50 ms after it
    // lets the chart repaint before the grab.
    wl.Logs().Read(logPath);
    while (wl.Logs().Reading()) QTest::qWait(20);
    QTest::qWait(50);
    wl.grab().save(out + "/logger_chart.png");
    wl.Logs().Figures()->grab().save(out + "/logger_figures.png");
  }

  std::printf("written to %s\n", qPrintable(out));
  return 0;
}
