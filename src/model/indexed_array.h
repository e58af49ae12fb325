#pragma once
// Arrays indexed the way the program talks about them: gears 1..6, option rows 1..10,
// table entries from 1, and Speed from 0. Out-of-range access is a programming error.

#include <array>
#include <cassert>
#include <cstddef>

namespace zv {

template <typename T, int Lo, int Hi>
class IndexedArray {
  static_assert(Hi >= Lo);

public:
  static constexpr int first = Lo;
  static constexpr int last = Hi;

  T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return v_[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return v_[static_cast<std::size_t>(i - Lo)];
  }
  static constexpr bool contains(int i) { return i >= Lo && i <= Hi; }
  void fill(const T& value) { v_.fill(value); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  bool operator==(const IndexedArray&) const = default;

private:
  std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> v_{};
};

// One value per gear (1st..6th).
template <typename T>
using PerGear = IndexedArray<T, 1, 6>;

// One value per option row of the gear table.
template <typename T>
using PerRow = IndexedArray<T, 1, 10>;

// Gear table cell (gear, row): Table[g][r].
template <typename T>
using GearTable = PerGear<PerRow<T>>;

}  // namespace zv
