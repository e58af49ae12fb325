// What the user reads of an outcome: every kind of fault worded in English and Japanese, the
// outcome's data filled into the words, and text from a file never shown as raw control bytes.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <string_view>

#include "formats/machine_file.h"
#include "model/outcome.h"

namespace zv {
namespace {

// The places %1 .. %9 a text names.
std::set<char> Places(std::string_view text) {
  // Collects the digit after each '%'. The bound i + 1 < size keeps the look-ahead inside the
  // text, so a lone '%' at the end is ignored.
  std::set<char> places;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') places.insert(text[i + 1]);
  }
  return places;
}

// Looks at single bytes only: the C0 range below 0x20, and DEL.
bool HasControlByte(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return true;
  }
  return false;
}

// Any byte at 0x80 or above marks a multi-byte UTF-8 character. The tests use it to show that a
// Japanese text is not a copy of the English one.
bool HasNonAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// An outcome with every field filled.
Outcome Full(Fault kind) {
  Outcome o;
  o.kind = kind;
  o.line = 12;
  o.detail = "x5";
  o.detail2 = "Speed";
  o.item = {TextKey::ItemGearCellDrive, 3, 4};
  o.count = 7;
  o.system = EACCES;
  return o;
}

class EveryFault : public ::testing::TestWithParam<int> {};

TEST_P(EveryFault, IsWordedInBothLanguagesWithEveryPlaceFilled) {
  // The parameter is the plain integer of a Fault, so ::testing::Range can run over the enum.
  const auto kind = static_cast<Fault>(GetParam());
  const auto key = FaultTextKey(kind);
  // ASSERT stops the test before *key is read when a kind has no text.
  ASSERT_TRUE(key.has_value());
  const CatalogueEntry& entry = CatalogueOf(*key);
  EXPECT_STRNE(entry.english, "");
  EXPECT_TRUE(HasNonAscii(entry.japanese)) << entry.japanese;
  // Both languages must name the same placeholders, though they may order them differently.
  EXPECT_EQ(Places(entry.english), Places(entry.japanese)) << "both name the same data";
  for (const Lang lang : {Lang::English, Lang::Japanese}) {
    const std::string text = OutcomeText(Texts(lang), Full(kind));
    EXPECT_FALSE(text.empty());
    // No %n may be left in the output, whichever placeholders the kind uses.
    EXPECT_TRUE(Places(text).empty()) << text;
  }
}

// The range starts at 1, leaving 0 out, and stops before Fault::Count. Each case is named after
// its catalogue entry, so a failure names the text key.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryFault, ::testing::Range(1, static_cast<int>(Fault::Count)),
                         [](const auto& tc) {
                           return std::string(
                               CatalogueOf(*FaultTextKey(static_cast<Fault>(tc.param))).name);
                         });

TEST(FaultTexts, EachKindHasATextOfItsOwnAndAnOutcomeThatIsOkNone) {
  std::set<TextKey> keys;
  for (int k = 1; k < static_cast<int>(Fault::Count); ++k) {
    const auto key = FaultTextKey(static_cast<Fault>(k));
    ASSERT_TRUE(key.has_value()) << k;
    // set::insert returns false in .second when the key is already there, so this catches two
    // kinds that share one text.
    EXPECT_TRUE(keys.insert(*key).second) << CatalogueOf(*key).name << " serves two kinds";
  }
  EXPECT_FALSE(FaultTextKey(Fault::None).has_value());
  // A default Outcome counts as ok, and both text functions give an empty string for it.
  EXPECT_TRUE(Outcome().ok());
  EXPECT_EQ(OutcomeText(Texts(), Outcome()), "");
  EXPECT_EQ(OutcomeTextWithLine(Texts(), Outcome()), "");
}

// The texts of the items an outcome names: the same numbers in both languages.
TEST(ItemTexts, NameTheSameNumbersInBothLanguages) {
  int items = 0;
  for (int k = 0; k < kTextCount; ++k) {
    const CatalogueEntry& entry = CatalogueOf(static_cast<TextKey>(k));
    // rfind with position 0 is a starts-with test: only entries named "Item..." are checked.
    if (std::string_view(entry.name).rfind("Item", 0) != 0) continue;
    ++items;
    EXPECT_TRUE(HasNonAscii(entry.japanese)) << entry.name;
    EXPECT_EQ(Places(entry.english), Places(entry.japanese)) << entry.name;
  }
  // More than 20 matches shows that the prefix filter did find the item texts, so the loop did not
  // pass by finding nothing.
  EXPECT_GT(items, 20);
}

struct WordingCase {
  const char* name;
  Outcome outcome;
  std::string english;
  std::string japanese;
};

void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.name; }

