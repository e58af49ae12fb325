/*
 * Tests how settings pass between the per-user store, an old INI file and the Model. LoadSettings
 * fills a Model from text entries under RegRoot::CurrentUser and kProgramKey, using defaults where
 * an entry is missing or unusable, and lets the region override language and font. ImportIniFile
 * moves accepted INI lines into the same store and deletes the file. ResolveAppPath chooses the
 * folder beside the program or a per-user folder. StoreNoticeText and WriteSettings word store
 * problems in the language of the Texts they are given.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "shell/registry.h"
#include "shell/settings.h"
#include "temp_env.h"

namespace zv {
namespace {

// Only the decimal separator and the country are set; every other field keeps what default
// construction gives it.
RegionalSettings Region(char sep, int country) {
  RegionalSettings r;
  r.decimalSep = sep;
  r.country = country;
  return r;
}

// Writes to the same root and key that LoadSettings reads and that IniImport::Read checks, so a
// test states its stored input in one line.
void Store(SettingsStore& store, const char* name, const char* value) {
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, name, value);
}

// Check_Ne is zero, Shift_Ne is not a number and List_File is empty, and every other entry is
// missing; each of these is expected to come back as its default.
TEST(LoadSettings, DefaultsForMissingEmptyZeroOrNonNumbers) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  Store(store, "Check_Ne", "0");
  Store(store, "Shift_Ne", "fast");
  Store(store, "List_File", "");
  Model m;
  // Set before loading because the default list and data paths are built from it: "/opt/zv" gives
  // "/opt/zv/LIST" and "/opt/zv/DAT".
  m.AppPath = "/opt/zv";
  LoadSettings(store, m, Region('.', kCountryJapan));
  EXPECT_FLOAT_EQ(m.TyreL, 1.9f);
  EXPECT_FLOAT_EQ(m.CheckNe, 10000.0f);
  EXPECT_EQ(m.ShiftNe, 13000);
  EXPECT_EQ(m.MaxSpeed, 340);
  EXPECT_EQ(m.MaxNe, 15000);
  EXPECT_EQ(m.ListFile, "ZO4.RAT");
  EXPECT_EQ(m.ListPath, "/opt/zv/LIST");
  EXPECT_EQ(m.DataPath, "/opt/zv/DAT");
  EXPECT_EQ(m.HisNum, 6);
  EXPECT_EQ(m.MinPlan, 1);
  EXPECT_EQ(m.QuickQuit, YesNo::No);
  // A Japanese region keeps the Japanese language and the Japanese print font as defaults.
  EXPECT_EQ(m.Language, "JP");
  EXPECT_EQ(m.PrFont, "ＭＳ ゴシック");
  EXPECT_EQ(m.Separate34, "nv0");
  EXPECT_EQ(m.Colors[1], 0xFF0000);  // blue as 0x00BBGGRR
  EXPECT_EQ(m.Colors[4], 0x0000FF);  // red
  EXPECT_EQ(m.Colors[6], 0x00FFFF);  // yellow
}

// Max_Speed 50 and Language "KLINGON" are accepted as stored, so LoadSettings checks no ranges and
// no list of languages.
TEST(LoadSettings, StoredValuesAreUsedWithoutRangeChecks) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  Store(store, "Max_Speed", "50");
  Store(store, "Tyre_L", "1,85");  // written under a decimal comma, read under a point
  Store(store, "Shift_Ne", "12500");
  // This key is spelt with a space, unlike the underscored keys around it.
  Store(store, "Min Plan", "4");
  Store(store, "QuickQuit", "YES");
  Store(store, "Color_2", "12345");
  Store(store, "Language", "KLINGON");
  Model m;
  LoadSettings(store, m, Region('.', kCountryJapan));
  EXPECT_EQ(m.MaxSpeed, 50);
  EXPECT_FLOAT_EQ(m.TyreL, 1.85f);
  EXPECT_EQ(m.ShiftNe, 12500);
  EXPECT_EQ(m.MinPlan, 4);
  EXPECT_EQ(m.QuickQuit, YesNo::Yes);
  EXPECT_EQ(m.Colors[2], 12345);
  EXPECT_EQ(m.Language, "KLINGON");
}

// Country 49 is not Japan, so the stored "JP" and font are replaced. The region's ',' separator is
// also copied into the Model.
TEST(LoadSettings, OutsideJapanTheLanguageIsEnglishAndTheFontArial) {
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  Store(store, "Language", "JP");
  Store(store, "Pr_Font", "MS Gothic");
  Model m;
  LoadSettings(store, m, Region(',', 49));
  EXPECT_EQ(m.Language, "ENGLISH");
  EXPECT_EQ(m.PrFont, "Arial");
  EXPECT_EQ(m.DecimalSep, ',');
}

// WriteIni puts the file straight into env.Root(), the folder that ImportIniFile is given. Read
// returns the stored text, and an empty string where a test expects nothing to have been written.
class IniImport : public ::testing::Test {
protected:
  void WriteIni(const QString& name, const QByteArray& text) {
    QFile f(env.Root() + "/" + name);
    // ASSERT_TRUE in a void helper ends only the helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  std::string Read(const char* name) {
    return store.RegReadText(RegRoot::CurrentUser, kProgramKey, name);
  }
  test::TempEnvironment env;
  // Declared after env so that env is constructed first, since members are initialised in
  // declaration order and the store needs env.StoreFolder().
  SettingsStore store{env.StoreFolder()};
};

// Traces each import rule. 12500.6 becomes 12501. MAX_SPEED 350 and lower-case max_ne are
// rejected. "english" is upper-cased. 1st and 6th map to Color_1 and Color_6, and -5 is accepted.
// HISTORY maps to His_Num and FONT to Pr_Font. The line without '=' and UNKNOWN do not stop the
// import.
TEST_F(IniImport, AcceptedLinesAreWrittenAndTheFileDeleted) {
  WriteIni("ZORVANTA.INI",
           "TYRE_L=1.85\r\nCHECK_NE=9500\r\nSHIFT_NE=12500.6\r\nMAX_SPEED=350\r\nmax_ne=16000\r\n"
           "LANGUAGE=english\r\nQUICKQUIT=yes\r\n1st=255\r\n6th=-5\r\nHISTORY=9\r\nFONT=Arial\r\n"
           "LIST_FILE=ZR5.RAT\r\nno equals sign\r\nUNKNOWN=1\r\nCHECK_NE=9600\r\n");
  ImportIniFile(store, env.Root().toStdString(), '.');
  EXPECT_EQ(Read("Tyre_L"), "1.85");
  EXPECT_EQ(Read("Check_Ne"), "9600");   // the last of two lines wins
  EXPECT_EQ(Read("Shift_Ne"), "12501");  // stored as the converted whole number
  EXPECT_EQ(Read("Max_Speed"), "");      // 350 is out of range
  EXPECT_EQ(Read("Max_Ne"), "");         // keys are compared exactly
  EXPECT_EQ(Read("Language"), "ENGLISH");
  EXPECT_EQ(Read("QuickQuit"), "YES");
  EXPECT_EQ(Read("Color_1"), "255");
  EXPECT_EQ(Read("Color_6"), "-5");
  EXPECT_EQ(Read("His_Num"), "9");
  EXPECT_EQ(Read("Pr_Font"), "Arial");
  EXPECT_EQ(Read("List_File"), "ZR5.RAT");
  EXPECT_FALSE(QFile::exists(env.Root() + "/ZORVANTA.INI"));
}

TEST_F(IniImport, DecimalCommaRegionNormalisesTheTyreLength) {
  WriteIni("zorvanta.ini", "TYRE_L=1.85\nSHIFT_NE=3000\n");
  ImportIniFile(store, env.Root().toStdString(), ',');
  EXPECT_EQ(Read("Tyre_L"), "1,85");
  EXPECT_EQ(Read("Shift_Ne"), "");
  EXPECT_FALSE(QFile::exists(env.Root() + "/zorvanta.ini"));
}

// With no LIST beside the program, the per-user folder under XDG_DATA_HOME is expected. It gets a
// copy of the sample list from share/zorvanta/LIST and an empty DAT folder.
TEST(AppPath, BuildTreeOrPerUserFolder) {
  test::TempEnvironment env;
  const QString exe = env.Root() + "/bin";
  QDir().mkpath(exe);
  // No LIST beside the program: the per-user folder, seeded from the installed samples.
  QDir().mkpath(env.Root() + "/share/zorvanta/LIST");
  QFile sample(env.Root() + "/share/zorvanta/LIST/ZO4.RAT");
  ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
  sample.write("LIST\r\n");
  sample.close();
  const std::string perUser = ResolveAppPath(exe.toStdString());
  EXPECT_EQ(perUser, (env.Path("XDG_DATA_HOME") + "/Zorvanta").toStdString());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(perUser) + "/LIST/ZO4.RAT"));
  EXPECT_TRUE(QDir(QString::fromStdString(perUser) + "/DAT").exists());

  // Once a LIST folder exists beside the program, the program's own folder is returned instead.
  QDir().mkpath(exe + "/LIST");
  EXPECT_EQ(ResolveAppPath(exe.toStdString()), exe.toStdString());
}

// A notice carries its kind, the settings path, where the file went and a line number. An empty
// destination drops the sentence about it, as the first two cases show.
TEST(StoreNotices, EachIsToldInTheTextsLanguageWithWhereTheFileWent) {
  using Kind = StoreNotice::Kind;
  struct Case {
    StoreNotice notice;
    const char* english;
    const char* japanese;
  } cases[] = {
      {{Kind::UnreadLines, "/c/Zorvanta.ini", "/c/Zorvanta.ini.damaged-1", 7},
       "Line 7 of the settings file /c/Zorvanta.ini could not be read; lines that cannot be read "
       "are left out when the settings are next saved.\nThe file as it was is kept as "
       "/c/Zorvanta.ini.damaged-1.",
       "設定ファイル /c/Zorvanta.ini の 7 行目が読めません。読めない行は次の保存で消えます。\n"
       "元のファイルは /c/Zorvanta.ini.damaged-1 に残しました。"},
      {{Kind::UnreadLines, "/c/Zorvanta.ini", "", 2},
       "Line 2 of the settings file /c/Zorvanta.ini could not be read; lines that cannot be read "
       "are left out when the settings are next saved.",
       "設定ファイル /c/Zorvanta.ini の 2 行目が読めません。読めない行は次の保存で消えます。"},
      {{Kind::TooLarge, "/c/Zorvanta.ini", "/c/x", 0},
       "The settings file /c/Zorvanta.ini is far too large to be Zorvanta's. Zorvanta starts "
       "with its default settings.\nThe file was moved to /c/x, where it is kept.",
       "設定ファイル /c/Zorvanta.ini は大きすぎるため読めません。初期設定で起動します。\n"
       "元のファイルは /c/x に移しました。"},
      {{Kind::NotText, "/c/Zorvanta.ini", "", 0},
       "The settings file /c/Zorvanta.ini is damaged (it is not text). Zorvanta starts with its "
       "default settings.",
       "設定ファイル /c/Zorvanta.ini が壊れています（テキストではありません）。"
       "初期設定で起動します。"},
      {{Kind::NotAFile, "/c/Zorvanta.ini", "/c/y", 0},
       "The settings file /c/Zorvanta.ini is not a regular file. Zorvanta starts with its "
       "default settings.\nThe file was moved to /c/y, where it is kept.",
       "設定ファイル /c/Zorvanta.ini は通常のファイルではありません。初期設定で起動します。\n"
       "元のファイルは /c/y に移しました。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoreNoticeText(Texts(Lang::English), c.notice), c.english);
    EXPECT_EQ(StoreNoticeText(Texts(Lang::Japanese), c.notice), c.japanese);
  }
}

// The store folder would lie below a regular file, so writing must fail. The reason names that
// file's path, not the store folder, and Texts() with no argument gives English.
TEST(WriteSettings, WhyTheStoreRefusedIsSaidInTheTextsLanguage) {
  test::TempEnvironment env;
  // The store's folder would lie below a file.
  QFile blocker(env.Root() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SettingsStore store((env.Root() + "/file/Tarnwick").toStdString());
  const std::string where = (env.Root() + "/file").toStdString();
  const SettingsWrite english = WriteSettings(store, {{"Shift_Ne", "12000"}}, Texts());
  EXPECT_FALSE(english.ok);
  EXPECT_EQ(english.reason, where + " is not a folder");
  const SettingsWrite japanese =
      WriteSettings(store, {{"Shift_Ne", "12000"}}, Texts(Lang::Japanese));
  EXPECT_FALSE(japanese.ok);
  EXPECT_EQ(japanese.reason, where + " はフォルダーではありません");
}

}  // namespace
}  // namespace zv
