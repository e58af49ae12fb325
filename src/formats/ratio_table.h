#pragma once

#include "model/indexed_array.h"
#include "model/ratio_entry.h"

namespace zv {

// Sorts entries low..high by Ratio, ascending, in place. The sort is stable: entries with
// equal ratios (14-42 and 15-45) keep their file order, so results are reproducible.
template <int Lo, int Hi>
void SortRatioTable(IndexedArray<RatioEntry, Lo, Hi>& table, int low, int high);

}  // namespace zv

#include "formats/ratio_table_impl.h"
