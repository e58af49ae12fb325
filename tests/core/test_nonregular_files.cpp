// Names that do not lead to a regular file: every reader of the core refuses them at once and
// says why. A named pipe without a writer would block a plain open or read forever; ctest's
// short timeout for this suite catches a reader that still waits.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/compare_entry.h"
#include "calc/plan_files.h"
#include "formats/combination_file.h"
#include "formats/file_bytes.h"
#include "formats/logger_csv.h"
#include "formats/machine_file.h"
#include "formats/open_dispatch.h"
#include "formats/reference_file.h"
#include "plan_fixture.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

enum class Made { Fifo, Socket, Device, Folder, LinkLoop, LinkToFifo, Missing };

struct SpecialCase {
  const char* name;
  Made made;
  Fault kind;          // what every reader reports
  std::string reason;  // what the user reads of it, in English
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

// Makes the named thing in dir and returns its path (a device is the system's null device).
fs::path Make(Made made, const fs::path& dir) {
  const fs::path path = dir / "SPECIAL.RAT";
  switch (made) {
    case Made::Fifo:
      EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
      break;
    case Made::Socket: {
      const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
          << std::strerror(errno);
      close(fd);  // the socket file stays
      break;
    }
    case Made::Device:
      return "/dev/null";
    case Made::Folder:
      fs::create_directory(path);
      break;
    case Made::LinkLoop:
      fs::create_symlink(dir / "OTHER.RAT", path);
      fs::create_symlink(path, dir / "OTHER.RAT");
      break;
    case Made::LinkToFifo:
      EXPECT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0) << std::strerror(errno);
      fs::create_symlink(dir / "pipe", path);
      break;
    case Made::Missing:
      break;
  }
  return path;
}

class SpecialFiles : public test::PlanFolder, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialFiles, EveryReaderRefusesThemAndSaysWhy) {
  const auto& c = GetParam();
  const fs::path path = Make(c.made, dir_);
  // The file as a whole, of the kind made, in the words of the case.
  const auto says = [&c](const Outcome& o) {
    const std::string text = OutcomeText(Texts(), o);
    return o.kind == c.kind && o.line == 0 && text.find(c.reason) != std::string::npos;
  };

  const FileBytes bytes = ReadFileBytes(path, 1024);
  EXPECT_FALSE(bytes.ok());
  EXPECT_TRUE(says(bytes.outcome)) << OutcomeText(Texts(), bytes.outcome);

  const Model before = m;
  Model machine = m;
  const auto report = LoadMachineFile(machine, path, LegacyEncoding::Windows1252);
  ASSERT_FALSE(report.ok());
  EXPECT_TRUE(says(report.outcome)) << OutcomeText(Texts(), report.outcome);
  EXPECT_EQ(machine.MachineName, before.MachineName);

  const OpenedFile opened = OpenAndClassify(m, path, LegacyEncoding::Windows1252);
  EXPECT_EQ(opened.kind, OpenKind::Unreadable);
  EXPECT_TRUE(says(opened.outcome)) << OutcomeText(Texts(), opened.outcome);
  EXPECT_TRUE(says(NotPlanOfLoaded(m, opened)));

  const CompareRead compared = ReadCompareEntry(m, path, LegacyEncoding::Windows1252);
  EXPECT_TRUE(says(compared.outcome)) << OutcomeText(Texts(), compared.outcome);

  Model reference = m;
  const ReferenceRead read = ReadReferenceFile(
      reference, path.parent_path(), path.filename().string(), LegacyEncoding::Windows1252);
  EXPECT_TRUE(says(read.outcome)) << OutcomeText(Texts(), read.outcome);
  EXPECT_EQ(reference.Remark, before.Remark);

  EXPECT_FALSE(ReadCombinationFile(m, path, LegacyEncoding::Windows1252).complete);

  const LoggerLog log = ReadLoggerCsv(path);
  EXPECT_TRUE(says(log.outcome)) << OutcomeText(Texts(), log.outcome);

