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
  void Warn(const QString& text) override { warnings.push_back(text); }
  std::vector<QString> warnings;
};

class StartupTest : public ::testing::Test {
protected:
  void SetUp() override {
    app_ = env_.Root() + "/app";
    QDir().mkpath(app_ + "/LIST");
    QDir().mkpath(app_ + "/DAT");
    for (const char* name : {"ZO4.RAT", "ZR5.RAT"}) {
      QFile::copy(QStringLiteral(ZV_SAMPLE_DIR) + "/" + name, app_ + "/LIST/" + name);
    }
  }

  // A consistent plan of a sample machine, saved into the data folder.
  QString SavePlan(const char* machine, const QString& name) {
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

  std::unique_ptr<Startup> Begin(const QString& commandLine, int country = 0) {
    RegionalSettings regional;
    regional.country = country;
    auto s = std::make_unique<Startup>(m_, store_, prompts_,
                                       StartupOptions{app_, commandLine, regional});
    EXPECT_TRUE(s->Prepare());
    return s;
  }

  QString Title(Startup& s) { return s.Window()->windowTitle(); }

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
  EXPECT_TRUE(QFile::exists(env_.Path("TEMP") + "/GEAR000.TMP"));
  EXPECT_EQ(m_.TempFile, (env_.Path("TEMP") + "/GEAR000.TMP").toStdString());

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
    s->Instance()->Remove();
  }
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("SHIFT_NE=11000\r\n");
  ini.close();
  m_ = Model{};
  auto again = Begin({});
  EXPECT_EQ(m_.HasAppPath, -1);
  EXPECT_EQ(m_.ShiftNe, 12000);
  EXPECT_TRUE(QFile::exists(app_ + "/ZORVANTA.INI")) << "neither read nor deleted later";
}

TEST_F(StartupTest, CommandLineMachineFileReplacesTheDefault) {
  auto s = Begin(app_ + "/LIST/ZR5.RAT");
  s->FirstTick();
  EXPECT_TRUE(s->Timer().isActive());
  s->SecondTick();
  EXPECT_EQ(m_.MachineName, "ZR5");
  EXPECT_EQ(m_.OptionCount, 3);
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
  auto s = Begin(app_ + "/DAT/none.zo4");
  s->FirstTick();
  ASSERT_EQ(prompts_.warnings.size(), 1u);
  EXPECT_EQ(prompts_.warnings[0],
            QStringLiteral("Bad Command-line Option or Bad File-name or File-type."));
  FileDialog& dialog = s->Window()->Files().Dialog();
  EXPECT_FALSE(dialog.isVisible()) << "the message is enough; no dialog follows it";
  s->SecondTick();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(s->Window()->isVisible());
  EXPECT_EQ(m_.MachineName, "ZO4");
  EXPECT_EQ(prompts_.warnings.size(), 1u);
}

TEST_F(StartupTest, UnknownCommandLineFileAsksForAPlan) {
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
  QTest::mouseClick(dialog.Files()->viewport(), Qt::LeftButton, {},
                    dialog.Files()->visualItemRect(found[0]).center());
  EXPECT_TRUE(dialog.Ok()->isEnabled());
  QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
  EXPECT_EQ(Title(*s), QStringLiteral("Mr.Zorvanta[ZO4] - [DAT] - [chosen.zo4]"));
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(StartupTest, WithoutTheDefaultMachineAMachineFileIsAskedFor) {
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
    ASSERT_TRUE(
        QDir().mkpath(env_.Path("TEMP") + QString("/GEAR%1.TMP").arg(n, 3, 10, QChar('0'))));
  }
  Startup s(m_, store_, prompts_, StartupOptions{app_, {}, RegionalSettings{}});
  EXPECT_FALSE(s.Prepare());
  ASSERT_EQ(prompts_.warnings.size(), 1u);
  EXPECT_TRUE(prompts_.warnings[0].startsWith("Zorvanta cannot start"));
  EXPECT_TRUE(prompts_.warnings[0].contains(env_.Path("TEMP")));
  EXPECT_EQ(s.Window(), nullptr);
}

TEST_F(StartupTest, ADamagedSettingsFileIsKeptAsideAndTheUserIsTold) {
  const QString storeFile = env_.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini";
  QDir().mkpath(env_.Path("XDG_CONFIG_HOME") + "/Tarnwick");
  QByteArray garbage(64 * 1024, '\0');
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
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(prompts_.warnings[0].contains(aside[0]));
  QFile kept(env_.Path("XDG_CONFIG_HOME") + "/Tarnwick/" + aside[0]);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), garbage);
  // Defaults, as on a first run; the fresh store holds them.
  EXPECT_EQ(m_.HasAppPath, 0);
  EXPECT_EQ(m_.ShiftNe, 13000);
  s->FirstTick();
  EXPECT_TRUE(s->Window()->isVisible());
  EXPECT_EQ(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "App Path"), app_.toStdString());
}

TEST_F(StartupTest, AMissingTempFolderFallsBackToTheNextOne) {
  qputenv("TEMP", (env_.Root() + "/no such folder").toLocal8Bit());
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", env_.Path("XDG_DATA_HOME").toLocal8Bit());
  auto s = Begin({});
  EXPECT_EQ(m_.WorkDir, env_.Path("XDG_DATA_HOME").toStdString());
  EXPECT_TRUE(QFile::exists(env_.Path("XDG_DATA_HOME") + "/GEAR000.TMP"));
  s->FirstTick();
  EXPECT_TRUE(s->Window()->isVisible());
  tmpdir.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
}

TEST_F(StartupTest, JapaneseRegionNumbersTheTitleAndSpeaksJapanese) {
  auto s = Begin({}, kCountryJapan);
  EXPECT_EQ(m_.ProductName, "ぞるばんた君[1] - ");
  EXPECT_EQ(m_.ChangedSuffix, " - 変更");
  EXPECT_EQ(m_.JapanLocale, 1);
  s->FirstTick();
  EXPECT_EQ(m_.Texts(MsgKey(0)), "機種ファイル選択");
  EXPECT_EQ(Title(*s), QStringLiteral("ぞるばんた君[1] - [ZO4]"));
}

}  // namespace
}  // namespace zv
