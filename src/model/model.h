#pragma once
// The one shared state of a Zorvanta instance.
//
// Flow: a machine file (formats/machine_file) fills the machine definition and resets
// the plan to each gear's first option; every edit of the plan ends in the speed table
// (calc/speed_table), which fills the results; data files (formats) save and load the
// plan. The windows read and write this state by the names below and tell each other
// where a chain of calls came from through the state words (model/state_words.h).
//
// Units: speeds km/h, engine speeds rpm, tyre circumference metres. Arrays are indexed
// like the program speaks of them: gears 1..6, option rows 1..10, table entries from 1.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/indexed_array.h"
#include "model/plan_record.h"
#include "model/ratio_entry.h"
#include "model/speed_unit.h"
#include "model/state_words.h"
#include "model/texts.h"

namespace zv {

inline constexpr int kGearCount = 6;
inline constexpr int kMaxOptionRows = 10;
inline constexpr int kMaxFinalDrive = 10;   // front sprockets
inline constexpr int kMaxFinalDriven = 20;  // rear sprockets
inline constexpr int kMaxPrimaryPairs = 8;  // primary pairs a machine file may list
inline constexpr int kPrimaryTableSize = 15;
inline constexpr int kFinalTableSize = kMaxFinalDrive * kMaxFinalDriven;

// The label of a gear-table cell that holds no option.
inline constexpr const char* kNoOption = "99";
// The value that ends the sprocket and primary lists and forbids a 3rd/4th pair.
inline constexpr int kListEnd = 99;

// How the search may choose a gear's row: freely, or only inside the gear's tolerance window.
enum class RequestKind { Auto, Manual };

// Tolerance window of one gear in km/h: [0] below the request, [1] above it; 1..21 each.
using ToleranceSides = std::array<int, 2>;

struct Model {
  // --- Machine definition (machine file; cleared before each machine load) ---
  std::string MachineName;  // as written in the machine file
  std::string MachineKey;   // MachineName in lower case; empty while no machine is loaded
  IndexedArray<std::int16_t, 1, kMaxFinalDrive> FinalDriveTeeth;
  std::int16_t FinalDriveCount = 0;
  IndexedArray<std::int16_t, 1, kMaxFinalDriven> FinalDrivenTeeth;
  std::int16_t FinalDrivenCount = 0;
  IndexedArray<RatioEntry, 1, kFinalTableSize> FinalTable;      // sorted by Ratio ascending
  IndexedArray<RatioEntry, 1, kPrimaryTableSize> PrimaryTable;  // sorted by Ratio ascending
  std::int16_t PrimaryCount = 0;
  std::int16_t OptionCount = 0;             // option rows of the gear table, 1..10
  GearTable<std::string> GearCode;          // option label; "99" = no option in that cell
  GearTable<std::int16_t> GearDriveTeeth;   // numerator of the gear's speed factor
  GearTable<std::int16_t> GearDrivenTeeth;  // denominator
  PerGear<std::int16_t> GearFirst;          // first row with an option (OptionCount if none)
  IndexedArray<PerRow<std::int16_t>, 1, kMaxOptionRows> M34;  // M34[r3][r4]; 99 = forbidden
  std::string SavedFinalLabel1;
  std::string SavedFinalLabel7;

  // Entries of FinalTable in use; computed, never stored.
  int FinalCount() const { return FinalDriveCount * FinalDrivenCount; }

  // --- Current plan ---
  PerGear<std::int16_t> GearSel;  // selected row of each gear
  int PrimaryIdx = 0;             // selected entry of PrimaryTable
  int FinalIdx = 0;               // selected entry of FinalTable
  float TyreL = 0.0f;             // tyre circumference, m
  float CheckNe = 0.0f;           // "Check Ne": where differences to the reference are judged
  int ShiftNe = 0;                // "Shift Ne": shift-up engine speed, rpm
  int MaxSpeed = 0;               // top of the chart's speed axis, km/h
  int MaxNe = 0;                  // right end of the chart's rpm axis
  PerGear<float> ReqSpeed;        // requested speed per gear

  // --- Request (request mode) ---
  PerGear<int> BaseNe;  // engine speed the gear runs at now; 0 = not yet set
  PerGear<int> ReqNe;   // engine speed wanted instead; 0 = not yet set
  PerGear<ToleranceSides> Tolerance = [] {
    PerGear<ToleranceSides> t;
    t.fill({1, 1});
    return t;
  }();
  PerGear<RequestKind> GearKind;  // "AUTO" / "MANUAL" per gear
  int PriorityGear = 0;           // gear held to 1 km/h in the full automatic search; 0 = none

  // --- Search results ---
  std::vector<PlanRecord> Plans;  // in the order the search found them
  int PlanCount() const { return static_cast<int>(Plans.size()); }

  // --- Results (speed table) ---
  IndexedArray<float, 0, kGearCount> Speed;  // index 0 holds a copy of 1st gear
  IndexedArray<float, 1, kGearCount - 1> SpeedStep;
  PerGear<float> NeAfterShift;
  PerGear<float> RefSpeed;  // 0 = no reference for that gear yet
  IndexedArray<float, 1, kGearCount - 1> RefSpeedStep;
  int RefShiftNe = 0;
  PerGear<float> NeDiff;

  // --- Settings in effect ---
  std::string AppPath;
  std::string ListFile;
  std::string ListPath;
  std::string DataPath;
  int HisNum = 0;
  int HisPick = 0;    // history entry waiting behind an unsaved-change question
  int ExtNumber = 0;  // registration number of this machine's data-file extension; 0 = none
  int MinPlan = 0;
  YesNo QuickQuit = YesNo::None;
  std::string Language;
  std::string PrFont;
  std::string Separate34;
  PerGear<std::int32_t> Colors;     // 0x00BBGGRR
  SpeedUnit Unit = SpeedUnit::Kmh;  // how road speeds are shown and typed; kept in km/h
  char DecimalSep = '.';
  char ThousandSep = ',';
  int JapanLocale = 0;  // 1 when the regional country code is 81

  // --- Texts and paths ---
  // The plan's remark: the text of the remark box, lines joined by CR LF.
  std::string Remark;
  std::string ProductName;
  std::string ChangedSuffix;
  zv::Texts Texts;  // every text shown, in the language of this run
  std::string FirstItem;
  std::string OpenedPath;
  std::string CurrentDataFile;  // the data file the plan was last loaded from or saved to
  std::string WorkDir;
  std::string TempFile;
  std::string CommandLine;
  int HasAppPath = 0;
  int FirstInstance = 0;
  int NoChangeTrack = 0;  // -1 while change tracking records nothing

  // --- State words ---
  zv::Caller Caller = zv::Caller::None;
  zv::Mode Mode = zv::Mode::None;
  zv::PendingAction PendingAction = zv::PendingAction::None;
  zv::Changed Changed = zv::Changed::None;
  YesNo ExtraChange = YesNo::None;
  zv::Result Result = zv::Result::None;
};

// Built-in defaults of the settings that the speed table needs; the settings store and
// a machine file's settings section override them.
inline constexpr float kDefaultTyreL = 1.9f;
inline constexpr int kDefaultCheckNe = 10000;
inline constexpr int kDefaultShiftNe = 13000;
inline constexpr int kDefaultMaxSpeed = 340;
inline constexpr int kDefaultMaxNe = 15000;

// Puts the built-in defaults of tyre length, engine speeds and chart axes into the model.
void ApplyDefaultSettings(Model& m);

}  // namespace zv
