// The safe save as a crash, a full disk or a careful user meets it: whatever happens, the
// target holds the old or the new content whole, and no temporary file outlives the next save
// into the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "formats/safe_save.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class SaveFolder : public ::testing::Test {
protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() /
           ("zv-saves-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path Write(const std::string& name, const std::string& text) const {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The names of the save's temporary files in the folder.
  std::vector<std::string> Temporaries() const {
    static const std::regex kTemporary(R"(.+\.zvsave-[A-Za-z0-9-]+)");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (std::regex_match(name, kTemporary)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static ino_t Inode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  fs::path dir_;
};

std::string WayName(const ::testing::TestParamInfo<TemporaryWay>& way) {
  return way.param == TemporaryWay::Unnamed ? "Unnamed" : "Named";
}

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& c) {
  return c.param.name;
}

// --- Saves killed at any moment ---

class KilledSaves : public SaveFolder, public ::testing::WithParamInterface<TemporaryWay> {};

// A child saves two plans in turn until it is killed at a random moment, 200 times over. The
// plan is then one of them whole; the next save into the folder leaves no temporary behind.
TEST_P(KilledSaves, LeaveAWholePlanAndNoTemporaryAfterTheNextSave) {
  const std::string a(200000, 'a');
  const std::string b(300000, 'b');
  const auto plan = Write("plan.zo4", a);
  std::mt19937 random(20240611);
  std::size_t leftByKills = 0;
  for (int round = 0; round < 200; ++round) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(started[0]);
      if (::write(started[1], "s", 1) != 1) ::_exit(2);
      for (int n = 0;; ++n) SaveFileAtomically(plan, n % 2 == 0 ? b : a, GetParam());
    }
    ::close(started[1]);
    char c = 0;
    ASSERT_EQ(::read(started[0], &c, 1), 1);
    ::close(started[0]);
    ::usleep(static_cast<useconds_t>(random() % 4000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself in round " << round;

    const std::string now = Read(plan);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    leftByKills += Temporaries().size();
    ASSERT_TRUE(SaveFileAtomically(plan, a, GetParam()).ok());
    ASSERT_EQ(Temporaries(), std::vector<std::string>{}) << "after round " << round;
  }
  RecordProperty("temporaries_left_by_kills", static_cast<int>(leftByKills));
  std::cout << "temporaries seen right after the 200 kills: " << leftByKills << "\n";
}

INSTANTIATE_TEST_SUITE_P(Ways, KilledSaves,
                         ::testing::Values(TemporaryWay::Unnamed, TemporaryWay::Named), WayName);

// --- The file-size limit, as a full disk ---

enum class Writer { Save, Snapshot };

struct LimitCase {
  const char* name;
  Writer writer;
  bool signalIgnored;  // else SIGXFSZ ends the process, as it does by default
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SizeLimit : public SaveFolder, public ::testing::WithParamInterface<LimitCase> {};

// A child writes 4000 bytes over a short file while it may write at most 1 KiB per file. The
// old content stays whole and in the same file, nothing else is left in the folder, and a
// process that lives on is told why.
TEST_P(SizeLimit, KeepsTheOldContentAndLeavesNothingBehind) {
  const LimitCase& c = GetParam();
  const auto file = Write("plan.zo4", "the old plan\r\n");
  const ino_t inode = Inode(file);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    std::signal(SIGXFSZ, c.signalIgnored ? SIG_IGN : SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string bytes(4000, 'n');
    const Outcome o =
        c.writer == Writer::Save ? SaveFileAtomically(file, bytes) : OverwriteFile(file, bytes);
    const std::string text = OutcomeText(Texts(), o);
    if (::write(report[1], text.data(), text.size()) < 0) ::_exit(2);
    // 1: refused as a write beyond the size a file may have.
    ::_exit(o.ok() ? 0 : o.kind == Fault::WriteFailed && o.system == EFBIG ? 1 : 3);
  }
  ::close(report[1]);
  std::string error;
  char buf[256];
  for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;) error.append(buf, std::size_t(n));
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);

  if (c.signalIgnored) {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write was not reported: " << error;
    EXPECT_EQ(error, "writing " + file.string() +
                         " failed: the file would be larger than the system allows");
  } else {
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  }
  EXPECT_EQ(Read(file), "the old plan\r\n");
  EXPECT_EQ(Inode(file), inode);
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Writers, SizeLimit,
                         ::testing::Values(LimitCase{"SaveReportsIt", Writer::Save, true},
                                           LimitCase{"SaveIsKilled", Writer::Save, false},
                                           LimitCase{"SnapshotReportsIt", Writer::Snapshot, true},
                                           LimitCase{"SnapshotIsKilled", Writer::Snapshot, false}),
                         CaseName<LimitCase>);

