/*
 * Checks how edits mark a plan loaded from a file as changed, through Changed, the " - Changed"
 * title suffix and the restore switch. The fixture saves the current plan, reloads the machine and
 * loads that file. Each test therefore starts from an armed plan whose title has no suffix. Step
 * selects a gear row and recalculates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "calc/change_tracking.h"
#include "calc/plan_edit.h"
#include "plan_fixture.h"

namespace zv {
namespace {

using test::PlanFolder;

class ChangeTracking : public PlanFolder {
protected:
  // A plan loaded from a file: Changed "1", title without suffix.
  void SetUp() override {
    PlanFolder::SetUp();
    RecalcSpeedTable(m);
    ASSERT_TRUE(WritePlan(m, dir_ / "base.zo4", view).ok());
    // Reloading the machine resets m, so the plan comes only from the file.
    LoadMachine("ZO4.RAT");
    ASSERT_TRUE(LoadPlan(dir_ / "base.zo4").ok());
    loadedTitle_ = view.title;
  }
  void Step(int gear, int row) {
    m.GearSel[gear] = static_cast<std::int16_t>(row);
    Recalculate(m, view);
  }
  std::string loadedTitle_;
};

TEST_F(ChangeTracking, StepAndStepBackAddsAndRemovesTheSuffixOnce) {
  Step(2, 2);
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_EQ(view.title, loadedTitle_ + " - Changed");
  EXPECT_TRUE(view.restoreEnabled);
  Step(3, 2);
  EXPECT_EQ(view.title, loadedTitle_ + " - Changed");  // never doubled
  Step(3, 1);
  Step(2, 1);
  EXPECT_EQ(m.Changed, Changed::No);
  EXPECT_EQ(view.title, loadedTitle_);
  EXPECT_FALSE(view.restoreEnabled);
}

TEST_F(ChangeTracking, ChangeTheSpeedsCannotSeeKeepsThePlanChanged) {
  Step(2, 2);
  m.ExtraChange = YesNo::Yes;  // a remark was typed
  Step(2, 1);
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_EQ(view.title, loadedTitle_ + " - Changed");
}

TEST_F(ChangeTracking, SliderAndTakingTheReferenceDoNotCount) {
  const std::function<void()> actions[] = {
      [this] { SetShiftNe(m, view, m.ShiftNe + 250); },
      [this] { SetCheckNe(m, view, 9000); },
      [this] { TakeAsReference(m, view); },
  };
  for (const auto& act : actions) {
    // ShiftNe is moved before each action as well; Changed must still stay One and the title bare.
    m.ShiftNe += 250;
    act();
    EXPECT_EQ(m.Changed, Changed::One);
    EXPECT_EQ(view.title, loadedTitle_);
  }
}

TEST_F(ChangeTracking, AcceptedPlanIsChangedButNotMarkedBeforeTheFirstSnapshot) {
  // With NoChangeTrack at -1 the plan counts as changed but the title stays unmarked; at 0 the
  // same recalculation adds the suffix.
  m.NoChangeTrack = -1;
  m.Speed[3] += 5.0f;  // the search result differs from the reference
  Recalculate(m, view, ChangeSource::ChosenPlan);
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_EQ(view.title, loadedTitle_);
  m.NoChangeTrack = 0;
  Recalculate(m, view, ChangeSource::ChosenPlan);
  EXPECT_EQ(view.title, loadedTitle_ + " - Changed");
}

TEST(TitleSuffix, CutAtTheFirstOccurrence) {
  // Cutting at the first suffix drops everything after it; WithSuffix leaves a title that already
  // ends in the suffix as it is.
  EXPECT_EQ(WithoutSuffix("A - Changed - B - Changed", " - Changed"), "A");
  EXPECT_EQ(WithoutSuffix("A", " - Changed"), "A");
  EXPECT_EQ(WithSuffix("A - Changed", " - Changed"), "A - Changed");
}

}  // namespace
}  // namespace zv
