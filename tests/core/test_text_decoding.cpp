#include <gtest/gtest.h>

#include "formats/text_decoding.h"

namespace zv {
namespace {

TEST(TextDecoding, Utf8IsTakenAsItIsWithoutByteOrderMark) {
  const std::string utf8 = "\xE6\xA9\x9F\xE7\xA8\xAE ZO4";  // 機種 ZO4
  EXPECT_EQ(DecodeToUtf8(utf8, LegacyEncoding::ShiftJis), utf8);
  EXPECT_EQ(DecodeToUtf8("\xEF\xBB\xBFLIST", LegacyEncoding::Windows1252), "LIST");
}

TEST(TextDecoding, LegacyBytesFollowTheRegionsCodePage) {
  // "機種" in Shift_JIS.
  EXPECT_EQ(DecodeToUtf8("\x8B\x40\x8E\xED", LegacyEncoding::ShiftJis), "\xE6\xA9\x9F\xE7\xA8\xAE");
  // "Zündung €" in Windows-1252.
  EXPECT_EQ(DecodeToUtf8("Z\xFCndung \x80", LegacyEncoding::Windows1252),
            "Z\xC3\xBCndung \xE2\x82\xAC");
}

TEST(TextDecoding, UndefinedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeToUtf8("a\x81z", LegacyEncoding::Windows1252), "a\xEF\xBF\xBDz");
  // A Shift_JIS lead byte at the very end has no second byte.
  const std::string cut = DecodeToUtf8("ab\x8B", LegacyEncoding::ShiftJis);
  EXPECT_EQ(cut, "ab\xEF\xBF\xBD");
}

TEST(TextDecoding, RecognisesOnlyWellFormedUtf8) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x8F\x81"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong "/"
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE6\xA9"));          // cut short
  EXPECT_FALSE(IsValidUtf8("\x8B\x40\x8E\xED"));  // Shift_JIS
}

}  // namespace
}  // namespace zv
