/*
 * Checks the editing actions on a loaded plan: stepping the primary and final entries and each
 * gear's row, picking entries by their label, the forbidden 3rd/4th gear pair, typed values,
 * taking the plan as reference and taking a plan from the search. Each action works on the
 * fixture's model m and ChangeView view. It returns a PlanEdit that tells which gear it touched,
 * whether it recalculated, whether the 3rd/4th pair is now forbidden, and the texts of the
 * differences. Most tests then check how change tracking reacts: Changed, the " - Changed" title
 * suffix and whether restore is offered. A final group checks the parsers for typed engine speeds
 * and tyre lengths, and the clamp to the chart's end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/change_tracking.h"
#include "calc/plan_edit.h"
#include "calc/plan_files.h"
#include "calc/plan_search.h"
#include "formats/machine_file.h"
#include "machine_text.h"
#include "plan_fixture.h"

// The sample machine ZO4 (data/LIST/ZO4.RAT): primary pairs 1..4, final entries 1..27
// ("14-46" first, "16-38" last), five option rows. "99" cells: 1st gear rows 4-5, 2nd and
// 4th gear row 5, 5th gear rows 1 and 5, 6th gear rows 4-5. Forbidden 3rd/4th pairs (3rd row,
// 4th row): (1,4), (3,2), (5,1).

namespace zv {
namespace {

using test::PlanFolder;

// The title suffix that marks a plan changed since it was loaded or saved.
constexpr const char* kSuffix = " - Changed";

// A plan read from a file: Mode "CHANGE", Changed "1", a snapshot written, the title without
// suffix. The plan is each gear's first option on primary and final entry 1.
class PlanEditLoaded : public PlanFolder {
protected:
  // The speed table is computed before the plan is written so the file holds real speeds. The
  // machine and the plan are then loaded again from disk, so each test starts from the state an
  // opened file leaves.
  void SetUp() override {
    PlanFolder::SetUp();
    RecalcSpeedTable(m);
    ASSERT_TRUE(WritePlan(m, dir_ / "base.zo4", view).ok());
    LoadMachine("ZO4.RAT");
    ASSERT_TRUE(LoadPlan(dir_ / "base.zo4").ok());
    ASSERT_EQ(ToText(m.Changed), "1");
    ASSERT_EQ(m.NoChangeTrack, 0);
    // The title right after loading; the three checks below compare against it.
    loadedTitle_ = view.title;
  }

  // Changed reads "1" straight after loading.
  void ExpectUnchangedSinceLoad() const {
    EXPECT_EQ(ToText(m.Changed), "1");
    EXPECT_EQ(view.title, loadedTitle_);
    EXPECT_FALSE(view.restoreEnabled);
  }
  // An edit that moves the plan away from its reference.
  void ExpectMarkedChanged() const {
    EXPECT_EQ(ToText(m.Changed), "YES");
    EXPECT_EQ(view.title, loadedTitle_ + kSuffix);
    EXPECT_TRUE(view.restoreEnabled);
  }
  // An edit that was undone gives "NO", not the "1" of loading, which tells "changed and back"
  // apart from "never changed".
  void ExpectBackToUnchanged() const {
    EXPECT_EQ(ToText(m.Changed), "NO");
    EXPECT_EQ(view.title, loadedTitle_);
    EXPECT_FALSE(view.restoreEnabled);
  }

  std::string loadedTitle_;
};

// The sample machine just loaded: Mode "BASING", Changed "0", no speeds yet.
class PlanEditFreshMachine : public PlanFolder {};

// ---------------------------------------------------------------------------------------
// Stepping

struct GearStepCase {
  const char* name;
  int gear;
  int start;
  int direction;
  // The row expected afterwards; it equals start whenever no option lies in that direction.
  int expected;
  // False when the selection did not move; then nothing is recomputed and the change state stays
  // as it was.
  bool recalculated;
};

void PrintTo(const GearStepCase& c, std::ostream* os) { *os << c.name; }

class PlanEditGearStep : public PlanEditLoaded,
                         public ::testing::WithParamInterface<GearStepCase> {};

TEST_P(PlanEditGearStep, MovesToTheNextOptionOrStays) {
  const auto& c = GetParam();
  // The row is set directly, without an action, so change tracking does not see it.
  m.GearSel[c.gear] = static_cast<std::int16_t>(c.start);
  const PlanEdit e = StepGearRow(m, view, c.gear, c.direction);
  EXPECT_EQ(m.GearSel[c.gear], c.expected);
  // The selection always lands on a row that holds an option, whether it moved or stayed.
  EXPECT_NE(m.GearCode[c.gear][m.GearSel[c.gear]], kNoOption);
  EXPECT_EQ(e.gear, c.gear);
  EXPECT_EQ(e.recalculated, c.recalculated);
  // The texts are computed exactly when the speeds were recomputed.
  EXPECT_EQ(e.texts.computed, c.recalculated);
  if (c.recalculated) {
    ExpectMarkedChanged();
    // The stored speed must match one computed fresh from the new selection.
    EXPECT_EQ(m.Speed[c.gear], GearSpeed(m, c.gear));
  } else {
    ExpectUnchangedSinceLoad();
  }
}

// The rows follow from the "99" cells listed above. 5th gear has no option at row 1, so stepping
// down from row 2 stays. 1st gear has none at rows 4 and 5, so stepping up from row 3 stays. The
// same holds for 6th gear, and for 5th gear at row 5. Stepping down from row 1 or up from row 5
// stays at the edge of the table.
INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditGearStep,
    ::testing::Values(GearStepCase{"FifthDownFromSecondStaysOverNoOption", 5, 2, -1, 2, false},
                      GearStepCase{"FirstUpFromThirdStaysOverNoOptions", 1, 3, +1, 3, false},
                      GearStepCase{"FirstDownFromFirstRow", 1, 1, -1, 1, false},
                      GearStepCase{"ThirdUpFromLastRow", 3, 5, +1, 5, false},
                      GearStepCase{"FifthUpFromFourthStaysOverNoOption", 5, 4, +1, 4, false},
                      GearStepCase{"SixthUpFromThirdStays", 6, 3, +1, 3, false},
                      GearStepCase{"ThirdUp", 3, 1, +1, 2, true},
                      GearStepCase{"ThirdDownFromLastRow", 3, 5, -1, 4, true},
                      GearStepCase{"FifthDownToFirstOption", 5, 3, -1, 2, true},
                      GearStepCase{"FirstDownFromThird", 1, 3, -1, 2, true},
                      GearStepCase{"SecondUpToLastOption", 2, 3, +1, 4, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A machine whose gear table has holes inside: 1st gear A1 - - A4, 5th gear - E2 - E4,
// 6th gear without any option.
std::string MachineWithHoles() {
  // Four gear rows. Each row holds three fields for each of the six gears, and a code of 99 leaves
  // that cell without option. The M34 table has four rows of zeros to go with the four gear rows.
  test::MachineText t;
  t.rows = "4";
  t.gearRows = {
      "A1,13,32,B1,16,30,C1,19,29,D1,20,26,99,0,0,99,0,0",
      "99,0,0,B2,16,29,C2,18,27,D2,21,27,E2,22,25,99,0,0",
      "99,0,0,99,0,0,C3,20,29,D3,22,28,99,0,0,99,0,0",
      "A4,14,33,B4,17,31,C4,19,27,D4,21,26,E4,23,26,99,0,0",
  };
  t.m34 = "0,0,0,0\r\n0,0,0,0\r\n0,0,0,0\r\n0,0,0,0";
  return t.Build();
}

class PlanEditHoles : public PlanFolder, public ::testing::WithParamInterface<GearStepCase> {
protected:
  void SetUp() override {
    // The model is rebuilt from the defaults and this machine. StartWork puts it into work, so the
    // steps below recompute.
    PlanFolder::SetUp();
    m = Model{};
    ApplyDefaultSettings(m);
    ASSERT_TRUE(LoadMachineText(m, MachineWithHoles()).ok());
    StartWork(m, view);
  }
};

TEST_P(PlanEditHoles, StepJumpsOverCellsWithoutOption) {
  const auto& c = GetParam();
  m.GearSel[c.gear] = static_cast<std::int16_t>(c.start);
  const PlanEdit e = StepGearRow(m, view, c.gear, c.direction);
  EXPECT_EQ(m.GearSel[c.gear], c.expected);
  EXPECT_EQ(e.recalculated, c.recalculated);
}

// A step skips every empty cell in its direction: 1st gear goes from row 1 straight to row 4 over
// rows 2 and 3. 6th gear has no option at all, so it stays at row 1 both ways and nothing is
// recomputed.
INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditHoles,
    ::testing::Values(GearStepCase{"FirstUpOverTwoHoles", 1, 1, +1, 4, true},
                      GearStepCase{"FirstDownOverTwoHoles", 1, 4, -1, 1, true},
                      GearStepCase{"SecondUpOverOneHole", 2, 2, +1, 4, true},
                      GearStepCase{"FifthUpOverOneHole", 5, 2, +1, 4, true},
                      GearStepCase{"FifthDownFromFirstOption", 5, 2, -1, 2, false},
                      GearStepCase{"SixthWithoutOptionsUp", 6, 1, +1, 1, false},
                      GearStepCase{"SixthWithoutOptionsDown", 6, 1, -1, 1, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

enum class Pair { Primary, Final };

struct PairStepCase {
  const char* name;
  Pair pair;
  int start;
  int delta;
  int expected;
  bool recalculated;
};

void PrintTo(const PairStepCase& c, std::ostream* os) { *os << c.name; }

class PlanEditPairStep : public PlanEditLoaded,
                         public ::testing::WithParamInterface<PairStepCase> {};

TEST_P(PlanEditPairStep, StaysInsideTheTable) {
  const auto& c = GetParam();
  // A reference to the model field being stepped, so one check covers both tables.
  int& index = c.pair == Pair::Primary ? m.PrimaryIdx : m.FinalIdx;
  index = c.start;
  const PlanEdit e =
      c.pair == Pair::Primary ? StepPrimary(m, view, c.delta) : StepFinal(m, view, c.delta);
  EXPECT_EQ(index, c.expected);
  // Pair steps report gear 0, since no single gear was edited.
  EXPECT_EQ(e.gear, 0);
  EXPECT_EQ(e.recalculated, c.recalculated);
  EXPECT_EQ(e.texts.computed, c.recalculated);
  if (c.recalculated) {
    ExpectMarkedChanged();
    // A pair change alters every gear, so checking 1st gear is enough.
    EXPECT_EQ(m.Speed[1], GearSpeed(m, 1));
  } else {
    ExpectUnchangedSinceLoad();
  }
}

INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditPairStep,
    ::testing::Values(PairStepCase{"PrimaryBelowFirst", Pair::Primary, 1, -1, 1, false},
                      PairStepCase{"PrimaryAboveLast", Pair::Primary, 4, +1, 4, false},
                      PairStepCase{"PrimaryUp", Pair::Primary, 1, +1, 2, true},
                      PairStepCase{"PrimaryFarUpStopsAtLast", Pair::Primary, 2, +5, 4, true},
                      PairStepCase{"PrimaryFarDownStopsAtFirst", Pair::Primary, 3, -10, 1, true},
                      PairStepCase{"FinalBelowFirst", Pair::Final, 1, -1, 1, false},
                      PairStepCase{"FinalAboveLast", Pair::Final, 27, +1, 27, false},
                      PairStepCase{"FinalUpToLast", Pair::Final, 26, +1, 27, true},
                      PairStepCase{"FinalFarUpStopsAtLast", Pair::Final, 1, +30, 27, true},
                      PairStepCase{"FinalDown", Pair::Final, 14, -1, 13, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// Picks from the lists

struct PickCase {
  const char* name;
  // 0 selects the final list; 1 to 6 select that gear's list.
  int gear;  // 0: the final list
  std::string label;
  int expected;  // the final entry or the gear's row afterwards
  bool recalculated;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PlanEditPick : public PlanEditLoaded, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PlanEditPick, TakesTheLabelledEntryOrKeepsTheSelection) {
  const auto& c = GetParam();
  const PlanEdit e =
      c.gear == 0 ? PickFinal(m, view, c.label) : PickGearRow(m, view, c.gear, c.label);
  if (c.gear == 0) {
    EXPECT_EQ(m.FinalIdx, c.expected);
    // A pick that is refused keeps entry 1, "14-46", which the loaded plan starts on.
    EXPECT_EQ(m.FinalTable[m.FinalIdx].Label, c.recalculated ? c.label : "14-46");
  } else {
    EXPECT_EQ(m.GearSel[c.gear], c.expected);
    EXPECT_NE(m.GearCode[c.gear][m.GearSel[c.gear]], kNoOption);
  }
  EXPECT_EQ(e.gear, c.gear);
  EXPECT_EQ(e.recalculated, c.recalculated);
  if (c.recalculated) {
    ExpectMarkedChanged();
  } else {
    ExpectUnchangedSinceLoad();
  }
}

// A label is looked for only in the list it was picked from. "13/32" is a 1st gear option, so 5th
// gear keeps row 2. Picking the label already selected, an unknown label or an empty one changes
// nothing and recomputes nothing.
INSTANTIATE_TEST_SUITE_P(PlanEdit, PlanEditPick,
                         ::testing::Values(PickCase{"FinalLast", 0, "16-38", 27, true},
                                           PickCase{"FinalInTheMiddle", 0, "15-42", 14, true},
                                           PickCase{"FinalCurrent", 0, "14-46", 1, false},
                                           PickCase{"FinalUnknown", 0, "14-47", 1, false},
                                           PickCase{"FinalEmpty", 0, "", 1, false},
                                           PickCase{"GearLastRow", 3, "20/28", 5, true},
                                           PickCase{"GearSecondOption", 5, "24/27", 4, true},
                                           PickCase{"GearCurrent", 3, "19/29", 1, false},
                                           PickCase{"GearLabelOfAnotherGear", 5, "13/32", 2, false},
                                           PickCase{"GearUnknown", 2, "16/31", 1, false},
                                           // "99" marks a cell without option; it names no option.
                                           PickCase{"GearNoOptionMarker", 5, "99", 2, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct OptionsCase {
  const char* name;
  // True takes MachineWithHoles instead of the sample ZO4.
  bool holes;  // the machine with holes instead of ZO4
  int gear;
  std::vector<std::string> expected;
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class PlanEditGearOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(PlanEditGearOptions, InRowOrderWithoutCellsWithoutOption) {
  const auto& c = GetParam();
  Model m;
  ApplyDefaultSettings(m);
  ASSERT_TRUE(LoadMachineText(m, c.holes ? MachineWithHoles() : test::ReadSample("ZO4.RAT")).ok());
  // The list holds the options' labels in row order, skipping each empty cell.
  EXPECT_EQ(GearOptions(m, c.gear), c.expected);
}

// The counts follow from the "99" cells in the header. 1st gear has rows 1 to 3, 2nd gear rows 1
// to 4, 3rd gear all five, 5th gear rows 2 to 4 and 6th gear rows 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditGearOptions,
    ::testing::Values(OptionsCase{"Zo4First", false, 1, {"13/32", "13/31", "14/33"}},
                      OptionsCase{"Zo4Second", false, 2, {"16/30", "16/29", "17/31", "17/30"}},
                      OptionsCase{
                          "Zo4Third", false, 3, {"19/29", "18/27", "20/29", "19/27", "20/28"}},
                      OptionsCase{"Zo4Fifth", false, 5, {"22/25", "23/26", "24/27"}},
                      OptionsCase{"Zo4Sixth", false, 6, {"23/24", "24/25", "25/26"}},
                      OptionsCase{"HolesFirst", true, 1, {"A1", "A4"}},
                      OptionsCase{"HolesFifth", true, 5, {"E2", "E4"}},
                      OptionsCase{"HolesSixthHasNone", true, 6, {}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A model without a machine has no options for any gear.
TEST(PlanEditGearOptionsNoMachine, IsEmpty) { EXPECT_TRUE(GearOptions(Model{}, 3).empty()); }

// ---------------------------------------------------------------------------------------
// The forbidden 3rd/4th pair

struct ForbiddenCase {
  const char* name;
  int third;
  int fourth;
  int gear;  // the gear stepped
  int direction;
  bool recalculated;
  bool forbidden;  // after the step
};

void PrintTo(const ForbiddenCase& c, std::ostream* os) { *os << c.name; }

class PlanEditForbidden : public PlanEditLoaded,
                          public ::testing::WithParamInterface<ForbiddenCase> {};

TEST_P(PlanEditForbidden, IsReportedAfterEveryStep) {
  const auto& c = GetParam();
  m.GearSel[3] = static_cast<std::int16_t>(c.third);
  m.GearSel[4] = static_cast<std::int16_t>(c.fourth);
  const PlanEdit e = StepGearRow(m, view, c.gear, c.direction);
  EXPECT_EQ(e.recalculated, c.recalculated);
  EXPECT_EQ(e.forbidden, c.forbidden);
  // The flag in PlanEdit must agree with a fresh check on the model after the step.
  EXPECT_EQ(IsForbiddenPair(m), c.forbidden);
}

// Each case places the 3rd and 4th rows next to a forbidden pair before the step. For example, 3rd
// row 1 with 4th row 3 stepped up gives (1,4), which is forbidden. Stepping 3rd gear from (1,4) to
// (2,4) leaves the list. Stepping another gear leaves the pair as it was, so (1,4) is still
// reported. A step that cannot move still reports the pair it stays on.
INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditForbidden,
    ::testing::Values(ForbiddenCase{"FourthUpInto1And4", 1, 3, 4, +1, true, true},
                      ForbiddenCase{"FourthDownOutOf1And4", 1, 4, 4, -1, true, false},
                      ForbiddenCase{"FourthUpStaysIn1And4", 1, 4, 4, +1, false, true},
                      ForbiddenCase{"ThirdUpInto3And2", 2, 2, 3, +1, true, true},
                      ForbiddenCase{"ThirdUpOutOf3And2", 3, 2, 3, +1, true, false},
                      ForbiddenCase{"ThirdUpInto5And1", 4, 1, 3, +1, true, true},
                      ForbiddenCase{"FourthUpOutOf5And1", 5, 1, 4, +1, true, false},
                      ForbiddenCase{"FourthDownStaysIn5And1", 5, 1, 4, -1, false, true},
                      ForbiddenCase{"OtherGearKeeps1And4", 1, 4, 2, +1, true, true},
                      ForbiddenCase{"AllowedNeighbour2And4", 1, 4, 3, +1, true, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PlanEditLoaded, ForbiddenPairAfterPickAndPairStep) {
  // The loaded plan has 3rd row 1; picking "21/26" puts 4th gear on row 4.
  EXPECT_TRUE(PickGearRow(m, view, 4, "21/26").forbidden);  // 3rd row 1, 4th row 4
  EXPECT_TRUE(StepPrimary(m, view, +1).forbidden);
  // Final entry 1 cannot go lower, yet the result still carries the forbidden flag.
  EXPECT_TRUE(StepFinal(m, view, -1).forbidden);  // not moved, still reported
  // "18/27" is the 3rd gear option of row 2, which gives the allowed pair (2,4).
  EXPECT_FALSE(PickGearRow(m, view, 3, "18/27").forbidden);
}

TEST(PlanEditForbiddenNoMachine, NeverForbidden) {
  Model m;
  EXPECT_FALSE(IsForbiddenPair(m));
  // The table says forbidden, but no machine is loaded.
  m.GearSel[3] = 1;
  m.GearSel[4] = 4;
  // The pair (1,4) is marked in the table, yet the check still says no without a machine.
  m.M34[1][4] = kListEnd;
  EXPECT_FALSE(IsForbiddenPair(m));
  ChangeView view;
  // Without a machine the value is only stored; nothing is recomputed.
  const PlanEdit e = SetCheckNe(m, view, 9000);
  EXPECT_FALSE(e.forbidden);
  EXPECT_FALSE(e.recalculated);
  EXPECT_EQ(m.CheckNe, 9000.0f);
}

// ---------------------------------------------------------------------------------------
// Change state through the actions

struct EditCase {
  const char* name;
  std::function<PlanEdit(Model&, ChangeView&)> edit;
  std::function<PlanEdit(Model&, ChangeView&)> undo;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class PlanEditTracked : public PlanEditLoaded, public ::testing::WithParamInterface<EditCase> {};

TEST_P(PlanEditTracked, MarksTheChangeAndTheUndoClearsIt) {
  const auto& c = GetParam();
  // Each edit is undone by its exact inverse, so every difference from the reference returns to
  // zero.
  EXPECT_TRUE(c.edit(m, view).recalculated);
  ExpectMarkedChanged();
  // An undo brings Changed to "NO" rather than "1", as ExpectBackToUnchanged checks.
  EXPECT_TRUE(c.undo(m, view).texts.AllDifferencesZero());
  ExpectBackToUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditTracked,
    ::testing::Values(
        EditCase{"Primary", [](Model& m, ChangeView& v) { return StepPrimary(m, v, +1); },
                 [](Model& m, ChangeView& v) { return StepPrimary(m, v, -1); }},
        EditCase{"Final", [](Model& m, ChangeView& v) { return StepFinal(m, v, +3); },
                 [](Model& m, ChangeView& v) { return StepFinal(m, v, -3); }},
        EditCase{"GearStep", [](Model& m, ChangeView& v) { return StepGearRow(m, v, 2, +1); },
                 [](Model& m, ChangeView& v) { return StepGearRow(m, v, 2, -1); }},
        EditCase{"FinalPick", [](Model& m, ChangeView& v) { return PickFinal(m, v, "16-38"); },
                 [](Model& m, ChangeView& v) { return PickFinal(m, v, "14-46"); }},
        EditCase{"GearPick", [](Model& m, ChangeView& v) { return PickGearRow(m, v, 3, "20/28"); },
                 [](Model& m, ChangeView& v) { return PickGearRow(m, v, 3, "19/29"); }},
        EditCase{"Tyre", [](Model& m, ChangeView& v) { return SetTyreLength(m, v, 2.05f); },
                 [](Model& m, ChangeView& v) { return SetTyreLength(m, v, 1.9f); }}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct UntrackedCase {
  const char* name;
  std::function<PlanEdit(Model&, ChangeView&)> act;
  // Whether Changed reads Yes after the steps away and back that follow the action.
  Changed afterStepBack;  // a gear stepped away and back after the action
};

void PrintTo(const UntrackedCase& c, std::ostream* os) { *os << c.name; }

class PlanEditUntracked : public PlanEditLoaded,
                          public ::testing::WithParamInterface<UntrackedCase> {};

TEST_P(PlanEditUntracked, NeitherMarksNorClearsAChange) {
  const auto& c = GetParam();
  // The action recomputes, but on a plan that was never changed it leaves Changed at "1".
  EXPECT_TRUE(c.act(m, view).recalculated);
  ExpectUnchangedSinceLoad();

  StepGearRow(m, view, 2, +1);
  // After a step the plan is marked changed, and this action must not clear that.
  EXPECT_TRUE(c.act(m, view).recalculated);
  ExpectMarkedChanged();

  StepGearRow(m, view, 2, -1);
  EXPECT_EQ(ToText(m.Changed), ToText(c.afterStepBack));
  // The title follows Changed: the suffix is there exactly when it reads Yes.
  EXPECT_EQ(view.title, c.afterStepBack == Changed::Yes ? loadedTitle_ + kSuffix : loadedTitle_);
}

INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditUntracked,
    ::testing::Values(
        // The differences compare engine speeds: the plan equals its reference at any Shift Ne.
        UntrackedCase{"ShiftNe", [](Model& m, ChangeView& v) { return SetShiftNe(m, v, 12000); },
                      Changed::No},
        UntrackedCase{"CheckNe", [](Model& m, ChangeView& v) { return SetCheckNe(m, v, 9000); },
                      Changed::No},
        // Taken while changed: the stepped plan became the reference.
        UntrackedCase{"TakeAsReference",
                      [](Model& m, ChangeView& v) { return TakeAsReference(m, v); }, Changed::Yes}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PlanEditLoaded, ShiftNeMovesTheSpeeds) {
  const float before = m.Speed[6];
  const PlanEdit e = SetShiftNe(m, view, 14300);
  EXPECT_EQ(m.ShiftNe, 14300);
  EXPECT_TRUE(e.recalculated);
  // Speeds scale with the shift engine speed; the loaded plan shifts at 13000, so 6th gear becomes
  // before × 14300 / 13000. The 0.05 tolerance allows for float rounding.
  EXPECT_NEAR(m.Speed[6], before * 14300.0f / 13000.0f, 0.05f);
}

TEST_F(PlanEditFreshMachine, ShiftNeBeforeWorkStartsIsOnlyKept) {
  ASSERT_EQ(ToText(m.Mode), "BASING");
  // In BASING mode the value is stored, but no speed is computed and no change is recorded.
  const PlanEdit e = SetShiftNe(m, view, 12000);
  EXPECT_EQ(m.ShiftNe, 12000);
  EXPECT_FALSE(e.recalculated);
  EXPECT_EQ(m.Speed[1], 0.0f);
  EXPECT_EQ(ToText(m.Changed), "0");
  // The kept value is the one work starts with.
  StartWork(m, view);
  // NeAfterShift[1] takes the shift engine speed kept before work started.
  EXPECT_EQ(m.NeAfterShift[1], 12000.0f);
}

TEST_F(PlanEditLoaded, RemarkMarksTheChangeOnceAndKeepsIt) {
  // The remark sets ExtraChange, which keeps the plan marked changed even when every speed
  // difference is zero again.
  EditRemark(m, view, "dry\nrear 190");
  EXPECT_EQ(ToText(m.ExtraChange), "YES");
  ExpectMarkedChanged();
  EditRemark(m, view, "dry\nrear 190/65");
  ExpectMarkedChanged();
  // The speeds equal the reference again, the remark still differs from the file.
  StepGearRow(m, view, 2, +1);
  const PlanEdit back = StepGearRow(m, view, 2, -1);
  EXPECT_TRUE(back.texts.AllDifferencesZero());
  ExpectMarkedChanged();
}

TEST_F(PlanEditLoaded, RemarkTypedAfterASaveIsAChangeAgain) {
  EditRemark(m, view, "dry");
  // Saving clears the change, so Changed reads "NO".
  ASSERT_TRUE(WritePlan(m, dir_ / "saved.zo4", view).ok());
  ASSERT_EQ(ToText(m.Changed), "NO");
  EditRemark(m, view, "dry, 28 C");
  EXPECT_EQ(ToText(m.Changed), "YES") << "the typing since the save would be lost on quitting";
}

struct RemarkCase {
  const char* name;
  std::string typed;
  std::string kept;
};

void PrintTo(const RemarkCase& c, std::ostream* os) { *os << c.name; }

class PlanEditRemark : public PlanEditLoaded, public ::testing::WithParamInterface<RemarkCase> {};

TEST_P(PlanEditRemark, IsKeptWithCrLf) {
  const auto& c = GetParam();
  // Line breaks typed as \n are stored as \r\n, each one, including a break at the end or a text
  // that is only a break. An empty remark stays empty.
  EditRemark(m, view, c.typed);
  EXPECT_EQ(m.Remark, c.kept);
}

INSTANTIATE_TEST_SUITE_P(PlanEdit, PlanEditRemark,
                         ::testing::Values(RemarkCase{"OneLine", "Mugello", "Mugello"},
                                           RemarkCase{"TwoLines", "dry\nwarm", "dry\r\nwarm"},
                                           RemarkCase{"EmptyLineBetween", "a\n\nb", "a\r\n\r\nb"},
                                           RemarkCase{"EndsWithLineBreak", "a\n", "a\r\n"},
                                           RemarkCase{"OnlyLineBreak", "\n", "\r\n"},
                                           RemarkCase{"Empty", "", ""}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// Taking the plan as reference

struct ReferenceCase {
  const char* name;
  // When true, the reference is taken from a plan that already differs from the loaded one.
  bool editedBefore;  // 3rd gear stepped up before the reference is taken
  YesNo extraChange;
  Changed afterAwayAndBack;  // 2nd gear stepped up and down again afterwards
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class PlanEditReference : public PlanEditLoaded,
                          public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(PlanEditReference, PlanSpeedsBecomeTheReference) {
  const auto& c = GetParam();
  if (c.editedBefore) StepGearRow(m, view, 3, +1);
  SetShiftNe(m, view, 12500);
  // The plan becomes the reference: its speeds, its shift engine speed and the speed steps between
  // neighbouring gears are copied.
  const PlanEdit e = TakeAsReference(m, view);
  EXPECT_TRUE(e.recalculated);
  EXPECT_EQ(m.RefShiftNe, 12500);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.RefSpeed[g], m.Speed[g]) << g;
    EXPECT_EQ(e.texts.neDiff[g], kNoDifference) << g;
  }
  // Five steps for six gears: RefSpeedStep[k] is the difference from gear k to gear k + 1.
  for (int k = 1; k < kGearCount; ++k) {
    EXPECT_EQ(m.RefSpeedStep[k], m.Speed[k + 1] - m.Speed[k]) << k;
  }
  // Taking a changed plan as reference sets ExtraChange. The plan then stays marked as different
  // from its file even after its speeds equal the new reference.
  EXPECT_EQ(ToText(m.ExtraChange), ToText(c.extraChange));

  StepGearRow(m, view, 2, +1);
  EXPECT_EQ(ToText(m.Changed), "YES");
  const PlanEdit back = StepGearRow(m, view, 2, -1);
  EXPECT_TRUE(back.texts.AllDifferencesZero());
  // A round trip back to the new reference gives zero differences. Changed then follows
  // ExtraChange: "NO" for the loaded plan, Yes for a plan that had changed.
  EXPECT_EQ(ToText(m.Changed), ToText(c.afterAwayAndBack));
}

INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditReference,
    ::testing::Values(ReferenceCase{"OfTheLoadedPlan", false, YesNo::No, Changed::No},
                      ReferenceCase{"OfAChangedPlan", true, YesNo::Yes, Changed::Yes}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// Starting work and taking a plan from the search

TEST_F(PlanEditFreshMachine, StartWorkComputesButRecordsNoChangeBeforeTheFirstSnapshot) {
  ASSERT_EQ(ToText(m.Mode), "BASING");
  const std::string title = view.title;
  const PlanEdit e = StartWork(m, view);
  EXPECT_TRUE(e.recalculated);
  EXPECT_TRUE(e.texts.computed);
  EXPECT_EQ(ToText(m.Mode), "CHANGE");
  // -1 means edits are not yet tracked. The next block shows that this lasts until the first
  // snapshot is written.
  EXPECT_EQ(m.NoChangeTrack, -1);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_GT(m.Speed[g], 0.0f) << g;
    EXPECT_EQ(m.Speed[g], GearSpeed(m, g)) << g;
    EXPECT_EQ(m.RefSpeed[g], m.Speed[g]) << g;  // the first plan is its own reference
  }

  const PlanEdit step = StepGearRow(m, view, 2, +1);
  EXPECT_TRUE(step.recalculated);
  // The edit recomputes, but neither Changed nor the title nor restore reacts to it before a
  // snapshot exists.
  EXPECT_NE(ToText(m.Changed), "YES");
  EXPECT_EQ(view.title, title);
  EXPECT_FALSE(view.restoreEnabled);

  // Once the snapshot exists, edits count.
  ASSERT_TRUE(WriteSnapshot(m).ok());
  StepGearRow(m, view, 2, +1);
  EXPECT_EQ(ToText(m.Changed), "YES");
  EXPECT_EQ(view.title, title + kSuffix);
}

TEST_F(PlanEditFreshMachine, RemarkBeforeTheFirstSnapshotOffersNoRestore) {
  StartWork(m, view);
  ASSERT_FALSE(std::filesystem::exists(m.TempFile));
  EditRemark(m, view, "first run");
  EXPECT_EQ(m.Remark, "first run");
  EXPECT_FALSE(view.restoreEnabled) << "there is no snapshot to restore";
  // A remark counts as a change even before a snapshot, so quitting asks about it; restore still
  // stays off.
  EXPECT_EQ(m.Changed, Changed::Yes) << "typed text is asked about before it is lost";
}

struct ChosenCase {
  const char* name;
  Mode modeBefore;
  // Set to -1 to act as if no snapshot has been written yet.
  int noChangeTrack;
  bool restore;
  bool suffix;
};

void PrintTo(const ChosenCase& c, std::ostream* os) { *os << c.name; }

class PlanEditChosen : public PlanEditLoaded, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(PlanEditChosen, BecomesThePlanWithTheSearchSpeeds) {
  const auto& c = GetParam();
  m.Mode = c.modeBefore;
  m.NoChangeTrack = c.noChangeTrack;
  // Manual kinds and tolerances are set up front to show that taking a plan from the search resets
  // them.
  m.GearKind[2] = RequestKind::Manual;
  m.Tolerance[2] = {4, 7};
  m.GearKind[6] = RequestKind::Manual;
  m.Tolerance[6] = {1, 21};
  // The fields are the primary entry, the final entry, then the rows of gears 1 to 6. This plan
  // puts 5th gear on row 2, its first option in ZO4.
  const auto plan = PlanRecord::Parse("1,2,1,1,2,1,2,1");
  ASSERT_TRUE(plan);

  const PlanEdit e = TakeChosenPlan(m, view, *plan);
  EXPECT_TRUE(e.recalculated);
  EXPECT_EQ(m.PrimaryIdx, 1);
  EXPECT_EQ(m.FinalIdx, 2);
  EXPECT_EQ(m.GearSel, plan->rows);
  EXPECT_EQ(m.GearSel[5], 2);
  const PerGear<float> speeds = PlanSpeeds(m, *plan);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(m.Speed[g], speeds[g]) << g;
    EXPECT_EQ(m.GearKind[g], RequestKind::Auto) << g;
    // Each gear goes back to Auto with a tolerance of {1, 1}, whatever it held before.
    EXPECT_EQ(m.Tolerance[g], (ToleranceSides{1, 1})) << g;
  }
  EXPECT_EQ(ToText(m.Changed), "YES");
  EXPECT_EQ(ToText(m.Mode), "CHANGE");
  EXPECT_EQ(view.restoreEnabled, c.restore);
  EXPECT_EQ(view.title, c.suffix ? loadedTitle_ + kSuffix : loadedTitle_);
}

// Restore is offered only once a snapshot exists and the mode was not RefQr. The title gets its
// suffix in every case except before the first snapshot.
INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditChosen,
    ::testing::Values(ChosenCase{"FromSpeedRequest", Mode::Speed, 0, true, true},
                      ChosenCase{"FromRpmRequest", Mode::Rpm, 0, true, true},
                      ChosenCase{"WhileChanging", Mode::Change, 0, true, true},
                      ChosenCase{"FromReferenceFile", Mode::RefQr, 0, false, true},
                      ChosenCase{"BeforeFirstSnapshot", Mode::Speed, -1, false, false},
                      ChosenCase{"FromReferenceFileBeforeSnapshot", Mode::RefQr, -1, false, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// Typed numbers

template <typename T>
struct TextCase {
  const char* name;
  std::string text;
  char decimalSep;
  std::optional<T> expected;
};

template <typename T>
void PrintTo(const TextCase<T>& c, std::ostream* os) {
  *os << c.name;
}

class PlanEditEngineSpeedText : public ::testing::TestWithParam<TextCase<int>> {};

// Whole engine speeds from 5000 to 24000 inclusive. Blanks and tabs are allowed around the number
// but not inside it. Signs, units, exponents and thousands separators are all refused.
TEST_P(PlanEditEngineSpeedText, TakesWholeNumbersInRange) {
  const auto& c = GetParam();
  EXPECT_EQ(ParseEngineSpeed(c.text, c.decimalSep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditEngineSpeedText,
    ::testing::Values(TextCase<int>{"Lowest", "5000", '.', 5000},
                      TextCase<int>{"Highest", "24000", '.', 24000},
                      TextCase<int>{"BelowRange", "4999", '.', std::nullopt},
                      TextCase<int>{"AboveRange", "24001", '.', std::nullopt},
                      TextCase<int>{"LetterInside", "12a00", '.', std::nullopt},
                      TextCase<int>{"LetterFirst", "x13000", '.', std::nullopt},
                      TextCase<int>{"UnitAfter", "13000rpm", '.', std::nullopt},
                      TextCase<int>{"Exponent", "1.3e4", '.', std::nullopt},
                      TextCase<int>{"BlanksAround", "  13000 ", '.', 13000},
                      TextCase<int>{"TabsAround", "\t9000\t", '.', 9000},
                      TextCase<int>{"BlankInside", "13 000", '.', std::nullopt},
                      TextCase<int>{"ThousandsSeparator", "13,000", '.', std::nullopt},
                      TextCase<int>{"Negative", "-13000", '.', std::nullopt},
                      TextCase<int>{"Empty", "", '.', std::nullopt},
                      TextCase<int>{"OnlyBlanks", "   ", '.', std::nullopt}),
    [](const auto& tc) { return std::string(tc.param.name); });

class PlanEditTyreText : public ::testing::TestWithParam<TextCase<float>> {};

// Tyre lengths from 1 to 3 m inclusive. Unlike ParseDecimal, this accepts a comma or a point
// whatever the decimal separator is. A second separator, a letter or a unit is refused.
TEST_P(PlanEditTyreText, TakesOneToThreeMetres) {
  const auto& c = GetParam();
  EXPECT_EQ(ParseTyreLength(c.text, c.decimalSep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    PlanEdit, PlanEditTyreText,
    ::testing::Values(TextCase<float>{"Plain", "1.9", '.', 1.9f},
                      TextCase<float>{"TopWithZeros", "3.000", '.', 3.0f},
                      TextCase<float>{"AboveTop", "3.001", '.', std::nullopt},
                      TextCase<float>{"Bottom", "1", '.', 1.0f},
                      TextCase<float>{"BelowBottom", "0.999", '.', std::nullopt},
                      TextCase<float>{"CommaRegionComma", "1,9", ',', 1.9f},
                      TextCase<float>{"CommaRegionPoint", "1.9", ',', 1.9f},
                      TextCase<float>{"PointRegionComma", "1,9", '.', 1.9f},
                      TextCase<float>{"BlanksAround", " 2.05 ", '.', 2.05f},
                      TextCase<float>{"UnitAfter", "1.9m", '.', std::nullopt},
                      TextCase<float>{"LetterFirst", "a1.9", '.', std::nullopt},
                      TextCase<float>{"LetterInside", "1.a9", '.', std::nullopt},
                      TextCase<float>{"TwoSeparators", "1.9.1", '.', std::nullopt},
                      TextCase<float>{"Empty", "", '.', std::nullopt}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(PlanEditEngineSpeedOnChart, StopsAtTheChartEnd) {
  struct Row {
    int maxNe;
    int rpm;
    int expected;
  };
  // The result is the smaller of rpm and MaxNe: 16000 on a chart ending at 15000 gives 15000,
  // while 9000 stays 9000.
  for (const Row& r : {Row{15000, 16000, 15000}, Row{15000, 15000, 15000}, Row{15000, 9000, 9000},
                       Row{18000, 16000, 16000}}) {
    Model m;
    m.MaxNe = r.maxNe;
    EXPECT_EQ(EngineSpeedOnChart(m, r.rpm), r.expected) << r.maxNe << " " << r.rpm;
  }
}

}  // namespace
}  // namespace zv
