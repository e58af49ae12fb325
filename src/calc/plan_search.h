#pragma once
// The automatic plan search: every primary entry (outer loop) x final entry (inner loop) of
// the loaded machine, one gear row per gear chosen by MatchGearRow, combinations whose
// 3rd/4th pair the machine forbids (M34 = 99) dropped. Plans go to m.Plans in the order
// they were found.
//
//   SearchFullAuto  every gear "AUTO": one tolerance for all gears widens 1..20 km/h (the
//                   priority gear stays at 1) until MinPlan distinct plans are found.
//   SearchMixed     some gear "MANUAL": manual gears keep their windows; the lower edge of
//                   the automatic gears' windows widens by 1 km/h per pass; after the 21st
//                   pass without a plan the search gives up.
// Both end with Result "" on success and "NO_PLAN" on failure.
//
// A gear with no option at all on the machine (a five-speed box's 6th gear) keeps row 1 and
// its request is not checked.

#include <functional>
#include <optional>

#include "model/model.h"

namespace zv {

// Which rows a gear accepts: lo <= speed - request <= hi, km/h, bounds included.
struct AcceptWindow {
  float lo = 0.0f;
  float hi = 0.0f;
};

// The row of gear g that meets the request for primary entry p and final entry f: rows in
// order, "99" cells skipped; the first accepted row is chosen, and a later accepted row
// replaces it only when its |d| is strictly smaller than that of the accepted row just
// before it. Nothing when no row is accepted.
std::optional<int> MatchGearRow(const Model& m, int p, int f, int g, AcceptWindow window);

// Called before each primary/final pair of every pass; return false to stop the search.
using SearchProgress = std::function<bool(int primary, int final)>;

struct SearchOutcome {
  bool found = false;
  bool stopped = false;  // the progress callback asked to stop
  int passes = 0;
};

SearchOutcome SearchFullAuto(Model& m, const SearchProgress& progress = {});
SearchOutcome SearchMixed(Model& m, const SearchProgress& progress = {});

// The search the request calls for: full automatic when every gear is "AUTO".
SearchOutcome SearchPlans(Model& m, const SearchProgress& progress = {});

// True when every gear is "AUTO".
bool AllGearsAuto(const Model& m);

// The speed of every gear of a plan, as the speed table computes it.
PerGear<float> PlanSpeeds(const Model& m, const PlanRecord& plan);

}  // namespace zv
