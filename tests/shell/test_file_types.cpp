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

std::string Ext(int n) { return std::string(kProgramKey) + "\\Ext\\" + std::to_string(n); }

class FileTypesTest : public ::testing::Test {
protected:
  void SetUp() override {
    f = CurrentDesktopFolders();
    f.configDirs = {env.Root().toStdString() + "/etc-xdg"};
    f.dataDirs = {env.Root().toStdString() + "/usr-share"};
    RegWriteText(kUser, kProgramKey, "NumExtReg", "0");
    RegisterDocumentType("/opt/zorvanta/zorvanta", f);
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
  DesktopFolders f;
};

TEST_F(FileTypesTest, FirstRunRegistersTheDocumentTypeAndTheDesktopEntry) {
  EXPECT_EQ(RegReadText(kClasses, kDocumentType, ""), "「ぞるばんた君」ﾌｧｲﾙ");
  EXPECT_EQ(RegReadText(kClasses, "Zorvanta.file\\Shell\\open\\command", ""),
            "\"/opt/zorvanta/zorvanta\" \"%1\"");
  EXPECT_TRUE(QFile::exists(env.Path("XDG_DATA_HOME") + "/applications/zorvanta.desktop"));
}

TEST_F(FileTypesTest, CountThatIsNotANumberIsZero) {
  for (const char* text : {"", "abc", "-1", "2x", "0"}) {
    RegWriteText(kUser, kProgramKey, "NumExtReg", text);
    EXPECT_EQ(RegisteredCount(), 0) << text;
  }
  RegWriteText(kUser, kProgramKey, "NumExtReg", "12");
  EXPECT_EQ(RegisteredCount(), 12);
}

TEST_F(FileTypesTest, UnassociatedExtensionIsOfferedAndRegistersUnderTheNextNumber) {
  const ExtensionCheck before = CheckExtension("ZO4", f);
  EXPECT_EQ(before.number, 0);
  EXPECT_TRUE(before.offerAssociate);
  const Registration r = RegisterExtension("ZO4", f);
  EXPECT_EQ(r.number, 1);
  EXPECT_EQ(r.why, "");
  EXPECT_EQ(RegReadText(kClasses, ".ZO4", ""), kDocumentType);
  EXPECT_EQ(RegReadText(kClasses, ".ZO4", "zvExtNum"), "1");
  EXPECT_EQ(RegisteredExtension(1), "ZO4");
  EXPECT_EQ(RegisteredCount(), 1);
  EXPECT_TRUE(HasPackage("zo4"));
  const ExtensionCheck after = CheckExtension("ZO4", f);
  EXPECT_EQ(after.number, 1);
  EXPECT_FALSE(after.offerAssociate);
  EXPECT_EQ(RegisterExtension("ZR5", f).number, 2);
}

TEST_F(FileTypesTest, AnotherProgramsDefaultIsLeftAloneAndNamed) {
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zo4=viewer.desktop;\n");
  const ExtensionCheck check = CheckExtension("ZO4", f);
  EXPECT_EQ(check.number, 0);
  EXPECT_FALSE(check.offerAssociate);
  EXPECT_EQ(OtherOwner("ZO4", f), "viewer.desktop");
  EXPECT_EQ(RegisteredCount(), 0);
  RegWriteText(kClasses, ".ZR5", "", "OtherApp.file");
  EXPECT_EQ(OtherOwner("ZR5", f), "OtherApp.file");
  EXPECT_FALSE(CheckExtension("ZR5", f).offerAssociate);
}

TEST_F(FileTypesTest, DesktopDefaultNamingThisProgramIsTakenOver) {
  RegisterExtension("ZR5", f);
  WriteMimeApps("[Default Applications]\napplication/x-zorvanta-zo4=zorvanta.desktop;\n");
  const ExtensionCheck check = CheckExtension("ZO4", f);
  EXPECT_TRUE(check.takenOver);
  EXPECT_EQ(check.number, 2);
  EXPECT_EQ(RegisteredExtension(2), "ZO4");
  EXPECT_EQ(RegReadText(kClasses, ".ZO4", "zvExtNum"), "2");
  EXPECT_EQ(CheckExtension("ZO4", f).number, 2);
}

TEST_F(FileTypesTest, RemovalMovesTheLaterOnesDownWithTheirHistories) {
  RegisterExtension("ZO4", f);
  RegisterExtension("ZR5", f);
  RegisterExtension("RS2", f);
  RegWriteTexts(kUser, Ext(2), {{"0", "1"}, {"1", "/plans/mugello.zr5"}});
  RegWriteTexts(kUser, Ext(3), {{"0", "1"}, {"1", "/plans/jerez.rs2"}});

  EXPECT_EQ(UnregisterExtension(1, f), "ZO4");
  EXPECT_EQ(RegisteredCount(), 2);
  EXPECT_EQ(RegReadText(kClasses, ".ZO4", ""), "");
  EXPECT_FALSE(HasPackage("zo4"));
  EXPECT_TRUE(HasPackage("zr5"));
  EXPECT_EQ(RegisteredExtension(1), "ZR5");
  EXPECT_EQ(RegReadText(kUser, Ext(1), "1"), "/plans/mugello.zr5");
  EXPECT_EQ(RegisteredExtension(2), "RS2");
  EXPECT_EQ(RegReadText(kUser, Ext(2), "1"), "/plans/jerez.rs2");
  EXPECT_TRUE(RegReadValues(kUser, Ext(3)).empty());
  // Each machine still finds its own number, so its history.
  EXPECT_EQ(CheckExtension("ZR5", f).number, 1);
  EXPECT_EQ(CheckExtension("RS2", f).number, 2);
  EXPECT_TRUE(CheckExtension("ZO4", f).offerAssociate);
  // A number that is not registered removes nothing.
  EXPECT_EQ(UnregisterExtension(3, f), "");
  EXPECT_EQ(RegisteredCount(), 2);
}

TEST_F(FileTypesTest, StaleNumberInTheClassesStoreIsNotTrusted) {
  RegisterExtension("ZO4", f);
  UnregisterExtension(1, f);
  // Left behind by another program version: points at a number that is gone.
  RegWriteTexts(kClasses, ".ZO4", {{"", kDocumentType}, {"zvExtNum", "1"}});
  EXPECT_EQ(CheckExtension("ZO4", f).number, 0);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(FileTypeCaptions, JapaneseAsDesignedAndEnglishInEnglishMode) {
  EXPECT_EQ(AssociateCaption("zo4", false), ".zo4 を「ぞるばんた君」に関連づける");
  EXPECT_EQ(RemoveCaption("zo4", false), ".zo4 を関連づけから除外する");
  EXPECT_EQ(AssociateCaption("mugello", true), ".mugello - open with Zorvanta");
  EXPECT_EQ(RemoveCaption("mugello", true), ".mugello - no longer open with Zorvanta");
}

}  // namespace
}  // namespace zv
