// zv_Uninstall: what it removes and what it leaves, asked through its message boxes or run
// with --yes, in a settings store and XDG folders of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

#include "gui/box_answers.h"
#include "shell/file_types.h"
#include "shell/registry.h"
#include "shell/temp_env.h"
#include "uninstall/uninstall_steps.h"

namespace zv {
namespace {

constexpr RegRoot kUser = RegRoot::CurrentUser;
constexpr RegRoot kClasses = RegRoot::ClassesRoot;
const char* const kForeignDefault = "[Default Applications]\ntext/plain=gedit.desktop;\n";

class UninstallTest : public ::testing::Test {
protected:
  void SetUp() override {
    f = CurrentDesktopFolders();
    f.configDirs = {env.Root().toStdString() + "/etc-xdg"};
    // As after a first run, two associations, a history, and things that are not ours.
    store.RegWriteText(kUser, kProgramKey, "App Path", "/opt/zorvanta");
    store.RegWriteText(kUser, kProgramKey, "NumExtReg", "0");
    RegisterDocumentType(store, "/opt/zorvanta/zorvanta", f);
    QFile list(env.Path("XDG_CONFIG_HOME") + "/mimeapps.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(kForeignDefault);
    list.close();
    RegisterExtension(store, "zo4", f);
    RegisterExtension(store, "rs2", f);
    store.RegWriteTexts(kUser, std::string(kProgramKey) + "\\Ext\\1",
                        {{"0", "1"}, {"1", "/p/a.zo4"}});
    store.RegWriteText(kClasses, ".txt", "", "txtfile");
    store.RegWriteText(kClasses, ".old", "", kDocumentType);  // registered once, removed since
    store.RegWriteText(kUser, "Software\\Other", "Keep", "yes");
  }
  QString Entry() const { return env.Path("XDG_DATA_HOME") + "/applications/zorvanta.desktop"; }
  void ExpectNoTraceOfOurs() {
    EXPECT_TRUE(store.RegReadValues(kClasses, kDocumentType).empty());
    EXPECT_TRUE(store.RegReadValues(kClasses, "Zorvanta.file\\Shell\\open\\command").empty());
    EXPECT_TRUE(store.RegReadValues(kClasses, ".zo4").empty());
    EXPECT_TRUE(store.RegReadValues(kClasses, ".rs2").empty());
    EXPECT_TRUE(store.RegReadValues(kUser, kProgramKey).empty());
    EXPECT_TRUE(store.RegReadValues(kUser, std::string(kProgramKey) + "\\Ext\\1").empty());
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_FALSE(QFile::exists(env.Path("XDG_DATA_HOME") + "/mime/packages/zorvanta-zo4.xml"));
    EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-rs2"), "");
  }
  void ExpectOthersUntouched() {
    EXPECT_EQ(store.RegReadText(kClasses, ".txt", ""), "txtfile");
    EXPECT_EQ(store.RegReadText(kClasses, ".old", ""), kDocumentType);
    EXPECT_EQ(store.RegReadText(kUser, "Software\\Other", "Keep"), "yes");
    EXPECT_EQ(DefaultApplicationFor(f, "text/plain"), "gedit.desktop");
  }
  UninstallUi BoxesOfTheProgram() {
    return {[](const std::string& q) {
              return QMessageBox::question(
                         nullptr, QString::fromUtf8(kUninstallTitle), QString::fromStdString(q),
                         QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
            },
            [](const std::string& t) {
              QMessageBox::information(nullptr, QString::fromUtf8(kUninstallTitle),
                                       QString::fromStdString(t));
            }};
  }
  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  DesktopFolders f;
};

TEST_F(UninstallTest, CancelAtTheQuestionChangesNothingAndShowsNoSecondBox) {
  test::BoxAnswers boxes({QMessageBox::Cancel});
  EXPECT_FALSE(RunUninstaller(store, f, BoxesOfTheProgram()));
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(boxes.Texts()[0], QString::fromUtf8(kUninstallQuestion));
  EXPECT_EQ(store.RegReadText(kClasses, ".zo4", "zvExtNum"), "1");
  EXPECT_EQ(RegisteredCount(store), 2);
  EXPECT_TRUE(QFile::exists(Entry()));
}

TEST_F(UninstallTest, OkRemovesEverythingOfOursAndSaysSo) {
  test::BoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
  EXPECT_TRUE(RunUninstaller(store, f, BoxesOfTheProgram()));
  ASSERT_EQ(boxes.Texts().size(), 2);
  EXPECT_EQ(boxes.Texts()[1], QString::fromUtf8(kUninstallDone));
  ExpectNoTraceOfOurs();
  ExpectOthersUntouched();
}

TEST_F(UninstallTest, CountThatIsMissingOrNotANumberRemovesNoExtension) {
  for (const char* count : {"", "two"}) {
    store.RegWriteText(kUser, kProgramKey, "NumExtReg", count);
    RemoveRegistrations(store, f);
    EXPECT_EQ(store.RegReadText(kClasses, ".zo4", ""), kDocumentType) << count;
    EXPECT_TRUE(store.RegReadValues(kClasses, kDocumentType).empty()) << count;
    EXPECT_TRUE(store.RegReadValues(kUser, kProgramKey).empty()) << count;
  }
}

TEST_F(UninstallTest, YesRunsWithoutQuestionsAndPrintsWhatItRemoved) {
  QFile plan(env.Root() + "/mugello.zo4");
  ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
  plan.write("plan\n");
  plan.close();
  QProcess run;
  run.start(QStringLiteral(ZV_UNINSTALL), {QStringLiteral("--yes")});
  ASSERT_TRUE(run.waitForFinished(30000));
  EXPECT_EQ(run.exitCode(), 0);
  const QString out = QString::fromUtf8(run.readAllStandardOutput());
  for (const char* what : {"removed document type Zorvanta.file", "removed file type .zo4",
                           "removed file type .rs2", "removed settings and file histories",
                           "zorvanta.desktop", "zorvanta-zo4.xml", "mimeapps.list"}) {
    EXPECT_TRUE(out.contains(QString::fromLatin1(what))) << what << "\n" << out.toStdString();
  }
  ExpectNoTraceOfOurs();
  ExpectOthersUntouched();
  EXPECT_TRUE(QFile::exists(env.Root() + "/mugello.zo4"));
  // A second run finds nothing.
  run.start(QStringLiteral(ZV_UNINSTALL), {QStringLiteral("--yes")});
  ASSERT_TRUE(run.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()).trimmed(),
            QStringLiteral("Nothing of Zorvanta was registered."));
  run.start(QStringLiteral(ZV_UNINSTALL), {QStringLiteral("--no")});
  ASSERT_TRUE(run.waitForFinished(30000));
  EXPECT_EQ(run.exitCode(), 2);
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
