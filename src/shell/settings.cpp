/*
 * Reads, writes and seeds the program's settings under kProgramKey of a SettingsStore, and picks
 * the folder the program works in. LoadSettings fills a Model from stored texts. A missing,
 * unparsable or zero number takes its default, and an empty text takes its fallback. WriteSettings
 * writes a batch and, when the store refuses it, works out a reason afterwards. ImportIniFile and
 * WriteFirstRunValues seed the store from an old INI file and the start time. ResolveAppPath
 * chooses between the executable's folder and a per-user folder, copying installed samples into
 * the latter.
 */
#include "shell/settings.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTime>

#include <optional>

#include "formats/file_bytes.h"
#include "formats/ini_import.h"
#include "formats/number_text.h"
#include "formats/path_text.h"
#include "formats/text_decoding.h"
#include "shell/desktop_files.h"
#include "shell/registry.h"

namespace zv {
namespace {

// A whole number, or nothing for text that is none; zero counts as missing.
std::optional<std::int32_t> NonZeroWhole(const std::string& text, char sep) {
  // The text goes through NormalizeDecimal with sep before parsing; a parse failure and a parsed 0
  // both give nullopt, so a stored "0" falls back to the caller's default just as a missing value
  // does.
  const auto v = ParseInt32(NormalizeDecimal(text, sep), sep);
  if (!v || *v == 0) return std::nullopt;
  return v;
}

// Only the empty text is replaced; a value of blanks is kept as it is.
std::string TextOr(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

// Copies a folder tree without replacing files that exist.
void CopyTree(const QString& from, const QString& to) {
  // Only files are walked, through every subfolder; folders come into being through mkpath of each
  // file's parent, so empty source folders are not copied.
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString src = it.next();
    // The destination keeps the path relative to the source root, e.g. from/LIST/a.rat goes to
    // to/LIST/a.rat.
    const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
    QDir().mkpath(QFileInfo(dst).absolutePath());
    // A file already in place is kept; a failed copy is not reported.
    if (!QFileInfo::exists(dst)) QFile::copy(src, dst);
  }
}

// Why the store refused a write, found out afterwards. Outside Windows the store is a folder,
// normally $XDG_CONFIG_HOME/Tarnwick (shell/registry.h).
std::string StoreFailureReason([[maybe_unused]] const SettingsStore& store, const Texts& texts) {
#if defined(_WIN32)
  // On Windows nothing is probed: the message only names the program key.
  return texts(TextKey::StoreKeyNotWritten, {kProgramKey});
#else
  const QString folder = QDir::cleanPath(QString::fromStdString(store.Folder()));
  // The nearest part of the path that exists must be a folder we may write in.
  QString existing = folder;
  // Climbs one parent at a time until something exists or the root is reached (the parent of "/"
  // is "/"), e.g. /a/b/c with only /a present stops at /a.
  while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing)
    existing = QFileInfo(existing).path();
  const QFileInfo info(existing);
  // Something other than a folder in the way is reported before any attempt to create the path.
  if (!info.isDir()) return texts(TextKey::StoreNotAFolder, {existing.toStdString()});
  // mkpath also succeeds when the folder exists already.
  if (!QDir().mkpath(folder)) return texts(TextKey::StoreFolderNotMade, {folder.toStdString()});
  // A flushed 4096-byte write tests both permission and free space; the temporary file is removed
  // when probe goes out of scope.
  QTemporaryFile probe(folder + QStringLiteral("/.probe-XXXXXX"));
  // This reason is the toolkit's own error text, not one of texts.
  if (!probe.open() || probe.write(QByteArray(4096, ' ')) != 4096 || !probe.flush())
    return (folder + QStringLiteral(": ") + probe.errorString()).toStdString();
  // When the folder takes a file, the fault is put on the settings file in it.
  return texts(TextKey::StoreFileLocked,
               {(folder + QStringLiteral("/Zorvanta.ini")).toStdString()});
#endif
}

}  // namespace

