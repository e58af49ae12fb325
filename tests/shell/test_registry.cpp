#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/registry.h"
#include "temp_env.h"

namespace zv {
namespace {

constexpr RegRoot kUser = RegRoot::CurrentUser;

TEST(Registry, WritesAndReadsTextValues) {
  test::TempEnvironment env;
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Tyre_L"), "");
  ASSERT_TRUE(RegWriteText(kUser, kProgramKey, "Tyre_L", "1.85"));
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Tyre_L"), "1.85");
  ASSERT_TRUE(RegWriteText(kUser, kProgramKey, "Tyre_L", "1.9"));
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Tyre_L"), "1.9");
  // The store lives where XDG_CONFIG_HOME says.
  EXPECT_TRUE(QFile::exists(env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini"));
}

TEST(Registry, NamesMatchWithoutRegardToCase) {
  test::TempEnvironment env;
  RegWriteText(kUser, kProgramKey, "Max_Speed", "300");
  EXPECT_EQ(RegReadText(kUser, "software\\TARNWICK\\zorvanta", "MAX_SPEED"), "300");
  RegWriteText(kUser, "SOFTWARE\\Tarnwick\\Zorvanta\\", "max_speed", "320");
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Max_Speed"), "320");
}

TEST(Registry, SeveralValuesAreWrittenTogether) {
  test::TempEnvironment env;
  RegWriteText(kUser, kProgramKey, "Max_Speed", "300");
  RegWriteText(kUser, kProgramKey, "Color_1", "255");
  ASSERT_TRUE(RegWriteTexts(kUser, kProgramKey,
                            {{"MAX_SPEED", "320"}, {"Max_Ne", "15000"}, {"Language", "JP"}}));
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Max_Speed"), "320");
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Max_Ne"), "15000");
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Language"), "JP");
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Color_1"), "255");
  // Under another key, a key of its own is made.
  ASSERT_TRUE(RegWriteTexts(kUser, std::string(kProgramKey) + "\\Ext\\2", {{"", "zr5"}}));
  EXPECT_EQ(RegReadText(kUser, std::string(kProgramKey) + "\\Ext\\2", ""), "zr5");
  EXPECT_EQ(RegReadText(kUser, kProgramKey, ""), "");
  EXPECT_FALSE(RegWriteTexts(RegRoot::LocalMachine, kProgramKey, {{"Max_Ne", "1"}}));
}

// The store is written like the user's plans: a store made read-only stays as it is, and a
// store kept elsewhere behind a link (as dotfile tools do) is written where the link leads.
TEST(Registry, StoreIsWrittenLikeAPlan) {
  test::TempEnvironment env;
  const QString folder = env.Path("XDG_CONFIG_HOME") + "/Tarnwick";
  ASSERT_TRUE(RegWriteText(kUser, kProgramKey, "Tyre_L", "1.85"));
  const QString store = folder + "/Zorvanta.ini";
  QFile::setPermissions(store, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_FALSE(RegWriteText(kUser, kProgramKey, "Tyre_L", "1.9"));
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Tyre_L"), "1.85");

  QFile::remove(store);
  const QString kept = env.Root() + "/dotfiles/Zorvanta.ini";
  QDir().mkpath(env.Root() + "/dotfiles");
  ASSERT_TRUE(QFile::link(kept, store));
  ASSERT_TRUE(RegWriteText(kUser, kProgramKey, "Tyre_L", "1.9"));
  EXPECT_TRUE(QFileInfo(store).isSymLink());
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Tyre_L"), "1.9");
  EXPECT_TRUE(QFile::exists(kept));
  const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  EXPECT_EQ(left, QStringList({QStringLiteral("Zorvanta.ini")})) << left.join(' ').toStdString();
}

TEST(Registry, DefaultValueAndAwkwardTextsRoundTrip) {
  test::TempEnvironment env;
  const std::string key = std::string(kProgramKey) + "\\Ext\\1";
  RegWriteText(kUser, key, "", "zo4");
  RegWriteText(kUser, key, "@", "at sign");
  RegWriteText(kUser, key, "a=b", "x=y\\z\nnext [line]");
  RegWriteText(kUser, key, "File1", "/home/rider/DAT/ミッション.zo4");
  EXPECT_EQ(RegReadText(kUser, key, ""), "zo4");
  EXPECT_EQ(RegReadText(kUser, key, "@"), "at sign");
  EXPECT_EQ(RegReadText(kUser, key, "a=b"), "x=y\\z\nnext [line]");
  EXPECT_EQ(RegReadText(kUser, key, "File1"), "/home/rider/DAT/ミッション.zo4");
}

TEST(Registry, DeletingAKeyRemovesEverythingBelowItOnly) {
  test::TempEnvironment env;
  const std::string ext = std::string(kProgramKey) + "\\Ext";
  RegWriteText(kUser, ext + "\\1", "", "zo4");
  RegWriteText(kUser, ext + "\\1\\Deep", "x", "1");
  RegWriteText(kUser, ext + "\\10", "", "zr5");
  RegWriteText(kUser, kProgramKey, "NumExtReg", "2");
  ASSERT_TRUE(RegDeleteKey(kUser, ext + "\\1"));
  EXPECT_EQ(RegReadText(kUser, ext + "\\1", ""), "");
  EXPECT_EQ(RegReadText(kUser, ext + "\\1\\Deep", "x"), "");
  EXPECT_EQ(RegReadText(kUser, ext + "\\10", ""), "zr5");
  ASSERT_TRUE(RegDeleteKey(kUser, kProgramKey));
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "NumExtReg"), "");
  EXPECT_EQ(RegReadText(kUser, ext + "\\10", ""), "");
}

TEST(Registry, RootsAreSeparate) {
  test::TempEnvironment env;
  RegWriteText(RegRoot::ClassesRoot, ".zo4", "", "Zorvanta.file");
  EXPECT_EQ(RegReadText(RegRoot::ClassesRoot, ".zo4", ""), "Zorvanta.file");
  EXPECT_EQ(RegReadText(kUser, ".zo4", ""), "");
  EXPECT_FALSE(RegWriteText(RegRoot::LocalMachine, "hardware", "x", "y"));
}

TEST(Registry, DamagedStoreFileReadsAsFarAsItMakesSense) {
  test::TempEnvironment env;
  const QString file = env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini";
  QDir().mkpath(env.Path("XDG_CONFIG_HOME") + "/Tarnwick");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "garbage before any key\n[Software\\Tarnwick\\Zorvanta]\nShift_Ne=12500\nno equals "
      "sign\n\x01\x02\n[unclosed\n");
  f.close();
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  EXPECT_TRUE(RegWriteText(kUser, kProgramKey, "Check_Ne", "9000"));
  EXPECT_EQ(RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
}

TEST(FileExists, OnlyNormalFiles) {
  test::TempEnvironment env;
  const QString file = env.Root() + "/plan.zo4";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(FileExists(file.toStdString()));
  EXPECT_TRUE(FileExists(file.toStdString() + "/"));
  EXPECT_FALSE(FileExists(env.Root().toStdString()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(env.Root().toStdString() + "/none"));
}

}  // namespace
}  // namespace zv
