/*
 * Builds reduction pairs from two tooth counts, with a five-character label, so 15 and 42 give
 * "15-42" and 115 and 42 give "115-4".
 */
#include "model/ratio_entry.h"

namespace zv {

std::string FitLabel(const std::string& text) {
  std::string label = text.substr(0, 5);
  label.resize(5, ' ');
  return label;
}

RatioEntry MakeRatioEntry(std::int16_t drive, std::int16_t driven) {
  RatioEntry e;
  e.Drive = drive;
  e.Driven = driven;
  e.Label = FitLabel(std::to_string(drive) + "-" + std::to_string(driven));
  e.Ratio = driven == 0 ? 0.0 : static_cast<double>(drive) / static_cast<double>(driven);
  return e;
}

}  // namespace zv
