// Speeds in mph: shown and typed in the unit, kept in km/h. What is typed comes back as it was
// typed at the precision shown, and the search loses no plan inside a window typed in mph.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calc/plan_search.h"
#include "calc/request.h"
#include "calc/sheet_content.h"
#include "calc/speed_table.h"
#include "formats/data_file.h"
#include "formats/number_text.h"
#include "machine_text.h"
#include "model/speed_unit.h"

namespace zv {
namespace {

// Every value a field can show, typed in the unit, kept in km/h (a single) and shown again.
TEST(SpeedUnit, ShownValuesComeBackAsTheyWereShown) {
  struct Field {
    const char* name;
    std::string (*text)(float kmh, SpeedUnit unit, char sep);
    int tenthsUpTo;
  };
  const Field fields[] = {{"speed", &SpeedText, 9999}, {"step", &StepText, 999}};
  for (const SpeedUnit unit : {SpeedUnit::Kmh, SpeedUnit::Mph}) {
    for (const Field& f : fields) {
      for (int tenths = 0; tenths <= f.tenthsUpTo; ++tenths) {
        const double shown = tenths / 10.0;
        const float kept = KmhOfShown(shown, unit);
        EXPECT_EQ(f.text(kept, unit, '.'), f.text(static_cast<float>(shown), SpeedUnit::Kmh, '.'))
            << f.name << " " << shown << " " << SpeedUnitText(unit);
      }
    }
    // Requests are whole numbers of the unit.
    for (int typed = 0; typed <= 999; ++typed) {
      EXPECT_EQ(RequestInUnit(KmhOfShown(typed, unit), unit), typed) << SpeedUnitText(unit);
    }
  }
}

TEST(SpeedUnit, KilometresAreShownAndRoundedAsBefore) {
  for (const float kmh : {0.0f, 63.0f, 82.65f, 101.55f, 148.6f, 335.0f, 999.9f}) {
    EXPECT_EQ(ShownSpeed(kmh, SpeedUnit::Kmh), static_cast<double>(kmh));
    EXPECT_EQ(WholeInUnit(kmh, SpeedUnit::Kmh),
              static_cast<float>(RoundHalfEven(static_cast<double>(kmh))));
  }
}

TEST(SpeedUnit, ConversionsAndWholeMiles) {
  struct Case {
    float kmh;
    const char* speedText;  // as the speed column shows it in mph
    float wholeMphKmh;      // the km/h of the whole mph it rounds to
  };
  for (const Case& c : {Case{63.0f, " 39.1", static_cast<float>(39 * kKmPerMile)},
                        Case{160.9344f, "100.0", static_cast<float>(100 * kKmPerMile)},
                        Case{200.0f, "124.3", static_cast<float>(124 * kKmPerMile)},
                        Case{201.0f, "124.9", static_cast<float>(125 * kKmPerMile)}}) {
    EXPECT_EQ(SpeedText(c.kmh, SpeedUnit::Mph, '.'), c.speedText) << c.kmh;
    EXPECT_FLOAT_EQ(WholeInUnit(c.kmh, SpeedUnit::Mph), c.wholeMphKmh) << c.kmh;
  }
  EXPECT_STREQ(SpeedUnitText(SpeedUnit::Kmh), "km/h");
  EXPECT_STREQ(SpeedUnitText(SpeedUnit::Mph), "mph");
  EXPECT_EQ(SpeedUnitOfName(SpeedUnitKey(SpeedUnit::Mph)), SpeedUnit::Mph);
  EXPECT_EQ(SpeedUnitOfName(SpeedUnitKey(SpeedUnit::Kmh)), SpeedUnit::Kmh);
  EXPECT_EQ(SpeedUnitOfName("knots"), std::nullopt);
}

TEST(SpeedUnit, ToleranceWindowsRoundOutwardToWholeKilometres) {
  for (int tol = kMinTolerance; tol <= kMaxTolerance; ++tol) {
    EXPECT_EQ(ToleranceKmh(tol, SpeedUnit::Kmh), tol);
    const double exact = tol * kKmPerMile;
    EXPECT_GE(ToleranceKmh(tol, SpeedUnit::Mph), exact) << tol;
    EXPECT_LT(ToleranceKmh(tol, SpeedUnit::Mph), exact + 1.0) << tol;
  }
}

// The sample machine, its plan's speeds and a request in mph near them.
class MphSearch : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override { machine = test::LoadedModel(test::ReadSample(GetParam())); }
  Model machine;
};

// A request typed in mph and the same request typed in km/h (the same kept speeds, the
// windows as whole km/h) find the same plans in the same order.
TEST_P(MphSearch, FindsWhatTheSameRequestInKilometresFinds) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    Model mph = machine;
    mph.Unit = SpeedUnit::Mph;
    RecalcSpeedTable(mph);
    for (int g = 1; g <= kGearCount; ++g) {
      const int typed = static_cast<int>(RequestInUnit(mph.Speed[g], SpeedUnit::Mph)) +
                        std::uniform_int_distribution<int>(-6, 6)(random);
      mph.ReqSpeed[g] = KmhOfShown(typed, SpeedUnit::Mph);
      if (g % 2 == round % 2) {
        SetGearKind(mph, g, RequestKind::Manual);
        mph.Tolerance[g] = {std::uniform_int_distribution<int>(1, 6)(random),
                            std::uniform_int_distribution<int>(1, 6)(random)};
      }
    }
    Model kmh = mph;
    kmh.Unit = SpeedUnit::Kmh;
    for (int g = 1; g <= kGearCount; ++g) {
      for (int side = 0; side < 2; ++side) {
        auto& t = kmh.Tolerance[g][static_cast<std::size_t>(side)];
        t = ToleranceKmh(t, SpeedUnit::Mph);
      }
    }
    const SearchOutcome a = SearchPlans(mph);
    const SearchOutcome b = SearchPlans(kmh);
    EXPECT_EQ(a.found, b.found) << round;
    EXPECT_EQ(a.passes, b.passes) << round;
    ASSERT_EQ(mph.Plans.size(), kmh.Plans.size()) << round;
    for (std::size_t i = 0; i < mph.Plans.size(); ++i)
      EXPECT_EQ(mph.Plans[i].Text(), kmh.Plans[i].Text()) << round;
  }
}

