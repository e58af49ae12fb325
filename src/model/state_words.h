#pragma once
// The state words through which handlers tell each other where a chain of calls came
// from and what state the plan is in. Each enum value stands for one upper-case word;
// None stands for the empty word.

#include <optional>
#include <string_view>

namespace zv {

// Which handler started the current chain of calls.
enum class Caller {
  None,
  Form1,       // "FORM1": a file named on the command line is being opened
  Form1Timer,  // "FORM1_TIMER": start-up opened the file dialog itself
  Form2Load,   // "FORM2_LOAD": the main window is laid out for the first time
  Form3,       // "FORM3": a file chosen in the file dialog is being opened
  Form3_2,     // "FORM3_2": a machine file was chosen while another machine is loaded
  Form4Ok,     // "FORM4_OK": a plan was taken from the search results; speeds are set
  Module1,     // "MODULE1": plan values are being set by program code
  Init,        // "INIT": the chart is being re-initialised
  HScroll,     // "HSCROLL": the chart's rpm scroll bars changed something
  OLessC,      // "O<C": the current plan becomes the reference
  Read2,       // "READ2": a stored plan is being redisplayed
  Original,    // "ORIGINAL": the plan as first loaded is being restored
  Quick,       // "QUICK": a quick-ratio file is being applied
  CloseOpen,   // "CLOSE_OPEN": a file from the history is being opened
  Comb,        // "COMB": the combination list is refreshed after an option change
  Or,          // "OR": an alternative request is being evaluated
};

// What the current plan was made from, or what the file dialog is for.
enum class Mode {
  None,
  Basing,  // "BASING": machine loaded, plan = first options, nothing calculated yet
  Change,  // "CHANGE": the plan was edited or recalculated by the user
  Rpm,     // "RPM": request by engine speed
  Speed,   // "SPEED": request by road speed
  Data,    // "DATA": the dialog chooses a data file
  List,    // "LIST": the dialog chooses a machine file
  Qr,      // "QR": the dialog chooses a quick-ratio file
  Ref,     // "REF": the dialog chooses a reference file
  RefQr,   // "REF_QR": a reference or quick-ratio file was applied
};

// What follows the file dialog when the plan had unsaved changes.
enum class PendingAction {
  None,
  ChangeLoad,   // "CHANGE_LOAD"
  ChangeLoad2,  // "CHANGE_LOAD2"
  Endding,      // "ENDDING": the program ends afterwards
};

// Whether the plan differs from what was loaded or saved.
enum class Changed {
  None,
  Zero,  // "0": just loaded, first display still to come
  One,   // "1": first display made
  Yes,   // "YES": changed and not saved
  No,    // "NO": unchanged
};

// "YES" / "NO" words (ExtraChange, QuickQuit).
enum class YesNo { None, Yes, No };

// Outcome of the last file or search operation.
enum class Result {
  None,
  Ok,           // "OK"
  Ng,           // "NG": unknown file kind or wrong structure
  Data,         // "DATA": a data file opened while no machine is loaded
  Another,      // "ANOTHER": a data file of another machine
  AnotherList,  // "ANOTHER_LIST": machine change waits for confirmation
  Diff,         // "DIFF": a stored plan does not reproduce its differences
  Cancel,       // "CANCEL": the file dialog was cancelled
  FullAuto,     // "FULLAUTO"
  NoPlan,       // "NO_PLAN"
  Over,         // "OVER"
};

std::string_view ToText(Caller v);
std::string_view ToText(Mode v);
std::string_view ToText(PendingAction v);
std::string_view ToText(Changed v);
std::string_view ToText(YesNo v);
std::string_view ToText(Result v);

// The enum value for a word; nothing for a word that is not one of them.
template <typename E>
std::optional<E> FromText(std::string_view word);

}  // namespace zv
