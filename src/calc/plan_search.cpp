/*
 * For every primary/final pair, each gear is given an option row whose speed lies in a window
 * around its requested speed, and the plans found are gathered in m.Plans without repeats. A
 * Search computes every speed difference once in its constructor; each Pass only compares them
 * with new windows. SearchPlans chooses full-auto mode when every gear is automatic, widening all
 * gears but the priority gear by 1 km/h per pass until MinPlan plans exist or 20 passes ran, and
 * mixed mode otherwise, widening only automatic gears until any plan is found. Both stop when the
 * progress callback returns false and set m.Result.
 */
#include "calc/plan_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "calc/gear_speed.h"

namespace zv {
namespace {

constexpr int kFullAutoPasses = 20;
constexpr int kMaxWidening = 20;

// The rows of one gear that hold an option, in row order.
struct GearOptions {
  int count = 0;
  std::array<int, kMaxOptionRows> row{};
  // drive and driven run parallel to row, slot i belonging to model row row[i].
  std::array<int, kMaxOptionRows> drive{};
  std::array<int, kMaxOptionRows> driven{};
};

GearOptions OptionsOf(const Model& m, int g) {
  GearOptions o;
  // Rows beyond kMaxOptionRows are ignored so the fixed arrays cannot overflow.
  for (int r = 1; r <= std::min<int>(m.OptionCount, kMaxOptionRows); ++r) {
    if (m.GearCode[g][r] == kNoOption) continue;
    const auto i = static_cast<std::size_t>(o.count++);
    o.row[i] = r;
    o.drive[i] = m.GearDriveTeeth[g][r];
    o.driven[i] = m.GearDrivenTeeth[g][r];
  }
  return o;
}

// The row chosen from the speed differences (speed - request) of a gear's option rows.
std::optional<int> MatchDiffs(const GearOptions& options, const float* diffs, AcceptWindow window) {
  std::optional<int> chosen;
  float previousAbs = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(options.count); ++i) {
    const float d = diffs[i];
    // The negated test also rejects a NaN difference.
    if (!(window.lo <= d && d <= window.hi)) continue;
    const float absD = std::fabs(d);
    // A later row in the window replaces the choice when its distance is smaller than that of the
    // in-window row just before it. Example: distances 1, 3, 2 choose the first row, keep it
    // against 3, then take the third because 2 < 3.
    if (!chosen || absD < previousAbs) chosen = options.row[i];
    previousAbs = absD;
  }
  return chosen;
}

void FillDiffs(const GearOptions& options, float request, double factor, float* diffs) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(options.count); ++i) {
    // A positive difference means the row is faster than requested.
    diffs[i] = RowSpeed(factor, options.drive[i], options.driven[i]) - request;
  }
}

// The state of one search: the machine, which gears can be matched at all, and the plans
// found so far without repeats.
class Search {
public:
  Search(Model& m, const SearchProgress& progress)
      : m_(m),
        progress_(progress),
        finals_(std::min(m.FinalCount(), kFinalTableSize)),
        primaries_(std::min<int>(m.PrimaryCount, kPrimaryTableSize)) {
    for (int g = 1; g <= kGearCount; ++g) options_[g] = OptionsOf(m, g);
    // The previous search's plans are dropped here, before any pass.
    m.Plans.clear();
    // The speeds do not depend on the windows: every row of every pair is computed once,
    // and each pass only compares.
    diffs_.resize(static_cast<std::size_t>(std::max(0, primaries_) * std::max(0, finals_)) *
                  kPairStride);
    for (int p = 1; p <= primaries_; ++p) {
      for (int f = 1; f <= finals_; ++f) {
        const double factor = PairFactor(m, p, f);
        for (int g = 1; g <= kGearCount; ++g) {
          FillDiffs(options_[g], m.ReqSpeed[g], factor, Diffs(p, f, g));
        }
      }
    }
  }

  // One pass over every primary/final pair with the given windows. False when stopped.
  bool Pass(const PerGear<AcceptWindow>& windows) {
    for (int p = 1; p <= primaries_; ++p) {
      for (int f = 1; f <= finals_; ++f) {
        // The callback runs before each pair; returning false ends the pass at once, and plans
        // already found stay in m.Plans.
        if (progress_ && !progress_(p, f)) return false;
        Evaluate(p, f, windows);
      }
    }
    return true;
  }

private:
  static constexpr std::size_t kPairStride = std::size_t(kGearCount) * kMaxOptionRows;

  float* Diffs(int p, int f, int g) {
    // Example: with 10 finals, p 2 and f 3 are pair 13, and gear 1 of it starts at 13 *
    // kPairStride.
    const auto pair = static_cast<std::size_t>((p - 1) * finals_ + (f - 1));
    return diffs_.data() + pair * kPairStride + static_cast<std::size_t>(g - 1) * kMaxOptionRows;
  }

  void Evaluate(int p, int f, const PerGear<AcceptWindow>& windows) {
    PlanRecord plan;
    plan.primary = p;
    plan.final = f;
    for (int g = 1; g <= kGearCount; ++g) {
      if (options_[g].count == 0) {
        // A gear without options gets row 1 and never rejects a pair.
        plan.rows[g] = 1;
        continue;
      }
      const auto row = MatchDiffs(options_[g], Diffs(p, f, g), windows[g]);
      // One gear without a row in its window rejects the whole pair.
      if (!row) return;
      plan.rows[g] = static_cast<std::int16_t>(*row);
    }
    if (m_.M34[plan.rows[3]][plan.rows[4]] == kListEnd) return;
    // seen_ lives across passes, so a plan found in a narrower pass is not added again and m.Plans
    // keeps the order in which plans were first found.
    if (seen_.insert(Key(plan)).second) m_.Plans.push_back(plan);
  }

