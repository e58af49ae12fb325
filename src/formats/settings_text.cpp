#include "formats/settings_text.h"

#include "formats/text_decoding.h"

namespace zv {
namespace {

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

// "\xHH" for a byte.
void AppendHex(std::string& out, char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto u = static_cast<unsigned char>(c);
  out += "\\x";
  out += kDigits[u >> 4];
  out += kDigits[u & 0x0f];
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Every name and value is written so that it reads back as it was: line breaks, other control
// characters and, in text that is not UTF-8, the bytes beyond ASCII are escaped.
std::string Escape(std::string_view s, bool isName) {
  const bool utf8 = IsValidUtf8(s);
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (IsControl(c) || (!utf8 && static_cast<unsigned char>(c) >= 0x80)) {
      AppendHex(out, c);
    } else if (isName && (c == '=' || c == '[' || c == ';')) {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  if (isName && !out.empty() && out.front() == '@') out.insert(out.begin(), '\\');
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[++i];
      if (n == 'x' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
        out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
        i += 2;
      } else {
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
      }
    } else {
      out += s[i];
    }
  }
  return out;
}

// The position of the first unescaped "=" in a line, or npos.
std::size_t NameEnd(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '=') {
      return i;
    }
  }
  return std::string_view::npos;
}

bool HasControlCharacters(std::string_view line) {
  for (const char c : line) {
    if (IsControl(c)) return true;
  }
  return false;
}

}  // namespace

SettingsText ParseSettingsText(std::string_view bytes) {
  SettingsText result;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (bytes.find('\0') != std::string_view::npos) {
    result.binary = true;
    return result;
  }
  int lineNumber = 0;
  int textLines = 0;
  bool toRoot = true;  // values before the first key, and after "[]", belong to the root
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n' && (pos == end || bytes[pos - 1] == '\r')) {
      ++pos;
    }
    ++lineNumber;

    if (line.empty()) continue;
    // A line that is not UTF-8 text cannot be one the program wrote.
    if (!IsValidUtf8(line) || HasControlCharacters(line)) {
      if (result.unreadLines++ == 0) result.firstUnreadLine = lineNumber;
      continue;
    }
    ++textLines;
    if (line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      // "[]" names the root again: its values join those before the first key.
      toRoot = line.size() == 2;
      if (!toRoot) result.keys.push_back({std::string(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    const std::size_t eq = NameEnd(line);
    if (eq == std::string_view::npos) {
      if (result.unreadLines++ == 0) result.firstUnreadLine = lineNumber;
      continue;
    }
    if (toRoot && (result.keys.empty() || !result.keys.front().path.empty())) {
      result.keys.insert(result.keys.begin(), SettingsKey{});
    }
    SettingsKey& key = toRoot ? result.keys.front() : result.keys.back();
    const std::string_view rawName = line.substr(0, eq);
    key.values.push_back(
        {rawName == "@" ? std::string() : Unescape(rawName), Unescape(line.substr(eq + 1))});
  }
  // Mostly garbage: not a settings file that was damaged here and there.
  if (result.unreadLines > 8 && result.unreadLines > textLines) {
    result = {};
    result.binary = true;
  }
  return result;
}

std::string FormatSettingsText(const std::vector<SettingsKey>& keys) {
  std::string text =
      "; Zorvanta settings: [key path], then name=value; @ is the key's default value\n";
  const auto values = [&text](const SettingsKey& key) {
    for (const SettingsValue& v : key.values) {
      text += v.name.empty() ? std::string("@") : Escape(v.name, true);
      text += '=';
      text += Escape(v.text, false);
      text += '\n';
    }
  };
  // The root's values stand before the first key, where a reader puts them back.
  for (const SettingsKey& key : keys) {
    if (key.path.empty()) values(key);
  }
  for (const SettingsKey& key : keys) {
    if (key.path.empty()) continue;
    text += "[" + key.path + "]\n";
    values(key);
  }
  return text;
}

}  // namespace zv
