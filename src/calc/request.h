#pragma once
// The request of request mode: the speed each gear should reach at ShiftNe, typed directly
// or derived from engine speeds, with each gear's tolerance window.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/model.h"

namespace zv {

inline constexpr int kMinTolerance = 1;
inline constexpr int kMaxTolerance = 21;
inline constexpr int kEngineSpeedStep = 50;
inline constexpr int kMinReqNe = 50;  // keeps the derived speed finite
inline constexpr int kMinRequestSpeed = 10;

// Entering request mode: every request still 0 takes the reference speed of its gear,
// rounded to a whole number (halves to even).
void FillRequestsFromReference(Model& m);

// Entering the engine-speed request: base and wanted engine speeds still 0 take CheckNe,
// rounded to a whole number.
void FillEngineSpeedRequests(Model& m);

// The base engine speed of gear g one step (50 rpm) up or down; the wanted one follows it.
void StepBaseNe(Model& m, int g, bool up);

// The wanted engine speed of gear g one step up or down (not below 50 rpm); the request
// becomes BaseNe x RefSpeed / ReqNe, rounded to a whole number (halves to even).
void StepReqNe(Model& m, int g, bool up);

// A tolerance spin: side 0 is the window's lower edge, side 1 its upper edge; "down" moves
// the edge towards lower speeds. Each side stays within 1..21.
void StepTolerance(Model& m, int g, int side, bool down);

// What typing does to a request box's text.
struct RequestBoxEdit {
  bool clear = false;        // a character that sorts after "9": the box is emptied
  std::optional<int> value;  // a whole number to store as the request
};
RequestBoxEdit EditRequestBox(const std::string& text);

// The box text after Enter, an arrow key or leaving the box: empty, not a whole number or
// below 10 becomes "10".
std::string ClampedRequestText(const std::string& text);

// The step shown between gear k's and gear k+1's request boxes, when both hold a number.
std::optional<int> RequestStep(const std::string& lowerBox, const std::string& upperBox);

// The shift saw-tooth of six gear speeds in chart coordinates (rpm, km/h): from the origin
// up to 1st gear's speed at ShiftNe, back to the engine speed after each upshift and up
// again, and finally along 6th gear to MaxNe. A zero divisor puts the point at 0.
std::vector<std::pair<double, double>> SawTooth(const PerGear<float>& speeds, int shiftNe,
                                                int maxNe);

// The saw-tooth of the requested speeds.
std::vector<std::pair<double, double>> RequestSawTooth(const Model& m);

}  // namespace zv
