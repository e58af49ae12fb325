// zv_Uninstall: what it removes and what it leaves, asked through its message boxes or run
// with --yes, in a settings store and XDG folders of the test's own, in a Japanese session and
// in an English one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <vector>

#include "gui/box_answers.h"
#include "shell/file_types.h"
#include "shell/registry.h"
#include "shell/temp_env.h"
#include "uninstall/uninstall_boxes.h"
#include "uninstall/uninstall_steps.h"

namespace zv {
namespace {

// Shorthand for the two roots the checks below read: per-user settings and document classes.
constexpr RegRoot kUser = RegRoot::CurrentUser;
constexpr RegRoot kClasses = RegRoot::ClassesRoot;
// A default that belongs to another program, written into mimeapps.list before our registrations
// so the uninstall has to remove our defaults from a list it shares; ExpectOthersUntouched checks
// that this line survives.
const char* const kForeignDefault = "[Default Applications]\ntext/plain=gedit.desktop;\n";

// The locale of a session: LC_ALL for as long as it lives.
class Session {
public:
  // had_ records whether LC_ALL was set at all, so the destructor can tell "restore the old value"
  // apart from "unset it again".
  explicit Session(const char* locale) : had_(std::getenv("LC_ALL") != nullptr) {
    if (had_) old_ = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
  }
  // Undoes the constructor, so a test's locale does not leak into the next test in the same
  // process.
  ~Session() { had_ ? qputenv("LC_ALL", old_) : qunsetenv("LC_ALL"); }

private:
  bool had_;
  QByteArray old_;
};

// What a session shows, written out here as the user reads it.
struct SessionCase {
  const char* name;
  const char* locale;
  const char* title;
  const char* question;
  const char* cancel;         // its button
  const char* done;           // the closing message before the folders
  const char* left;           // the line before the folders
  const char* plans;          // what follows the plans folder
  const char* kept;           // the closing line
  const char* removed;        // how each --yes line starts
  const char* registered[4];  // what the --yes lines name: type, extensions, settings
  const char* nothing;        // --yes when nothing is registered
  const char* unknown;        // the start of the unknown-argument error
};

// Each field is compared literally against what the uninstaller shows or prints. The registered
// entries follow the order of the four --yes lines the Yes test expects.
const SessionCase kSessions[] = {
    {"English",
     "C",
     "Zorvanta Uninstaller",
     "Everything Zorvanta registered (file types, settings, file histories)\n"
     "will be removed. Are you sure?",
     "Cancel",
     "Everything Zorvanta registered has been removed.\n"
     "Delete its folders as well to finish the uninstall.",
     "These folders are left as they are:",
     " (saved plans)",
     "The plans saved in them are kept unless you delete them.",
     "removed ",
     {"document type Zorvanta.file", "file type .zo4", "file type .rs2",
      "settings and file histories Software\\Tarnwick\\Zorvanta"},
     "Nothing of Zorvanta was registered.",
     "zv_Uninstall: unknown argument --no\nusage:"},
    {"Japanese",
     "ja_JP.UTF-8",
     "「ぞるばんた君」アンインストール",
     "「ぞるばんた君」で行ったレジストリへの登録を\nすべて削除します。よろしいですか？",
     "キャンセル",
     "「ぞるばんた君」で行ったレジストリへの登録をすべて削除しました。\n"
     "あとはフォルダーごと削除すればアンインストールは完了です。",
     "次のフォルダーはそのまま残っています:",
     " (保存したプラン)",
     "保存したプランは、削除しない限り残ります。",
     "削除しました: ",
     {"文書の種類 Zorvanta.file", "ファイルの種類 .zo4", "ファイルの種類 .rs2",
      "設定とファイル履歴 Software\\Tarnwick\\Zorvanta"},
     "「ぞるばんた君」の登録は何もありませんでした。",
     "zv_Uninstall: 不明な引数 --no\n使い方:"},
};

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

// The case texts are UTF-8 literals, and the Japanese ones would be garbled by any other
// conversion.
QString U(const char* text) { return QString::fromUtf8(text); }

class UninstallTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Pointing configDirs at a folder inside the test root keeps default-application lookups away
    // from the machine's own system-wide settings.
    f = CurrentDesktopFolders();
    f.configDirs = {env.Root().toStdString() + "/etc-xdg"};
    // As after a first run from a program folder with its plans folder, two associations, a
    // history, and things that are not ours.
    app = env.Root() + "/app";
    // DAT must exist because FoldersLeft leaves out folders that are not on disk (see the "gone"
    // case below).
    ASSERT_TRUE(QDir().mkpath(app + "/DAT"));
    store.RegWriteText(kUser, kProgramKey, "App Path", app.toStdString());
    // The count starts at 0. After the two RegisterExtension calls, the Cancel test expects
    // RegisteredCount 2 and zvExtNum "1" on .zo4.
    store.RegWriteText(kUser, kProgramKey, "NumExtReg", "0");
    RegisterDocumentType(store, app.toStdString() + "/zorvanta", f);
    // Written before RegisterExtension so our defaults are added to a list that already holds a
    // foreign one.
    QFile list(env.Path("XDG_CONFIG_HOME") + "/mimeapps.list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(kForeignDefault);
    list.close();
    RegisterExtension(store, "zo4", f, Texts());
    RegisterExtension(store, "rs2", f, Texts());
    // A file history under Ext\1. ExpectNoTraceOfOurs checks that it is gone after an uninstall.
    store.RegWriteTexts(kUser, std::string(kProgramKey) + "\\Ext\\1",
                        {{"0", "1"}, {"1", "/p/a.zo4"}});
    store.RegWriteText(kClasses, ".txt", "", "txtfile");
    // It points at our document type but is not among the counted extensions, so the uninstall
    // must leave it. ExpectOthersUntouched checks this.
    store.RegWriteText(kClasses, ".old", "", kDocumentType);  // registered once, removed since
    store.RegWriteText(kUser, "Software\\Other", "Keep", "yes");
  }
  QString Entry() const { return env.Path("XDG_DATA_HOME") + "/applications/zorvanta.desktop"; }
  // Every registry key, desktop entry, MIME package and default that SetUp created for us must be
  // gone.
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
  // Everything SetUp created that is not ours must be exactly as written.
  void ExpectOthersUntouched() {
    EXPECT_EQ(store.RegReadText(kClasses, ".txt", ""), "txtfile");
    EXPECT_EQ(store.RegReadText(kClasses, ".old", ""), kDocumentType);
    EXPECT_EQ(store.RegReadText(kUser, "Software\\Other", "Keep"), "yes");
    EXPECT_EQ(DefaultApplicationFor(f, "text/plain"), "gedit.desktop");
  }
  // zv_Uninstall run in a session; its standard output, or its errors with `errors`.
  QString Run(const SessionCase& c, const QString& argument, int* exitCode = nullptr,
              bool errors = false) {
    QProcess run;
    // The child inherits this process's environment, including the test's XDG folders and store,
    // with only LC_ALL overridden. This is why the --yes test needs no Session.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), U(c.locale));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(ZV_UNINSTALL), {argument});
    // A timeout is recorded as a failure, but the output read so far is still returned.
    EXPECT_TRUE(run.waitForFinished(30000));
    if (exitCode != nullptr) *exitCode = run.exitCode();
    // Only one stream is returned. With `errors`, standard output is dropped.
    return QString::fromUtf8(errors ? run.readAllStandardError() : run.readAllStandardOutput());
  }
  // env is declared before store, so it is constructed first and store's initializer can use its
  // folder.
  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  DesktopFolders f;
  QString app;
};

class UninstallSession : public UninstallTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(UninstallSession, CancelAtTheQuestionChangesNothingAndShowsNoSecondBox) {
  const SessionCase& c = GetParam();
  const Session session(c.locale);
  // Answers the first box with Cancel. A second box would have no scripted answer, and the size
  // check below would catch it.
  test::BoxAnswers boxes({QMessageBox::Cancel});
  QString cancel;
  // Reads the Cancel button's label before the box is answered, to check that the button itself is
  // translated.
  boxes.BeforeAnswering(
      [&](QMessageBox& box) { cancel = box.button(QMessageBox::Cancel)->text(); });
  EXPECT_FALSE(RunUninstaller(store, f, UninstallerTexts(), MessageBoxes(UninstallerTexts())));
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(boxes.Texts()[0], U(c.question));
  EXPECT_EQ(boxes.Titles()[0], U(c.title));
  EXPECT_EQ(cancel, U(c.cancel));
  // The registrations from SetUp are still counted and in place after the cancel.
  EXPECT_EQ(store.RegReadText(kClasses, ".zo4", "zvExtNum"), "1");
  EXPECT_EQ(RegisteredCount(store), 2);
  EXPECT_TRUE(QFile::exists(Entry()));
}

TEST_P(UninstallSession, OkRemovesEverythingOfOursAndNamesTheFoldersLeft) {
  const SessionCase& c = GetParam();
  const Session session(c.locale);
  test::BoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
  // Screenshots are taken only when ZV_SCREENSHOT_DIR is set. Boxes.Texts().size() numbers the
  // files per box.
  const QString shots = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    boxes.BeforeAnswering([&](QMessageBox& box) {
      box.grab().save(shots + "/uninstall_" + c.name + "_" + QString::number(boxes.Texts().size()) +
                      ".png");
    });
  }
  EXPECT_TRUE(RunUninstaller(store, f, UninstallerTexts(), MessageBoxes(UninstallerTexts())));
  ASSERT_EQ(boxes.Texts().size(), 2);
  // Expected layout: closing message, blank line, heading, one folder per line with the plans
  // suffix on DAT, blank line, closing line. With app at /r/app in English, the folder lines read
  // "/r/app" and "/r/app/DAT (saved plans)".
  EXPECT_EQ(boxes.Texts()[1], U(c.done) + "\n\n" + U(c.left) + "\n" + app + "\n" + app + "/DAT" +
                                  U(c.plans) + "\n\n" + U(c.kept));
  EXPECT_EQ(boxes.Titles()[1], U(c.title));
  ExpectNoTraceOfOurs();
  ExpectOthersUntouched();
  // The uninstall names the plans folder but does not delete it.
  EXPECT_TRUE(QDir(app + "/DAT").exists());
}

