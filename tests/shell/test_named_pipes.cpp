// The files the program reads from its own folders and the desktop's: a named pipe put in
// the place of one is refused at once instead of waiting for a writer. ctest stops this suite
// soon should a reader still wait.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "shell/desktop_files.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "temp_env.h"

namespace zv {
namespace {

void MakePipe(const QString& path) {
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

TEST(NamedPipes, CaptionFileIsRefusedWithTheReasonAndTheLocalesLanguageTaken) {
  test::TempEnvironment env;
  MakePipe(env.Root() + "/DEUTSCH.CAP");
  Model m;
  m.AppPath = env.Root().toStdString();
  m.Language = "DEUTSCH";
  m.JapanLocale = 0;
  const Outcome why = LoadMessages(m);
  EXPECT_EQ(why.kind, Fault::IsNamedPipe);
  EXPECT_EQ(OutcomeText(m.Texts, why), "this is a named pipe (FIFO), not a file");
  EXPECT_EQ(m.Language, "ENGLISH");
  EXPECT_EQ(m.Texts(TextKey::LoadListTitle), "Load List File Select");
}

TEST(NamedPipes, SettingsStoreReadsAsEmptyAndTheDefaultsHold) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  MakePipe(env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kProgramKey, "List_File"), "");
  Model m;
  m.AppPath = env.Root().toStdString();
  LoadSettings(store, m, RegionalSettings{});
  EXPECT_EQ(m.ListFile, "ZO4.RAT");
}

TEST(NamedPipes, MimeAppsListReadsAsEmpty) {
  test::TempEnvironment env;
  DesktopFolders f;
  f.configHome = env.Path("XDG_CONFIG_HOME").toStdString();
  f.dataHome = env.Path("XDG_DATA_HOME").toStdString();
  MakePipe(env.Path("XDG_CONFIG_HOME") + "/mimeapps.list");
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zo4"), "");
}

}  // namespace
}  // namespace zv