// Starts from FaultAt and fills the remaining fields. The defaults leave the item, count, detail2
// and system code empty, so each case sets only the data its wording uses.
Outcome With(Fault kind, long line, std::string detail, Item item = {}, long count = 0,
             std::string detail2 = {}, int system = 0) {
  Outcome o = FaultAt(kind, line, std::move(detail));
  o.item = item;
  o.count = count;
  o.detail2 = std::move(detail2);
  o.system = system;
  return o;
}

class Wording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(Wording, FillsTheDataIntoTheWords) {
  const WordingCase& c = GetParam();
  // Both languages are compared exactly, spacing and quotes included.
  EXPECT_EQ(OutcomeText(Texts(Lang::English), c.outcome), c.english);
  EXPECT_EQ(OutcomeText(Texts(Lang::Japanese), c.outcome), c.japanese);
}

// Each case fills different fields. An item with numbers fills the gear numbers ({ItemM34Entry, 1,
// 2} gives "3rd row 1, 4th row 2"), and count fills row counts or the KiB limit. A known system
// code is put into words (EFBIG), while an unknown one such as 9999 is shown as its number.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Wording,
    ::testing::Values(
        WordingCase{"Missing", FaultAt(Fault::Missing), "the file does not exist",
                    "ファイルが存在しません"},
        WordingCase{"TyreLength",
                    With(Fault::TyreLengthOutOfRange, 2, "0", {TextKey::ItemTyreLength}),
                    "the tyre length \"0\" is outside 1 to 3 m",
                    "タイヤ周長 \"0\" が 1 ～ 3 m の範囲外です"},
        WordingCase{"SpeedOfAGear",
                    With(Fault::RoadSpeedOutOfRange, 4, "-63", {TextKey::ItemGearSpeed, 1}),
                    "the speed of gear 1 \"-63\" is outside 0 to 999.9 km/h",
                    "1 速の車速 \"-63\" が 0 ～ 999.9 km/h の範囲外です"},
        WordingCase{"LineOfTheLayout",
                    With(Fault::EndsBeforeLine, 15, "", {TextKey::ItemRemark}, 15),
                    "the file ends before line 15 (remark)",
                    "15 行目 (備考) がないままファイルが終わっています"},
        WordingCase{"LineOfTheOutcome", With(Fault::FewerGearOptions, 14, "A-B"),
                    "line 14 names fewer than six gear options (\"A-B\")",
                    "14 行目のギアのオプションが 6 つに足りません (\"A-B\")"},
        WordingCase{"KeywordAndItemFound",
                    With(Fault::KeywordExpected, 4, "99", {}, 0, "FINAL-DRIVEN"),
                    "expected FINAL-DRIVEN, found \"99\"",
                    "FINAL-DRIVEN があるはずの所に \"99\" があります"},
        WordingCase{"ItemWithTwoNumbers",
                    With(Fault::EndsEarly, 17, "", {TextKey::ItemM34Entry, 1, 2}),
                    "the file ends before M34-ARRAY, 3rd row 1, 4th row 2",
                    "M34-ARRAY の 3 速 1 行目・4 速 2 行目がないままファイルが終わっています"},
        WordingCase{"TwoColumnsACountAndALine",
                    With(Fault::LogRowsUnreadable, 3, "RPM", {}, 2, "Speed"),
                    "no row of the log holds a number for both \"RPM\" and \"Speed\" (2 rows "
                    "skipped, the first at line 3)",
                    "\"RPM\" と \"Speed\" の両方が数値の行がありません (2 行を飛ばしました。最初は "
                    "3 行目)"},
        WordingCase{"TwoMachines", With(Fault::PlanOfAnotherMachine, 0, "ZR5", {}, 0, "ZO4"),
                    "this is a plan of machine ZR5, not of ZO4",
                    "機種 ZO4 ではなく機種 ZR5 のプランです"},
        WordingCase{"Limit", With(Fault::TooLarge, 0, "", {}, 4096),
                    "the file is too large (more than 4096 KiB)",
                    "ファイルが大きすぎます (4096 KiB を超えています)"},
        WordingCase{
            "SystemReason", With(Fault::WriteFailed, 0, "/plans/a.zo4", {}, 0, "", EFBIG),
            "writing /plans/a.zo4 failed: the file would be larger than the system allows",
            "/plans/a.zo4 を書き込めませんでした: ファイルがシステムの許す大きさを超えます"},
        WordingCase{"SystemErrorByNumber", With(Fault::CreateFailed, 0, "/plans", {}, 0, "", 9999),
                    "cannot create a file in /plans: system error 9999",
                    "/plans にファイルを作れません: システムエラー 9999"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(OutcomeTextWithLine, AddsTheLineWhereThereIsOne) {
  const Outcome atLine = With(Fault::NotANumber, 3, "wide", {TextKey::ItemTyreLength});
  EXPECT_EQ(OutcomeTextWithLine(Texts(Lang::English), atLine),
            "\"wide\" is not a number (tyre length) (line 3)");
  EXPECT_EQ(OutcomeTextWithLine(Texts(Lang::Japanese), atLine),
            "\"wide\" は数値ではありません (タイヤ周長) (3 行目)");
  const Outcome whole = FaultAt(Fault::IsFolder);
  EXPECT_EQ(OutcomeTextWithLine(Texts(), whole), OutcomeText(Texts(), whole));
  const Outcome named = With(Fault::FewerGearOptions, 14, "A-B");
  // This wording already holds the line number, so it is not added a second time.
  EXPECT_EQ(OutcomeTextWithLine(Texts(), named), OutcomeText(Texts(), named))
      << "the words name the line already";
}

// --- Text from a file as it is shown ---

TEST(ShownDetail, EscapesControlCharactersAndBytesThatAreNotUtf8) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"ZO4.RAT", "ZO4.RAT"},
      {"\x1B[2J", "\\x1B[2J"},
      {"a\tb\r\n", "a\\x09b\\x0D\\x0A"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\x7F", "\\x7F"},
      {"\xC2\x9B"
       "31m",
       "\\u009B31m"},  // C1 CSI, which terminals obey as ESC [
      {"\xC2\xA0"
       "40",
       "\xC2\xA0"
       "40"},  // no-break space: printable
      {"\xFF"
       "fe",
       "\\xFFfe"},                                               // not UTF-8
      {"\xE3\x82", "\\xE3\\x82"},                                // cut inside a character
      {"\xC0\xAF", "\\xC0\\xAF"},                                // an overlong "/"
      {"\xE3\x82\xAE\xE3\x82\xA2", "\xE3\x82\xAE\xE3\x82\xA2"},  // Japanese text as it is
  };
  // The expected text is streamed with a failure, which shows which case broke.
  for (const auto& c : cases) EXPECT_EQ(ShownDetail(c.text), c.shown) << c.shown;
}