TEST_P(UninstallSession, YesRunsWithoutQuestionsAndPrintsWhatItRemovedAndLeft) {
  const SessionCase& c = GetParam();
  // A saved plan inside DAT shows that --yes keeps the files in the folders it names.
  QFile plan(app + "/DAT/mugello.zo4");
  ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
  plan.write("plan\n");
  plan.close();
  int exitCode = -1;
  const QString out = Run(c, QStringLiteral("--yes"), &exitCode);
  EXPECT_EQ(exitCode, 0);
  const QString removed = U(c.removed);
  // Each expected line must appear as a whole line of output. Their order is not checked.
  const QStringList lines = out.split('\n');
  for (const QString& line :
       {removed + U(c.registered[0]), removed + U(c.registered[1]), removed + U(c.registered[2]),
        removed + U(c.registered[3]), removed + Entry(),
        removed + env.Path("XDG_DATA_HOME") + "/mime/packages/zorvanta-zo4.xml", U(c.left), app,
        app + "/DAT" + U(c.plans), U(c.kept)}) {
    EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << out.toStdString();
  }
  // The list that lost our defaults, in words of the session.
  EXPECT_TRUE(out.contains(removed + env.Path("XDG_CONFIG_HOME") + "/mimeapps.list: "))
      << out.toStdString();
  ExpectNoTraceOfOurs();
  ExpectOthersUntouched();
  EXPECT_TRUE(QFile::exists(app + "/DAT/mugello.zo4"));
  // A second run finds nothing, and no folder the store named.
  EXPECT_EQ(Run(c, QStringLiteral("--yes")).trimmed(), U(c.nothing));
  // An unknown argument goes to standard error with exit code 2, in the session's language.
  EXPECT_TRUE(Run(c, QStringLiteral("--no"), &exitCode, true).startsWith(U(c.unknown)));
  EXPECT_EQ(exitCode, 2);
}

