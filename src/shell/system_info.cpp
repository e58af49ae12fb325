#include "shell/system_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "calc/number_picture.h"
#include "formats/number_text.h"

namespace zv {
namespace {

constexpr double kKiB = 1024.0;

// A whole number of bytes, KiB or MiB, rounded halves to even.
std::int64_t Whole(double value) { return static_cast<std::int64_t>(RoundHalfEven(value)); }

// The lines of a small text file; none when it cannot be read. The kernel's files report a
// size of 0, so the file is read to its end rather than by its size.
QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// "key<blanks>: value" of /proc/cpuinfo and /proc/meminfo, trimmed; none for other lines.
std::optional<std::pair<QString, QString>> KeyValue(const QString& line) {
  const qsizetype colon = line.indexOf(QLatin1Char(':'));
  if (colon < 0) return std::nullopt;
  return std::make_pair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
}

// The fields of the first processor: the lines before the first empty one.
std::map<QString, QString> FirstProcessor(const QString& path) {
  std::map<QString, QString> fields;
  for (const QString& line : ReadLines(path)) {
    if (line.trimmed().isEmpty()) {
      if (!fields.empty()) break;
      continue;
    }
    if (const auto kv = KeyValue(line)) fields.try_emplace(kv->first, kv->second);
  }
  return fields;
}

// The sizes of /proc/meminfo in bytes ("MemTotal:  16318480 kB"); a value that is no whole
// number is left out.
std::map<QString, std::uint64_t> MemoryBytes(const QString& path) {
  std::map<QString, std::uint64_t> sizes;
  for (const QString& line : ReadLines(path)) {
    const auto kv = KeyValue(line);
    if (!kv) continue;
    const QStringList words = kv->second.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) continue;
    bool ok = false;
    const std::uint64_t number = words.front().toULongLong(&ok);
    if (!ok) continue;
    const bool kib = words.size() > 1 && words[1].compare(QLatin1String("kB")) == 0;
    if (kib && number > std::numeric_limits<std::uint64_t>::max() / 1024u) continue;
    sizes[kv->first] = kib ? number * 1024u : number;
  }
  return sizes;
}

QString Field(const std::map<QString, QString>& fields, const char* key) {
  const auto it = fields.find(QLatin1String(key));
  return it == fields.end() ? QString() : it->second;
}

}  // namespace

QString RamText(std::uint64_t totalBytes) {
  const double mib = static_cast<double>(totalBytes) / kKiB / kKiB;
  return QString::number(Whole(mib + 1.0)) + QStringLiteral("MB");
}

int SharePercent(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return 0;
  const double share = static_cast<double>(part) / static_cast<double>(whole) * 100.0;
  return static_cast<int>(std::min<std::int64_t>(Whole(share), 100));
}

QString SwapText(std::uint64_t swapBytes, const Texts& texts) {
  if (swapBytes == 0) return QString::fromStdString(texts(TextKey::SwapNotUsed));
  const double kib = static_cast<double>(swapBytes) / kKiB;
  if (kib > 1024.0) return QString::number(Whole(kib) / 1024) + QStringLiteral("MB");
  return QString::number(swapBytes / 1024u) + QStringLiteral("KB");
}

QString DiskFreeText(std::uint64_t freeBytes, char decimalSep) {
  const double mib = static_cast<double>(freeBytes) / kKiB / kKiB;
  if (mib <= 1024.0) return QString::number(Whole(mib)) + QStringLiteral("MB");
  return QString::fromStdString(FormatPicture(mib / kKiB, "###.##", decimalSep)) +
         QStringLiteral("GB");
}

DiskSpace MeasureDisk(const QString& dataPath) {
  if (dataPath.isEmpty()) return {};
  const QString holder = QFileInfo(QDir::cleanPath(dataPath)).absolutePath();
  if (!QFileInfo(holder).isDir()) return {};
  QStorageInfo volume(holder);
  volume.refresh();
  if (!volume.isValid() || !volume.isReady()) return {};
  const qint64 total = volume.bytesTotal();
  const qint64 free = volume.bytesAvailable();
  if (total <= 0 || free < 0) return {};
  return {true, static_cast<std::uint64_t>(free), static_cast<std::uint64_t>(total)};
}

SystemInfo ReadSystemInfo(const SystemSources& sources, const QString& dataPath, char decimalSep,
                          const Texts& texts) {
  SystemInfo info;
  const auto cpu = FirstProcessor(sources.cpuInfo);
  info.processor = Field(cpu, "vendor_id") + QLatin1Char(' ') + Field(cpu, "model name");

  const auto memory = MemoryBytes(sources.memInfo);
  const auto size = [&memory](const char* key) -> std::optional<std::uint64_t> {
    const auto it = memory.find(QLatin1String(key));
    if (it == memory.end()) return std::nullopt;
    return it->second;
  };
  if (const auto total = size("MemTotal"); total && *total > 0) {
    info.ram = RamText(*total);
    // Kernels before 3.14 do not tell the available memory; their free memory stands in.
    const auto available = size("MemAvailable") ? size("MemAvailable") : size("MemFree");
    info.memoryFree = SharePercent(available.value_or(0), *total);
  }
  info.virtualMemory = SwapText(size("SwapTotal").value_or(0), texts);

  const DiskSpace disk = MeasureDisk(dataPath);
  if (disk.reported) {
    info.diskFree = DiskFreeText(disk.freeBytes, decimalSep);
    info.diskFreeShare = SharePercent(disk.freeBytes, disk.totalBytes);
  }
  return info;
}

}  // namespace zv