// Wherever a window of exactly the typed mph finds a row, the window the search uses finds
// one too: no gear row inside the typed window is lost.
TEST_P(MphSearch, NoRowInsideTheTypedWindowIsLost) {
  Model m = machine;
  RecalcSpeedTable(m);
  for (int tol = kMinTolerance; tol <= kMaxTolerance; tol += 4) {
    const float exact = static_cast<float>(tol * kKmPerMile);
    const float used = static_cast<float>(ToleranceKmh(tol, SpeedUnit::Mph));
    for (int g = 1; g <= kGearCount; ++g) {
      m.ReqSpeed[g] = WholeInUnit(m.Speed[g] + 7.0f, SpeedUnit::Mph);
      for (int p = 1; p <= m.PrimaryCount; ++p) {
        for (int f = 1; f <= m.FinalCount(); ++f) {
          if (MatchGearRow(m, p, f, g, {-exact, exact})) {
            EXPECT_TRUE(MatchGearRow(m, p, f, g, {-used, used})) << g << " " << p << " " << f;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, MphSearch, ::testing::Values("ZO4.RAT", "ZR5.RAT"));

// A plan saved while speeds show in mph is the same file as in km/h: files keep km/h.
TEST(SpeedUnit, PlanFilesKeepKilometres) {
  Model m = test::LoadedModel(test::ReadSample("ZO4.RAT"));
  m.ShiftNe = 13000;
  m.TyreL = 1.9f;
  m.RefShiftNe = 13000;
  RecalcSpeedTable(m);
  Model miles = m;
  miles.Unit = SpeedUnit::Mph;
  RecalcSpeedTable(miles);
  EXPECT_EQ(PlanText(miles), PlanText(m));
  EXPECT_NE(PlanText(m).find("\r\n62.98751\r\n"), std::string::npos) << "1st gear in km/h";
}

// The speed table and the sheet in mph: the table's texts and the sheet's speed axis.
TEST(SpeedUnit, TableAndSheetShowMiles) {
  Model m = test::LoadedModel(test::ReadSample("ZO4.RAT"));
  m.ShiftNe = 13000;
  m.TyreL = 1.9f;
  m.CheckNe = 10000.0f;
  m.RefShiftNe = 13000;
  m.MaxSpeed = 340;
  m.MaxNe = 15000;
  const SpeedTableTexts kmh = RecalcSpeedTable(m);
  Model miles = m;
  miles.Unit = SpeedUnit::Mph;
  miles.RefSpeed[2] -= 3.2f;  // a difference of 2.0 mph
  const SpeedTableTexts mph = RecalcSpeedTable(miles);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(mph.speed[g], SpeedText(m.Speed[g], SpeedUnit::Mph, '.'));
    EXPECT_NE(mph.speed[g], kmh.speed[g]);
    EXPECT_EQ(mph.neAfterShift[g], kmh.neAfterShift[g]) << "engine speeds have no unit";
  }
  EXPECT_EQ(mph.step[1], StepText(m.Speed[2] - m.Speed[1], SpeedUnit::Mph, '.'));
  EXPECT_EQ(mph.dif[2], "+2.0");

  SheetInputs in;
  in.kind = SheetKind::Picture;
  const Sheet sheet = GatherSheet(miles, in);
  std::vector<std::pair<double, std::string>> numbers;
  for (const auto& t : sheet.chartTexts) {
    if (t.text == " 100" || t.text == " 200") numbers.push_back({t.y, t.text});
  }
  // 100 and 200 mph, where 160.9 and 321.9 km/h lie; 300 mph is beyond the axis' 340 km/h.
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_NEAR(numbers[0].first, 100 * kKmPerMile + 5.0, 1e-9);
  EXPECT_NEAR(numbers[1].first, 200 * kKmPerMile + 5.0, 1e-9);
}

}  // namespace
}  // namespace zv
