#pragma once
// Files are read as bytes: valid UTF-8 is taken as it is, anything else is decoded from
// the legacy code page of the user's region.

#include <string>
#include <string_view>

#include "model/model.h"

namespace zv {

enum class LegacyEncoding {
  Windows1252,  // Western European Windows code page
  ShiftJis,     // Japanese Windows code page (CP932)
};

bool IsValidUtf8(std::string_view bytes);

// UTF-8 text of a file's bytes, without a leading byte-order mark. Bytes that the legacy
// code page does not define become U+FFFD.
std::string DecodeToUtf8(std::string_view bytes, LegacyEncoding legacy);

// The legacy code page of the user's region: Shift_JIS on a Japanese desktop.
inline LegacyEncoding LegacyEncodingOf(const Model& m) {
  return m.JapanLocale == 1 ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252;
}

}  // namespace zv
