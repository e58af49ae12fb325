#pragma once
// The names of the gear rows as the windows and the sheet print them; index 0 the heading.

namespace zv {

inline constexpr const char* kGearNames[7] = {"GEAR", "1ST", "2ND", "3RD", "4TH", "5TH", "6TH"};

}  // namespace zv
