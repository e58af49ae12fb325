/*
 * Converts a search plan to and from its text of eight comma-separated numbers, and Parse reads
 * back what Text writes.
 */
#include "model/plan_record.h"

#include <charconv>
#include <vector>

namespace zv {

std::string PlanRecord::Text() const {
  std::string s = std::to_string(primary) + "," + std::to_string(final);
  for (int g = 1; g <= 6; ++g) s += "," + std::to_string(rows[g]);
  return s;
}

// Each field must be a decimal whole number that fills it completely, so an empty field, a blank,
// a '+' or a trailing comma rejects the text, as does any count but eight; "3,2,1,1,2,2,3,3" gives
// primary 3, final 2 and row 1 for gear 1.
std::optional<PlanRecord> PlanRecord::Parse(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const auto comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || ec != std::errc() || ptr != field.data() + field.size())
      return std::nullopt;
    numbers.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (numbers.size() != 8) return std::nullopt;
  PlanRecord r;
  r.primary = numbers[0];
  r.final = numbers[1];
  for (int g = 1; g <= 6; ++g)
    r.rows[g] = static_cast<std::int16_t>(numbers[static_cast<std::size_t>(g + 1)]);
  return r;
}

}  // namespace zv