SettingsWrite WriteSettings(SettingsStore& store, const std::vector<SettingValue>& values,
                            const Texts& texts) {
  // The whole batch goes in one call and only its overall result is known, so the reason is looked
  // for after the failure.
  if (store.RegWriteTexts(RegRoot::CurrentUser, kProgramKey, values)) return {true, {}};
  return {false, StoreFailureReason(store, texts)};
}

void LoadSettings(SettingsStore& store, Model& m, const RegionalSettings& regional) {
  const auto read = [&store](const std::string& name) {
    return store.RegReadText(RegRoot::CurrentUser, kProgramKey, name);
  };
  // The separators are set before any number is read, because every parse below uses sep.
  m.DecimalSep = regional.decimalSep;
  m.ThousandSep = regional.thousandSep;
  const char sep = m.DecimalSep;

  // Only the tyre value is parsed as a decimal; unparsable or exactly 0.0 gives kDefaultTyreL, and
  // a negative value is kept.
  const auto tyre = ParseDecimal(NormalizeDecimal(read("Tyre_L"), sep), sep);
  m.TyreL = tyre && *tyre != 0.0 ? static_cast<float>(*tyre) : kDefaultTyreL;
  // Read as a whole number, then stored as float.
  m.CheckNe = static_cast<float>(NonZeroWhole(read("Check_Ne"), sep).value_or(kDefaultCheckNe));
  m.ShiftNe = NonZeroWhole(read("Shift_Ne"), sep).value_or(kDefaultShiftNe);
  m.MaxSpeed = NonZeroWhole(read("Max_Speed"), sep).value_or(kDefaultMaxSpeed);
  m.MaxNe = NonZeroWhole(read("Max_Ne"), sep).value_or(kDefaultMaxNe);
  m.ListFile = TextOr(read("List_File"), "ZO4.RAT");
  m.ListPath = TextOr(read("List_Path"), JoinPath(m.AppPath, "LIST"));
  m.DataPath = TextOr(read("Data_Path"), JoinPath(m.AppPath, "DAT"));
  m.HisNum = NonZeroWhole(read("His_Num"), sep).value_or(6);
  m.MinPlan = NonZeroWhole(read("Min Plan"), sep).value_or(1);
  const std::string quickQuit = read("QuickQuit");
  // Only the exact text "YES" turns this on; "yes" or "Y" give No.
  m.QuickQuit = quickQuit == "YES" ? YesNo::Yes : YesNo::No;
  m.Language = TextOr(read("Language"), "JP");
  // An unknown unit name falls back to Kmh.
  m.Unit = SpeedUnitOfName(read("Unit")).value_or(SpeedUnit::Kmh);
  m.PrFont = TextOr(read("Pr_Font"),
                    "\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF");
  m.Separate34 = TextOr(read("Separate_34"), "nv0");
  // Gears are numbered from 1, so Colors[0] is not set here; a stored colour of 0 is read as
  // missing and takes kDefaultColors[g].
  for (int g = 1; g <= kGearCount; ++g) {
    const std::string name = "Color_" + std::to_string(g);
    m.Colors[g] = NonZeroWhole(read(name), sep).value_or(kDefaultColors[g]);
  }
  // This runs after every read, so outside Japan the stored Pr_Font and Language are overwritten
  // whatever they hold.
  if (regional.country != kCountryJapan) {
    m.PrFont = "Arial";
    m.Language = "ENGLISH";
  }
}

