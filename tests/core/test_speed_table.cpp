/*
 * Checks RecalcSpeedTable on a small loaded machine. The function fills the model's per-gear
 * speeds, speed steps, engine speed after each shift and differences to a reference. It returns
 * formatted texts and the flags computed, notFaster, slowerPairs and inconsistent. Most tests
 * build the model, then either overwrite speeds and recalculate with RecalcKind::KeepSpeeds, or
 * run a normal recalculation twice. Running twice shows the reference being taken on the first run
 * and compared on the second. Expected values are traced through the same float arithmetic, which
 * is why several checks use exact equality.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/speed_table.h"
#include "machine_text.h"

namespace zv {
namespace {

using test::LoadedModel;
using test::MachineText;

// A machine whose first entries are the plan 24-64, 15-42 and 13-32 in 1st gear.
Model ExampleMachine() {
  MachineText t;
  t.finalDrive = "15,99";
  t.finalDriven = "42,99";
  t.primary = "24,64,99";
  Model m = LoadedModel(t.Build());
  // ShiftNe and RefShiftNe are equal, so the engine-speed difference depends only on the speed
  // ratio, and CheckNe 10000 scales it.
  m.ShiftNe = 13000;
  m.TyreL = 1.9f;
  m.CheckNe = 10000.0f;
  m.RefShiftNe = 13000;
  return m;
}

TEST(SpeedTable, GearSpeedFollowsTheProgramsArithmetic) {
  Model m = ExampleMachine();
  const auto t = RecalcSpeedTable(m);
  ASSERT_TRUE(t.computed);
  // 13000 x 1.9 x 24/64 x 15/42 x 13/32 x 0.06, in double from the single tyre length.
  const double expected =
      13000.0 * static_cast<double>(1.9f) * (24.0 / 64.0) * (15.0 / 42.0) * 13.0 / 32.0 * 0.06;
  // Exact float equality holds because the expected value is the same product in double, narrowed
  // to float once.
  EXPECT_EQ(m.Speed[1], static_cast<float>(expected));
  EXPECT_NEAR(m.Speed[1], 80.63, 0.005);
  // Speeds are shown padded to five characters with one decimal: 80.63 gives " 80.6".
  EXPECT_EQ(t.speed[1], " 80.6");
  EXPECT_EQ(m.Speed[0], m.Speed[1]);
  // First gear has no gear below it, so the engine speed after the shift is simply ShiftNe.
  EXPECT_EQ(m.NeAfterShift[1], 13000.0f);
  EXPECT_EQ(t.neAfterShift[1], "13000");
}

TEST(SpeedTable, StepsAndEngineSpeedAfterShift) {
  Model m = ExampleMachine();
  const auto t = RecalcSpeedTable(m);
  for (int g = 2; g <= kGearCount; ++g) {
    EXPECT_EQ(m.SpeedStep[g - 1], m.Speed[g] - m.Speed[g - 1]);
    // For example, 80.63 / 105.86 x 13000 gives 9902 after shifting from 1st into 2nd.
    EXPECT_EQ(m.NeAfterShift[g], m.Speed[g - 1] / m.Speed[g] * 13000.0f);
    EXPECT_FALSE(t.notFaster[g]);
  }
  // Gears 1 and 2: 13/32 and 16/30 give 80.63 and 105.86 km/h.
  EXPECT_EQ(t.step[1], "25.2");
  EXPECT_EQ(t.neAfterShift[2], "9902");  // 13000 x (13/32) / (16/30) = 9902.3
  EXPECT_EQ(t.slowerPairs, 0);
}

TEST(SpeedTable, FirstComputationTakesThePlanAsItsOwnReference) {
  Model m = ExampleMachine();
  const auto t = RecalcSpeedTable(m);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.RefSpeed[g], m.Speed[g]);
    // On the first run the reference equals the speed, so every difference shows as "+-0".
    EXPECT_EQ(t.neDiff[g], "+-0");
    EXPECT_EQ(t.dif[g], "+-0");
  }
  // The second computation compares with that reference: equal plan, no difference.
  const auto again = RecalcSpeedTable(m);
  EXPECT_TRUE(again.AllDifferencesZero());
  // The second run pads the difference text to five characters, while the first run gives the bare
  // "+-0".
  EXPECT_EQ(again.dif[1], "  +-0");
}

TEST(SpeedTable, EngineSpeedDifferenceAgainstTheReference) {
  Model m = ExampleMachine();
  RecalcSpeedTable(m);
  m.FinalIdx = 1;
  // The speed rises by a factor of 32/31. NeDiff is (1 - 32/31) x 10000 = -322.6, shown as "-323".
  // The speed difference is 80.63 x 32/31 - 80.63 = 2.60, shown as "+2.6".
  m.GearSel[1] = 2;  // 13/31 instead of 13/32: faster, so the engine may turn slower
  const auto t = RecalcSpeedTable(m);
  const float expected = (1.0f - (m.Speed[1] / m.RefSpeed[1]) * 13000.0f / 13000.0f) * 10000.0f;
  EXPECT_EQ(m.NeDiff[1], expected);
  EXPECT_EQ(t.neDiff[1], "-323");
  EXPECT_EQ(t.dif[1], "+2.6");
  EXPECT_FALSE(t.AllDifferencesZero());
}

// The difference is rounded to zero strictly inside +-1.5 rpm.
TEST(SpeedTable, SmallDifferencesShowAsNone) {
  struct Case {
    float refSpeed;
    const char* shown;
  };
  // Speed 100 km/h at CheckNe 10000: NeDiff = (1 - 100 / ref) * 10000.
  for (const Case c : {Case{100.0149f, "+-0"}, Case{99.985f, "+-0"}, Case{100.01503f, "+2"},
                       Case{99.98497f, "-2"}}) {
    Model m = ExampleMachine();
    for (int g = 1; g <= kGearCount; ++g) {
      // The other gears get equal speed and reference, so only gear 1 has a difference.
      m.Speed[g] = 100.0f + static_cast<float>(g);
      m.RefSpeed[g] = m.Speed[g];
    }
    m.Speed[1] = 100.0f;
    m.RefSpeed[1] = c.refSpeed;
    const auto t = RecalcSpeedTable(m, RecalcKind::KeepSpeeds);  // keep the speeds set here
    EXPECT_EQ(t.neDiff[1], c.shown) << "reference " << c.refSpeed << " gives " << m.NeDiff[1];
  }
}

TEST(SpeedTable, GearsNotFasterThanTheOneBelowAreMarkedOncePerPair) {
  Model m = ExampleMachine();
  // Index 0 is unused because gears are numbered from 1.
  const float speeds[] = {0, 80, 100, 100, 130, 120, 150};
  for (int g = 1; g <= kGearCount; ++g) m.Speed[g] = speeds[g];
  const auto t = RecalcSpeedTable(m, RecalcKind::KeepSpeeds);
  EXPECT_EQ(t.slowerPairs, 2);  // 2nd/3rd equal, 5th slower than 4th
  const bool marked[] = {false, false, true, true, true, true, false};
  // Both gears of each offending pair are marked: 2 and 3 for the equal pair, 4 and 5 for the
  // slower one.
  for (int g = 1; g <= kGearCount; ++g) EXPECT_EQ(t.notFaster[g], marked[g]) << g;
  // "##.#" shows no digit for zero and none for a whole decimal.
  EXPECT_EQ(t.step[2], " .");
  // Step index 4 holds Speed[5] - Speed[4] = 120 - 130 = -10.
  EXPECT_EQ(t.step[4], "-10.");
}

TEST(SpeedTable, NothingIsComputedWithoutAMachine) {
  Model m;
  // Default settings load no machine, so nothing is computed and the speeds stay zero.
  ApplyDefaultSettings(m);
  const auto t = RecalcSpeedTable(m);
  EXPECT_FALSE(t.computed);
  EXPECT_EQ(m.Speed[1], 0.0f);
}

TEST(SpeedTable, RedisplayedPlanThatDiffersIsInconsistent) {
  Model m = ExampleMachine();
  // These reference speeds match no speed the plan produces.
  for (int g = 1; g <= kGearCount; ++g) m.RefSpeed[g] = 100.0f + static_cast<float>(g);
  EXPECT_TRUE(RecalcSpeedTable(m, RecalcKind::Redisplay).inconsistent);

  Model same = ExampleMachine();
  RecalcSpeedTable(same);
  EXPECT_FALSE(RecalcSpeedTable(same, RecalcKind::Redisplay).inconsistent);
  // Only a redisplay asks.
  EXPECT_FALSE(RecalcSpeedTable(m).inconsistent);
}

TEST(SpeedTable, ZeroToothCountsGiveZeroSpeedsNotInfinities) {
  MachineText t;
  // The 1st gear row has a zero tooth count, and GearSel[6] = 1 puts that row into 6th gear as
  // well.
  t.gearRows[0] = "A1,13,0,B1,16,30,C1,19,29,D1,20,26,E1,22,25,99,0,0";
  Model m = LoadedModel(t.Build());
  m.GearSel[6] = 1;
  const auto texts = RecalcSpeedTable(m);
  EXPECT_EQ(m.Speed[1], 0.0f);
  EXPECT_EQ(m.Speed[6], 0.0f);
  EXPECT_EQ(m.NeAfterShift[6], 0.0f);
  EXPECT_EQ(texts.speed[1], " .");
  // A zero 6th gear is not faster than 5th, so it is marked like any slower gear.
  EXPECT_TRUE(texts.notFaster[6]);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_TRUE(std::isfinite(m.Speed[g]) && std::isfinite(m.NeAfterShift[g]) &&
                std::isfinite(m.NeDiff[g]));
  }
}

TEST(SpeedTable, TextsUseTheRegionalSeparator) {
  Model m = ExampleMachine();
  // The separator replaces the point in every decimal text.
  m.DecimalSep = ',';
  const auto t = RecalcSpeedTable(m);
  EXPECT_EQ(t.speed[1], " 80,6");
  EXPECT_EQ(t.step[1], "25,2");
}

}  // namespace
}  // namespace zv
