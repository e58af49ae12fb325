#pragma once
// The first-run import of ZORVANTA.INI: lines KEY=value (keys compared exactly, lines end
// with CR LF, LF or CR) become values of the settings store:
//   TYRE_L 1.0..3.0 -> Tyre_L       CHECK_NE, SHIFT_NE, MAX_NE 5000..24000, MAX_SPEED 100..340
//   LIST_FILE, LIST_PATH, DATA_PATH, FONT (Pr_Font), SEPARATE_34 as they are
//   QUICKQUIT, LANGUAGE in capitals   HISTORY (His_Num) and 1st..6th (Color_1..6) whole numbers
// Numbers are read with either decimal separator; a value out of range or no number is left
// out, as are lines without "=" and unknown keys.

#include <string_view>
#include <vector>

#include "formats/settings_text.h"

namespace zv {

// The store values of an INI file's decoded text, in the order of its lines (a key given
// twice gives two values; the later one wins when they are written in order).
std::vector<SettingsValue> IniImportValues(std::string_view text, char decimalSep);

}  // namespace zv
