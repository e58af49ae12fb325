/*
 * Tests SettingsStore, which keeps registry-style text values in one Zorvanta.ini in its store
 * folder, under backslash key paths and separate roots. Each test runs in a TempEnvironment, so
 * XDG_CONFIG_HOME and the store folder lie in a temporary tree. The tests cover case-insensitive
 * names, batch writes, subtree deletion and escaping. They also cover writes to read-only files
 * and through links, files changed by another store on the same folder, and damaged or unusable
 * files, which are copied or moved aside and reported once through TakeStoreNotices. FileExists is
 * checked last.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include <sys/stat.h>
#include <cstdio>

#include "shell/registry.h"
#include "temp_env.h"

namespace zv {
namespace {

constexpr RegRoot kUser = RegRoot::CurrentUser;

TEST(Registry, WritesAndReadsTextValues) {
  test::TempEnvironment env;
  // Uses DefaultStoreFolder instead of env.StoreFolder, so the check below shows the default
  // follows XDG_CONFIG_HOME. A value never written reads as an empty string.
  SettingsStore store(DefaultStoreFolder());
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Tyre_L"), "");
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Tyre_L", "1.85"));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Tyre_L"), "1.85");
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Tyre_L", "1.9"));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Tyre_L"), "1.9");
  // The store lives where XDG_CONFIG_HOME says.
  EXPECT_TRUE(QFile::exists(env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini"));
}

TEST(Registry, NamesMatchWithoutRegardToCase) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  store.RegWriteText(kUser, kProgramKey, "Max_Speed", "300");
  // Key path and value name compare without regard to case, and the write below shows a trailing
  // backslash on the key path is ignored.
  EXPECT_EQ(store.RegReadText(kUser, "software\\TARNWICK\\zorvanta", "MAX_SPEED"), "300");
  store.RegWriteText(kUser, "SOFTWARE\\Tarnwick\\Zorvanta\\", "max_speed", "320");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Max_Speed"), "320");
}

TEST(Registry, SeveralValuesAreWrittenTogether) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  store.RegWriteText(kUser, kProgramKey, "Max_Speed", "300");
  store.RegWriteText(kUser, kProgramKey, "Color_1", "255");
  // The batch merges into the key: MAX_SPEED replaces Max_Speed, new names are added, and Color_1,
  // which is not named, is kept.
  ASSERT_TRUE(store.RegWriteTexts(kUser, kProgramKey,
                                  {{"MAX_SPEED", "320"}, {"Max_Ne", "15000"}, {"Language", "JP"}}));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Max_Speed"), "320");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Max_Ne"), "15000");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Language"), "JP");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Color_1"), "255");
  // Under another key, a key of its own is made.
  ASSERT_TRUE(store.RegWriteTexts(kUser, std::string(kProgramKey) + "\\Ext\\2", {{"", "zr5"}}));
  // The empty name is a key's default value and is kept per key: the program key's own default
  // stays empty.
  EXPECT_EQ(store.RegReadText(kUser, std::string(kProgramKey) + "\\Ext\\2", ""), "zr5");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, ""), "");
  // Writes under LocalMachine are refused and return false.
  EXPECT_FALSE(store.RegWriteTexts(RegRoot::LocalMachine, kProgramKey, {{"Max_Ne", "1"}}));
}

// The store is written like the user's plans: a store made read-only stays as it is, and a
// store kept elsewhere behind a link (as dotfile tools do) is written where the link leads.
TEST(Registry, StoreIsWrittenLikeAPlan) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  const QString folder = env.Path("XDG_CONFIG_HOME") + "/Tarnwick";
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Tyre_L", "1.85"));
  const QString file = folder + "/Zorvanta.ini";
  // With the file read-only the write fails and the old value stays, so a write does not get past
  // the file's permissions by replacing the file.
  QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_FALSE(store.RegWriteText(kUser, kProgramKey, "Tyre_L", "1.9"));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Tyre_L"), "1.85");

  QFile::remove(file);
  const QString kept = env.Root() + "/dotfiles/Zorvanta.ini";
  QDir().mkpath(env.Root() + "/dotfiles");
  // The link points to a file that does not yet exist; the write must create it there and leave
  // the link in place.
  ASSERT_TRUE(QFile::link(kept, file));
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Tyre_L", "1.9"));
  EXPECT_TRUE(QFileInfo(file).isSymLink());
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Tyre_L"), "1.9");
  EXPECT_TRUE(QFile::exists(kept));
  // No temporary or backup file is left beside the link after the write.
  const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  EXPECT_EQ(left, QStringList({QStringLiteral("Zorvanta.ini")})) << left.join(' ').toStdString();
}

TEST(Registry, DefaultValueAndAwkwardTextsRoundTrip) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  const std::string key = std::string(kProgramKey) + "\\Ext\\1";
  // An empty name, "@", "=", backslash, newline and brackets all mean something in an INI file,
  // and the last value is non-ASCII UTF-8, so each must come back unchanged.
  store.RegWriteText(kUser, key, "", "zo4");
  store.RegWriteText(kUser, key, "@", "at sign");
  store.RegWriteText(kUser, key, "a=b", "x=y\\z\nnext [line]");
  store.RegWriteText(kUser, key, "File1", "/home/rider/DAT/ミッション.zo4");
  EXPECT_EQ(store.RegReadText(kUser, key, ""), "zo4");
  EXPECT_EQ(store.RegReadText(kUser, key, "@"), "at sign");
  EXPECT_EQ(store.RegReadText(kUser, key, "a=b"), "x=y\\z\nnext [line]");
  EXPECT_EQ(store.RegReadText(kUser, key, "File1"), "/home/rider/DAT/ミッション.zo4");
}

TEST(Registry, DeletingAKeyRemovesEverythingBelowItOnly) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  const std::string ext = std::string(kProgramKey) + "\\Ext";
  store.RegWriteText(kUser, ext + "\\1", "", "zo4");
  store.RegWriteText(kUser, ext + "\\1\\Deep", "x", "1");
  store.RegWriteText(kUser, ext + "\\10", "", "zr5");
  store.RegWriteText(kUser, kProgramKey, "NumExtReg", "2");
  // Deleting Ext\\1 takes Ext\\1\\Deep but not Ext\\10, because the match is on whole key path
  // segments, not on a text prefix.
  ASSERT_TRUE(store.RegDeleteKey(kUser, ext + "\\1"));
  EXPECT_EQ(store.RegReadText(kUser, ext + "\\1", ""), "");
  EXPECT_EQ(store.RegReadText(kUser, ext + "\\1\\Deep", "x"), "");
  EXPECT_EQ(store.RegReadText(kUser, ext + "\\10", ""), "zr5");
  // Deleting the program key removes every key below it too.
  ASSERT_TRUE(store.RegDeleteKey(kUser, kProgramKey));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "NumExtReg"), "");
  EXPECT_EQ(store.RegReadText(kUser, ext + "\\10", ""), "");
}

TEST(Registry, RootsAreSeparate) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  store.RegWriteText(RegRoot::ClassesRoot, ".zo4", "", "Zorvanta.file");
  EXPECT_EQ(store.RegReadText(RegRoot::ClassesRoot, ".zo4", ""), "Zorvanta.file");
  // The same key path under ClassesRoot and CurrentUser names two different keys.
  EXPECT_EQ(store.RegReadText(kUser, ".zo4", ""), "");
  EXPECT_FALSE(store.RegWriteText(RegRoot::LocalMachine, "hardware", "x", "y"));
}

TEST(Registry, DamagedStoreFileReadsAsFarAsItMakesSense) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  const QString file = env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini";
  QDir().mkpath(env.Path("XDG_CONFIG_HOME") + "/Tarnwick");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file holds text before any section, a line without "=", control bytes and an unclosed
  // section header; the well-formed value among them must still be found.
  f.write(
      "garbage before any key\n[Software\\Tarnwick\\Zorvanta]\nShift_Ne=12500\nno equals "
      "sign\n\x01\x02\n[unclosed\n");
  f.close();
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  // A write to a damaged file succeeds and keeps the readable value.
  EXPECT_TRUE(store.RegWriteText(kUser, kProgramKey, "Check_Ne", "9000"));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
}

class SettingsStoreFile : public ::testing::Test {
protected:
  void SetUp() override {
    QDir().mkpath(env.Path("XDG_CONFIG_HOME") + "/Tarnwick");
    // Clears any notices from before the test. TakeStoreNotices hands the notices over and empties
    // the list, which the "told once" checks below rely on.
    store.TakeStoreNotices();
  }
  void Write(const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Lists the copies that a damaged or unusable store leaves beside the store file, named
  // Zorvanta.ini.damaged-*.
  QStringList Aside() {
    return QDir(env.Path("XDG_CONFIG_HOME") + "/Tarnwick")
        .entryList({"Zorvanta.ini.damaged-*"}, QDir::AllEntries | QDir::System);
  }
  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  const QString file = env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini";
};

TEST_F(SettingsStoreFile, OldMacLineEndsAndRootValuesSurviveAWrite) {
  // Lone CR line ends, as older Mac files use, still separate lines.
  Write("; old\r[Software\\Tarnwick\\Zorvanta]\rApp Path=/home/rider/Z\rHis_Num=4\r");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "App Path"), "/home/rider/Z");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "His_Num"), "4");
  // A value before the first key is the root's, and stays there.
  Write("Loose=1\n[Software\\Tarnwick\\Zorvanta]\nHis_Num=4\n");
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Max_Ne", "15000"));
  // The empty key path is the root key, which is where a value before the first section belongs.
  EXPECT_EQ(store.RegReadText(kUser, "", "Loose"), "1");
  // Rewriting adds a header comment and keeps Loose=1 before the first section. A file with no
  // damage gives no notice and no copy.
  EXPECT_TRUE(Read(file).startsWith("; Zorvanta settings"));
  EXPECT_TRUE(Read(file).contains("\nLoose=1\n[Software"));
  EXPECT_TRUE(store.TakeStoreNotices().empty());
  EXPECT_TRUE(Aside().isEmpty());
}

TEST_F(SettingsStoreFile, ChangesByAnotherInstanceAreSeen) {
  Write("[Software\\Tarnwick\\Zorvanta]\nShift_Ne=12500\n");
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  // Same size, same second: only the file's identity or its exact times tell.
  Write("[Software\\Tarnwick\\Zorvanta]\nShift_Ne=13000\n");
  // 12500 and 13000 have the same length, so the file's size alone would not show the change.
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "13000");
  // Replaced by a rename, as our own writes do.
  const QString other = file + ".new";
  {
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Software\\Tarnwick\\Zorvanta]\nShift_Ne=14000\n");
  }
  ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
  // The rename puts a new file at the path; the store must notice this and read the file again.
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "14000");
  ASSERT_TRUE(QFile::remove(file));
  // Once the file is gone, reads give an empty string rather than the last parsed values.
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "");
}

// A store the program could not have written is moved aside untouched, the user is told, and
// the program goes on with its defaults.
TEST_F(SettingsStoreFile, UnusableStoresAreKeptAsideNotWrittenOver) {
  QByteArray garbage;
  // 7919 is odd, so i*7919 mod 256 runs through every byte value and fills the file with bytes
  // text never holds.
  for (int i = 0; i < 100000; ++i) garbage += char((i * 7919) % 256);
  QByteArray huge("[Software\\Tarnwick\\Zorvanta]\n");
  while (huge.size() < 3 * 1024 * 1024) huge += "Pad=" + QByteArray(1000, 'x') + "\n";
  huge += "Shift_Ne=12500\n";
  struct Case {
    const char* what;
    QByteArray bytes;
    StoreNotice::Kind kind;
  };
  const std::vector<Case> cases{
      {"binary", garbage, StoreNotice::Kind::NotText},
      {"too large", huge, StoreNotice::Kind::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes copies left by the previous case, so the count of one below belongs to this case.
    for (const QString& old : Aside()) QFile::remove(QDir(QFileInfo(file).path()).filePath(old));
    Write(c.bytes);
    // The unusable file gives no values, one notice naming the file, and one copy with the file's
    // exact bytes.
    EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "");
    const std::vector<StoreNotice> notices = store.TakeStoreNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, c.kind);
    EXPECT_EQ(notices[0].file, file.toStdString());
    ASSERT_EQ(Aside().size(), 1);
    EXPECT_EQ(notices[0].keptAs,
              QFileInfo(file).path().toStdString() + "/" + Aside()[0].toStdString());
    EXPECT_EQ(Read(QString::fromStdString(notices[0].keptAs)), c.bytes);
    // The next write starts a fresh store beside the kept one.
    ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Max_Ne", "15000"));
    // The next write starts over, so the new file holds only a few lines.
    EXPECT_LT(Read(file).size(), 200);
    EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Max_Ne"), "15000");
    EXPECT_TRUE(store.TakeStoreNotices().empty()) << "told once";
  }
}

TEST_F(SettingsStoreFile, AFifoInTheStoresPlaceIsNotWaitedFor) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  // A FIFO gives a NotAFile notice instead of blocking the read, and a later write still succeeds
  // and reads back.
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "");  // returns at once
  const std::vector<StoreNotice> notices = store.TakeStoreNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, StoreNotice::Kind::NotAFile);
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Max_Ne", "15000"));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Max_Ne"), "15000");
}

TEST_F(SettingsStoreFile, DamagedLinesKeepTheRestAndACopyOfTheFile) {
  const QByteArray before =
      "[Software\\Tarnwick\\Zorvanta]\nShift_Ne=12500\nno equals sign\n\x01\x02\n";
  Write(before);
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  const std::vector<StoreNotice> notices = store.TakeStoreNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, StoreNotice::Kind::UnreadLines);
  EXPECT_EQ(notices[0].line, 3);
  EXPECT_EQ(Read(QString::fromStdString(notices[0].keptAs)), before);
  ASSERT_TRUE(store.RegWriteText(kUser, kProgramKey, "Check_Ne", "9000"));
  // The next write drops the unreadable lines but keeps every value that was read.
  EXPECT_FALSE(Read(file).contains("no equals sign"));
  EXPECT_EQ(store.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  EXPECT_TRUE(store.TakeStoreNotices().empty());
}

// Each store object keeps its own parsed copy and its own notices: two programs' stores in two
// folders never answer for each other.
TEST(SettingsStoreObjects, StoresOnTwoFoldersShareNothing) {
  test::TempEnvironment env;
  const std::string firstFolder = env.Root().toStdString() + "/first/Tarnwick";
  const std::string secondFolder = env.Root().toStdString() + "/second/Tarnwick";
  SettingsStore first(firstFolder);
  SettingsStore second(secondFolder);
  ASSERT_TRUE(first.RegWriteText(kUser, kProgramKey, "Shift_Ne", "12500"));
  EXPECT_EQ(second.RegReadText(kUser, kProgramKey, "Shift_Ne"), "");
  ASSERT_TRUE(second.RegWriteText(kUser, kProgramKey, "Shift_Ne", "13000"));
  EXPECT_EQ(first.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  EXPECT_EQ(second.RegReadText(kUser, kProgramKey, "Shift_Ne"), "13000");
  // Reading a root that nothing was written under gives no values.
  EXPECT_TRUE(second.RegReadValues(RegRoot::ClassesRoot, ".zo4").empty());

  // A damaged file of the first is told by the first only, and once: reading the second's
  // file between two reads does not make the first read its own again.
  {
    QFile f(QString::fromStdString(firstFolder) + "/Zorvanta.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Software\\Tarnwick\\Zorvanta]\nShift_Ne=12500\nno equals sign\n");
  }
  // The reads of the second store and of Max_Ne in between must not make the first store report
  // its damaged file a second time.
  EXPECT_EQ(first.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  EXPECT_EQ(second.RegReadText(kUser, kProgramKey, "Shift_Ne"), "13000");
  EXPECT_EQ(first.RegReadText(kUser, kProgramKey, "Max_Ne"), "");
  EXPECT_TRUE(second.TakeStoreNotices().empty());
  const std::vector<StoreNotice> notices = first.TakeStoreNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].file, firstFolder + "/Zorvanta.ini");
  EXPECT_EQ(notices[0].kind, StoreNotice::Kind::UnreadLines);
}

// Two store objects on one folder are two instances of the program: each sees what the other
// wrote, and a write keeps what the other wrote since this one last read.
TEST(SettingsStoreObjects, AStoreSeesWhatAnotherStoreOnItsFolderWrote) {
  test::TempEnvironment env;
  SettingsStore first(env.StoreFolder());
  SettingsStore second(env.StoreFolder());
  ASSERT_TRUE(first.RegWriteText(kUser, kProgramKey, "Shift_Ne", "12500"));
  EXPECT_EQ(second.RegReadText(kUser, kProgramKey, "Shift_Ne"), "12500");
  // The same size: only the file's identity tells.
  ASSERT_TRUE(first.RegWriteText(kUser, kProgramKey, "Shift_Ne", "13000"));
  EXPECT_EQ(second.RegReadText(kUser, kProgramKey, "Shift_Ne"), "13000");

  ASSERT_TRUE(second.RegWriteText(kUser, kProgramKey, "Check_Ne", "9000"));
  // first writes without reading after second wrote Check_Ne, so its write must read the file
  // again first or Check_Ne would be lost.
  ASSERT_TRUE(first.RegWriteText(kUser, kProgramKey, "Max_Ne", "15000"));
  for (SettingsStore* store : {&first, &second}) {
    EXPECT_EQ(store->RegReadText(kUser, kProgramKey, "Shift_Ne"), "13000");
    EXPECT_EQ(store->RegReadText(kUser, kProgramKey, "Check_Ne"), "9000");
    EXPECT_EQ(store->RegReadText(kUser, kProgramKey, "Max_Ne"), "15000");
  }

  ASSERT_TRUE(second.RegDeleteKey(kUser, kProgramKey));
  // The deletion by one store is seen by the other.
  EXPECT_TRUE(first.RegReadValues(kUser, kProgramKey).empty());
}

TEST(FileExists, OnlyNormalFiles) {
  test::TempEnvironment env;
  const QString file = env.Root() + "/plan.zo4";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(FileExists(file.toStdString()));
  // A trailing slash after a regular file's path still counts as that file; a folder, an empty
  // path and a missing path do not.
  EXPECT_TRUE(FileExists(file.toStdString() + "/"));
  EXPECT_FALSE(FileExists(env.Root().toStdString()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(env.Root().toStdString() + "/none"));
}

}  // namespace
}  // namespace zv