  // Records are equal exactly when their keys are: 4 bits per primary and row, 8 per final.
  static std::uint64_t Key(const PlanRecord& plan) {
    std::uint64_t key = static_cast<std::uint64_t>(plan.primary);
    key = (key << 8) | static_cast<std::uint64_t>(plan.final);
    for (int g = 1; g <= kGearCount; ++g)
      key = (key << 4) | static_cast<std::uint64_t>(plan.rows[g]);
    return key;
  }

  Model& m_;
  const SearchProgress& progress_;
  const int finals_;
  const int primaries_;
  PerGear<GearOptions> options_;
  std::vector<float> diffs_;
  std::unordered_set<std::uint64_t> seen_;
};

}  // namespace

std::optional<int> MatchGearRow(const Model& m, int p, int f, int g, AcceptWindow window) {
  const GearOptions options = OptionsOf(m, g);
  std::array<float, kMaxOptionRows> diffs{};
  // The same comparison as a Search makes, for one pair and gear without the precomputed table.
  FillDiffs(options, m.ReqSpeed[g], PairFactor(m, p, f), diffs.data());
  return MatchDiffs(options, diffs.data(), window);
}

bool AllGearsAuto(const Model& m) {
  for (int g = 1; g <= kGearCount; ++g) {
    if (m.GearKind[g] != RequestKind::Auto) return false;
  }
  return true;
}

SearchOutcome SearchFullAuto(Model& m, const SearchProgress& progress) {
  SearchOutcome outcome;
  Search search(m, progress);
  // A MinPlan below 1 counts as 1.
  const int minPlan = std::max(1, m.MinPlan);
  for (int t = 1; t <= kFullAutoPasses; ++t) {
    PerGear<AcceptWindow> windows;
    for (int g = 1; g <= kGearCount; ++g) {
      // Example: on pass 3 every gear is matched within ±3 km/h, the priority gear still within
      // ±1.
      const float tol = g == m.PriorityGear ? 1.0f : static_cast<float>(t);
      windows[g] = {-tol, tol};
    }
    ++outcome.passes;
    if (!search.Pass(windows)) {
      outcome.stopped = true;
      break;
    }
    if (m.PlanCount() >= minPlan) {
      outcome.found = true;
      break;
    }
  }
  m.Result = outcome.found ? Result::None : Result::NoPlan;
  return outcome;
}

SearchOutcome SearchMixed(Model& m, const SearchProgress& progress) {
  SearchOutcome outcome;
  Search search(m, progress);
  PerGear<AcceptWindow> fixed;
  for (int g = 1; g <= kGearCount; ++g) {
    // Tolerances are typed in the unit shown; the windows are whole km/h, rounded outward.
    fixed[g] = {-static_cast<float>(ToleranceKmh(m.Tolerance[g][0], m.Unit)),
                static_cast<float>(ToleranceKmh(m.Tolerance[g][1], m.Unit))};
  }
  PerGear<AcceptWindow> working = fixed;
  while (true) {
    PerGear<AcceptWindow> windows;
    for (int g = 1; g <= kGearCount; ++g) {
      // Manual gears keep the typed window on every pass; only automatic gears use the widened
      // one.
      windows[g] = m.GearKind[g] == RequestKind::Manual ? fixed[g] : working[g];
    }
    ++outcome.passes;
    if (!search.Pass(windows)) {
      outcome.stopped = true;
      break;
    }
    if (m.PlanCount() > 0) {
      outcome.found = true;
      break;
    }
    bool over = false;
    for (int g = 1; g <= kGearCount; ++g) {
      // Each failing pass lowers every working window's low end by 1 km/h; with a typed low end of
      // -1, the 21st failing pass moves it to -22, 21 from the typed one, which ends the search.
      working[g].lo -= 1.0f;
      working[g].hi = static_cast<float>(ToleranceKmh(m.Tolerance[g][1], m.Unit) + 1);
      over = over || std::fabs(working[g].lo - fixed[g].lo) > kMaxWidening ||
             std::fabs(working[g].hi - fixed[g].hi) > kMaxWidening;
    }
    if (over) {
      m.Result = Result::Over;
      break;
    }
  }
  m.Result = outcome.found ? Result::None : Result::NoPlan;
  return outcome;
}

PerGear<float> PlanSpeeds(const Model& m, const PlanRecord& plan) {
  PerGear<float> speeds;
  const double factor = PairFactor(m, plan.primary, plan.final);
  for (int g = 1; g <= kGearCount; ++g) {
    // The rows are used as recorded, including row 1 of a gear without options.
    const int r = plan.rows[g];
    speeds[g] = RowSpeed(factor, m.GearDriveTeeth[g][r], m.GearDrivenTeeth[g][r]);
  }
  return speeds;
}

SearchOutcome SearchPlans(Model& m, const SearchProgress& progress) {
  // One gear that is not automatic is enough for the mixed search.
  return AllGearsAuto(m) ? SearchFullAuto(m, progress) : SearchMixed(m, progress);
}

}  // namespace zv
