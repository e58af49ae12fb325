#pragma once

#include <cstdint>
#include <string>

namespace zv {

// One reduction pair: a primary pair or a front/rear sprocket combination.
struct RatioEntry {
  std::int16_t Drive = 0;   // teeth of the driving gear or sprocket
  std::int16_t Driven = 0;  // teeth of the driven gear or sprocket
  std::string Label;        // Drive "-" Driven in exactly five characters, e.g. "15-42"
  double Ratio = 0.0;       // Drive / Driven: the speed factor of the stage

  bool operator==(const RatioEntry&) const = default;
};

// Builds an entry from its two tooth counts. A zero driven count gives Ratio 0 so that
// no infinite speed can come out of a damaged file.
RatioEntry MakeRatioEntry(std::int16_t drive, std::int16_t driven);

// Text of exactly five characters: longer text is cut, shorter text padded with blanks.
std::string FitLabel(const std::string& text);

}  // namespace zv