int ImportIniFile(SettingsStore& store, const std::string& appPath, char decimalSep) {
  const QDir dir(QString::fromStdString(appPath));
  QString iniPath;
  // The folder is listed so the name matches in any case; the first match wins.
  for (const QString& name : dir.entryList(QDir::Files)) {
    if (name.compare(QStringLiteral("ZORVANTA.INI"), Qt::CaseInsensitive) == 0) {
      iniPath = dir.filePath(name);
      break;
    }
  }
  if (iniPath.isEmpty()) return 0;
  const FileBytes file = ReadFileBytes(PathFromUtf8(iniPath.toStdString()), 1024 * 1024);
  // An unreadable file (the read is capped at 1 MiB) returns 0 and stays in place.
  if (!file.ok()) return 0;
  // The bytes are taken as Windows-1252 and turned into UTF-8 before parsing.
  const std::string text = DecodeToUtf8(file.bytes, LegacyEncoding::Windows1252);
  int written = 0;
  for (const SettingsValue& v : IniImportValues(text, decimalSep)) {
    // Each value is written on its own; a refused write is not counted, e.g. 10 values with 2
    // refused return 8.
    if (store.RegWriteText(RegRoot::CurrentUser, kProgramKey, v.name, v.text)) ++written;
  }
  // The file is removed even when some or all writes failed; the result of the remove is not
  // checked.
  QFile::remove(iniPath);
  return written;
}

void WriteFirstRunValues(SettingsStore& store, const std::string& appPath) {
  // The four writes are independent and their results are ignored.
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "App Path", appPath);
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Fisrst Run Date",
                     QDate::currentDate().toString(Qt::ISODate).toStdString());
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "Fisrst Run Time",
                     QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString());
  store.RegWriteText(RegRoot::CurrentUser, kProgramKey, "NumExtReg", "0");
  // The document type of the data files is registered by the file-type association.
}

std::string StoreNoticeText(const Texts& texts, const StoreNotice& notice) {
  const std::string& file = notice.file;
  // A line problem names the file and the line; every other kind is a whole-file problem.
  if (notice.kind == StoreNotice::Kind::UnreadLines) {
    return texts(TextKey::SettingsLineUnread, {file, std::to_string(notice.line)}) +
           (notice.keptAs.empty() ? std::string()
                                  : texts(TextKey::SettingsCopyKept, {notice.keptAs}));
  }
  // Any kind other than TooLarge and NotText falls to SettingsNotRegular.
  const TextKey why = notice.kind == StoreNotice::Kind::TooLarge  ? TextKey::SettingsTooLarge
                      : notice.kind == StoreNotice::Kind::NotText ? TextKey::SettingsNotText
                                                                  : TextKey::SettingsNotRegular;
  // Here a kept copy is worded as the file having been moved; nothing is appended when keptAs is
  // empty.
  return texts(why, {file}) + (notice.keptAs.empty()
                                   ? std::string()
                                   : texts(TextKey::SettingsFileMoved, {notice.keptAs}));
}

std::string ResolveAppPath(const std::string& executableFolder) {
  const QString exe = QString::fromStdString(executableFolder);
  // Only a LIST folder counts; a file named LIST does not, and this branch makes no DAT folder.
  if (QFileInfo(exe + QStringLiteral("/LIST")).isDir()) return executableFolder;

  const QString appPath = QString::fromStdString(PerUserDataFolder(CurrentDesktopFolders()));
  // Seeding happens only while the per-user folder lacks LIST/, so it runs once unless LIST is
  // removed.
  if (!QFileInfo(appPath + QStringLiteral("/LIST")).isDir()) {
    // Installed sample files: <prefix>/share/zorvanta beside <prefix>/bin.
    const QString installed = QDir(exe + QStringLiteral("/../share/zorvanta")).absolutePath();
    if (QFileInfo(installed + QStringLiteral("/LIST")).isDir()) CopyTree(installed, appPath);
    // LIST/ is made even when no samples were found, so later starts skip seeding.
    QDir().mkpath(appPath + QStringLiteral("/LIST"));
  }
  // DAT/ is made on each start through this path; a failure is not reported.
  QDir().mkpath(appPath + QStringLiteral("/DAT"));
  return appPath.toStdString();
}

}  // namespace zv