// Names the instantiated tests after each case, e.g.
// Sessions/UninstallSession.CancelAtTheQuestionChangesNothingAndShowsNoSecondBox/Japanese.
INSTANTIATE_TEST_SUITE_P(Sessions, UninstallSession, ::testing::ValuesIn(kSessions),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(UninstallTest, TheFoldersLeftAreThoseTheStoreNamedElseThePerUserFolder) {
  const Texts texts;
  const QString plans = env.Root() + "/plans";
  const QString perUser = env.Path("XDG_DATA_HOME") + "/Zorvanta";
  ASSERT_TRUE(QDir().mkpath(plans));
  ASSERT_TRUE(QDir().mkpath(perUser + "/DAT"));
  // Each case is expected to name existing folders in the order given. A folder that doubles as
  // the plans folder gets a single line carrying the suffix.
  struct Case {
    QString appPath;   // empty: not in the store
    QString dataPath;  // empty: not in the store
    std::vector<QString> named;
  } cases[] = {
      {{}, {}, {perUser, perUser + "/DAT (saved plans)"}},
      {app, {}, {app, app + "/DAT (saved plans)"}},
      {app, plans + "/", {app, plans + " (saved plans)"}},
      {app, app, {app + " (saved plans)"}},
      {env.Root() + "/gone", {}, {}},  // folders deleted since are not named
  };
  for (const Case& c : cases) {
    // Both values are rewritten every round, so one case's paths do not carry into the next.
    store.RegWriteText(kUser, kProgramKey, "App Path", c.appPath.toStdString());
    store.RegWriteText(kUser, kProgramKey, "Data_Path", c.dataPath.toStdString());
    std::vector<std::string> named;
    for (const QString& folder : c.named) named.push_back(folder.toStdString());
    EXPECT_EQ(FoldersLeft(store, f, texts), named)
        << c.appPath.toStdString() << " " << c.dataPath.toStdString();
  }
  // With no folders to name, the text is empty, with no heading or closing line.
  EXPECT_EQ(FoldersLeftText(texts, {}), "");
}

TEST_F(UninstallTest, CountThatIsMissingOrNotANumberRemovesNoExtension) {
  // An empty count and a non-numeric one behave the same.
  for (const char* count : {"", "two"}) {
    store.RegWriteText(kUser, kProgramKey, "NumExtReg", count);
    RemoveRegistrations(store, f, Texts());
    // No extension is removed, but the document type and program key still are, as the next two
    // checks show.
    EXPECT_EQ(store.RegReadText(kClasses, ".zo4", ""), kDocumentType) << count;
    EXPECT_TRUE(store.RegReadValues(kClasses, kDocumentType).empty()) << count;
    EXPECT_TRUE(store.RegReadValues(kUser, kProgramKey).empty()) << count;
  }
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  // Must come before QApplication picks its platform. Offscreen lets message boxes be built and
  // grabbed without a display, unless the caller chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QMessageBox needs a QApplication to exist before any test creates one.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
