/*
 * Registers the program with a Linux desktop by editing XDG files: a desktop entry, one
 * shared-mime-info package per file extension and the user's mimeapps.list defaults. Every file is
 * read whole, split into lines, changed in memory by the With... and Without... functions and
 * written back whole by Save through SaveFileAtomically. AssociateExtension, DissociateExtension
 * and RemoveDesktopIntegration chain these steps and then run update-mime-database. All paths come
 * from the DesktopFolders that CurrentDesktopFolders builds out of the XDG variables.
 */
#include "shell/desktop_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cctype>

#include "formats/file_bytes.h"
#include "formats/path_text.h"
#include "formats/safe_save.h"

namespace zv {
namespace {

// Only lines inside this group are read or changed in mimeapps.list; lines of other groups are
// kept as they are.
constexpr std::string_view kDefaultGroup = "[Default Applications]";
// An extension's mime type is this prefix plus the lower-case extension, so "ZVP" and "zvp" name
// one type.
constexpr std::string_view kMimePrefix = "application/x-zorvanta-";

// An empty variable counts as unset, as the XDG base-directory rules ask, and gives the fallback.
std::string Env(const char* name, const std::string& fallback) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? fallback : value.toStdString();
}

// Splits at ':' and drops empty parts, so "/a::/b:" gives /a and /b; an unset or empty variable
// takes the fallback list.
std::vector<std::string> EnvList(const char* name, const char* fallback) {
  std::vector<std::string> out;
  QString value = qEnvironmentVariable(name);
  if (value.isEmpty()) value = QString::fromLatin1(fallback);
  for (const QString& part : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    out.push_back(part.toStdString());
  return out;
}

// A final newline adds no empty line, but blank lines inside stay: "a\n\nb\n" gives "a", "", "b".
// Joined puts a newline after each line, so Joined(Lines(t)) equals t when t is empty or ends in a
// newline, and adds one otherwise.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    lines.emplace_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Any line starting with '[' opens a group, so a group's lines end at the next such line.
bool IsGroup(const std::string& line) { return !line.empty() && line.front() == '['; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The ';'-separated items of a list value, empty ones dropped.
std::vector<std::string> Items(std::string_view value) {
  // Reusing Lines on the value with ';' turned into newlines, "a;;b;" gives a and b, and a
  // trailing ';' adds no empty item.
  std::vector<std::string> items;
  for (const std::string& part : Lines([&] {
         std::string v(value);
         std::replace(v.begin(), v.end(), ';', '\n');
         return v;
       }())) {
    if (!part.empty()) items.push_back(part);
  }
  return items;
}

// Every item is followed by ';', the form MimeType= and mimeapps.list use: {a, b} gives "a;b;" and
// no items give "".
std::string ItemList(const std::vector<std::string>& items) {
  std::string value;
  for (const std::string& i : items) value += i + ";";
  return value;
}

// The key of a "key=value" line, blanks around it ignored; "" for other lines.
std::string KeyOf(const std::string& line) {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos || IsGroup(line) || line.starts_with('#')) return {};
  // Only blanks before '=' are trimmed, so " Foo=x" has the key " Foo"; comment and group lines
  // have no key even when they hold '='.
  std::string key = line.substr(0, eq);
  while (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

// Called only on lines KeyOf found a key in, so '=' is there; only the blanks after it are
// dropped.
std::string ValueOf(const std::string& line) {
  std::string value = line.substr(line.find('=') + 1);
  while (!value.empty() && value.front() == ' ') value.erase(value.begin());
  return value;
}

// Calls edit(lines, index) for every line of the group, index = end of the group's lines
// when the group is missing (then the group is created first).
template <typename Edit>
std::string EditGroup(std::string_view text, std::string_view group, Edit edit) {
  std::vector<std::string> lines = Lines(text);
  // The header must match a whole line exactly; a missing group is appended at the end, after a
  // blank line unless the text already ends with one, and edit then gets the empty range first ==
  // last.
  auto begin = std::find(lines.begin(), lines.end(), std::string(group));
  if (begin == lines.end()) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.emplace_back(group);
    begin = lines.end() - 1;
  }
  // edit gets the half-open range from first to last, the lines after the header up to the next
  // header or the end, and may insert or erase lines because Joined runs only after it.
  const auto first = static_cast<std::size_t>(begin - lines.begin()) + 1;
  std::size_t last = first;
  while (last < lines.size() && !IsGroup(lines[last])) ++last;
  edit(lines, first, last);
  return Joined(lines);
}

std::string ReadText(const std::string& path) {
  // Something else at the place of a list (a named pipe) reads as empty, at once.
  return ReadFileBytes(PathFromUtf8(path), 1 << 20).bytes;
}

// Writes a file of ours whole; "" when it was written, else why not in the texts' language.
std::string Save(const Texts& texts, const std::string& path, const std::string& text) {
  // The target's folder is made first so that a first save into a fresh data home has a folder;
  // OutcomeText gives "" for a good outcome, which is how every caller tests for success.
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
  return OutcomeText(texts, SaveFileAtomically(PathFromUtf8(path), text));
}

std::string EntryPath(const DesktopFolders& f) {
  return JoinPath(JoinPath(f.dataHome, "applications"), kDesktopEntryName);
}
// Each extension has its own package file named by its lower-case form, so associating "ZVP" and
// then "zvp" writes the same file.
std::string PackagePath(const DesktopFolders& f, std::string_view ext) {
  return JoinPath(JoinPath(f.dataHome, "mime/packages"), "zorvanta-" + Lower(ext) + ".xml");
}
std::string UserMimeApps(const DesktopFolders& f) {
  return JoinPath(f.configHome, "mimeapps.list");
}

std::string PackageText(std::string_view ext) {
  const std::string lower = Lower(ext);
  std::string upper(ext);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" +
         MimeTypeOfExtension(ext) +
         "\">\n"
         "    <comment>" +
         FillText(CatalogueOf(TextKey::PlanFileTypeComment).english, {upper}) +
         "</comment>\n"
         "    <comment xml:lang=\"ja\">" +
         FillText(CatalogueOf(TextKey::PlanFileTypeComment).japanese, {upper}) +
         "</comment>\n"
         "    <glob pattern=\"*." +
         lower +
         "\"/>\n"
         "    <glob pattern=\"*." +
         upper +
         "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

// Runs update-mime-database on the user's mime folder when it is installed.
void RefreshMimeDatabase(const DesktopFolders& f) {
  // Without the tool installed nothing is refreshed and no error is reported.
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (tool.isEmpty()) return;
  const QString folder = QString::fromStdString(JoinPath(f.dataHome, "mime"));
  // The packages folder is made so that the tool finds its input folder even when no package was
  // written.
  QDir().mkpath(folder + QStringLiteral("/packages"));
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(tool, {folder});
  // Waits at most 30000 ms, that is 30 s, then kills the tool; its exit status and merged output
  // are not looked at.
  if (!run.waitForFinished(30000)) run.kill();
}

}  // namespace

// Falls back to the XDG base-directory defaults: ~/.local/share, ~/.config, /etc/xdg and
// /usr/local/share:/usr/share.
DesktopFolders CurrentDesktopFolders() {
  const std::string home = QDir::homePath().toStdString();
  return {Env("XDG_DATA_HOME", JoinPath(home, ".local/share")),
          Env("XDG_CONFIG_HOME", JoinPath(home, ".config")), EnvList("XDG_CONFIG_DIRS", "/etc/xdg"),
          EnvList("XDG_DATA_DIRS", "/usr/local/share:/usr/share")};
}

bool IsAssociableExtension(std::string_view ext) {
  // Allows 1 to 32 characters, each a letter, a digit, '_', '-' or '+', so "zv+" passes and "a.b",
  // "a b" or "" fail; the extension then goes unescaped into a file name, a glob and a mime type.
  if (ext.empty() || ext.size() > 32) return false;
  return std::all_of(ext.begin(), ext.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '+';
  });
}

std::string MimeTypeOfExtension(std::string_view ext) {
  return std::string(kMimePrefix) + Lower(ext);
}

std::string DesktopExecLine(std::string_view program) {
  // A path without reserved characters stands as it is (simple launchers split the line at
  // blanks and do not take quotes off); others are quoted, and inside the quotes '"', '`', '$'
  // and '\' take a backslash, then the value itself doubles every backslash. A literal '%' is
  // written "%%" either way.
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  // "/usr/bin/zv" gives /usr/bin/zv %f; a blank forces quotes, so "/opt/my app/run" gives "/opt/my
  // app/run" %f, and "/opt/a$b" gives "/opt/a\\$b" %f.
  const bool quote = program.find_first_of(kReserved) != std::string_view::npos;
  std::string line = quote ? "\"" : "";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$') {
      line += "\\\\";
      line += c;
    } else if (c == '\\') {
      line += "\\\\\\\\";
    } else if (c == '%') {
      line += "%%";
    } else {
      line += c;
    }
  }
  return line + (quote ? "\" %f" : " %f");
}

