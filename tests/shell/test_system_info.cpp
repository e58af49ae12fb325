// What the About window tells about the computer: the rounding rules of each figure, and the
// figures read from /proc-style files written into the test's own folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <ostream>

#include "shell/system_info.h"

namespace zv {
namespace {

// Binary units held in 64 bits, so products such as 4096 * kGiB do not overflow.
constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;
constexpr std::uint64_t kGiB = 1024 * kMiB;

// --- The rounding rules ---

enum class Rule { Ram, Share, Swap, Disk };

// Field a holds bytes for Ram, Swap and Disk, and the part for Share; b is used only as a Share's
// whole, and sep only by Disk.
struct RuleCase {
  const char* name;
  Rule rule;
  std::uint64_t a;    // Ram, Swap, Disk: bytes; Share: the part
  std::uint64_t b;    // Share: the whole
  char sep;           // Disk: the decimal separator
  const char* shown;  // the text; a share as its digits
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Sends each case to the formatter its rule names; a share is turned into digits so every rule
// compares as text.
QString Apply(const RuleCase& c) {
  switch (c.rule) {
    case Rule::Ram:
      return RamText(c.a);
    case Rule::Share:
      return QString::number(SharePercent(c.a, c.b));
    case Rule::Swap:
      return SwapText(c.a, Texts());
    case Rule::Disk:
      return DiskFreeText(c.a, c.sep);
  }
  // Reached only if rule holds a value outside the four enumerators.
  return {};
}

class SystemRounding : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SystemRounding, ShowsTheFigureAsTheRuleSays) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(Apply(c).toStdString(), c.shown);
}

// Worked figures. RAM 2 GiB is 2048 MiB plus one, giving 2049, and 1536 KiB is 1.5 + 1 = 2.5,
// which goes to the even 2. A share of 1/8 is 12.5%, giving 12, and 3/8 is 37.5%, giving 38. Swap
// is cut to whole KiB below one MiB: 1048575 bytes gives 1023KB. Disk 3.001 GiB prints "3.GB"
// because trailing zeros go but the separator stays, and 1024.5 MiB is just over 1 GiB, so it
// prints "1.GB".
INSTANTIATE_TEST_SUITE_P(
    SystemInfo, SystemRounding,
    ::testing::Values(
        // RAM: MiB plus one, rounded.
        RuleCase{"RamTwoGiB", Rule::Ram, 2 * kGiB, 0, '.', "2049MB"},
        RuleCase{"RamHalfMiBToEven", Rule::Ram, 1536 * kKiB, 0, '.', "2MB"},
        RuleCase{"RamOtherHalfToEven", Rule::Ram, 2560 * kKiB, 0, '.', "4MB"},
        RuleCase{"RamTypicalMachine", Rule::Ram, 16318480 * kKiB, 0, '.', "15937MB"},
        RuleCase{"RamOneTiB", Rule::Ram, 1024 * kGiB, 0, '.', "1048577MB"},
        // Shares: percent, halves to even, never above 100, 0 of nothing.
        RuleCase{"ShareOneEighth", Rule::Share, 1, 8, '.', "12"},
        RuleCase{"ShareThreeEighths", Rule::Share, 3, 8, '.', "38"},
        RuleCase{"ShareHalfPercentToEven", Rule::Share, 1, 200, '.', "0"},
        RuleCase{"ShareOneAndAHalfPercent", Rule::Share, 3, 200, '.', "2"},
        RuleCase{"ShareOfLargeDisk", Rule::Share, 1536 * kGiB, 4096 * kGiB, '.', "38"},
        RuleCase{"ShareAll", Rule::Share, 5, 5, '.', "100"},
        RuleCase{"ShareMoreThanAll", Rule::Share, 6, 5, '.', "100"},
        RuleCase{"ShareOfNothing", Rule::Share, 5, 0, '.', "0"},
        // Swap: KiB up to 1024 KiB, whole MiB above.
        RuleCase{"SwapNone", Rule::Swap, 0, 0, '.', "No Using"},
        RuleCase{"SwapExactlyOneMiB", Rule::Swap, 1048576, 0, '.', "1024KB"},
        RuleCase{"SwapOneKiBMore", Rule::Swap, 1049600, 0, '.', "1MB"},
        RuleCase{"SwapUnderOneKiB", Rule::Swap, 1023, 0, '.', "0KB"},
        RuleCase{"SwapKiBCutNotRounded", Rule::Swap, 1048575, 0, '.', "1023KB"},
        RuleCase{"SwapHalfKiBRoundsUpToEven", Rule::Swap, 2096640, 0, '.', "2MB"},
        RuleCase{"SwapHalfKiBRoundsDownToEven", Rule::Swap, 2095616, 0, '.', "1MB"},
        RuleCase{"SwapTwoGiB", Rule::Swap, 2 * kGiB, 0, '.', "2048MB"},
        RuleCase{"SwapSixtyFourGiB", Rule::Swap, 64 * kGiB, 0, '.', "65536MB"},
        // Disk: whole MiB up to 1024 MiB, GiB through "###.##" above.
        RuleCase{"DiskExactly1024MiB", Rule::Disk, 1024 * kMiB, 0, '.', "1024MB"},
        RuleCase{"DiskHalfMiBToEven", Rule::Disk, 512 * kMiB + kMiB / 2, 0, '.', "512MB"},
        RuleCase{"DiskOtherHalfToEven", Rule::Disk, 513 * kMiB + kMiB / 2, 0, '.', "514MB"},
        RuleCase{"DiskNothingFree", Rule::Disk, 0, 0, '.', "0MB"},
        RuleCase{"DiskFractionRoundsAway", Rule::Disk, static_cast<std::uint64_t>(3.001 * kGiB), 0,
                 '.', "3.GB"},
        RuleCase{"DiskFractionRoundsAwayComma", Rule::Disk,
                 static_cast<std::uint64_t>(3.001 * kGiB), 0, ',', "3,GB"},
        RuleCase{"DiskTwoAndAHalfGiB", Rule::Disk, 5 * kGiB / 2, 0, '.', "2.5GB"},
        RuleCase{"DiskTwoAndAHalfGiBComma", Rule::Disk, 5 * kGiB / 2, 0, ',', "2,5GB"},
        RuleCase{"DiskTwoPlaces", Rule::Disk, static_cast<std::uint64_t>(1.256 * kGiB), 0, '.',
                 "1.26GB"},
        RuleCase{"DiskJustAbove1024MiB", Rule::Disk, 1024 * kMiB + kMiB / 2, 0, '.', "1.GB"},
        RuleCase{"DiskFourTiB", Rule::Disk, 4096 * kGiB, 0, '.', "4096.GB"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// --- Figures read from the kernel's files ---

struct FilesCase {
  // A nullptr text means the file is never written, so the source path names nothing. memoryFree
  // is a whole percent.
  const char* name;
  const char* cpuInfo;  // nullptr: no such file
  const char* memInfo;  // nullptr: no such file
  const char* processor;
  const char* ram;
  int memoryFree;
  const char* virtualMemory;
};

void PrintTo(const FilesCase& c, std::ostream* os) { *os << c.name; }

// Two blocks are given, but only the first block's vendor and model, joined by a blank, are
// expected.
constexpr const char* kTwoProcessors =
    "processor\t: 0\n"
    "vendor_id\t: GenuineIntel\n"
    "cpu family\t: 6\n"
    "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n"
    "flags\t\t: fpu vme de\n"
    "\n"
    "processor\t: 1\n"
    "vendor_id\t: AuthenticAMD\n"
    "model name\t: AMD Ryzen 7 5800X 8-Core Processor\n"
    "\n";

// MemAvailable is 524288 of 2097152 kB, which is 25%. The total is 2 GiB, shown as 2049MB, and
// SwapTotal 0 shows as no swap.
constexpr const char* kMemory =
    "MemTotal:        2097152 kB\n"
    "MemFree:          131072 kB\n"
    "MemAvailable:     524288 kB\n"
    "Buffers:           10240 kB\n"
    "SwapCached:            0 kB\n"
    "SwapTotal:             0 kB\n"
    "SwapFree:              0 kB\n"
    "HugePages_Total:       0\n";

class SystemFiles : public ::testing::TestWithParam<FilesCase> {
protected:
  // Returns the path even when nothing is written, so a case can point a source at a missing file.
  // EXPECT keeps the test running so it can check what the read makes of it.
  QString Write(const char* name, const char* text) {
    const QString path = dir_.filePath(QLatin1String(name));
    if (text == nullptr) return path;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_P(SystemFiles, GiveTheFiguresOrEmptyTextsWhereNothingIsReported) {
  const FilesCase& c = GetParam();
  ASSERT_TRUE(dir_.isValid());
  SystemSources sources;
  sources.cpuInfo = Write("cpuinfo", c.cpuInfo);
  sources.memInfo = Write("meminfo", c.memInfo);
  // The DAT folder is never created and its disk figures are not checked here.
  const SystemInfo info =
      ReadSystemInfo(sources, dir_.filePath(QStringLiteral("DAT")), '.', Texts());
  EXPECT_EQ(info.processor.toStdString(), c.processor);
  EXPECT_EQ(info.ram.toStdString(), c.ram);
  EXPECT_EQ(info.memoryFree, c.memoryFree);
  EXPECT_EQ(info.virtualMemory.toStdString(), c.virtualMemory);
}

// Without MemAvailable, MemFree 262144 of 2097152 kB is 12.5%, which goes to the even 12.
// HugeMemory: 2147483648 kB is 2097152 MiB, plus one gives 2097153, and 68719476736 kB of swap is
// 67108864 MiB. Unparsable memory lines give an empty RAM text, 0% and no swap.
INSTANTIATE_TEST_SUITE_P(
    SystemInfo, SystemFiles,
    ::testing::Values(
        FilesCase{"FirstProcessorAndAvailableMemory", kTwoProcessors, kMemory,
                  "GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "2049MB", 25,
                  "No Using"},
        // ARM kernels name neither vendor nor model: the blank alone.
        FilesCase{"ProcessorWithoutNames", "processor\t: 0\nBogoMIPS\t: 48.00\n\n", kMemory, " ",
                  "2049MB", 25, "No Using"},
        FilesCase{"OnlyTheModel", "processor\t: 0\nmodel name\t: Cortex-A72\n", kMemory,
                  " Cortex-A72", "2049MB", 25, "No Using"},
        FilesCase{"NoFilesAtAll", nullptr, nullptr, " ", "", 0, "No Using"},
        // Kernels before 3.14 tell no available memory: the free memory stands in.
        FilesCase{"FreeMemoryWhereAvailableIsMissing", kTwoProcessors,
                  "MemTotal: 2097152 kB\nMemFree: 262144 kB\n",
                  "GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "2049MB", 12,
                  "No Using"},
        FilesCase{"SwapInMiB", kTwoProcessors,
                  "MemTotal: 2097152 kB\nMemAvailable: 524288 kB\nSwapTotal: 2097152 kB\n",
                  "GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "2049MB", 25, "2048MB"},
        FilesCase{"SwapInKiB", kTwoProcessors,
                  "MemTotal: 2097152 kB\nMemAvailable: 524288 kB\nSwapTotal: 1024 kB\n",
                  "GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "2049MB", 25, "1024KB"},
        // Two TiB of memory, far beyond 32 bits of bytes.
        FilesCase{"HugeMemory", kTwoProcessors,
                  "MemTotal: 2147483648 kB\nMemAvailable: 1073741824 kB\n"
                  "SwapTotal: 68719476736 kB\n",
                  "GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "2097153MB", 50,
                  "67108864MB"},
        FilesCase{"GarbledMemory", kTwoProcessors,
                  "MemTotal: lots\nMemAvailable: -5 kB\nSwapTotal: none\n",
                  "GenuineIntel Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz", "", 0, "No Using"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Only the no-swap wording follows the language; sizes keep the KB and MB units in both.
TEST(SystemSwap, NoSwapIsSaidInTheTextsLanguageAndSizesAreNot) {
  EXPECT_EQ(SwapText(0, Texts(Lang::Japanese)).toStdString(), "未使用");
  EXPECT_EQ(SwapText(0, Texts(Lang::English)).toStdString(), "No Using");
  EXPECT_EQ(SwapText(1024u * 1024u, Texts(Lang::Japanese)).toStdString(), "1024KB");
}

// --- The disk of the data folder ---

TEST(SystemDisk, MeasuresTheVolumeOfTheFolderThatHoldsTheDataFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The data folder itself need not exist: the folder that holds it is measured.
  const QString data = dir.filePath(QStringLiteral("DAT"));
  // The temporary folder exists, so its volume must be reported, and free space can never exceed
  // the total.
  const DiskSpace disk = MeasureDisk(data);
  ASSERT_TRUE(disk.reported);
  EXPECT_GT(disk.totalBytes, 0u);
  EXPECT_LE(disk.freeBytes, disk.totalBytes);

  // Default SystemSources leave the processor and memory files unset; only the disk figures are
  // checked, formatted with the ',' separator.
  const SystemInfo info = ReadSystemInfo(SystemSources{}, data, ',', Texts());
  EXPECT_TRUE(info.diskFree.endsWith(QStringLiteral("MB")) ||
              info.diskFree.endsWith(QStringLiteral("GB")))
      << info.diskFree.toStdString();
  EXPECT_FALSE(info.diskFree.contains(QLatin1Char('.'))) << "the user's separator is ','";
  EXPECT_GE(info.diskFreeShare, 0);
  EXPECT_LE(info.diskFreeShare, 100);
}

TEST(SystemDisk, VanishedOrUnnamedVolumeReportsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The parent of "gone/DAT" does not exist and an empty path names no folder, so each must give
  // no report, an empty text and a 0 share.
  for (const QString& data : {dir.filePath(QStringLiteral("gone/DAT")), QString()}) {
    EXPECT_FALSE(MeasureDisk(data).reported) << data.toStdString();
    const SystemInfo info = ReadSystemInfo(SystemSources{}, data, '.', Texts());
    EXPECT_EQ(info.diskFree.toStdString(), "");
    EXPECT_EQ(info.diskFreeShare, 0);
  }
}

}  // namespace
}  // namespace zv
