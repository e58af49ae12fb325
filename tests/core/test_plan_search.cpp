/*
 * Tests for the gear-plan search: MatchGearRow's row choice, the full-automatic and mixed
 * searches, the dispatcher SearchPlans, and PlanRecord's text form. Most tests build a small
 * machine with SearchMachine, where a row's speed is set directly in km/h, run a search and
 * compare the stored plans as text. Each plan's text is the primary index, the final index, then
 * one row per gear. A randomized test checks SearchPlans against PlainSearch, which re-evaluates
 * every gear on every pass, and expects the same plans in the same order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc/plan_search.h"
#include "calc/speed_table.h"
#include "machine_text.h"

namespace zv {
namespace {

// A machine built directly: ShiftNe 1000 and tyre 1 m make a pair factor of 1000 x primary
// ratio x final ratio, so a row with drive = 10 x speed and driven 600 runs at that speed
// with primary and final ratio 1.
class SearchMachine {
public:
  // Each gear starts with every cell empty and only row 1 set to 100 km/h against a request of
  // 100, so every gear matches exactly on row 1 until a test overrides rows.
  SearchMachine() {
    m.MachineName = "T";
    m.MachineKey = "t";
    m.ShiftNe = 1000;
    m.TyreL = 1.0f;
    m.OptionCount = 5;
    m.PrimaryCount = 1;
    m.PrimaryTable[1] = MakeRatioEntry(600, 600);
    SetFinals({600});
    for (int g = 1; g <= kGearCount; ++g) {
      for (int r = 1; r <= m.OptionCount; ++r) m.GearCode[g][r] = kNoOption;
      SetRow(g, 1, 100.0);
      m.ReqSpeed[g] = 100.0f;
    }
    m.MinPlan = 1;
  }

  // Final entries with ratio drive/600, in table order.
  void SetFinals(const std::vector<int>& drives) {
    m.FinalDriveCount = static_cast<std::int16_t>(drives.size());
    m.FinalDrivenCount = 1;
    // Final index k+1 holds drives[k], so the first listed drive becomes final 1.
    for (std::size_t k = 0; k < drives.size(); ++k) {
      m.FinalTable[static_cast<int>(k) + 1] =
          MakeRatioEntry(static_cast<std::int16_t>(drives[k]), 600);
    }
  }

  void SetRow(int g, int r, double speed) {
    m.GearCode[g][r] = "G" + std::to_string(g) + "R" + std::to_string(r);
    // Teeth are rounded to the nearest whole, so speeds resolve to 0.1 km/h: 100.4 gives 1004
    // teeth.
    m.GearDriveTeeth[g][r] = static_cast<std::int16_t>(std::lround(speed * 10.0));
    m.GearDrivenTeeth[g][r] = 600;
  }

  std::vector<std::string> Records() const {
    std::vector<std::string> out;
    // Keeps the order in which the search stored the plans, so tests check both content and order.
    for (const auto& p : m.Plans) out.push_back(p.Text());
    return out;
  }

  Model m;
};

TEST(MatchGearRow, LaterMatchReplacesOnlyWhenCloserThanTheMatchBeforeIt) {
  struct Case {
    std::vector<double> speeds;  // rows 1.. of gear 1
    int chosen;
  };
  // Deviations of 0.4 and 0.9 keep row 1; 0.9 then 0.4 switch to row 2, because the later row is
  // closer.
  for (const Case& c : {Case{{100.4, 100.9}, 1}, Case{{100.9, 100.4}, 2},
                        // 0.9, 0.2, 0.5: row 3 is not closer than row 2 before it
                        Case{{100.9, 100.2, 100.5}, 2},
                        // 0.5, 0.9, 0.7: row 3 beats row 2 (the match before it), though
                        // row 1 was closer still
                        Case{{100.5, 100.9, 100.7}, 3}}) {
    SearchMachine t;
    for (std::size_t r = 0; r < c.speeds.size(); ++r)
      t.SetRow(1, static_cast<int>(r) + 1, c.speeds[r]);
    // The window of -1 to +1 holds every speed here, so only the closeness rule decides. The first
    // speed is printed to identify a failing case.
    EXPECT_EQ(MatchGearRow(t.m, 1, 1, 1, {-1.0f, 1.0f}), c.chosen) << c.speeds[0];
  }
}

TEST(MatchGearRow, SkipsEmptyCellsAndRowsOutsideTheWindow) {
  SearchMachine t;
  t.SetRow(2, 1, 95.0);
  t.SetRow(2, 3, 101.0);
  // Row 1 is now 5 km/h slow and row 2 is empty, so only row 3 at +1 fits; the upper edge is
  // inclusive.
  EXPECT_EQ(MatchGearRow(t.m, 1, 1, 2, {-1.0f, 1.0f}), 3);
  // -5 is below -2 and +1 is above 0.5, so no row fits.
  EXPECT_EQ(MatchGearRow(t.m, 1, 1, 2, {-2.0f, 0.5f}), std::nullopt);
  EXPECT_EQ(MatchGearRow(t.m, 1, 1, 2, {-5.0f, -5.0f}), 1);  // bounds are inclusive
}

TEST(SearchFullAuto, ExactRequestEndsAfterTheFirstPass) {
  SearchMachine t;
  const auto outcome = SearchFullAuto(t.m);
  EXPECT_TRUE(outcome.found);
  EXPECT_EQ(outcome.passes, 1);
  // A single exact pair gives row 1 for every gear.
  EXPECT_EQ(t.Records(), std::vector<std::string>{"1,1,1,1,1,1,1,1"});
  EXPECT_EQ(t.m.Result, Result::None);
}

TEST(SearchFullAuto, MinPlanWidensUntilEnoughDistinctPlans) {
  SearchMachine t;
  t.SetFinals({591, 600, 609});  // speeds -1.5 %, exact, +1.5 %
  t.m.MinPlan = 3;
  const auto outcome = SearchFullAuto(t.m);
  EXPECT_TRUE(outcome.found);
  // Pass 1 with window ±1 keeps only the exact final 2. Pass 2 with ±2 also admits finals 1 and 3,
  // appended after it in loop order. That makes 3 plans, which meets MinPlan.
  EXPECT_EQ(outcome.passes, 2);
  EXPECT_EQ(t.Records(),
            (std::vector<std::string>{"1,2,1,1,1,1,1,1", "1,1,1,1,1,1,1,1", "1,3,1,1,1,1,1,1"}));
}

TEST(SearchFullAuto, VisitsPrimariesOuterAndFinalsInner) {
  SearchMachine t;
  t.m.PrimaryCount = 2;
  t.m.PrimaryTable[2] = MakeRatioEntry(603, 600);
  t.SetFinals({597, 600});
  SearchFullAuto(t.m);
  // All four pairs lie within ±0.5 km/h, so pass 1 stores them all in loop order: primary outer,
  // final inner.
  EXPECT_EQ(t.Records(), (std::vector<std::string>{"1,1,1,1,1,1,1,1", "1,2,1,1,1,1,1,1",
                                                   "2,1,1,1,1,1,1,1", "2,2,1,1,1,1,1,1"}));
}

TEST(SearchFullAuto, ForbiddenThirdFourthPairIsNeverProposed) {
  SearchMachine t;
  t.SetRow(3, 1, 103.0);
  t.SetRow(3, 2, 100.0);
  t.SetRow(4, 1, 105.0);
  t.SetRow(4, 5, 100.0);
  // Gear 3 always ends on row 2 and gear 4 on row 5, because each of these is closer than the row
  // matched before it. Marking that pair in M34 therefore rejects every pair on all 20 passes.
  t.m.M34[2][5] = 99;
  const auto outcome = SearchFullAuto(t.m);
  EXPECT_FALSE(outcome.found);
  EXPECT_EQ(outcome.passes, 20);
  EXPECT_EQ(t.m.Result, Result::NoPlan);
  EXPECT_TRUE(t.m.Plans.empty());

  t.m.M34[2][5] = 0;
  EXPECT_TRUE(SearchFullAuto(t.m).found);
  // The Plans list from the failed search is empty, and this search stores exactly one plan.
  EXPECT_EQ(t.Records(), std::vector<std::string>{"1,1,1,1,2,5,1,1"});
}

TEST(SearchFullAuto, PriorityGearStaysWithinOneKmH) {
  SearchMachine t;
  for (int g = 1; g <= kGearCount; ++g) t.SetRow(g, 1, 115.0);
  t.SetRow(5, 1, 103.0);
  const auto free = SearchFullAuto(t.m);
  EXPECT_TRUE(free.found);
  // The other gears sit 15 km/h off, so a plan first appears on pass 15.
  EXPECT_EQ(free.passes, 15);

  t.m.PriorityGear = 5;
  const auto held = SearchFullAuto(t.m);
  // A priority gear keeps a ±1 window on every pass, so its 3 km/h offset never fits.
  EXPECT_FALSE(held.found);
  EXPECT_EQ(held.passes, 20);

  t.SetRow(5, 1, 100.5);
  const auto met = SearchFullAuto(t.m);
  EXPECT_TRUE(met.found);
  EXPECT_EQ(met.passes, 15);
}

TEST(SearchFullAuto, ListHoldsNoRepeatsAndGrowsPastThirty) {
  SearchMachine t;
  t.m.PrimaryCount = 8;
  for (int p = 1; p <= 8; ++p)
    t.m.PrimaryTable[p] = MakeRatioEntry(static_cast<std::int16_t>(596 + p), 600);
  t.SetFinals({594, 596, 598, 600, 602, 604, 606});
  t.SetRow(2, 2, 101.0);
  t.SetRow(6, 3, 99.0);
  t.m.MinPlan = 40;
  SearchFullAuto(t.m);
  const auto records = t.Records();
  // Eight primaries and seven finals give 56 pairs. The set comparison shows that no plan text is
  // stored twice.
  EXPECT_EQ(std::set<std::string>(records.begin(), records.end()).size(), records.size());
  EXPECT_GT(records.size(), 30u);
}

TEST(SearchMixed, ManualGearWithoutARowInItsWindowGivesUpAfter21Passes) {
  SearchMachine t;
  t.m.GearKind[2] = RequestKind::Manual;
  t.SetRow(2, 1, 105.0);
  const auto outcome = SearchMixed(t.m);
  EXPECT_FALSE(outcome.found);
  // A manual gear keeps its fixed window on every round, so rounds 0 to 20 all fail: 21 passes.
  EXPECT_EQ(outcome.passes, 21);
  EXPECT_EQ(t.m.Result, Result::NoPlan);
}

TEST(SearchMixed, AutomaticGearsWidenDownwardsOnly) {
  SearchMachine t;
  t.m.GearKind[1] = RequestKind::Manual;
  t.SetRow(3, 1, 95.0);  // 5 km/h slow: found once the lower edge reached -5
  const auto slow = SearchMixed(t.m);
  EXPECT_TRUE(slow.found);
  EXPECT_EQ(slow.passes, 5);
  EXPECT_EQ(t.m.Result, Result::None);

  // After the first round, the working upper edge is set to the tolerance plus 1 and stays there.
  // A speed above it never fits however many rounds run.
  t.SetRow(3, 1, 102.5);  // above the window: the upper edge only moves to tolerance + 1
  const auto fast = SearchMixed(t.m);
  EXPECT_FALSE(fast.found);
  EXPECT_EQ(fast.passes, 21);
}

TEST(SearchMixed, ManualWindowsUseTheGearsTolerances) {
  SearchMachine t;
  t.m.GearKind[4] = RequestKind::Manual;
  t.SetRow(4, 1, 104.0);
  t.m.Tolerance[4] = {1, 4};
  // SearchPlans takes the mixed path because a gear is manual. The 4 km/h excess fits an upper
  // tolerance of 4 but not 3.
  EXPECT_TRUE(SearchPlans(t.m).found);
  t.m.Tolerance[4] = {6, 3};
  EXPECT_FALSE(SearchPlans(t.m).found);
}

TEST(SearchPlans, GearWithoutAnyOptionDoesNotBlockTheSearch) {
  Model m = test::LoadedModel(test::ReadSample("ZR5.RAT"));
  RecalcSpeedTable(m);
  // Gears 1 to 5 request their rounded current speeds, and gear 6 requests a speed that no row
  // could reach.
  for (int g = 1; g <= 5; ++g) m.ReqSpeed[g] = std::round(m.Speed[g]);
  m.ReqSpeed[6] = 400.0f;  // not checked: there is no 6th gear
  const auto outcome = SearchPlans(m);
  ASSERT_TRUE(outcome.found);
  // A gear with no option cells is given row 1 without being matched, so it never rejects a pair.
  EXPECT_EQ(m.Plans.front().Text(), "1,1,1,1,1,1,1,1");
}

TEST(SearchPlans, ProgressIsCalledPerPairAndCanStop) {
  SearchMachine t;
  t.SetFinals({590, 600, 610});
  // 150 km/h is 50 off, beyond the widest window of 20, so every pass fails.
  t.SetRow(1, 1, 150.0);  // never met: all 20 passes run
  int calls = 0;
  SearchFullAuto(t.m, [&](int, int) {
    ++calls;
    return true;
  });
  // One call per pair per pass: 3 finals times 20 passes.
  EXPECT_EQ(calls, 20 * 3);

  calls = 0;
  const auto stopped = SearchFullAuto(t.m, [&](int, int f) {
    ++calls;
    // The first call (final 1) continues and the second (final 2) returns false. The search stops
    // at once, reporting stopped and not found.
    return f < 2;
  });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.found);
  EXPECT_EQ(calls, 2);
}

// The search as the plain rules state it: every pass evaluates every gear of every pair
// anew with MatchGearRow. The search proper computes the speeds once per pair; its plans, in
// their order, must be exactly these.
std::vector<std::string> PlainSearch(Model m) {
  // Marks the gears with at least one non-empty cell. The other gears skip matching and take row
  // 1.
  PerGear<bool> hasOption{};
  for (int g = 1; g <= kGearCount; ++g) {
    for (int r = 1; r <= m.OptionCount; ++r)
      hasOption[g] = hasOption[g] || m.GearCode[g][r] != kNoOption;
  }
  std::vector<std::string> plans;
  std::set<std::string> seen;
  // One pass over every primary/final pair. A pair is kept only if every gear matches and the
  // gear-3/gear-4 rows are not marked kListEnd in M34. A repeated plan text is dropped, so the
  // first occurrence fixes the order.
  const auto pass = [&](const PerGear<AcceptWindow>& windows) {
    for (int p = 1; p <= m.PrimaryCount; ++p) {
      for (int f = 1; f <= m.FinalCount(); ++f) {
        PlanRecord plan;
        plan.primary = p;
        plan.final = f;
        bool ok = true;
        for (int g = 1; g <= kGearCount && ok; ++g) {
          const auto row = hasOption[g] ? MatchGearRow(m, p, f, g, windows[g]) : 1;
          ok = row.has_value();
          if (ok) plan.rows[g] = static_cast<std::int16_t>(*row);
        }
        if (!ok || m.M34[plan.rows[3]][plan.rows[4]] == kListEnd) continue;
        if (seen.insert(plan.Text()).second) plans.push_back(plan.Text());
      }
    }
  };
  if (AllGearsAuto(m)) {
    // Full-automatic: pass t uses ±t km/h, and a priority gear stays at ±1. Passes stop once the
    // list reaches MinPlan, with any MinPlan below 1 treated as 1.
    for (int t = 1; t <= 20 && static_cast<int>(plans.size()) < std::max(1, m.MinPlan); ++t) {
      PerGear<AcceptWindow> w;
      for (int g = 1; g <= kGearCount; ++g) {
        const float tol = g == m.PriorityGear ? 1.0f : static_cast<float>(t);
        w[g] = {-tol, tol};
      }
      pass(w);
    }
  } else {
    PerGear<AcceptWindow> fixed;
    for (int g = 1; g <= kGearCount; ++g)
      fixed[g] = {-static_cast<float>(m.Tolerance[g][0]), static_cast<float>(m.Tolerance[g][1])};
    PerGear<AcceptWindow> working = fixed;
    // Mixed: up to 21 rounds, stopping at the first round that yields any plan, whatever MinPlan
    // is.
    for (int round = 0; round <= 20 && plans.empty(); ++round) {
      PerGear<AcceptWindow> w;
      for (int g = 1; g <= kGearCount; ++g)
        w[g] = m.GearKind[g] == RequestKind::Manual ? fixed[g] : working[g];
      pass(w);
      for (int g = 1; g <= kGearCount; ++g) {
        // Only automatic gears use the working window. Its lower edge drops by 1 per round, and
        // its upper edge becomes the gear's upper tolerance plus 1.
        working[g].lo -= 1.0f;
        working[g].hi = static_cast<float>(m.Tolerance[g][1] + 1);
      }
    }
  }
  return plans;
}

TEST(SearchPlans, FindsExactlyWhatThePlainPassesFindInTheSameOrder) {
  // The fixed seed makes every round reproducible.
  std::mt19937 random(20261212);
  for (const char* sample : {"ZO4.RAT", "ZR5.RAT"}) {
    Model machine = test::LoadedModel(test::ReadSample(sample));
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE(std::string(sample) + " round " + std::to_string(round));
      Model m = machine;
      // A request near the speeds of some plan of the machine, off by up to 12 km/h.
      m.PrimaryIdx = 1 + static_cast<int>(random() % static_cast<unsigned>(m.PrimaryCount));
      m.FinalIdx = 1 + static_cast<int>(random() % static_cast<unsigned>(m.FinalCount()));
      RecalcSpeedTable(m);
      for (int g = 1; g <= kGearCount; ++g) {
        // The request is the rounded speed of a random pair plus an offset from -12 to +12.
        m.ReqSpeed[g] = std::round(m.Speed[g]) + static_cast<float>(random() % 25) - 12.0f;
        m.GearKind[g] = RequestKind::Auto;
        m.Tolerance[g] = {static_cast<int>(random() % 4), static_cast<int>(random() % 4)};
      }
      m.MinPlan = 1 + static_cast<int>(random() % 12);
      m.PriorityGear = static_cast<int>(random() % 8);  // 0, 7: none
      // Every third round makes one of gears 1 to 6 manual, so the mixed path is also compared.
      if (round % 3 == 2) {
        m.GearKind[1 + static_cast<int>(random() % 6)] = RequestKind::Manual;
      }
      const std::vector<std::string> expected = PlainSearch(m);
      SearchPlans(m);
      std::vector<std::string> found;
      for (const auto& p : m.Plans) found.push_back(p.Text());
      EXPECT_EQ(found, expected);
    }
  }
}

TEST(PlanRecord, TextRoundTrip) {
  const auto r = PlanRecord::Parse("2,17,3,3,2,4,1,5");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->primary, 2);
  EXPECT_EQ(r->final, 17);
  // rows[4] is the sixth field, after primary 2 and final 17.
  EXPECT_EQ(r->rows[4], 4);
  EXPECT_EQ(r->Text(), "2,17,3,3,2,4,1,5");
  // Rejected inputs: empty, too few fields, too many, an empty field, and a non-number.
  for (const char* bad : {"", "1,2,3", "1,2,3,4,5,6,7,8,9", "1,,3,4,5,6,7,8", "a,2,3,4,5,6,7,8"}) {
    EXPECT_FALSE(PlanRecord::Parse(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace zv