std::string WithMimeType(std::string_view entry, std::string_view type, bool present) {
  // With several MimeType lines the last one is edited and the others stay; the type is taken out
  // of the list and, when present, added at the end, so "a;b;" with a gives "b;a;", and removing
  // the only type leaves "MimeType=".
  return EditGroup(entry, "[Desktop Entry]",
                   [&](std::vector<std::string>& lines, std::size_t first, std::size_t last) {
                     std::size_t at = last;
                     for (std::size_t i = first; i < last; ++i) {
                       if (KeyOf(lines[i]) == "MimeType") at = i;
                     }
                     std::vector<std::string> types =
                         at < last ? Items(ValueOf(lines[at])) : std::vector<std::string>{};
                     std::erase(types, std::string(type));
                     if (present) types.emplace_back(type);
                     const std::string line = "MimeType=" + ItemList(types);
                     if (at < last) {
                       lines[at] = line;
                     } else {
                       // After the group's last key, before the blank lines that end it.
                       while (at > first && lines[at - 1].empty()) --at;
                       lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
                     }
                   });
}

std::string WithDefaultApplication(std::string_view list, std::string_view type,
                                   std::string_view app) {
  return EditGroup(list, kDefaultGroup,
                   [&](std::vector<std::string>& lines, std::size_t first, std::size_t last) {
                     // Walking backward keeps the indexes still to visit valid after each erase,
                     // and last shrinks with every erased line.
                     for (std::size_t i = last; i-- > first;) {
                       if (KeyOf(lines[i]) != type) continue;
                       lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                       --last;
                     }
                     // An empty app only clears the type's lines, which is how DissociateExtension
                     // removes a default; otherwise one "type=app;" line goes after the group's
                     // last non-blank line and replaces any earlier list for the type.
                     if (app.empty()) return;
                     while (last > first && lines[last - 1].empty()) --last;
                     lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last),
                                  std::string(type) + "=" + std::string(app) + ";");
                   });
}

