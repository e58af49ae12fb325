#include "cli/cli_options.h"

#include "formats/number_text.h"

namespace zv::cli {

std::optional<int> WholeInRange(const std::string& text, int lo, int hi) {
  if (text.empty() || text.size() > 6 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int v = std::stoi(text);
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<float> TyreOption(const std::string& text, char decimalSep) {
  const auto t = ParseDecimal(NormalizeDecimal(text, decimalSep), decimalSep);
  if (!t || *t < 1.0 || *t > 3.0) return std::nullopt;
  return static_cast<float>(*t);
}

}  // namespace zv::cli