  // The snapshot is the instance's own file, but it lives in a folder others can write to.
  Model restored = m;
  restored.TempFile = path.string();
  ChangeView restoreView;
  const PlanLoad snapshot = Restore(restored, restoreView, LegacyEncoding::Windows1252);
  EXPECT_FALSE(snapshot.ok());
  EXPECT_TRUE(says(snapshot.outcome)) << OutcomeText(Texts(), snapshot.outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFiles,
    ::testing::Values(
        SpecialCase{"NamedPipe", Made::Fifo, Fault::IsNamedPipe,
                    "this is a named pipe (FIFO), not a file"},
        SpecialCase{"Socket", Made::Socket, Fault::IsSocket, "this is a socket, not a file"},
        SpecialCase{"Device", Made::Device, Fault::IsDevice, "this is a device, not a file"},
        SpecialCase{"Folder", Made::Folder, Fault::IsFolder, "this is a folder, not a file"},
        SpecialCase{"LinkLoop", Made::LinkLoop, Fault::LinkLoop,
                    "too many levels of symbolic links"},
        SpecialCase{"LinkToNamedPipe", Made::LinkToFifo, Fault::IsNamedPipe, "named pipe (FIFO)"},
        SpecialCase{"Missing", Made::Missing, Fault::Missing, "the file does not exist"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Why a file cannot be opened, as the readers word it; the system's codes that the test cannot
// provoke (a test that runs as root may read any file) are checked by their wording.
struct OpenErrorCase {
  int error;
  Fault kind;
  std::string text;
};

class OpenErrors : public ::testing::TestWithParam<OpenErrorCase> {};

TEST_P(OpenErrors, SayTheRealReason) {
  const Outcome o = FileOpenOutcome(GetParam().error);
  EXPECT_EQ(o.kind, GetParam().kind);
  EXPECT_EQ(OutcomeText(Texts(), o), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, OpenErrors,
    ::testing::Values(
        OpenErrorCase{ENOENT, Fault::Missing, "the file does not exist"},
        OpenErrorCase{ENOTDIR, Fault::Missing, "the file does not exist"},
        OpenErrorCase{EACCES, Fault::PermissionDenied, "permission to read the file is denied"},
        OpenErrorCase{EPERM, Fault::PermissionDenied, "permission to read the file is denied"},
        OpenErrorCase{ELOOP, Fault::LinkLoop,
                      "the name leads round a loop of symbolic links (too many levels of "
                      "symbolic links)"},
        OpenErrorCase{ENAMETOOLONG, Fault::NameTooLong, "the file name is too long"},
        OpenErrorCase{
            EIO, Fault::OpenFailed,
            "the file cannot be opened for reading (system error " + std::to_string(EIO) + ")"}));

TEST(FileBytes, UnreadableFileIsDeniedNotMissing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const fs::path dir = fs::temp_directory_path() / ("zv-denied-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "ZO4.RAT";
  { std::ofstream(file) << "LIST\r\n"; }
  fs::permissions(file, fs::perms::none);
  const FileBytes bytes = ReadFileBytes(file, 1024);
  fs::remove_all(dir);
  EXPECT_EQ(bytes.outcome.kind, Fault::PermissionDenied);
}

TEST(FileBytes, RegularFileAndLinkToItAreRead) {
  const fs::path dir = fs::temp_directory_path() / ("zv-regular-" + std::to_string(getpid()));
  fs::create_directories(dir);
  { std::ofstream(dir / "a.zo4", std::ios::binary) << "FROM:ZO4.RAT\r\n1.9\r\n"; }
  fs::create_symlink(dir / "a.zo4", dir / "b.zo4");
  const FileBytes direct = ReadFileBytes(dir / "a.zo4", 1024);
  const FileBytes linked = ReadFileBytes(dir / "b.zo4", 1024);
  const FileBytes tooLarge = ReadFileBytes(dir / "a.zo4", 8);
  fs::remove_all(dir);
  EXPECT_TRUE(direct.ok()) << OutcomeText(Texts(), direct.outcome);
  EXPECT_EQ(direct.bytes, "FROM:ZO4.RAT\r\n1.9\r\n");
  EXPECT_EQ(linked.bytes, direct.bytes);
  EXPECT_EQ(tooLarge.outcome.kind, Fault::TooLarge);
  EXPECT_EQ(tooLarge.outcome.count, 0) << "the limit in whole KiB";
}

}  // namespace
}  // namespace zv

#endif