// Both the found item and the expected keyword come from the file, and each must be escaped.
TEST(OutcomeText, ShowsAnEscapeSequenceFromAFileEscapedInBothLanguages) {
  // A terminal would take this for "set the window title", a bell, then "clear the screen".
  const Outcome o =
      With(Fault::KeywordExpected, 3, "\x1B]0;owned\x07\x1B[2J", {}, 0, "FINAL-DRIVE\x1B[0m");
  for (const Lang lang : {Lang::English, Lang::Japanese}) {
    const std::string text = OutcomeText(Texts(lang), o);
    // No raw ESC, BEL or other C0 byte may reach the output in either language.
    EXPECT_FALSE(HasControlByte(text)) << text;
    EXPECT_NE(text.find("\\x1B]0;owned\\x07\\x1B[2J"), std::string::npos) << text;
    EXPECT_NE(text.find("FINAL-DRIVE\\x1B[0m"), std::string::npos) << text;
  }
}

TEST(OutcomeText, ShowsTheFirstItemOfAMachineFileEscaped) {
  Model m;
  // The first item begins with ESC, so the text is refused as not a machine file.
  const MachineFileReport report = LoadMachineText(m, "\x1B[31mLIST\r\nZO4\r\n");
  ASSERT_EQ(report.outcome.kind, Fault::NotMachineFile);
  // The escaping happens only when the outcome is turned into words, so the data kept in the
  // outcome stays byte for byte as found.
  EXPECT_EQ(report.outcome.detail, "\x1B[31mLIST") << "the data stays as it was found";
  EXPECT_EQ(OutcomeText(Texts(), report.outcome),
            "not a machine file: the first item must begin with LIST, found \"\\x1B[31mLIST\"");
}

// The limit counts characters, not bytes.
TEST(Excerpt, KeepsSixtyCharactersAndNeverCutsOneInHalf) {
  EXPECT_EQ(Excerpt(std::string(60, 'a')), std::string(60, 'a'));
  // One character over the limit keeps the first 60 and adds "...".
  EXPECT_EQ(Excerpt(std::string(61, 'a')), std::string(60, 'a') + "...");
  std::string gears;
  for (int i = 0; i < 61; ++i) gears += "\xE3\x82\xAE";  // "ギ", three bytes each
  // 61 three-byte characters go over the limit, so the first 60 are kept: 180 bytes followed by
  // "...". This shows the cut falls between characters.
  EXPECT_EQ(Excerpt(gears), gears.substr(0, 180) + "...");
  // An empty text stays empty, with no "..." added.
  EXPECT_EQ(Excerpt(""), "");
}

}  // namespace
}  // namespace zv
