/*
 * Checks what GatherSheet places for a plan, in sheet units, on the on-screen picture and on the
 * printed page: texts, chart texts and strokes. It also tests LayOutRemark and the picture-size
 * lookups. The SheetOfPlan fixture adjusts the plan from PlanFolder, recalculates its speed table
 * and gathers sheets with a chosen size index and optional gear-pair captions. Texts are found by
 * exact position, so each check pins both where and what is printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/sheet_content.h"
#include "calc/speed_table.h"
#include "plan_fixture.h"

namespace zv {
namespace {

using test::PlanFolder;

// The text printed at a place of the sheet, or nothing.
std::optional<SheetText> At(const Sheet& s, double x, double y) {
  // Positions are compared with ==, so a text placed even slightly off its expected row or column
  // counts as absent.
  for (const SheetText& t : s.texts) {
    if (t.x == x && t.y == y) return t;
  }
  return std::nullopt;
}

std::string TextAt(const Sheet& s, double x, double y) {
  const auto t = At(s, x, y);
  return t ? t->text : std::string("<none>");
}

class SheetOfPlan : public PlanFolder {
protected:
  void SetUp() override {
    PlanFolder::SetUp();
    m.GearSel[2] = 2;  // 16/29
    m.PrimaryIdx = 2;
    m.Remark = "Mugello\r\ndry";
    // RefShiftNe is copied from ShiftNe only after the recalculation that follows the changed gear
    // selection.
    RecalcSpeedTable(m);
    m.RefShiftNe = m.ShiftNe;
  }
  // Index 4 is the default picture size. Without gear pairs the sheet has no MAIN and COUNT
  // columns.
  Sheet Gather(SheetKind kind, int index = 4, std::optional<CombinationValues> pairs = {}) {
    SheetInputs in;
    in.kind = kind;
    in.sizeIndex = index;
    in.gearPairs = std::move(pairs);
    return GatherSheet(m, in);
  }
};

struct HeaderCase {
  const char* name;
  SheetKind kind;
  double y;
  const char* caption;
  const char* value;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class SheetHeader : public SheetOfPlan, public ::testing::WithParamInterface<HeaderCase> {};

// Header captions stand at x 4860 and their values at 7100, on rows 300 apart starting at y 500.
TEST_P(SheetHeader, NamesAndValuesStandInTheirColumns) {
  const auto& c = GetParam();
  const Sheet s = Gather(c.kind);
  EXPECT_EQ(TextAt(s, 4860, c.y), c.caption);
  EXPECT_EQ(TextAt(s, 7100, c.y), c.value);
}

constexpr auto kPicture = SheetKind::Picture;
constexpr auto kPage = SheetKind::PrintedPage;

INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetHeader,
    ::testing::Values(HeaderCase{"Machine", kPicture, 500, "Machine", ":ZO4"},
                      HeaderCase{"Tyre", kPicture, 800, "Tyer 1round", ":1.9m"},
                      HeaderCase{"TyreOnPaper", kPage, 800, "Tyer 1round Length", ":1.9m"},
                      HeaderCase{"Shift", kPicture, 1100, "Shift-up Rev.", ":13000 r.p.m"},
                      HeaderCase{"ShiftOnPaper", kPage, 1100, "Shift-up Eng-Rev.", ":13000 r.p.m"},
                      HeaderCase{"Primary", kPicture, 1400, "Primary Ratio", ":23-64"},
                      HeaderCase{"Final", kPage, 1700, "Final Ratio", ":14-46"},
                      HeaderCase{"Plan", kPicture, 2000, "Mission Plan",
                                 ":13/32-16/29-19/29-20/26-22/25-23/24"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(SheetOfPlan, GearTableRunsFromSixthGearAtTheTopToFirstAtTheBottom) {
  const Sheet s = Gather(kPicture);
  const SpeedTableTexts texts = RecalcSpeedTable(m);
  EXPECT_EQ(TextAt(s, 4860, 2500), "GEAR");
  EXPECT_EQ(TextAt(s, 5750, 2500), "SPEED");
  EXPECT_EQ(TextAt(s, 7100, 2500), "SHIFT");
  EXPECT_EQ(TextAt(s, 8000, 2500), "PLAN");
  const char* names[7] = {"", "1ST", "2ND", "3RD", "4TH", "5TH", "6TH"};
  for (int g = 1; g <= kGearCount; ++g) {
    // Row y = (7 - g) * 250 + 2500 puts 6th gear at 2750 and 1st at 4000, below the header row at
    // 2500.
    const double y = (7 - g) * 250 + 2500;
    EXPECT_EQ(TextAt(s, 4860, y), names[g]) << g;
    EXPECT_EQ(TextAt(s, 5750, y), texts.speed[g]) << g;
    EXPECT_EQ(TextAt(s, 7100, y), texts.neAfterShift[g]) << g;
    EXPECT_EQ(TextAt(s, 8000, y), m.GearCode[g][m.GearSel[g]]) << g;
    // The step to the gear below stands half a row lower.
    if (g >= 2) {
      // For g = 2 the step to 1st gear is at x 6500, y 3750 + 125 = 3875, between the two gear
      // rows.
      EXPECT_EQ(TextAt(s, 6500, y + 125), texts.step[g - 1]) << g;
    }
  }
  EXPECT_EQ(TextAt(s, 4860, 2750), "6TH");
  EXPECT_EQ(TextAt(s, 4860, 4000), "1ST");
  // Without the gear-pair table there are no MAIN and COUNT columns.
  EXPECT_FALSE(At(s, 8940, 2500));
  EXPECT_FALSE(At(s, 10140, 2500));
}

TEST_F(SheetOfPlan, CaptionsAreInTheLanguageOfTheTextsAndFiguresAreNot) {
  struct Case {
    double x;
    double y;
    const char* english;
    const char* japanese;
  } cases[] = {
      {4860, 500, "Machine", "機種"},
      {4860, 800, "Tyer 1round", "タイヤ周長"},
      {4860, 1100, "Shift-up Rev.", "シフトアップ回転"},
      {4860, 1400, "Primary Ratio", "プライマリ比"},
      {4860, 1700, "Final Ratio", "ファイナル比"},
      {4860, 2000, "Mission Plan", "ミッションプラン"},
      {4860, 2500, "GEAR", "ギア"},
      {5750, 2500, "SPEED", "車速"},
      {7100, 2500, "SHIFT", "シフト"},
      {8000, 2500, "PLAN", "プラン"},
      {8940, 2500, "MAIN", "メイン"},
      {10140, 2500, "COUNT", "カウンタ"},
      {4860, 4400, "Remark:", "備考:"},
      {7100, 1100, ":13000 r.p.m", ":13000 r.p.m"},
      {7100, 500, ":ZO4", ":ZO4"},
  };
  // A main caption for 1st gear makes the MAIN and COUNT headers appear, so both can be checked in
  // each language.
  CombinationValues pairs;
  pairs.main[1] = "40";
  const Sheet english = Gather(kPicture, 4, pairs);
  // Switching m.Texts changes only the captions; figures such as ":13000 r.p.m" and ":ZO4" read
  // the same on both sheets.
  m.Texts = Texts(Lang::Japanese);
  const Sheet japanese = Gather(kPicture, 4, pairs);
  for (const Case& c : cases) {
    EXPECT_EQ(TextAt(english, c.x, c.y), c.english) << c.english;
    EXPECT_EQ(TextAt(japanese, c.x, c.y), c.japanese) << c.english;
  }
  EXPECT_EQ(english.title, "Mission Plan");
  EXPECT_EQ(japanese.title, "ミッションプラン");
  // The printed page has its own wording.
  EXPECT_EQ(TextAt(Gather(kPage), 4860, 800), "タイヤ1周の長さ");
  EXPECT_EQ(TextAt(Gather(kPage), 4860, 1100), "シフトアップ回転数");
}

TEST_F(SheetOfPlan, FontSizesFollowThePictureSizeAndThePage) {
  // On the picture, header type is the size index plus 7 points and chart numbers the index plus
  // 6; the page uses 12 points whatever the index.
  for (int index = 2; index <= 5; ++index) {
    const Sheet s = Gather(kPicture, index);
    EXPECT_EQ(At(s, 4860, 500)->points, index + 7.0) << index;
    ASSERT_FALSE(s.chartTexts.empty());
    EXPECT_EQ(s.chartTexts.front().points, index + 6.0) << index;
  }
  const Sheet page = Gather(kPage);
  EXPECT_EQ(At(page, 4860, 500)->points, 12.0);
  EXPECT_EQ(page.remarkPoints, 10.0);
  EXPECT_EQ(page.remarkFont, SheetFont::Print);
  EXPECT_EQ(Gather(kPicture).remarkFont, SheetFont::Canvas);
}

struct MainCase {
  const char* name;
  SheetKind kind;
  int index;
  const char* caption;
  double points;
};

void PrintTo(const MainCase& c, std::ostream* os) { *os << c.name; }

class SheetMainWheel : public SheetOfPlan, public ::testing::WithParamInterface<MainCase> {};

TEST_P(SheetMainWheel, LongCaptionsGetSmallerType) {
  const auto& c = GetParam();
  CombinationValues pairs;
  pairs.main[1] = c.caption;
  pairs.count[1] = "32";
  const Sheet s = Gather(c.kind, c.index, pairs);
  EXPECT_EQ(TextAt(s, 8940, 2500), "MAIN");
  EXPECT_EQ(TextAt(s, 10140, 2500), "COUNT");
  const auto main = At(s, 8940, 4000);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->text, c.caption);
  EXPECT_EQ(main->points, c.points);
  // The COUNT caption keeps the base size, index + 7 on the picture and 12 on the page, whatever
  // the length of the main caption.
  EXPECT_EQ(At(s, 10140, 4000)->points, c.kind == kPage ? 12.0 : c.index + 7.0);
}

// The main caption never grows past the base size: three characters at index 2 stay at 9 and seven
// at index 5 stay at 12, while ten characters shrink to 7, 10, and 9 on the page.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetMainWheel,
    ::testing::Values(MainCase{"TenCharactersAtIndex2", kPicture, 2, "13/32-2/30", 7},
                      MainCase{"ThreeCharactersStayAtTheCap", kPicture, 2, "13/", 9},
                      MainCase{"SixCharactersAtIndex5", kPicture, 5, "123456", 12},
                      MainCase{"SevenCharactersAtIndex5", kPicture, 5, "1234567", 12},
                      MainCase{"TenCharactersAtIndex5", kPicture, 5, "1234567890", 10},
                      MainCase{"FiveOnPaper", kPage, 4, "29/26", 12},
                      MainCase{"TenOnPaper", kPage, 4, "29/26-29/2", 9}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(SheetOfPlan, FourthGearMainWheelOnlyForSeparateWheels) {
  CombinationValues pairs;
  for (int g = 1; g <= kGearCount; ++g) {
    pairs.main[g] = "M" + std::to_string(g);
    pairs.count[g] = "C" + std::to_string(g);
  }
  // The 4th gear row is at y 3 * 250 + 2500 = 3250.
  const double fourth = 3 * 250 + 2500;
  // While Separate34 lacks this plan's machine name ZO4, the 4th gear row shows its count but no
  // main caption; with ZO4 added to the list, M4 is printed.
  m.Separate34 = "nv0";
  EXPECT_FALSE(At(Gather(kPicture, 4, pairs), 8940, fourth)) << "shared wheel: shown at 3rd";
  EXPECT_EQ(TextAt(Gather(kPicture, 4, pairs), 10140, fourth), "C4");
  m.Separate34 = "nv0,ZO4";
  EXPECT_EQ(TextAt(Gather(kPicture, 4, pairs), 8940, fourth), "M4");
  // An empty caption is not printed.
  pairs.main[2] = "";
  // 5 * 250 + 2500 = 3750 is the 2nd gear row.
  EXPECT_FALSE(At(Gather(kPicture, 4, pairs), 8940, 5 * 250 + 2500));
}

struct RemarkCase {
  const char* name;
  std::string remark;
  double advance;                                   // every character's width, sheet units
  std::vector<std::pair<double, double>> expected;  // (x, y) of each character shown
};

void PrintTo(const RemarkCase& c, std::ostream* os) { *os << c.name; }

class RemarkLayout : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(RemarkLayout, WrapsBeyond11200AndCutsBelowTheSheet) {
  const auto& c = GetParam();
  // Every character gets the same advance, so expected positions follow from plain sums: lines
  // start at x 4860, the first at y 4700 and each next one 250 lower.
  const auto placed = LayOutRemark(c.remark, [&](std::string_view) { return c.advance; });
  ASSERT_EQ(placed.size(), c.expected.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_EQ(placed[i].x, c.expected[i].first) << i;
    EXPECT_EQ(placed[i].y, c.expected[i].second) << i;
  }
}

std::string Lines(int n) {
  std::string text;
  // Each line is one character followed by a CR LF break.
  for (int i = 1; i <= n; ++i) text += "x\r\n";
  return text;
}

std::vector<std::pair<double, double>> FirstColumn(int lines) {
  std::vector<std::pair<double, double>> at;
  // Each line's single character is placed at x 4860, 250 further down per line.
  for (int n = 1; n <= lines; ++n) at.push_back({4860, (n - 1) * 250 + 4700});
  return at;
}

// In PenAt11200DoesNotWrap, 4860 + 6340 = 11200 puts the second character exactly at 11200, and
// the pen, then at 17540, has passed the limit, so the third wraps. An advance of 100.4 is rounded
// to 100.
INSTANTIATE_TEST_SUITE_P(
    Sheet, RemarkLayout,
    ::testing::Values(
        RemarkCase{
            "CrLfIsOneLineBreak", "ab\r\nc", 100, {{4860, 4700}, {4960, 4700}, {4860, 4950}}},
        RemarkCase{"LineFeedAloneIsSkipped", "a\nb", 100, {{4860, 4700}, {4960, 4700}}},
        // The 4th character starts at 11160 and moves the pen to 13260: the 5th wraps.
        RemarkCase{"WrapsOnceThePenPasses11200",
                   std::string(5, 'w'),
                   2100,
                   {{4860, 4700}, {6960, 4700}, {9060, 4700}, {11160, 4700}, {4860, 4950}}},
        // A pen exactly at 11200 has not passed it.
        RemarkCase{
            "PenAt11200DoesNotWrap", "www", 6340, {{4860, 4700}, {11200, 4700}, {4860, 4950}}},
        RemarkCase{"AdvanceIsRoundedToAWholeUnit",
                   "abc",
                   100.4,
                   {{4860, 4700}, {4960, 4700}, {5060, 4700}}},
        // Line 14 starts at 7950 and is cut by the edge; line 15 and later are left out.
        RemarkCase{"FourteenLinesAndNoMore", Lines(20), 100, FirstColumn(14)},
        RemarkCase{"JapaneseCharactersCountOnce",
                   "\xE5\x87\xA6\xE7\x90\x86",
                   200,
                   {{4860, 4700}, {5060, 4700}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(SheetOfPlan, ChartSystemTicksAndLines) {
  // With MaxSpeed 340 and MaxNe 15000, the speed ticks stop at 300 and the revolution ticks run in
  // steps of 5000 up to 15000.
  m.MaxSpeed = 340;
  m.MaxNe = 15000;
  const Sheet s = Gather(kPicture);
  EXPECT_DOUBLE_EQ(s.chart.left, -225.0);
  EXPECT_DOUBLE_EQ(s.chart.width, 4500.0);
  EXPECT_DOUBLE_EQ(s.chart.top, 370.0);
  EXPECT_DOUBLE_EQ(s.chart.height, 510.0);
  EXPECT_DOUBLE_EQ(Gather(kPage).chart.height, 1020.0)
      << "the page's chart system is twice as tall";
  std::vector<std::string> numbers;
  for (const SheetText& t : s.chartTexts) numbers.push_back(t.text);
  EXPECT_EQ(numbers,
            (std::vector<std::string>{" 0", " 100", " 200", " 300", " 5000", " 10000", " 15000"}));
  // Six gear lines in their fixed colours ending at MaxNe, and the dash-dot shift line.
  const double end = m.MaxNe / 10.0;
  // Gear lines run to x = MaxNe / 10 = 1500, and each must reach, within 0.001, the height its
  // speed at ShiftNe scales to linearly.
  for (int g = 1; g <= kGearCount; ++g) {
    const auto line = std::find_if(s.strokes.begin(), s.strokes.end(), [&](const ChartStroke& k) {
      return k.rgb == SheetGearColor(g) && k.x2 == end;
    });
    ASSERT_NE(line, s.strokes.end()) << g;
    EXPECT_NEAR(line->y2, m.Speed[g] * end / (m.ShiftNe / 10.0), 1e-3) << g;
  }
  const auto dashed = std::count_if(s.strokes.begin(), s.strokes.end(),
                                    [](const ChartStroke& k) { return k.dashDot; });
  // Exactly one stroke, the shift line, is dash-dot.
  EXPECT_EQ(dashed, 1);
  EXPECT_EQ(SheetGearColor(1), 0x0000FFu);
  EXPECT_EQ(SheetGearColor(6), 0xFFFF00u);
}

TEST(SheetSizes, MenuIndexesAndTexts) {
  // Index 1 has no picture size, and a text matches only a listed size, so 800x601 and 320x240 are
  // refused.
  EXPECT_FALSE(PictureSizeForIndex(1));
  EXPECT_EQ(PictureSizeForIndex(2)->width, 640);
  EXPECT_EQ(PictureSizeForIndex(5)->height, 960);
  EXPECT_EQ(PictureSizeForText("800x600")->index, 3);
  EXPECT_FALSE(PictureSizeForText("800x601"));
  EXPECT_FALSE(PictureSizeForText("320x240"));
}

}  // namespace
}  // namespace zv
