#pragma once
// What the About window tells about the computer: the processor, the memory, the swap space and
// the free space of the disk that holds the data folder.
//
// Processor and memory come from the kernel's files /proc/cpuinfo and /proc/meminfo; the paths
// can be pointed at other files, so that tests read fixtures. Whatever the system does not
// report gives an empty text or a share of 0, never an error. Sizes are 64-bit: memory and disks
// are far beyond what 16 or 32 bits can count.

#include <QString>

#include <cstdint>

#include "model/texts.h"

namespace zv {

// Where processor and memory figures are read.
struct SystemSources {
  QString cpuInfo = QStringLiteral("/proc/cpuinfo");
  QString memInfo = QStringLiteral("/proc/meminfo");
};

// The texts and shares the About window shows.
struct SystemInfo {
  QString processor;      // vendor_id, a blank, model name of the first processor
  QString ram;            // "2049MB"; empty when the total is not reported
  int memoryFree = 0;     // share of the memory still available, 0..100
  QString virtualMemory;  // SwapNotUsed, "2048MB", "1024KB"
  QString diskFree;       // "812MB", "3.5GB"; empty when the disk is not reported
  int diskFreeShare = 0;  // share of the disk that is free, 0..100
};

// The space of a volume; reported is false when the volume is gone or tells nothing.
struct DiskSpace {
  bool reported = false;
  std::uint64_t freeBytes = 0;  // free for the user
  std::uint64_t totalBytes = 0;
};

// Everything above. The disk measured is the one of the folder that holds dataPath; the words
// are those of texts.
SystemInfo ReadSystemInfo(const SystemSources& sources, const QString& dataPath, char decimalSep,
                          const Texts& texts);

// The volume of the folder that holds dataPath (its parent folder), as it is now.
DiskSpace MeasureDisk(const QString& dataPath);

// The rules, one figure each; decimalSep is the user's decimal separator. Where they round, halves
// go to the even neighbour (RoundHalfEven, formats/number_text.h): 2.5 gives 2, 3.5 gives 4.
// MiB of the memory plus one, rounded: 2 GiB gives "2049MB".
QString RamText(std::uint64_t totalBytes);
// part / whole in percent, rounded, 0..100; 0 when whole is 0.
int SharePercent(std::uint64_t part, std::uint64_t whole);
// SwapNotUsed ("No Using") without swap; above 1024 KiB whole MiB ("2048MB"), else whole KiB
// ("1024KB").
QString SwapText(std::uint64_t swapBytes, const Texts& texts);
// Up to 1024 MiB whole MiB ("812MB"), above that GiB through the picture "###.##" ("3.5GB").
QString DiskFreeText(std::uint64_t freeBytes, char decimalSep);

}  // namespace zv
