// Machine extensions registered as file types: the numbers, the keys that keep the histories,
// and what the desktop is told, in a settings store and XDG folders of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>

#include "shell/file_types.h"
#include "shell/registry.h"
#include "temp_env.h"

namespace zv {
namespace {

constexpr RegRoot kUser = RegRoot::CurrentUser;
constexpr RegRoot kClasses = RegRoot::ClassesRoot;

// Key that holds the history of extension number n, e.g. Ext(2) is kProgramKey followed by \Ext\2.
std::string Ext(int n) { return std::string(kProgramKey) + "\\Ext\\" + std::to_string(n); }

class FileTypesTest : public ::testing::Test {
protected:
  // The system config and data dirs point into the root, so only the test's files are read; the
  // count is set to 0 before the document type is registered.
  void SetUp() override {
    f = CurrentDesktopFolders();
    f.configDirs = {env.Root().toStdString() + "/etc-xdg"};
    f.dataDirs = {env.Root().toStdString() + "/usr-share"};
    store.RegWriteText(kUser, kProgramKey, "NumExtReg", "0");
    RegisterDocumentType(store, "/opt/zorvanta/zorvanta", f);
  }
  void WriteMimeApps(const std::string& text) {
    QFile out(env.Path("XDG_CONFIG_HOME") + "/mimeapps.list");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), static_cast<qint64>(text.size()));
  }
  bool HasPackage(const char* ext) const {
    return QFile::exists(env.Path("XDG_DATA_HOME") + "/mime/packages/zorvanta-" + ext + ".xml");
  }
  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  DesktopFolders f;
  Texts texts;  // English
};

TEST_F(FileTypesTest, FirstRunRegistersTheDocumentTypeAndTheDesktopEntry) {
  EXPECT_EQ(store.RegReadText(kClasses, kDocumentType, ""), "「ぞるばんた君」ﾌｧｲﾙ");
  EXPECT_EQ(store.RegReadText(kClasses, "Zorvanta.file\\Shell\\open", ""),
            "「ぞるばんた君」で開く");
  EXPECT_EQ(store.RegReadText(kClasses, "Zorvanta.file\\Shell\\open\\command", ""),
            "\"/opt/zorvanta/zorvanta\" \"%1\"");
  EXPECT_TRUE(QFile::exists(env.Path("XDG_DATA_HOME") + "/applications/zorvanta.desktop"));
}

TEST_F(FileTypesTest, CountThatIsNotANumberIsZero) {
  // Empty text, letters, a negative number, a number with trailing characters and "0" all count as
  // no registrations.
  for (const char* text : {"", "abc", "-1", "2x", "0"}) {
    store.RegWriteText(kUser, kProgramKey, "NumExtReg", text);
    EXPECT_EQ(RegisteredCount(store), 0) << text;
  }
  store.RegWriteText(kUser, kProgramKey, "NumExtReg", "12");
  EXPECT_EQ(RegisteredCount(store), 12);
}

// A new extension gets the count plus one: ZO4 gets 1 with none registered, then ZR5 gets 2.
TEST_F(FileTypesTest, UnassociatedExtensionIsOfferedAndRegistersUnderTheNextNumber) {
  const ExtensionCheck before = CheckExtension(store, "ZO4", f, texts);
  EXPECT_EQ(before.number, 0);
  EXPECT_TRUE(before.offerAssociate);
  const Registration r = RegisterExtension(store, "ZO4", f, texts);
  EXPECT_EQ(r.number, 1);
  EXPECT_EQ(r.why, "");
  // The classes key of the extension points at the document type and records its number in
  // zvExtNum.
  EXPECT_EQ(store.RegReadText(kClasses, ".ZO4", ""), kDocumentType);
  EXPECT_EQ(store.RegReadText(kClasses, ".ZO4", "zvExtNum"), "1");
  EXPECT_EQ(RegisteredExtension(store, 1), "ZO4");
  EXPECT_EQ(RegisteredCount(store), 1);
  EXPECT_TRUE(HasPackage("zo4"));
  const ExtensionCheck after = CheckExtension(store, "ZO4", f, texts);
  EXPECT_EQ(after.number, 1);
  EXPECT_FALSE(after.offerAssociate);
  EXPECT_EQ(RegisterExtension(store, "ZR5", f, texts).number, 2);
}

