/*
 * Round-trip and damage tests for the settings text. ParseSettingsText reads bracketed key paths
 * and name=text lines into keys, and FormatSettingsText writes keys back so that parsing gives the
 * same names and texts. A parse also reports a binary flag, a count of lines it could not read and
 * the number of the first such line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/settings_text.h"

namespace zv {
namespace {

std::string ValueOf(const SettingsText& t, const std::string& key, const std::string& name) {
  for (const SettingsKey& k : t.keys) {
    if (k.path != key) continue;
    for (const SettingsValue& v : k.values) {
      if (v.name == name) return v.text;
    }
  }
  return "<none>";
}

TEST(SettingsText, EveryLineEndReadsTheSame) {
  const std::vector<std::string> ends{"\n", "\r\n", "\r"};
  for (const std::string& end : ends) {
    SCOPED_TRACE(testing::PrintToString(end));
    // Besides the line ends, the text holds a comment line and a blank line to skip, and "@" as a
    // name, which reads back as the empty-named value.
    const std::string text = "; comment" + end + "[Software\\Tarnwick\\Zorvanta]" + end +
                             "App Path=/home/rider/Zorvanta" + end + end + "His_Num=6" + end +
                             "[Software\\Tarnwick\\Zorvanta\\Ext\\Sub]" + end + "@=ZO4" + end +
                             "1=/home/rider/DAT/a.zo4";
    const SettingsText t = ParseSettingsText(text);
    EXPECT_FALSE(t.binary);
    EXPECT_EQ(t.unreadLines, 0);
    ASSERT_EQ(t.keys.size(), 2u);
    EXPECT_EQ(ValueOf(t, "Software\\Tarnwick\\Zorvanta", "App Path"), "/home/rider/Zorvanta");
    EXPECT_EQ(ValueOf(t, "Software\\Tarnwick\\Zorvanta", "His_Num"), "6");
    EXPECT_EQ(ValueOf(t, "Software\\Tarnwick\\Zorvanta\\Ext\\Sub", ""), "ZO4");
    EXPECT_EQ(ValueOf(t, "Software\\Tarnwick\\Zorvanta\\Ext\\Sub", "1"), "/home/rider/DAT/a.zo4");
  }
}

TEST(SettingsText, WhatIsWrittenReadsBackIncludingRootValuesAndEscapes) {
  // Names holding "=", a leading "@", ";" and "[", and texts with a backslash and line breaks must
  // survive FormatSettingsText; the root key is listed second here, and the check below shows the
  // writer puts it first.
  const std::vector<SettingsKey> keys{
      {"Software\\Tarnwick\\Zorvanta",
       {{"", "default"}, {"a=b", "x=y"}, {"@lead", "back\\slash"}, {"semi;[", "two\nlines\r"}}},
      {"", {{"Before", "any key"}}},
      {"Software\\Tarnwick\\Zorvanta\\Ext\\1", {{"0", "1"}, {"1", "ぞるばんた君 ö"}}},
  };
  const SettingsText back = ParseSettingsText(FormatSettingsText(keys));
  EXPECT_EQ(back.unreadLines, 0);
  ASSERT_EQ(back.keys.size(), 3u);
  EXPECT_EQ(back.keys[0].path, "");  // the root's values come first, before any key
  EXPECT_EQ(ValueOf(back, "", "Before"), "any key");
  for (const SettingsKey& k : keys) {
    for (const SettingsValue& v : k.values) {
      EXPECT_EQ(ValueOf(back, k.path, v.name), v.text) << k.path << " / " << v.name;
    }
  }
}

// Whatever the program stores reads back as it was: a folder's name may hold control
// characters, an imported INI line anything, and a name need not be UTF-8.
TEST(SettingsText, AnyNameAndTextReadsBackAsItWas) {
  const std::vector<SettingsValue> values{
      {"Language",
       "GGE\xC2\xBDG1\x0B\xC3\x83"
       "E="},  // a vertical tab, from ZORVANTA.INI
      {"Data_Path", "/home/rider/DAT\x01\x1F\x7F"},
      {"List_Path", "/home/r\xF6ssler/LIST"},  // Windows-1252, not UTF-8
      {"tab\there", "\\x41 is not an escape here"},
      {std::string("nul\0name", 8), std::string("a\0b", 3)},
      {"\xFF@=[;", "\xC3"},
  };
  // One key named K holds all the values, and the read-back compares them by position, so the
  // writer must also keep their order.
  const std::string written = FormatSettingsText({{"K", values}});
  const SettingsText back = ParseSettingsText(written);
  EXPECT_FALSE(back.binary);
  EXPECT_EQ(back.unreadLines, 0) << written;
  ASSERT_EQ(back.keys.size(), 1u);
  ASSERT_EQ(back.keys[0].values.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(back.keys[0].values[i].name, values[i].name) << i;
    EXPECT_EQ(back.keys[0].values[i].text, values[i].text) << i;
  }
}

// "[]" names the root again; its values join the root's, which stands first, so that the store
// reads the same before and after it is written.
TEST(SettingsText, AnEmptyKeyNamesTheRoot) {
  // In both texts the root's values A and C end up in one key at index 0, in file order, whether
  // the root came first or after [K].
  for (const std::string text : {"A=1\n[K]\nB=2\n[]\nC=3\n", "[K]\nB=2\n[]\nA=1\nC=3\n"}) {
    SCOPED_TRACE(text);
    const SettingsText t = ParseSettingsText(text);
    EXPECT_EQ(t.unreadLines, 0);
    ASSERT_EQ(t.keys.size(), 2u);
    EXPECT_EQ(t.keys[0].path, "");
    ASSERT_EQ(t.keys[0].values.size(), 2u);
    EXPECT_EQ(t.keys[0].values[0].name, "A");
    EXPECT_EQ(t.keys[0].values[1].name, "C");
    EXPECT_EQ(ValueOf(t, "K", "B"), "2");
    const SettingsText back = ParseSettingsText(FormatSettingsText(t.keys));
    ASSERT_EQ(back.keys.size(), 2u);
    EXPECT_EQ(back.keys[0].values.size(), 2u);
    EXPECT_EQ(ValueOf(back, "", "C"), "3");
  }
  // A key with nothing under it but a comment yields no key at all.
  EXPECT_TRUE(ParseSettingsText("[]\n; nothing in it\n").keys.empty());
}

TEST(SettingsText, DamagedLinesAreCountedAndTheRestIsRead) {
  struct Case {
    std::string text;
    int unread;
    int firstUnread;
    bool binary;
  };
  const std::string good = "[K]\nA=1\n";
  // firstUnreadLine counts lines from 1 and is 0 when every line was read. "[K]\nno equals sign"
  // gives 2 because the bad line is the second.
  const std::vector<Case> cases{
      {good, 0, 0, false},
      {"\xEF\xBB\xBF" + good, 0, 0, false},                // a byte-order mark
      {"[K]\nno equals sign\nA=1\n", 1, 2, false},         //
      {"[K]\nA=1\nB=\x01\x02\n[unclosed\n", 2, 3, false},  // control characters
      {"[K]\nA=1\nPath=/home/r\xF6ssler\n", 1, 3, false},  // not UTF-8
      {std::string("[K]\nA=1\0B=2\n", 12), 0, 0, true},    // a NUL byte
      {std::string(40, '\xFF') + "\n" + std::string(20, '\x80') +
           "\n\x01\n\x02\n\x03\n\x04\n"
           "\x05\n\x06\n\x07\n" +
           good,
       0, 0, true},  // mostly garbage
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const SettingsText t = ParseSettingsText(c.text);
    EXPECT_EQ(t.binary, c.binary);
    EXPECT_EQ(t.unreadLines, c.unread);
    EXPECT_EQ(t.firstUnreadLine, c.firstUnread);
    // Text judged binary keeps no keys, even when good lines follow the damaged bytes.
    if (!c.binary) {
      EXPECT_EQ(ValueOf(t, "K", "A"), "1");
    } else {
      EXPECT_TRUE(t.keys.empty());
    }
  }
}

}  // namespace
}  // namespace zv