std::string WithoutApplication(std::string_view list, std::string_view app) {
  std::vector<std::string> lines = Lines(list);
  bool inGroup = false;
  // Takes app out of every key's list inside [Default Applications] only; a list left empty loses
  // its whole line, and i then stays put because the next line has moved into its place.
  for (std::size_t i = 0; i < lines.size();) {
    if (IsGroup(lines[i])) inGroup = lines[i] == kDefaultGroup;
    const std::string key = inGroup ? KeyOf(lines[i]) : std::string();
    if (!key.empty()) {
      std::vector<std::string> apps = Items(ValueOf(lines[i]));
      const auto before = apps.size();
      std::erase(apps, std::string(app));
      if (apps.size() != before) {
        if (apps.empty()) {
          lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        lines[i] = key + "=" + ItemList(apps);
      }
    }
    ++i;
  }
  return Joined(lines);
}

std::string DefaultInList(std::string_view list, std::string_view type) {
  bool inGroup = false;
  // The first line for the type in the group decides, even when its list is empty, and only its
  // first app counts: "t=a;b;" gives a.
  for (const std::string& line : Lines(list)) {
    if (IsGroup(line)) inGroup = line == kDefaultGroup;
    if (inGroup && KeyOf(line) == type) {
      const std::vector<std::string> apps = Items(ValueOf(line));
      return apps.empty() ? std::string() : apps.front();
    }
  }
  return {};
}

std::string DesktopEntryText(std::string_view program, std::string_view types) {
  // A key in English, then as [ja] in Japanese.
  const auto both = [](const char* key, TextKey text) {
    const CatalogueEntry& e = CatalogueOf(text);
    return std::string(key) + "=" + e.english + "\n" + key + "[ja]=" + e.japanese + "\n";
  };
  // The whole entry is written anew and types goes into MimeType= as given, so a caller that wants
  // to keep earlier associations passes the old value.
  return "[Desktop Entry]\n"
         "Type=Application\n" +
         both("Name", TextKey::DesktopEntryName) +
         both("GenericName", TextKey::DesktopEntryGenericName) +
         both("Comment", TextKey::DesktopEntryComment) +
         "Icon=zorvanta\n"
         "Exec=" +
         DesktopExecLine(program) +
         "\n"
         "Terminal=false\n"
         "Categories=Utility;\n"
         "MimeType=" +
         std::string(types) + "\n";
}

std::string WriteDesktopEntry(const DesktopFolders& f, std::string_view program) {
  std::string types;
  // The MimeType value of the existing entry, taken from the last such line, is carried over so
  // that earlier associations survive a rewrite with a new program path; every other old line is
  // dropped.
  for (const std::string& line : Lines(ReadText(EntryPath(f)))) {
    if (KeyOf(line) == "MimeType") types = ValueOf(line);
  }
  // Registering the file types at the first start runs before the texts of a session exist.
  return Save(Texts(), EntryPath(f), DesktopEntryText(program, types));
}

std::string DefaultApplicationFor(const DesktopFolders& f, std::string_view type) {
  // The lists are searched in this order: the user's config, each config folder, the user's data
  // applications, then each data folder's applications; the first list that names a default for
  // the type wins, and "" is returned when none does.
  std::vector<std::string> lists{UserMimeApps(f)};
  for (const std::string& d : f.configDirs) lists.push_back(JoinPath(d, "mimeapps.list"));
  lists.push_back(JoinPath(f.dataHome, "applications/mimeapps.list"));
  for (const std::string& d : f.dataDirs)
    lists.push_back(JoinPath(d, "applications/mimeapps.list"));
  for (const std::string& path : lists) {
    const std::string app = DefaultInList(ReadText(path), type);
    if (!app.empty()) return app;
  }
  return {};
}

std::string AssociateExtension(const DesktopFolders& f, std::string_view ext, const Texts& texts) {
  if (!IsAssociableExtension(ext)) return texts(TextKey::NotAFileTypeName, {ext});
  const std::string type = MimeTypeOfExtension(ext);
  // Each save runs only when the one before succeeded, so the first failure's text is returned and
  // the later files stay untouched.
  std::string why = Save(texts, PackagePath(f, ext), PackageText(ext));
  if (why.empty())
    why = Save(texts, EntryPath(f), WithMimeType(ReadText(EntryPath(f)), type, true));
  if (why.empty()) {
    why = Save(texts, UserMimeApps(f),
               WithDefaultApplication(ReadText(UserMimeApps(f)), type, kDesktopEntryName));
  }
  // The database is refreshed even after a failure, for whatever was written before it.
  RefreshMimeDatabase(f);
  return why;
}

std::string DissociateExtension(const DesktopFolders& f, std::string_view ext, const Texts& texts) {
  // An extension that could not have been associated returns "" and touches nothing.
  if (!IsAssociableExtension(ext)) return {};
  const std::string type = MimeTypeOfExtension(ext);
  std::string why;
  if (QFile::exists(QString::fromStdString(PackagePath(f, ext))) &&
      !QFile::remove(QString::fromStdString(PackagePath(f, ext)))) {
    why = texts(TextKey::FileNotRemoved, {PackagePath(f, ext)});
  }
  const std::string entry = ReadText(EntryPath(f));
  if (why.empty() && !entry.empty())
    why = Save(texts, EntryPath(f), WithMimeType(entry, type, false));
  const std::string list = ReadText(UserMimeApps(f));
  // The user's default is cleared only when it names this program's entry, so a default that
  // another application set is kept.
  if (why.empty() && DefaultInList(list, type) == kDesktopEntryName)
    why = Save(texts, UserMimeApps(f), WithDefaultApplication(list, type, {}));
  RefreshMimeDatabase(f);
  return why;
}

std::vector<std::string> RemoveDesktopIntegration(const DesktopFolders& f, const Texts& texts) {
  std::vector<std::string> removed;
  // Collects what was removed: file paths, plus one catalogue sentence for each mimeapps.list it
  // edited; a file that could not be removed or saved is simply left out.
  if (QFile::remove(QString::fromStdString(EntryPath(f)))) removed.push_back(EntryPath(f));
  const QDir packages(QString::fromStdString(JoinPath(f.dataHome, "mime/packages")));
  for (const QString& name :
       packages.entryList({QStringLiteral("zorvanta-*.xml")}, QDir::Files, QDir::Name)) {
    if (QFile::remove(packages.filePath(name)))
      removed.push_back(packages.filePath(name).toStdString());
  }
  for (const std::string& path :
       {UserMimeApps(f), JoinPath(f.dataHome, "applications/mimeapps.list")}) {
    const std::string list = ReadText(path);
    const std::string kept = WithoutApplication(list, kDesktopEntryName);
    // WithoutApplication passes its text through Joined(Lines()), so comparing with the original
    // normalised the same way counts only a real removal, not a missing final newline.
    if (kept != Joined(Lines(list)) && Save(texts, path, kept).empty())
      removed.push_back(texts(TextKey::UninstallDefaults, {path, kDesktopEntryName}));
  }
  // The database is refreshed only when something was removed.
  if (!removed.empty()) RefreshMimeDatabase(f);
  return removed;
}

std::string PerUserDataFolder(const DesktopFolders& f) { return JoinPath(f.dataHome, "Zorvanta"); }

}  // namespace zv
