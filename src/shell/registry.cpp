#include "shell/registry.h"

#include <QFileInfo>
#include <QString>

#if defined(_WIN32)
#include <windows.h>
#else
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringList>
#include <algorithm>
#include <string_view>
#include <vector>

#include "formats/file_bytes.h"
#include "formats/safe_save.h"
#endif

namespace zv {

bool FileExists(const std::string& path) {
  QString p = QString::fromStdString(path);
  while (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')))) p.chop(1);
  if (p.isEmpty()) return false;
  const QFileInfo info(p);
  return info.exists() && info.isFile();
}

#if defined(_WIN32)

namespace {

HKEY RootKey(RegRoot root) {
  switch (root) {
    case RegRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    default:
      return HKEY_LOCAL_MACHINE;
  }
}

std::wstring Wide(const std::string& s) { return QString::fromStdString(s).toStdWString(); }

}  // namespace

std::string RegReadText(RegRoot root, const std::string& subkey, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootKey(root), Wide(subkey).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return {};
  }
  wchar_t buf[1024] = {};
  DWORD size = sizeof(buf) - sizeof(wchar_t);
  DWORD type = 0;
  const LONG rc = RegQueryValueExW(key, Wide(name).c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ) return {};
  return QString::fromWCharArray(buf).toStdString();
}

bool RegWriteText(RegRoot root, const std::string& subkey, const std::string& name,
                  const std::string& text) {
  if (root == RegRoot::LocalMachine) return false;
  HKEY key = nullptr;
  if (RegCreateKeyExW(RootKey(root), Wide(subkey).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring value = Wide(text);
  const LONG rc = RegSetValueExW(key, Wide(name).c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

bool RegWriteTexts(RegRoot root, const std::string& subkey, const std::vector<RegValue>& values) {
  std::vector<std::string> old;
  old.reserve(values.size());
  for (const RegValue& v : values) old.push_back(RegReadText(root, subkey, v.name));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (RegWriteText(root, subkey, values[i].name, values[i].text)) continue;
    for (std::size_t k = i; k-- > 0;) RegWriteText(root, subkey, values[k].name, old[k]);
    return false;
  }
  return true;
}

std::vector<RegValue> RegReadValues(RegRoot root, const std::string& subkey) {
  std::vector<RegValue> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootKey(root), Wide(subkey).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return values;
  }
  for (DWORD i = 0;; ++i) {
    wchar_t name[256] = {};
    DWORD nameSize = 255;
    DWORD type = 0;
    if (RegEnumValueW(key, i, name, &nameSize, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
      break;
    }
    if (type != REG_SZ) continue;
    const std::string text =
        QString::fromWCharArray(name, static_cast<int>(nameSize)).toStdString();
    values.push_back({text, RegReadText(root, subkey, text)});
  }
  RegCloseKey(key);
  return values;
}

bool RegDeleteKey(RegRoot root, const std::string& subkey) {
  if (root == RegRoot::LocalMachine) return false;
  const LONG rc = RegDeleteTreeW(RootKey(root), Wide(subkey).c_str());
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

#else

namespace {

struct Value {
  QString name;
  QString text;
};

struct Key {
  QString path;  // as first written, components joined by "\"
  std::vector<Value> values;
};

// Key paths compare by their components, without regard to case.
QString KeyId(const QString& path) {
  const QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  return parts.join(QLatin1Char('\\')).toLower();
}

QString StoreFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/Tarnwick");
}

QString StoreFile(RegRoot root) {
  return StoreFolder() + (root == RegRoot::ClassesRoot ? QStringLiteral("/Classes.ini")
                                                       : QStringLiteral("/Zorvanta.ini"));
}

QString Escape(const QString& s, bool isName) {
  QString out;
  for (const QChar c : s) {
    if (c == QLatin1Char('\\')) {
      out += QStringLiteral("\\\\");
    } else if (c == QLatin1Char('\n')) {
      out += QStringLiteral("\\n");
    } else if (c == QLatin1Char('\r')) {
      out += QStringLiteral("\\r");
    } else if (isName &&
               (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(';'))) {
      out += QLatin1Char('\\') + c;
    } else {
      out += c;
    }
  }
  if (isName && out.startsWith(QLatin1Char('@'))) out.prepend(QLatin1Char('\\'));
  return out;
}

QString Unescape(const QString& s) {
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
      const QChar n = s[++i];
      out += n == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
             : n == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                     : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The position of the first unescaped "=" in a line.
qsizetype NameEnd(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == QLatin1Char('\\')) {
      ++i;
    } else if (line[i] == QLatin1Char('=')) {
      return i;
    }
  }
  return -1;
}

std::vector<Key> LoadStore(const QString& file) {
  std::vector<Key> keys;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return keys;
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      keys.push_back({line.mid(1, line.size() - 2), {}});
      continue;
    }
    const qsizetype eq = NameEnd(line);
    if (eq < 0 || keys.empty()) continue;
    const QString rawName = line.left(eq);
    const QString name = rawName == QStringLiteral("@") ? QString() : Unescape(rawName);
    keys.back().values.push_back({name, Unescape(line.mid(eq + 1))});
  }
  return keys;
}

bool SaveStore(const QString& file, const std::vector<Key>& keys) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  QByteArray text =
      "; Zorvanta settings: [key path], then name=value; @ is the key's default value\n";
  for (const Key& key : keys) {
    text += "[" + key.path.toUtf8() + "]\n";
    for (const Value& v : key.values) {
      const QString name = v.name.isEmpty() ? QStringLiteral("@") : Escape(v.name, true);
      text += name.toUtf8() + "=" + Escape(v.text, false).toUtf8() + "\n";
    }
  }
  // Saved like the user's plans: no temporary left by a killed save, a read-only store stays.
  return SaveFileAtomically(
             PathFromUtf8(file.toStdString()),
             std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
      .empty();
}

Key* FindKey(std::vector<Key>& keys, const QString& path) {
  const QString id = KeyId(path);
  for (Key& k : keys) {
    if (KeyId(k.path) == id) return &k;
  }
  return nullptr;
}

// Runs a read-modify-write of one store file under the lock that all instances share.
template <typename Change>
bool Modify(RegRoot root, Change change) {
  const QString file = StoreFile(root);
  QDir().mkpath(StoreFolder());
  QLockFile lock(file + QStringLiteral(".lock"));
  if (!lock.tryLock(5000)) return false;
  std::vector<Key> keys = LoadStore(file);
  if (!change(keys)) return true;
  return SaveStore(file, keys);
}

}  // namespace

std::string RegReadText(RegRoot root, const std::string& subkey, const std::string& name) {
  if (root == RegRoot::LocalMachine) return {};
  std::vector<Key> keys = LoadStore(StoreFile(root));
  const Key* key = FindKey(keys, QString::fromStdString(subkey));
  if (key == nullptr) return {};
  const QString wanted = QString::fromStdString(name).toLower();
  for (const Value& v : key->values) {
    if (v.name.toLower() == wanted) {
      // Like the registry: the text up to its first NUL, at most 1024 bytes.
      std::string text = v.text.toStdString();
      text = text.substr(0, text.find('\0'));
      return text.substr(0, 1024);
    }
  }
  return {};
}

bool RegWriteText(RegRoot root, const std::string& subkey, const std::string& name,
                  const std::string& text) {
  return RegWriteTexts(root, subkey, {{name, text}});
}

bool RegWriteTexts(RegRoot root, const std::string& subkey, const std::vector<RegValue>& values) {
  if (root == RegRoot::LocalMachine) return false;
  const QString path = QString::fromStdString(subkey)
                           .split(QLatin1Char('\\'), Qt::SkipEmptyParts)
                           .join(QLatin1Char('\\'));
  return Modify(root, [&](std::vector<Key>& keys) {
    Key* key = FindKey(keys, path);
    if (key == nullptr) {
      keys.push_back({path, {}});
      key = &keys.back();
    }
    for (const RegValue& value : values) {
      const QString name = QString::fromStdString(value.name);
      const QString text = QString::fromStdString(value.text);
      const auto same = [&](const Value& v) { return v.name.toLower() == name.toLower(); };
      const auto found = std::find_if(key->values.begin(), key->values.end(), same);
      if (found != key->values.end()) {
        found->text = text;
      } else {
        key->values.push_back({name, text});
      }
    }
    return true;
  });
}

std::vector<RegValue> RegReadValues(RegRoot root, const std::string& subkey) {
  std::vector<RegValue> values;
  if (root == RegRoot::LocalMachine) return values;
  std::vector<Key> keys = LoadStore(StoreFile(root));
  const Key* key = FindKey(keys, QString::fromStdString(subkey));
  if (key == nullptr) return values;
  for (const Value& v : key->values) values.push_back({v.name.toStdString(), v.text.toStdString()});
  return values;
}

bool RegDeleteKey(RegRoot root, const std::string& subkey) {
  if (root == RegRoot::LocalMachine) return false;
  const QString id = KeyId(QString::fromStdString(subkey));
  if (id.isEmpty()) return false;
  return Modify(root, [&](std::vector<Key>& keys) {
    const auto before = keys.size();
    std::erase_if(keys, [&](const Key& k) {
      const QString kid = KeyId(k.path);
      return kid == id || kid.startsWith(id + QLatin1Char('\\'));
    });
    return keys.size() != before;
  });
}

#endif

}  // namespace zv