// --- Temporaries left by earlier saves ---

class LeftTemporaries : public SaveFolder, public ::testing::WithParamInterface<TemporaryWay> {};

// Temporaries that no save is writing any more are removed by the next save into the folder,
// whichever plan it saves; one that another save is still writing is left to it.
TEST_P(LeftTemporaries, GoWithTheNextSaveUnlessASaveIsStillWritingThem) {
  const auto plan = Write("plan.zo4", "old");
  Write("plan.zo4.zvsave-123456", "left by a crash");
  Write("other.zo4.zvsave-42", "left by a crash while saving another plan");
  Write("my.zvsave-notes.txt", "the user's own file");
  const auto busy = Write("plan.zo4.zvsave-777", "being written");
  // Another save holds its temporary locked while it writes.
  const int writer = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

  ASSERT_TRUE(SaveFileAtomically(plan, "new", GetParam()).ok());
  EXPECT_EQ(Temporaries(), std::vector<std::string>{"plan.zo4.zvsave-777"});
  EXPECT_EQ(Read(dir_ / "my.zvsave-notes.txt"), "the user's own file");
  EXPECT_EQ(Read(plan), "new");

  ::close(writer);  // that save ended without finishing
  ASSERT_TRUE(SaveFileAtomically(dir_ / "third.zo4", "third", GetParam()).ok());
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

// A save killed while writing in the named way leaves its temporary; the next save, in
// either way, removes it.
TEST_P(LeftTemporaries, OfAKilledNamedSaveGoWithTheNextSave) {
  const auto plan = Write("plan.zo4", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);  // as other tests of this process may have left it
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SaveFileAtomically(plan, std::string(4000, 'n'), TemporaryWay::Named);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(Temporaries().size(), 1u) << "the killed save left no temporary to clean";

  ASSERT_TRUE(SaveFileAtomically(plan, "new", GetParam()).ok());
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  EXPECT_EQ(Read(plan), "new");
}

INSTANTIATE_TEST_SUITE_P(Ways, LeftTemporaries,
                         ::testing::Values(TemporaryWay::Unnamed, TemporaryWay::Named), WayName);

// --- Files a save must not replace ---

struct RefusalCase {
  const char* name;
  void (*arrange)(const fs::path& plan);
  Fault kind;
  const char* reason;  // part of what the user reads, in English
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public SaveFolder, public ::testing::WithParamInterface<RefusalCase> {};

// The save says why and leaves the file, its permissions and its other names as they were.
TEST_P(Refusals, LeaveTheFileAsItWas) {
  const RefusalCase& c = GetParam();
  const auto plan = Write("plan.zo4", "the old plan\r\n");
  c.arrange(plan);
  const auto before = fs::status(plan).permissions();
  const auto links = fs::hard_link_count(plan);
  const ino_t inode = Inode(plan);

  const Outcome o = SaveFileAtomically(plan, "new plan\r\n");
  const std::string error = OutcomeText(Texts(), o);
  EXPECT_EQ(o.kind, c.kind) << error;
  EXPECT_EQ(o.detail, plan.string()) << "the file is not named";
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  EXPECT_NE(error.find(plan.string()), std::string::npos) << "the file is not named: " << error;
  EXPECT_EQ(Read(plan), "the old plan\r\n");
  EXPECT_EQ(Inode(plan), inode);
  EXPECT_EQ(fs::status(plan).permissions(), before);
  EXPECT_EQ(fs::hard_link_count(plan), links);
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Files, Refusals,
    ::testing::Values(
        // Checked by the permission bits, so that this holds when the tests run as root too.
        RefusalCase{"ReadOnly",
                    [](const fs::path& plan) {
                      fs::permissions(plan, fs::perms::owner_read | fs::perms::group_read |
                                                fs::perms::others_read);
                    },
                    Fault::ReadOnlyTarget, "is read-only"},
        RefusalCase{"HardLinked",
                    [](const fs::path& plan) {
                      fs::create_hard_link(plan, plan.parent_path() / "twin.zo4");
                    },
                    Fault::HardLinkedTarget, "other names"}),
    CaseName<RefusalCase>);

// --- Links ---

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
  std::string pointedFile;                                 // where the content must land
  std::string oldContent;                                  // "" when that file is missing
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SaveThroughLink : public SaveFolder, public ::testing::WithParamInterface<LinkCase> {};

// Saving to plan.zo4, a link: the file the links lead to gets the content, created when it
// is missing, and every link stays a link.
TEST_P(SaveThroughLink, WritesTheFileItLeadsToAndKeepsTheLinks) {
  const LinkCase& c = GetParam();
  fs::create_directories(dir_ / "plans");
  if (!c.oldContent.empty()) Write(c.pointedFile, c.oldContent);
  for (const auto& [link, to] : c.links) {
    const std::string resolved = to.front() == '/' ? (dir_ / to.substr(1)).string() : to;
    fs::create_symlink(resolved, dir_ / link);
  }

  ASSERT_TRUE(SaveFileAtomically(dir_ / "plan.zo4", "new plan").ok());
  EXPECT_EQ(Read(dir_ / c.pointedFile), "new plan");
  for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(dir_ / link)) << link;
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
  for (const auto& entry : fs::directory_iterator(dir_ / "plans")) {
    EXPECT_EQ(entry.path().filename().string().find(".zvsave-"), std::string::npos);
  }
}

// A leading "/" stands for the test's folder.
INSTANTIATE_TEST_SUITE_P(
    Links, SaveThroughLink,
    ::testing::Values(
        LinkCase{"Live", {{"plan.zo4", "plans/real.zo4"}}, "plans/real.zo4", "old"},
        LinkCase{"Dangling", {{"plan.zo4", "plans/gone.zo4"}}, "plans/gone.zo4", ""},
        LinkCase{"DanglingAbsolute", {{"plan.zo4", "/plans/gone.zo4"}}, "plans/gone.zo4", ""},
        LinkCase{"DanglingChain",
                 {{"plan.zo4", "middle.zo4"}, {"middle.zo4", "plans/gone.zo4"}},
                 "plans/gone.zo4",
                 ""},
        LinkCase{"ChainThroughTheFolder",
                 {{"plan.zo4", "plans/middle.zo4"}, {"plans/middle.zo4", "end.zo4"}},
                 "plans/end.zo4",
                 "old"}),
    CaseName<LinkCase>);

TEST_F(SaveFolder, LinksInACircleAreRefused) {
  fs::create_symlink("b.zo4", dir_ / "a.zo4");
  fs::create_symlink("a.zo4", dir_ / "b.zo4");
  const Outcome o = SaveFileAtomically(dir_ / "a.zo4", "new plan");
  EXPECT_EQ(o.kind, Fault::LinkNotFollowed);
  EXPECT_EQ(o.system, ELOOP);
  EXPECT_EQ(OutcomeText(Texts(), o), "the link " + (dir_ / "a.zo4").string() +
                                         " cannot be followed: too many levels of symbolic links");
  EXPECT_TRUE(fs::is_symlink(dir_ / "a.zo4"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "b.zo4"));
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zv
