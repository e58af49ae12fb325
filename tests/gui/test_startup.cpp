/*
 * Drives start-up through its stages and checks what each one leaves behind. Startup is built from
 * a model, a settings store and a prompt sink. Prepare records the application path, registers the
 * document type and claims a numbered instance file in the temp folder. Start shows a splash and
 * arms a timer, FirstTick replaces the splash with the main window and handles the command line,
 * and SecondTick finishes loading a file that the first tick deferred. Each test runs in a
 * temporary environment, with two sample machine files copied into the application's LIST folder
 * and warnings recorded instead of shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <vector>

#include "../shell/temp_env.h"
#include "calc/plan_files.h"
#include "dialogs/file_dialog.h"
#include "formats/machine_file.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/startup.h"
#include "qt_print.h"
#include "shell/registry.h"
#include "shell/settings.h"

namespace zv {
namespace {

class FakePrompts : public StartupPrompts {
public:
  // Records each warning's title and text in order, so tests can count the warnings and compare
  // them.
  void Warn(const QString& title, const QString& text) override {
    titles.push_back(title);
    warnings.push_back(text);
  }
  std::vector<QString> titles;
  std::vector<QString> warnings;
};

class StartupTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The application folder holds machine files in LIST and plans in DAT. ZO4 serves as the
    // default machine in the tests below.
    app_ = env_.Root() + "/app";
    QDir().mkpath(app_ + "/LIST");
    QDir().mkpath(app_ + "/DAT");
    for (const char* name : {"ZO4.RAT", "ZR5.RAT"}) {
      QFile::copy(QStringLiteral(ZV_SAMPLE_DIR) + "/" + name, app_ + "/LIST/" + name);
    }
  }

  // A consistent plan of a sample machine, saved into the data folder.
  QString SavePlan(const char* machine, const QString& name) {
    // A separate Model builds the plan, so saving it leaves m_ untouched. The speed table is
    // recalculated before writing, so the saved plan matches its machine.
    Model m;
    m.DecimalSep = '.';
    ApplyDefaultSettings(m);
    EXPECT_TRUE(
        LoadMachineFile(m, (app_ + "/LIST/" + machine).toStdString(), LegacyEncoding::Windows1252)
            .ok());
    RecalcSpeedTable(m);
    ChangeView view;
    const QString path = app_ + "/DAT/" + name;
    EXPECT_TRUE(WritePlan(m, path.toStdString(), view).ok());
    return path;
  }

  // Prepare must succeed here, and the Startup comes back unstarted so each test drives Start and
  // the ticks itself. Any country but kCountryJapan is a non-Japanese desktop.
  std::unique_ptr<Startup> Begin(const QString& commandLine, int country = 0) {
    RegionalSettings regional;
    regional.country = country;
    auto s = std::make_unique<Startup>(m_, store_, prompts_,
                                       StartupOptions{app_, commandLine, regional});
    EXPECT_TRUE(s->Prepare());
    return s;
  }

  QString Title(Startup& s) { return s.Window()->windowTitle(); }

  // Members are built in declaration order, so env_ exists before store_ takes its folder from it.
  test::TempEnvironment env_;
  SettingsStore store_{env_.StoreFolder()};
  QString app_;
  Model m_;
  FakePrompts prompts_;
};

TEST_F(StartupTest, FirstRunOpensTheDefaultMachine) {
  auto s = Begin({});
  EXPECT_EQ(m_.HasAppPath, 0);
  EXPECT_EQ(m_.FirstInstance, -1);
  EXPECT_EQ(m_.AppPath, app_.toStdString());
  EXPECT_EQ(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "App Path"), app_.toStdString());
  EXPECT_EQ(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "NumExtReg"), "0");
  EXPECT_FALSE(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "Fisrst Run Date").empty());
  // The document type, and the desktop entry that opens plan files with the program.
  EXPECT_EQ(store_.RegReadText(RegRoot::ClassesRoot, "Zorvanta.file\\Shell\\open\\command", ""),
            "\"" + QCoreApplication::applicationFilePath().toStdString() + "\" \"%1\"");
  EXPECT_TRUE(QFile::exists(env_.Path("XDG_DATA_HOME") + "/applications/zorvanta.desktop"));
  // The first free instance number is 000, and its file in TEMP is remembered as TempFile.
  EXPECT_TRUE(QFile::exists(env_.Path("TEMP") + "/GEAR000.TMP"));
  EXPECT_EQ(m_.TempFile, (env_.Path("TEMP") + "/GEAR000.TMP").toStdString());

  // Start shows the splash named Form1 and arms the timer; FirstTick then closes the splash and
  // shows the window.
  s->Start();
  ASSERT_NE(s->Splash(), nullptr);
  EXPECT_EQ(s->Splash()->objectName(), QStringLiteral("Form1"));
  EXPECT_TRUE(s->Timer().isActive());
  s->FirstTick();
  EXPECT_EQ(s->Splash(), nullptr);
  ASSERT_NE(s->Window(), nullptr);
  EXPECT_TRUE(s->Window()->isVisible());
  EXPECT_EQ(Title(*s), QStringLiteral("Mr.Zorvanta[ZO4]"));
  EXPECT_EQ(m_.Mode, Mode::Basing);
  EXPECT_EQ(m_.Texts(MsgKey(0)), "Load List File Select");
  EXPECT_TRUE(prompts_.warnings.empty());
  // The default machine loaded, so no file dialog opens.
  EXPECT_FALSE(s->Window()->Files().Dialog().isVisible());
}

TEST_F(StartupTest, SettingsFileIsImportedOnTheFirstRunOnly) {
  QFile ini(app_ + "/ZORVANTA.INI");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("SHIFT_NE=12000\r\n");
  ini.close();
  {
    auto s = Begin({});
    EXPECT_EQ(m_.ShiftNe, 12000);
    EXPECT_FALSE(QFile::exists(app_ + "/ZORVANTA.INI"));
    // The instance is released before the second start in the same environment.
    s->Instance()->Remove();
  }
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("SHIFT_NE=11000\r\n");
  ini.close();
  // A fresh model reads the same store. HasAppPath -1 marks the later run, and ShiftNe keeps the
  // imported 12000 rather than the new file's 11000.
  m_ = Model{};
  auto again = Begin({});
  EXPECT_EQ(m_.HasAppPath, -1);
  EXPECT_EQ(m_.ShiftNe, 12000);
  EXPECT_TRUE(QFile::exists(app_ + "/ZORVANTA.INI")) << "neither read nor deleted later";
}

TEST_F(StartupTest, CommandLineMachineFileReplacesTheDefault) {
  auto s = Begin(app_ + "/LIST/ZR5.RAT");
  // A machine file on the command line keeps the timer running after the first tick, and
  // SecondTick loads that file.
  s->FirstTick();
  EXPECT_TRUE(s->Timer().isActive());
  s->SecondTick();
  EXPECT_EQ(m_.MachineName, "ZR5");
  EXPECT_EQ(m_.OptionCount, 3);
  // An empty gear code shows that the default machine's tables were cleared rather than overlaid.
  EXPECT_EQ(m_.GearCode[1][5], "");  // nothing left of the default machine
  EXPECT_EQ(Title(*s), QStringLiteral("Mr.Zorvanta[ZR5]"));
  EXPECT_EQ(m_.Caller, Caller::None);
}

TEST_F(StartupTest, CommandLinePlanOfTheDefaultMachineOpensDirectly) {
  const QString plan = SavePlan("ZO4.RAT", "track.zo4");
  auto s = Begin(plan);
  s->FirstTick();
  s->SecondTick();
  EXPECT_EQ(m_.Mode, Mode::Change);
  EXPECT_EQ(Title(*s), QStringLiteral("Mr.Zorvanta[ZO4] - [DAT] - [track.zo4]"));
  EXPECT_TRUE(s->Window()->isVisible());
}

TEST_F(StartupTest, CommandLinePlanOfAnotherMachineLoadsThatMachineFirst) {
  const QString plan = SavePlan("ZR5.RAT", "five.zr5");
  auto s = Begin(plan);
  s->FirstTick();
  // The first tick leaves the other machine's plan to the second.
  EXPECT_EQ(s->CommandLineResult().kind, OpenKind::PlanOfAnother);
  EXPECT_EQ(m_.MachineName, "ZO4");
  s->SecondTick();
  EXPECT_EQ(m_.MachineName, "ZR5");
  EXPECT_EQ(m_.Mode, Mode::Change);
  EXPECT_EQ(Title(*s), QStringLiteral("Mr.Zorvanta[ZR5] - [DAT] - [five.zr5]"));
}

TEST_F(StartupTest, MissingCommandLineFileIsReportedThenTheMachineIsShown) {
  // A missing file gives one warning at the first tick and no dialog. The second tick shows the
  // window with the default machine and adds no warning.
  auto s = Begin(app_ + "/DAT/none.zo4");
  s->FirstTick();
  ASSERT_EQ(prompts_.warnings.size(), 1u);
  EXPECT_EQ(prompts_.warnings[0],
            QStringLiteral("Bad Command-line Option or Bad File-name or File-type."));
  EXPECT_EQ(prompts_.titles[0], QStringLiteral("Mr.Zorvanta"));
  FileDialog& dialog = s->Window()->Files().Dialog();
  EXPECT_FALSE(dialog.isVisible()) << "the message is enough; no dialog follows it";
  s->SecondTick();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(s->Window()->isVisible());
  EXPECT_EQ(m_.MachineName, "ZO4");
  EXPECT_EQ(prompts_.warnings.size(), 1u);
}

TEST_F(StartupTest, UnknownCommandLineFileAsksForAPlan) {
  // A file of unknown type raises no warning; the data file dialog opens instead, with its own
  // message.
  QFile notes(app_ + "/notes.txt");
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("hello, world\r\n");
  notes.close();
  const QString plan = SavePlan("ZO4.RAT", "chosen.zo4");
  auto s = Begin(app_ + "/notes.txt");
  s->FirstTick();
  EXPECT_TRUE(prompts_.warnings.empty());
  FileDialog& dialog = s->Window()->Files().Dialog();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Data File Select"));
  EXPECT_EQ(dialog.Message(), "You selected unknown file type.");
  // The user picks the plan in the dialog.
  const auto found = dialog.Files()->findItems(QStringLiteral("chosen.zo4"), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // Clicking the item's centre in the list's viewport selects it, which enables OK.
  QTest::mouseClick(dialog.Files()->viewport(), Qt::LeftButton, {},
                    dialog.Files()->visualItemRect(found[0]).center());
  EXPECT_TRUE(dialog.Ok()->isEnabled());
  QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
  EXPECT_EQ(Title(*s), QStringLiteral("Mr.Zorvanta[ZO4] - [DAT] - [chosen.zo4]"));
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(StartupTest, WithoutTheDefaultMachineAMachineFileIsAskedFor) {
  // Without the default machine, the first tick asks for a machine file.
  QFile::remove(app_ + "/LIST/ZO4.RAT");
  auto s = Begin({});
  s->FirstTick();
  FileDialog& dialog = s->Window()->Files().Dialog();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load List File Select"));
  ASSERT_TRUE(dialog.SelectFile(QStringLiteral("ZR5.RAT")));
  dialog.Ok()->setEnabled(true);
  QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
  EXPECT_EQ(m_.MachineName, "ZR5");
  EXPECT_TRUE(s->Window()->isVisible());
}

TEST_F(StartupTest, NoFreeInstanceNameEndsTheStartWithAReason) {
  // Every instance file name is taken by something that is not a file of ours.
  for (int n = 0; n <= 999; ++n) {
    // Directories, not files, take all the names from 000 to 999, so Prepare finds no free
    // instance. It gives one warning naming the TEMP folder and creates no window.
    ASSERT_TRUE(
        QDir().mkpath(env_.Path("TEMP") + QString("/GEAR%1.TMP").arg(n, 3, 10, QChar('0'))));
  }
  Startup s(m_, store_, prompts_, StartupOptions{app_, {}, RegionalSettings{}});
  EXPECT_FALSE(s.Prepare());
  ASSERT_EQ(prompts_.warnings.size(), 1u);
  EXPECT_TRUE(prompts_.warnings[0].startsWith("Zorvanta cannot start"));
  EXPECT_TRUE(prompts_.warnings[0].contains(env_.Path("TEMP")));
  EXPECT_EQ(prompts_.titles[0], QStringLiteral("Mr.Zorvanta"));
  EXPECT_EQ(s.Window(), nullptr);
  // On a Japanese desktop the same, in Japanese.
  RegionalSettings japan;
  japan.country = kCountryJapan;
  // The prompt sink is shared, so the Japanese warning is the second one recorded.
  Startup again(m_, store_, prompts_, StartupOptions{app_, {}, japan});
  EXPECT_FALSE(again.Prepare());
  ASSERT_EQ(prompts_.warnings.size(), 2u);
  EXPECT_EQ(prompts_.warnings[1],
            QStringLiteral("同時に起動できるのは1000個までです。\n") + env_.Path("TEMP"));
  EXPECT_EQ(prompts_.titles[1], QStringLiteral("ぞるばんた君"));
}

TEST_F(StartupTest, ADamagedSettingsFileIsKeptAsideAndTheUserIsTold) {
  const QString storeFile = env_.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini";
  QDir().mkpath(env_.Path("XDG_CONFIG_HOME") + "/Tarnwick");
  QByteArray garbage(64 * 1024, '\0');
  // A deterministic non-text byte pattern, so the copy set aside can be compared byte for byte.
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 131) % 251);
  {
    QFile f(storeFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(garbage);
  }
  auto s = Begin({});
  ASSERT_EQ(prompts_.warnings.size(), 1u);
  EXPECT_TRUE(prompts_.warnings[0].startsWith("The settings file " + storeFile + " is damaged"));
  const QStringList aside =
      QDir(env_.Path("XDG_CONFIG_HOME") + "/Tarnwick").entryList({"Zorvanta.ini.damaged-*"});
  // The damaged file is renamed aside exactly once with a .damaged- suffix, and the warning names
  // that copy.
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(prompts_.warnings[0].contains(aside[0]));
  QFile kept(env_.Path("XDG_CONFIG_HOME") + "/Tarnwick/" + aside[0]);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), garbage);
  // Defaults, as on a first run; the fresh store holds them.
  EXPECT_EQ(m_.HasAppPath, 0);
  // Defaults apply as on a first run, ShiftNe among them.
  EXPECT_EQ(m_.ShiftNe, 13000);
  s->FirstTick();
  EXPECT_TRUE(s->Window()->isVisible());
  // After the first tick the new store holds the application path.
  EXPECT_EQ(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "App Path"), app_.toStdString());
}

TEST_F(StartupTest, AMissingTempFolderFallsBackToTheNextOne) {
  // TEMP points at a missing folder, and start-up falls through to TMPDIR, which is set to an
  // existing one.
  qputenv("TEMP", (env_.Root() + "/no such folder").toLocal8Bit());
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", env_.Path("XDG_DATA_HOME").toLocal8Bit());
  auto s = Begin({});
  EXPECT_EQ(m_.WorkDir, env_.Path("XDG_DATA_HOME").toStdString());
  EXPECT_TRUE(QFile::exists(env_.Path("XDG_DATA_HOME") + "/GEAR000.TMP"));
  s->FirstTick();
  EXPECT_TRUE(s->Window()->isVisible());
  // TMPDIR is restored, or unset if it was empty before, so later tests see the environment
  // unchanged.
  tmpdir.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
}

TEST_F(StartupTest, TheLanguageSettingDecidesTheCommandLineWarningOnAJapaneseDesktop) {
  // Before the settings are read the desktop's language speaks; from the first tick on, the
  // Language setting.
  struct Case {
    const char* language;
    const char* warning;
    const char* title;
  } cases[] = {
      {"JP", "コマンドライン引数か、そのファイル名またはファイルの種類が違います", "ぞるばんた君"},
      {"ENGLISH", "Bad Command-line Option or Bad File-name or File-type.", "Mr.Zorvanta"},
  };
  for (const Case& c : cases) {
    // Both cases run on a Japanese desktop. The product name follows the desktop before the
    // settings are read, and the first tick's warning follows the stored Language.
    store_.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Language", c.language);
    m_ = Model{};
    prompts_ = FakePrompts{};
    auto s = Begin(app_ + "/DAT/none.zo4", kCountryJapan);
    EXPECT_EQ(m_.ProductName, "ぞるばんた君[1] - ") << c.language;
    s->FirstTick();
    ASSERT_EQ(prompts_.warnings.size(), 1u) << c.language;
    EXPECT_EQ(prompts_.warnings[0], QString::fromUtf8(c.warning));
    EXPECT_EQ(prompts_.titles[0], QString::fromUtf8(c.title));
    // The instance is released so the next case starts again from number 1.
    s->Instance()->Remove();
  }
}

TEST_F(StartupTest, TheSplashSpeaksTheDesktopsLanguage) {
  struct Case {
    int country;
    const char* title;
  } cases[] = {{kCountryJapan, "ぞるばんた君"}, {0, "Mr.Zorvanta"}};
  for (const Case& c : cases) {
    m_ = Model{};
    auto s = Begin({}, c.country);
    s->Start();
    ASSERT_NE(s->Splash(), nullptr);
    EXPECT_EQ(s->Splash()->windowTitle(), QString::fromUtf8(c.title));
    if (c.country == kCountryJapan) {
      const QString png = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
      if (!png.isEmpty()) s->Splash()->grab().save(png + "/splash_ja.png");
    }
    s->Instance()->Remove();
  }
}

TEST_F(StartupTest, ADamagedSettingsFileIsToldInTheDesktopsLanguage) {
  // Start-up reads the settings before their Language: the desktop's language speaks.
  const QString storeFile = env_.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini";
  QDir().mkpath(env_.Path("XDG_CONFIG_HOME") + "/Tarnwick");
  struct Case {
    int country;
    QString start;
    QString title;
  } cases[] = {
      {kCountryJapan,
       QStringLiteral("設定ファイル ") + storeFile +
           QStringLiteral(" が壊れています（テキストではありません）。"),
       QStringLiteral("ぞるばんた君")},
      {0, "The settings file " + storeFile + " is damaged", QStringLiteral("Mr.Zorvanta")},
  };
  for (const Case& c : cases) {
    {
      QFile f(storeFile);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // 4096 zero bytes are not text, so start-up reports the file as damaged in the desktop's
      // language.
      f.write(QByteArray(4096, '\0'));
    }
    m_ = Model{};
    prompts_ = FakePrompts{};
    auto s = Begin({}, c.country);
    ASSERT_EQ(prompts_.warnings.size(), 1u) << c.country;
    EXPECT_TRUE(prompts_.warnings[0].startsWith(c.start)) << prompts_.warnings[0].toStdString();
    EXPECT_EQ(prompts_.titles[0], c.title);
    s->Instance()->Remove();
  }
}

TEST_F(StartupTest, JapaneseRegionNumbersTheTitleAndSpeaksJapanese) {
  auto s = Begin({}, kCountryJapan);
  // A Japanese region numbers the product name with the instance and sets the Japanese suffix for
  // a changed plan.
  EXPECT_EQ(m_.ProductName, "ぞるばんた君[1] - ");
  EXPECT_EQ(m_.ChangedSuffix, " - 変更");
  EXPECT_EQ(m_.JapanLocale, 1);
  s->FirstTick();
  // The first tick loads the Japanese messages.
  EXPECT_EQ(m_.Texts(MsgKey(0)), "機種ファイル選択");
  EXPECT_EQ(Title(*s), QStringLiteral("ぞるばんた君[1] - [ZO4]"));
}

}  // namespace
}  // namespace zv
