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

// Mode pressed while the plan is edited: the request by road speed (mode "SPEED"), its boxes
// filled from the reference.
void EnterSpeedRequest(Model& m);
// The right button on Mode switches between the request by road speed and by engine speed
// (mode "RPM", whose base and wanted engine speeds start at Check Ne). Returns the new mode.
Mode ToggleEngineSpeedRequest(Model& m);
// Mode pressed in a request: back to editing the plan (mode "CHANGE").
void LeaveRequest(Model& m);
// Cancel in the plan selection dialog: back to the request by road speed.
void BackToRequest(Model& m);

// O>R: every request becomes the reference speed of its gear (a whole number, halves to
// even), every wanted engine speed the base one.
void TakeReferenceAsRequest(Model& m);
// A double click on a base engine speed: base and wanted engine speed of gear g go back to
// Check Ne.
void ResetEngineSpeedRequest(Model& m, int g);

// Gear g "AUTO" or "MANUAL". When every gear is "AUTO" the search will be the full automatic
// one (Result "FULLAUTO"). Returns whether every gear is "AUTO".
bool SetGearKind(Model& m, int g, RequestKind kind);
// The gear held to 1 km/h in the full automatic search; 0 for none.
void SetPriorityGear(Model& m, int g);
// FULL AUTO: every gear "AUTO".
void SetAllGearsAuto(Model& m);
// Calcurate: the search to run on the timer's tick is remembered in Result ("FULLAUTO" when
// every gear is "AUTO").
void PrepareSearch(Model& m);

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
// What typing does to request box g: a whole number becomes its request.
RequestBoxEdit ApplyRequestBox(Model& m, int g, const std::string& text);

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
