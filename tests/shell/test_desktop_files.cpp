// The program's desktop entry, mime packages and default applications, in temporary XDG
// folders, checked with the desktop's own tools where they are installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <string>

#include "shell/desktop_files.h"
#include "temp_env.h"

namespace zv {
namespace {

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike to the checks.
std::string Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// WriteOnly creates the file or truncates an existing one, so each call leaves exactly the given
// text.
void Write(const QString& path, const std::string& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.data(), static_cast<qint64>(text.size()));
}

// Runs a tool of the desktop (installed by the project's install script) with the test's XDG
// folders; its exit code and output, trimmed.
struct Tool {
  bool found = false;
  int exit = -1;
  std::string out;
};
// When the program is not on PATH, found stays false, exit stays -1 and out stays empty; tests
// assert found so a missing tool fails with a message instead of with odd output.
Tool RunTool(const char* program, const QStringList& args, const char* display = nullptr) {
  Tool t;
  const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
  if (path.isEmpty()) return t;
  t.found = true;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Both session variables are removed so the tool's behaviour does not depend on the desktop
  // session the tests happen to run under.
  env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
  env.remove(QStringLiteral("DESKTOP_SESSION"));
  if (display != nullptr) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
  p.setProcessEnvironment(env);
  // Error output is merged into standard output, so a tool's complaint shows up in the assertion
  // message.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(path, args);
  // Waits at most 30 seconds; the exit code and output are read afterwards whether or not the tool
  // finished.
  p.waitForFinished(30000);
  t.exit = p.exitCode();
  t.out = p.readAll().trimmed().toStdString();
  return t;
}

// Worked cases: a plain path is left bare; % is doubled but does not force quotes; a space forces
// quotes; inside quotes $, backquote, double quote and backslash get a backslash, and then every
// backslash is doubled again for the entry's string value, so one backslash in the path becomes
// four.
TEST(DesktopExecLine, QuotesThePathAsTheDesktopEntryRulesSay) {
  struct Case {
    const char* program;
    const char* exec;
  };
  for (const Case c : {
           Case{"/opt/zv/zorvanta", R"(/opt/zv/zorvanta %f)"},
           Case{"/opt/zv/100%/zorvanta", R"(/opt/zv/100%%/zorvanta %f)"},
           Case{"/home/a b/zorvanta", R"("/home/a b/zorvanta" %f)"},
           Case{"/x/$HOME`q`/\"z\"", R"("/x/\\$HOME\\`q\\`/\\"z\\"" %f)"},
           Case{"/x\\y/100%", R"("/x\\\\y/100%%" %f)"},
       }) {
    EXPECT_EQ(DesktopExecLine(c.program), c.exec) << c.program;
  }
}

// Letters, digits, underscore, minus and plus are accepted; empty names, path separators, spaces,
// quotes, ".." and angle brackets are refused.
TEST(DesktopExtension, OnlyNamesThatMakeAFileType) {
  EXPECT_TRUE(IsAssociableExtension("ZO4"));
  EXPECT_TRUE(IsAssociableExtension("long_key-2+"));
  for (const char* bad : {"", "a/b", "a b", "x\"y", "..", "<z>"})
    EXPECT_FALSE(IsAssociableExtension(bad)) << bad;
  EXPECT_EQ(MimeTypeOfExtension("ZO4"), "application/x-zorvanta-zo4");
}

// Only the [Default Applications] group counts as a default; a group of added associations is
// ignored.
TEST(MimeAppsList, OursChangesAndForeignLinesStay) {
  const std::string list =
      "[Added Associations]\n"
      "text/plain=gedit.desktop;\n"
      "\n"
      "[Default Applications]\n"
      "text/plain=org.gnome.TextEditor.desktop;\n"
      "application/x-zorvanta-zr5=other.desktop;zorvanta.desktop;\n";
  const std::string set =
      WithDefaultApplication(list, "application/x-zorvanta-zo4", "zorvanta.desktop");
  EXPECT_EQ(DefaultInList(set, "application/x-zorvanta-zo4"), "zorvanta.desktop");
  EXPECT_EQ(DefaultInList(set, "text/plain"), "org.gnome.TextEditor.desktop");
  // The association group is not the default group.
  EXPECT_EQ(DefaultInList("[Added Associations]\ntext/x-c=a.desktop;\n", "text/x-c"), "");
  // Setting again replaces, never repeats.
  const std::string again =
      WithDefaultApplication(set, "application/x-zorvanta-zo4", "zorvanta.desktop");
  EXPECT_EQ(again, set);
  // Setting an empty application removes the line again, giving back the original text byte for
  // byte.
  EXPECT_EQ(WithDefaultApplication(set, "application/x-zorvanta-zo4", ""), list);

  // Only zorvanta.desktop is taken out; other.desktop stays the zr5 default and the other group is
  // kept.
  const std::string without = WithoutApplication(set, "zorvanta.desktop");
  EXPECT_EQ(DefaultInList(without, "application/x-zorvanta-zo4"), "");
  EXPECT_EQ(DefaultInList(without, "application/x-zorvanta-zr5"), "other.desktop");
  EXPECT_NE(without.find("text/plain=gedit.desktop;"), std::string::npos);
  // A list without the group gains it.
  EXPECT_EQ(WithDefaultApplication("", "application/x-zorvanta-zo4", "zorvanta.desktop"),
            "[Default Applications]\napplication/x-zorvanta-zo4=zorvanta.desktop;\n");
}

// Types are appended in the order they are added and a type already listed is not added twice; the
// key stays in the [Desktop Entry] group, before the next group.
TEST(DesktopEntry, MimeTypesAreAddedOnceAndTakenAway) {
  const std::string entry = "[Desktop Entry]\nName=Zorvanta\n\n[Desktop Action x]\nName=X\n";
  const std::string one = WithMimeType(entry, "application/x-zorvanta-zo4", true);
  const std::string two = WithMimeType(WithMimeType(one, "application/x-zorvanta-zr5", true),
                                       "application/x-zorvanta-zo4", true);
  EXPECT_NE(two.find("MimeType=application/x-zorvanta-zr5;application/x-zorvanta-zo4;\n\n"
                     "[Desktop Action x]"),
            std::string::npos)
      << two;
  // Taking every type away leaves an empty MimeType= key, not no key at all.
  EXPECT_EQ(WithMimeType(WithMimeType(two, "application/x-zorvanta-zr5", false),
                         "application/x-zorvanta-zo4", false),
            "[Desktop Entry]\nName=Zorvanta\nMimeType=\n\n[Desktop Action x]\nName=X\n");
}

class DesktopFilesTest : public ::testing::Test {
protected:
  // SetUp checks that the program resolves its folders to the test's own, so nothing outside the
  // temporary root is written; the entry is written first because the association steps below
  // change it.
  void SetUp() override {
    f = CurrentDesktopFolders();
    ASSERT_EQ(f.dataHome, env.Path("XDG_DATA_HOME").toStdString());
    ASSERT_EQ(f.configHome, env.Path("XDG_CONFIG_HOME").toStdString());
    // The system's own lists are not consulted by these tests.
    f.configDirs = {env.Root().toStdString() + "/etc-xdg"};
    ASSERT_EQ(WriteDesktopEntry(f, "/opt/zorvanta/zorvanta"), "");
  }
  QString Entry() const { return env.Path("XDG_DATA_HOME") + "/applications/zorvanta.desktop"; }
  QString MimeApps() const { return env.Path("XDG_CONFIG_HOME") + "/mimeapps.list"; }
  QString Package(const char* ext) const {
    return env.Path("XDG_DATA_HOME") + "/mime/packages/zorvanta-" + ext + ".xml";
  }
  // Makes a small file under the root and returns its path, for the tools to open or type by name.
  QString Plan(const char* name) {
    const QString path = env.Root() + "/" + name;
    Write(path, "plan\n");
    return path;
  }
  test::TempEnvironment env;
  DesktopFolders f;
  Texts texts;  // English
};

// Writing the entry again with a new program path must keep the MimeType list the association
// added and take the new Exec line.
TEST_F(DesktopFilesTest, EntryIsValidAndKeepsItsTypesWhenWrittenAgain) {
  const Tool valid = RunTool("desktop-file-validate", {Entry()});
  ASSERT_TRUE(valid.found) << "desktop-file-validate is not installed";
  EXPECT_EQ(valid.exit, 0) << valid.out;
  EXPECT_NE(Read(Entry()).find("Exec=/opt/zorvanta/zorvanta %f\n"), std::string::npos);
  // The desktop shows the name and comments of its own language.
  for (const char* line :
       {"Name=Zorvanta\n", "Name[ja]=ぞるばんた君\n", "GenericName=Gearing Calculator\n",
        "GenericName[ja]=ギア比計算\n", "Comment=Gearing calculator for racing motorcycles\n",
        "Comment[ja]=レース用オートバイのギア比計算\n"}) {
    EXPECT_NE(Read(Entry()).find(line), std::string::npos) << line;
  }
  ASSERT_EQ(AssociateExtension(f, "ZO4", texts), "");
  ASSERT_EQ(WriteDesktopEntry(f, "/usr/bin/zorvanta"), "");
  EXPECT_NE(Read(Entry()).find("MimeType=application/x-zorvanta-zo4;\n"), std::string::npos);
  EXPECT_NE(Read(Entry()).find("Exec=/usr/bin/zorvanta %f\n"), std::string::npos);
}

// One association writes the package with its glob and comments in both languages and makes this
// program the default for the type.
TEST_F(DesktopFilesTest, AssociatedExtensionOpensWithThisProgram) {
  ASSERT_EQ(AssociateExtension(f, "ZO4", texts), "");
  EXPECT_NE(Read(Package("zo4")).find("<glob pattern=\"*.ZO4\"/>"), std::string::npos);
  EXPECT_NE(Read(Package("zo4")).find("<comment>Zorvanta plan for the ZO4 machine</comment>"),
            std::string::npos);
  EXPECT_NE(
      Read(Package("zo4")).find("<comment xml:lang=\"ja\">ぞるばんた君の ZO4 用プラン</comment>"),
      std::string::npos);
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zo4"), "zorvanta.desktop");
  const Tool valid = RunTool("desktop-file-validate", {Entry()});
  ASSERT_TRUE(valid.found) << "desktop-file-validate is not installed";
  EXPECT_EQ(valid.exit, 0) << valid.out;

  const Tool type = RunTool(
      "xdg-mime", {QStringLiteral("query"), QStringLiteral("filetype"), Plan("mugello.zo4")});
  ASSERT_TRUE(type.found) << "xdg-mime is not installed";
  EXPECT_EQ(type.out, "application/x-zorvanta-zo4");
  // The package's glob is upper case, yet a lower-case name must get the same type.
  EXPECT_EQ(
      RunTool("xdg-mime", {QStringLiteral("query"), QStringLiteral("filetype"), Plan("SUZUKA.ZO4")})
          .out,
      "application/x-zorvanta-zo4");
  EXPECT_EQ(RunTool("xdg-mime", {QStringLiteral("query"), QStringLiteral("default"),
                                 QStringLiteral("application/x-zorvanta-zo4")})
                .out,
            "zorvanta.desktop");
}

// The script writes each argument it gets on its own line next to itself, so the expected content
// is exactly one line, the plan's path.
TEST_F(DesktopFilesTest, XdgOpenStartsTheProgramWithThePlan) {
  // The program stands in as a script that notes what it was started with.
  const QString program = env.Root() + "/bin/zorvanta";
  QDir().mkpath(env.Root() + "/bin");
  Write(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/started-with\"\n");
  // Owner-only permissions with execute, so xdg-open can run the script.
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_EQ(WriteDesktopEntry(f, program.toStdString()), "");
  ASSERT_EQ(AssociateExtension(f, "zo4", texts), "");
  const QString plan = Plan("mugello.zo4");
  // A display is named so that xdg-open looks for a desktop application; none is opened.
  const Tool open = RunTool("xdg-open", {plan}, ":99");
  ASSERT_TRUE(open.found) << "xdg-open is not installed";
  EXPECT_EQ(open.exit, 0) << open.out;
  EXPECT_EQ(Read(env.Root() + "/bin/started-with"), plan.toStdString() + "\n");
}

// Dissociating zo4 must remove its package and default only: zr5 keeps both, the foreign
// text/plain default stays, and the entry's MimeType lists zr5 alone.
TEST_F(DesktopFilesTest, DissociatingOneKeepsTheOtherAndForeignDefaults) {
  Write(MimeApps(), "[Default Applications]\ntext/plain=gedit.desktop;\n");
  ASSERT_EQ(AssociateExtension(f, "zo4", texts), "");
  ASSERT_EQ(AssociateExtension(f, "zr5", texts), "");
  ASSERT_EQ(DissociateExtension(f, "zo4", texts), "");
  EXPECT_FALSE(QFile::exists(Package("zo4")));
  EXPECT_TRUE(QFile::exists(Package("zr5")));
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zo4"), "");
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zr5"), "zorvanta.desktop");
  EXPECT_EQ(DefaultApplicationFor(f, "text/plain"), "gedit.desktop");
  EXPECT_NE(Read(Entry()).find("MimeType=application/x-zorvanta-zr5;\n"), std::string::npos);
  const Tool type =
      RunTool("xdg-mime", {QStringLiteral("query"), QStringLiteral("filetype"), Plan("gone.zo4")});
  ASSERT_TRUE(type.found) << "xdg-mime is not installed";
  // With the package gone the tool must no longer report the type; what it reports instead is not
  // checked.
  EXPECT_NE(type.out, "application/x-zorvanta-zo4");
}

// The user's list is read first and the config dirs after it; associating replaces another
// program's default because it is an explicit request.
TEST_F(DesktopFilesTest, ADefaultOfAnotherProgramIsSeenAndReplacedOnlyWhenAsked) {
  Write(MimeApps(), "[Default Applications]\napplication/x-zorvanta-zo4=other.desktop;\n");
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zo4"), "other.desktop");
  // A system-wide default counts too, after the user's own.
  QDir().mkpath(env.Root() + "/etc-xdg");
  Write(env.Root() + "/etc-xdg/mimeapps.list",
        "[Default Applications]\napplication/x-zorvanta-zr5=system.desktop;\n");
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zr5"), "system.desktop");
  ASSERT_EQ(AssociateExtension(f, "zo4", texts), "");
  EXPECT_EQ(DefaultApplicationFor(f, "application/x-zorvanta-zo4"), "zorvanta.desktop");
}

TEST_F(DesktopFilesTest, RemovingEverythingLeavesOnlyWhatIsNotOurs) {
  Write(MimeApps(), "[Default Applications]\ntext/plain=gedit.desktop;\n");
  QDir().mkpath(env.Path("XDG_DATA_HOME") + "/mime/packages");
  Write(env.Path("XDG_DATA_HOME") + "/mime/packages/other.xml", "<mime-info/>\n");
  ASSERT_EQ(AssociateExtension(f, "zo4", texts), "");
  ASSERT_EQ(AssociateExtension(f, "zr5", texts), "");
  // Four items are removed here, with names in the language of the Texts passed; the last names
  // the default line in mimeapps.list.
  const std::vector<std::string> removed = RemoveDesktopIntegration(f, Texts(Lang::Japanese));
  ASSERT_EQ(removed.size(), 4u);
  EXPECT_EQ(removed[3], MimeApps().toStdString() + ": zorvanta.desktop を既定にした設定");
  EXPECT_FALSE(QFile::exists(Entry()));
  EXPECT_FALSE(QFile::exists(Package("zo4")));
  EXPECT_FALSE(QFile::exists(Package("zr5")));
  EXPECT_TRUE(QFile::exists(env.Path("XDG_DATA_HOME") + "/mime/packages/other.xml"));
  // The foreign package file stays and mimeapps.list goes back to its original text exactly.
  EXPECT_EQ(Read(MimeApps()), "[Default Applications]\ntext/plain=gedit.desktop;\n");
  // A second removal finds nothing of ours and returns an empty list.
  EXPECT_TRUE(RemoveDesktopIntegration(f, texts).empty());
}

// The refusal comes before anything is written: no package appears and mimeapps.list is still
// missing, which Read reports as empty.
TEST_F(DesktopFilesTest, ExtensionThatCannotNameATypeIsRefusedInTheTextsLanguage) {
  EXPECT_EQ(AssociateExtension(f, "../x", texts), "\"../x\" cannot name a file type");
  EXPECT_EQ(AssociateExtension(f, "../x", Texts(Lang::Japanese)),
            "「../x」はファイルの種類の名前にできません");
  EXPECT_FALSE(QFile::exists(env.Path("XDG_DATA_HOME") + "/mime/x.xml"));
  EXPECT_EQ(Read(MimeApps()), "");
}

}  // namespace
}  // namespace zv
