#pragma once
// Controls that repeat per gear: index 0 is the heading row, 1..6 the gears; controls that
// stand between two gears use 1..5 (between gear k and gear k + 1).

#include <array>

#include "model/gear_names.h"

namespace zv {

template <typename T>
using Row7 = std::array<T*, 7>;
template <typename T>
using Gap6 = std::array<T*, 6>;

}  // namespace zv
