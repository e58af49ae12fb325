#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/indexed_array.h"

namespace zv {

// One plan found by the search: primary entry, final entry and the row of each gear.
// As text it is eight whole numbers joined by commas: "p,f,r1,r2,r3,r4,r5,r6".
struct PlanRecord {
  int primary = 0;  // 1-based index into PrimaryTable
  int final = 0;    // 1-based index into FinalTable
  PerGear<std::int16_t> rows;

  std::string Text() const;
  static std::optional<PlanRecord> Parse(std::string_view text);
  bool operator==(const PlanRecord&) const = default;
};

}  // namespace zv
