/*
 * Clamps low..high to the array's bounds Lo..Hi, then stably sorts that inclusive slice by Ratio.
 */
#pragma once

#include <algorithm>

namespace zv {

template <int Lo, int Hi>
void SortRatioTable(IndexedArray<RatioEntry, Lo, Hi>& table, int low, int high) {
  if (low < Lo) low = Lo;
  if (high > Hi) high = Hi;
  if (low >= high) return;
  auto first = table.begin() + (low - Lo);
  // high is inclusive, so the end iterator is one past it.
  auto last = table.begin() + (high - Lo) + 1;
  std::stable_sort(first, last,
                   [](const RatioEntry& a, const RatioEntry& b) { return a.Ratio < b.Ratio; });
}

}  // namespace zv