// A default naming another application is not offered for association and takes no number, so the
// count stays 0.
TEST_F(FileTypesTest, AnotherProgramsDefaultIsLeftAloneAndNamed) {
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zo4=viewer.desktop;\n");
  const ExtensionCheck check = CheckExtension(store, "ZO4", f, texts);
  EXPECT_EQ(check.number, 0);
  EXPECT_FALSE(check.offerAssociate);
  EXPECT_EQ(OtherOwner(store, "ZO4", f), "viewer.desktop");
  EXPECT_EQ(RegisteredCount(store), 0);
  // A classes key owned by another type is reported by its default value and also blocks the
  // offer.
  store.RegWriteText(kClasses, ".ZR5", "", "OtherApp.file");
  EXPECT_EQ(OtherOwner(store, "ZR5", f), "OtherApp.file");
  EXPECT_FALSE(CheckExtension(store, "ZR5", f, texts).offerAssociate);
}

// ZR5 already holds 1, so a desktop default naming this program makes ZO4 take over number 2;
// checking again returns the same number instead of a new one.
TEST_F(FileTypesTest, DesktopDefaultNamingThisProgramIsTakenOver) {
  RegisterExtension(store, "ZR5", f, texts);
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zo4=zorvanta.desktop;\n");
  const ExtensionCheck check = CheckExtension(store, "ZO4", f, texts);
  EXPECT_TRUE(check.takenOver);
  EXPECT_EQ(check.number, 2);
  EXPECT_EQ(RegisteredExtension(store, 2), "ZO4");
  EXPECT_EQ(store.RegReadText(kClasses, ".ZO4", "zvExtNum"), "2");
  EXPECT_EQ(CheckExtension(store, "ZO4", f, texts).number, 2);
}

// Removing number 1 shifts 2 to 1 and 3 to 2, together with their history values, and empties the
// key of the old last number.
TEST_F(FileTypesTest, RemovalMovesTheLaterOnesDownWithTheirHistories) {
  RegisterExtension(store, "ZO4", f, texts);
  RegisterExtension(store, "ZR5", f, texts);
  RegisterExtension(store, "RS2", f, texts);
  store.RegWriteTexts(kUser, Ext(2), {{"0", "1"}, {"1", "/plans/mugello.zr5"}});
  store.RegWriteTexts(kUser, Ext(3), {{"0", "1"}, {"1", "/plans/jerez.rs2"}});

  EXPECT_EQ(UnregisterExtension(store, 1, f, texts), "ZO4");
  EXPECT_EQ(RegisteredCount(store), 2);
  EXPECT_EQ(store.RegReadText(kClasses, ".ZO4", ""), "");
  EXPECT_FALSE(HasPackage("zo4"));
  EXPECT_TRUE(HasPackage("zr5"));
  EXPECT_EQ(RegisteredExtension(store, 1), "ZR5");
  EXPECT_EQ(store.RegReadText(kUser, Ext(1), "1"), "/plans/mugello.zr5");
  EXPECT_EQ(RegisteredExtension(store, 2), "RS2");
  EXPECT_EQ(store.RegReadText(kUser, Ext(2), "1"), "/plans/jerez.rs2");
  EXPECT_TRUE(store.RegReadValues(kUser, Ext(3)).empty());
  // Each machine still finds its own number, so its history.
  EXPECT_EQ(CheckExtension(store, "ZR5", f, texts).number, 1);
  EXPECT_EQ(CheckExtension(store, "RS2", f, texts).number, 2);
  EXPECT_TRUE(CheckExtension(store, "ZO4", f, texts).offerAssociate);
  // A number that is not registered removes nothing.
  EXPECT_EQ(UnregisterExtension(store, 3, f, texts), "");
  EXPECT_EQ(RegisteredCount(store), 2);
}

// zvExtNum says 1 but number 1 is not registered to ZO4 any more, so the check gives 0 instead of
// that number.
TEST_F(FileTypesTest, StaleNumberInTheClassesStoreIsNotTrusted) {
  RegisterExtension(store, "ZO4", f, texts);
  UnregisterExtension(store, 1, f, texts);
  // Left behind by another program version: points at a number that is gone.
  store.RegWriteTexts(kClasses, ".ZO4", {{"", kDocumentType}, {"zvExtNum", "1"}});
  EXPECT_EQ(CheckExtension(store, "ZO4", f, texts).number, 0);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Captions come from the Texts language: Japanese wording in Japanese mode and English wording in
// English mode, each with the dotted extension first.
TEST(FileTypeCaptions, JapaneseAsDesignedAndEnglishInEnglishMode) {
  const Texts japanese(Lang::Japanese);
  const Texts english(Lang::English);
  EXPECT_EQ(AssociateCaption(japanese, "zo4"), ".zo4 を「ぞるばんた君」に関連づける");
  EXPECT_EQ(RemoveCaption(japanese, "zo4"), ".zo4 を関連づけから除外する");
  EXPECT_EQ(AssociateCaption(english, "mugello"), ".mugello - open with Zorvanta");
  EXPECT_EQ(RemoveCaption(english, "mugello"), ".mugello - no longer open with Zorvanta");
}

}  // namespace
}  // namespace zv
