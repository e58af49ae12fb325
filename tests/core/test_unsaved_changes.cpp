/*
 * Tests how the program handles a changed plan when the user leaves or loads another plan.
 * MustAskBeforeLeaving decides from Changed and QuickQuit whether to ask, and
 * ForgetUnsavableChanges drops a change that sits on a forbidden 3rd/4th pair. The flow tests
 * replay sequences of user answers on a plan just read from a file. At the end they compare the
 * Changed word, the PendingAction still waiting, what each TakeWaiting returned and whether the
 * question is due. The last groups test the history entry a "Save and Load" from history waits
 * for: it is picked by the 1-based HisPick and matched on path in any letter case. After a save
 * reorders the history, the entry is found again.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calc/plan_edit.h"
#include "calc/plan_files.h"
#include "calc/unsaved_changes.h"
#include "formats/file_history.h"
#include "plan_fixture.h"

// The sample machine ZO4 (data/LIST/ZO4.RAT) forbids the 3rd/4th pairs (3rd row, 4th row)
// (1,4), (3,2) and (5,1).

namespace zv {
namespace {

using test::PlanFolder;

// ---------------------------------------------------------------------------------------
// Whether the question must be asked

struct AskCase {
  // The name is used both as the test name and as the printed parameter.
  const char* name;
  Changed changed;
  YesNo quickQuit;
  bool ask;
};

// gtest calls this to print the case by its name instead of its raw bytes in failure messages.
void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

class UnsavedQuestion : public ::testing::TestWithParam<AskCase> {};

TEST_P(UnsavedQuestion, IsAskedOnlyForChangesUnlessQuittingQuickly) {
  const auto& c = GetParam();
  Model m;
  m.Changed = c.changed;
  m.QuickQuit = c.quickQuit;
  EXPECT_EQ(MustAskBeforeLeaving(m), c.ask)
      << "Changed \"" << ToText(c.changed) << "\", QuickQuit \"" << ToText(c.quickQuit) << "\"";
}

// The table shows the question is due only when Changed is "YES" and QuickQuit is not Yes. The
// values "1", "0" and "NO" never ask.
INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, UnsavedQuestion,
    ::testing::Values(AskCase{"JustLoaded", Changed::Zero, YesNo::None, false},
                      AskCase{"JustLoadedQuickQuitNo", Changed::Zero, YesNo::No, false},
                      AskCase{"JustLoadedQuickQuit", Changed::Zero, YesNo::Yes, false},
                      AskCase{"Shown", Changed::One, YesNo::None, false},
                      AskCase{"ShownQuickQuitNo", Changed::One, YesNo::No, false},
                      AskCase{"ShownQuickQuit", Changed::One, YesNo::Yes, false},
                      AskCase{"Changed", Changed::Yes, YesNo::None, true},
                      AskCase{"ChangedQuickQuitNo", Changed::Yes, YesNo::No, true},
                      AskCase{"ChangedQuickQuit", Changed::Yes, YesNo::Yes, false},
                      AskCase{"Unchanged", Changed::No, YesNo::None, false},
                      AskCase{"UnchangedQuickQuitNo", Changed::No, YesNo::No, false},
                      AskCase{"UnchangedQuickQuit", Changed::No, YesNo::Yes, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// A plan that cannot be saved

struct PairCase {
  const char* name;
  // Row numbers written into GearSel[3] and GearSel[4] for the 3rd and 4th gears.
  int row3;
  int row4;
  bool forbidden;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class UnsavablePlan : public PlanFolder, public ::testing::WithParamInterface<PairCase> {};

TEST_P(UnsavablePlan, ChangesAreForgottenOnlyForAForbiddenPair) {
  const auto& c = GetParam();
  // Only the 3rd and 4th rows are changed, so the rest of the fixture's plan stays as loaded.
  m.GearSel[3] = static_cast<std::int16_t>(c.row3);
  m.GearSel[4] = static_cast<std::int16_t>(c.row4);
  m.Changed = Changed::Yes;
  // The test guards its own table, so a wrong case fails here rather than in the checks below.
  ASSERT_EQ(IsForbiddenPair(m), c.forbidden);
  ForgetUnsavableChanges(m);
  if (c.forbidden) {
    // Only "YES" is ruled out, because the word Changed becomes after forgetting is not fixed by
    // these cases.
    EXPECT_NE(ToText(m.Changed), "YES");
    EXPECT_FALSE(MustAskBeforeLeaving(m));
  } else {
    EXPECT_EQ(ToText(m.Changed), "YES");
    EXPECT_TRUE(MustAskBeforeLeaving(m));
  }
}

INSTANTIATE_TEST_SUITE_P(UnsavedChanges, UnsavablePlan,
                         ::testing::Values(PairCase{"Forbidden1And4", 1, 4, true},
                                           PairCase{"Forbidden3And2", 3, 2, true},
                                           PairCase{"Forbidden5And1", 5, 1, true},
                                           PairCase{"Allowed1And1", 1, 1, false},
                                           PairCase{"Allowed1And3", 1, 3, false},
                                           PairCase{"Allowed2And4", 2, 4, false},
                                           PairCase{"Allowed5And2", 5, 2, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A default model has no machine loaded, so even a "YES" stays.
TEST(UnsavedChanges, WithoutAMachineNothingIsForgotten) {
  Model m;
  m.Changed = Changed::Yes;
  ForgetUnsavableChanges(m);
  EXPECT_EQ(ToText(m.Changed), "YES");
}

// ---------------------------------------------------------------------------------------
// The answers to the question, as sequences of what the user does

enum class Step {
  // Each step is replayed in order by UnsavedFlow::Run against the same model.
  Edit,          // a gear row stepped: the plan is changed
  SaveAndLoad,   // "Save and Load" (file menu)
  SaveAndLoad2,  // "Save and Load" (history entry)
  SaveAndQuit,   // "Save and Quit"
  NotSaveLoad,   // "Not save. Load" (file menu)
  NotSaveLoad2,  // "Not save. Load" (history entry)
  NotSaveQuit,   // "Not save. Quit"
  Cancel,        // the file dialog cancelled
  Save,          // the plan written to a file
  Take,          // what waited behind the save, taken
  Load,          // another plan read
};

struct FlowCase {
  const char* name;
  std::vector<Step> steps;
  const char* changed;               // Changed at the end
  PendingAction waiting;             // PendingAction at the end
  std::vector<PendingAction> taken;  // what each Take returned
  bool ask;                          // the question is due at the end
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

// Comparing word lists makes a failing case print readable action names.
std::vector<std::string_view> Words(const std::vector<PendingAction>& actions) {
  std::vector<std::string_view> words;
  for (const PendingAction a : actions) words.push_back(ToText(a));
  return words;
}

// A plan read from a file: Changed "1".
class UnsavedFlow : public PlanFolder, public ::testing::WithParamInterface<FlowCase> {
protected:
  // The speed table is computed before the plan is written. The machine is then reloaded and the
  // plan read back, so each case starts from a freshly read plan with Changed "1" and GearSel[3]
  // at 1.
  void SetUp() override {
    PlanFolder::SetUp();
    RecalcSpeedTable(m);
    ASSERT_TRUE(WritePlan(m, dir_ / "base.zo4", view).ok());
    LoadMachine("ZO4.RAT");
    ASSERT_TRUE(LoadPlan(dir_ / "base.zo4").ok());
    ASSERT_EQ(ToText(m.Changed), "1");
    ASSERT_EQ(m.GearSel[3], 1);
  }

  // An ASSERT inside this void helper leaves only the helper, so the caller checks HasFatalFailure
  // after each step.
  void Run(Step step, std::vector<PendingAction>& taken) {
    switch (step) {
      case Step::Edit:
        // Stepping row 3 by +1 recalculates the plan, and the flows show that this marks it "YES".
        ASSERT_TRUE(StepGearRow(m, view, 3, +1).recalculated);
        break;
      case Step::SaveAndLoad:
        // The flows show each SaveFirst call leaving Changed at "YES" and recording, until a save
        // or cancel, what should run after saving. ChangeLoad comes from the file menu,
        // ChangeLoad2 from a history entry and Endding from quitting.
        SaveFirst(m, PendingAction::ChangeLoad);
        break;
      case Step::SaveAndLoad2:
        SaveFirst(m, PendingAction::ChangeLoad2);
        break;
      case Step::SaveAndQuit:
        SaveFirst(m, PendingAction::Endding);
        break;
      case Step::NotSaveLoad:
        // The flows show this setting Changed to "NO" while ChangeLoad stays waiting. A later
        // cancel brings "YES" back.
        DropChangesForLoad(m);
        break;
      case Step::NotSaveLoad2:
        // The flows show this setting Changed to "NO" with nothing left waiting.
        DropChanges(m);
        break;
      case Step::NotSaveQuit:
        // Changed stays "YES" but the question is no longer due.
        QuitWithoutSaving(m);
        break;
      case Step::Cancel:
        // The waiting action is cleared. After a dropped load the change is restored, but once a
        // load has completed a cancel leaves Changed alone.
        CancelWaiting(m);
        break;
      case Step::Save:
        // Writing the plan sets Changed to "NO" in every flow that saves.
        ASSERT_TRUE(WritePlan(m, dir_ / "saved.zo4", view).ok());
        break;
      case Step::Take:
        // TakeWaiting returns the waiting action and clears it, so a second call returns None.
        taken.push_back(TakeWaiting(m));
        break;
      case Step::Load:
        // Reading the plan again resets Changed to "1" and leaves nothing waiting.
        ASSERT_TRUE(LoadPlan(dir_ / "base.zo4").ok());
        break;
    }
  }
};

TEST_P(UnsavedFlow, EndsInTheExpectedState) {
  const auto& c = GetParam();
  std::vector<PendingAction> taken;
  for (const Step step : c.steps) {
    Run(step, taken);
    // This stops the case at the first failed ASSERT inside Run.
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(ToText(m.Changed), std::string_view(c.changed));
  EXPECT_EQ(ToText(m.PendingAction), ToText(c.waiting)) << "still waiting";
  EXPECT_EQ(Words(taken), Words(c.taken));
  EXPECT_EQ(MustAskBeforeLeaving(m), c.ask);
}

using enum Step;
constexpr PendingAction kNone = PendingAction::None;

// Reading the cases: a save always ends at "NO" with nothing waiting, a cancel never leaves an
// action waiting, and "YES" is the only end state that asks. For example, Edit then SaveAndLoad
// still asks, because the plan is changed while the save is only waiting.
INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, UnsavedFlow,
    ::testing::Values(
        FlowCase{"SaveAndLoadWaitsForTheSave",
                 {Edit, SaveAndLoad},
                 "YES",
                 PendingAction::ChangeLoad,
                 {},
                 true},
        FlowCase{"SaveAndLoadCancelled", {Edit, SaveAndLoad, Cancel}, "YES", kNone, {}, true},
        FlowCase{"SaveAndLoadFromHistoryCancelled",
                 {Edit, SaveAndLoad2, Cancel},
                 "YES",
                 kNone,
                 {},
                 true},
        FlowCase{"SaveAndLoadSavedThenLoadCancelled",
                 {Edit, SaveAndLoad, Save, Take, Cancel},
                 "NO",
                 kNone,
                 {PendingAction::ChangeLoad},
                 false},
        FlowCase{"SaveAndLoadFromHistorySaved",
                 {Edit, SaveAndLoad2, Save, Take, Take},
                 "NO",
                 kNone,
                 {PendingAction::ChangeLoad2, kNone},
                 false},
        FlowCase{"NotSaveLoadDropsTheChanges",
                 {Edit, NotSaveLoad},
                 "NO",
                 PendingAction::ChangeLoad,
                 {},
                 false},
        FlowCase{"NotSaveLoadCancelledGivesTheChangesBack",
                 {Edit, NotSaveLoad, Cancel},
                 "YES",
                 kNone,
                 {},
                 true},
        // Once the waiting load is done nothing waits any more ...
        FlowCase{"NotSaveLoadLoaded", {Edit, NotSaveLoad, Load}, "1", kNone, {}, false},
        // ... so a dialog cancelled later does not mark the plan just read as changed.
        FlowCase{"NotSaveLoadLoadedThenADialogCancelled",
                 {Edit, NotSaveLoad, Load, Cancel},
                 "1",
                 kNone,
                 {},
                 false},
        FlowCase{"NotSaveLoadFromHistory", {Edit, NotSaveLoad2}, "NO", kNone, {}, false},
        FlowCase{"SaveAndQuitCancelled", {Edit, SaveAndQuit, Cancel}, "YES", kNone, {}, true},
        FlowCase{"SaveAndQuitCancelledKeepsAnUnchangedPlan",
                 {SaveAndQuit, Cancel},
                 "1",
                 kNone,
                 {},
                 false},
        FlowCase{"SaveAndQuitSaved",
                 {Edit, SaveAndQuit, Save, Take},
                 "NO",
                 kNone,
                 {PendingAction::Endding},
                 false},
        FlowCase{"NotSaveQuitKeepsTheChangesUnasked", {Edit, NotSaveQuit}, "YES", kNone, {}, false},
        FlowCase{"CancelWithNothingWaiting", {Edit, Cancel}, "YES", kNone, {}, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

// ---------------------------------------------------------------------------------------
// The history entry that waits behind "Save and Load"

FileHistory ThreeEntries() {
  // Append keeps the order given, so HisPick 1 is the first path appended and 3 the last.
  FileHistory h;
  h.Append("/races/Mugello.zo4");
  h.Append("/races/Misano.zo4");
  h.Append("/races/Assen.zo4");
  return h;
}

struct WaitingCase {
  const char* name;
  PendingAction waiting;
  int hisPick;
  const char* entry;
};

void PrintTo(const WaitingCase& c, std::ostream* os) { *os << c.name; }

class WaitingEntry : public ::testing::TestWithParam<WaitingCase> {};

TEST_P(WaitingEntry, IsTheEntryPickedForAHistoryLoad) {
  const auto& c = GetParam();
  Model m;
  m.PendingAction = c.waiting;
  m.HisPick = c.hisPick;
  EXPECT_EQ(WaitingHistoryEntry(m, ThreeEntries()), c.entry);
}

// Only ChangeLoad2 with a pick from 1 to 3 names an entry. A pick of 0, -1 or 4, or any other
// waiting action, gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, WaitingEntry,
    ::testing::Values(WaitingCase{"First", PendingAction::ChangeLoad2, 1, "/races/Mugello.zo4"},
                      WaitingCase{"Second", PendingAction::ChangeLoad2, 2, "/races/Misano.zo4"},
                      WaitingCase{"Last", PendingAction::ChangeLoad2, 3, "/races/Assen.zo4"},
                      WaitingCase{"PickZero", PendingAction::ChangeLoad2, 0, ""},
                      WaitingCase{"PickNegative", PendingAction::ChangeLoad2, -1, ""},
                      WaitingCase{"PickBeyondTheEnd", PendingAction::ChangeLoad2, 4, ""},
                      WaitingCase{"LoadFromTheMenu", PendingAction::ChangeLoad, 2, ""},
                      WaitingCase{"Quit", PendingAction::Endding, 2, ""},
                      WaitingCase{"NothingWaits", PendingAction::None, 2, ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(UnsavedChanges, EmptyHistoryHasNoWaitingEntry) {
  Model m;
  m.PendingAction = PendingAction::ChangeLoad2;
  m.HisPick = 1;
  EXPECT_EQ(WaitingHistoryEntry(m, FileHistory{}), "");
  // An empty path with no waiting entry is not reserved.
  EXPECT_FALSE(IsReservedForLoad(m, FileHistory{}, ""));
}

struct ReservedCase {
  const char* name;
  PendingAction waiting;
  int hisPick;
  const char* path;
  bool reserved;
};

void PrintTo(const ReservedCase& c, std::ostream* os) { *os << c.name; }

class ReservedForLoad : public ::testing::TestWithParam<ReservedCase> {};

TEST_P(ReservedForLoad, OnlyTheWaitingEntryInAnyLetterCase) {
  const auto& c = GetParam();
  Model m;
  m.PendingAction = c.waiting;
  m.HisPick = c.hisPick;
  EXPECT_EQ(IsReservedForLoad(m, ThreeEntries(), c.path), c.reserved) << c.path;
}

// The whole path must match, ignoring letter case. A path that is only a prefix, or the same name
// in another folder, does not match.
INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, ReservedForLoad,
    ::testing::Values(
        ReservedCase{"SamePath", PendingAction::ChangeLoad2, 2, "/races/Misano.zo4", true},
        ReservedCase{"UpperCase", PendingAction::ChangeLoad2, 2, "/RACES/MISANO.ZO4", true},
        ReservedCase{"LowerCase", PendingAction::ChangeLoad2, 2, "/races/misano.zo4", true},
        ReservedCase{"AnotherEntry", PendingAction::ChangeLoad2, 2, "/races/Mugello.zo4", false},
        ReservedCase{"AnotherFolder", PendingAction::ChangeLoad2, 2, "/tests/Misano.zo4", false},
        ReservedCase{"PathPrefix", PendingAction::ChangeLoad2, 2, "/races/Misano.zo", false},
        ReservedCase{"NewFile", PendingAction::ChangeLoad2, 2, "/races/Phillip.zo4", false},
        ReservedCase{"LoadFromTheMenu", PendingAction::ChangeLoad, 2, "/races/Misano.zo4", false},
        ReservedCase{"Quit", PendingAction::Endding, 2, "/races/Misano.zo4", false},
        ReservedCase{"NothingWaits", PendingAction::None, 2, "/races/Misano.zo4", false},
        ReservedCase{"PickBeyondTheEnd", PendingAction::ChangeLoad2, 4, "", false}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct FollowCase {
  const char* name;
  PendingAction waiting;
  int hisPick;
  // Only "saved" and "entries" feed History::Add and its check, while "longest" caps the list
  // length.
  const char* saved;  // the path the save adds to the history
  int longest;        // the history's length
  int expectedPick;
  std::vector<std::string> entries;  // the history after the save
  const char* waitingAfter;          // the waiting entry after the save; nullptr: not checked
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowEntry : public ::testing::TestWithParam<FollowCase> {};

// As a save does it: the waiting entry is taken before the history moves and found again after.
TEST_P(FollowEntry, PicksTheSamePathAfterTheSave) {
  const auto& c = GetParam();
  Model m;
  m.PendingAction = c.waiting;
  m.HisPick = c.hisPick;
  FileHistory history = ThreeEntries();
  // The entry is read before Add changes the positions; FollowWaitingEntry needs this path to find
  // it again.
  const std::string picked = WaitingHistoryEntry(m, history);
  // The cases show Add putting the saved path first and dropping an equal path in any letter case.
  // A path already first keeps its old spelling, and the list is cut to "longest" entries.
  history.Add(c.saved, c.longest);
  ASSERT_EQ(history.Entries(), c.entries);
  // HisPick moves to the entry's new position. If the entry has been cut from the list, or a load
  // from history is not what waits, HisPick is left as it was.
  FollowWaitingEntry(m, history, picked);
  EXPECT_EQ(m.HisPick, c.expectedPick);
  if (c.waitingAfter != nullptr) {
    EXPECT_EQ(WaitingHistoryEntry(m, history), c.waitingAfter);
  }
}

// A new path pushes every entry down one, so pick 1 becomes 2. Saving the 2nd entry moves it to
// the top and the 1st down to 2, so pick 1 also becomes 2 while pick 3 stays 3.
INSTANTIATE_TEST_SUITE_P(
    UnsavedChanges, FollowEntry,
    ::testing::Values(FollowCase{"NewFileMovesTheFirstDown",
                                 PendingAction::ChangeLoad2,
                                 1,
                                 "/races/Phillip.zo4",
                                 10,
                                 2,
                                 {"/races/Phillip.zo4", "/races/Mugello.zo4", "/races/Misano.zo4",
                                  "/races/Assen.zo4"},
                                 "/races/Mugello.zo4"},
                      FollowCase{"NewFileMovesTheLastDown",
                                 PendingAction::ChangeLoad2,
                                 3,
                                 "/races/Phillip.zo4",
                                 10,
                                 4,
                                 {"/races/Phillip.zo4", "/races/Mugello.zo4", "/races/Misano.zo4",
                                  "/races/Assen.zo4"},
                                 "/races/Assen.zo4"},
                      FollowCase{"ListedFileMovesUpPastTheWaiting",
                                 PendingAction::ChangeLoad2,
                                 1,
                                 "/races/Misano.zo4",
                                 10,
                                 2,
                                 {"/races/Misano.zo4", "/races/Mugello.zo4", "/races/Assen.zo4"},
                                 "/races/Mugello.zo4"},
                      FollowCase{"ListedFileInOtherCaseMovesUp",
                                 PendingAction::ChangeLoad2,
                                 2,
                                 "/races/ASSEN.zo4",
                                 10,
                                 3,
                                 {"/races/ASSEN.zo4", "/races/Mugello.zo4", "/races/Misano.zo4"},
                                 "/races/Misano.zo4"},
                      FollowCase{"ListedFileBelowTheWaiting",
                                 PendingAction::ChangeLoad2,
                                 3,
                                 "/races/Misano.zo4",
                                 10,
                                 3,
                                 {"/races/Misano.zo4", "/races/Mugello.zo4", "/races/Assen.zo4"},
                                 "/races/Assen.zo4"},
                      FollowCase{"FirstFileSavedAgain",
                                 PendingAction::ChangeLoad2,
                                 2,
                                 "/races/mugello.zo4",
                                 10,
                                 2,
                                 {"/races/Mugello.zo4", "/races/Misano.zo4", "/races/Assen.zo4"},
                                 "/races/Misano.zo4"},
                      FollowCase{"WaitingEntryNoLongerListed",
                                 PendingAction::ChangeLoad2,
                                 3,
                                 "/races/Phillip.zo4",
                                 3,
                                 3,
                                 {"/races/Phillip.zo4", "/races/Mugello.zo4", "/races/Misano.zo4"},
                                 nullptr},
                      FollowCase{"NothingWaits",
                                 PendingAction::ChangeLoad,
                                 2,
                                 "/races/Phillip.zo4",
                                 10,
                                 2,
                                 {"/races/Phillip.zo4", "/races/Mugello.zo4", "/races/Misano.zo4",
                                  "/races/Assen.zo4"},
                                 ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace zv
