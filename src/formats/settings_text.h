#pragma once
// The text of the settings store file (the registry's stand-in elsewhere than on Windows):
//
//   ; comment
//   name=value            values before the first key belong to the root
//   [Software\Tarnwick\Zorvanta]
//   His_Num=6
//   @=default value       "@" is the key's default value (the empty name)
//   []                    the root again: the values that follow belong to it
//
// UTF-8; lines end with LF, CR LF or CR. In names "\", "=", "[", ";" and a leading "@" are
// escaped with "\"; in names and values "\n" and "\r" stand for line breaks, "\\" for "\" and
// "\xHH" for the byte HH: another control character, or a byte beyond ASCII of a text that is not
// UTF-8. So every name and value written reads back as it was.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct SettingsValue {
  std::string name;  // empty for the key's default value
  std::string text;
};

struct SettingsKey {
  std::string path;  // as written between the brackets; empty for the root
  std::vector<SettingsValue> values;
};

struct SettingsText {
  std::vector<SettingsKey> keys;  // the root (empty path) first when it has values
  // Lines that are neither a comment, a key, a value nor blank, or not UTF-8 text (control
  // characters other than tab); they are lost at the next write.
  int unreadLines = 0;
  int firstUnreadLine = 0;  // 1-based; 0 when every line was read
  // Not a settings file at all (a NUL byte, or more unread lines than text, beyond a few):
  // nothing was read.
  bool binary = false;
};

SettingsText ParseSettingsText(std::string_view bytes);
std::string FormatSettingsText(const std::vector<SettingsKey>& keys);

}  // namespace zv
