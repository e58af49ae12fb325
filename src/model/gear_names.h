#pragma once
// The names of the gear rows as the windows and the sheet print them; index 0 the heading.

#include "model/texts.h"

namespace zv {

// Gear g's name (1..6), or the heading of the gear column (0).
inline TextKey GearNameKey(int g) {
  constexpr TextKey kKeys[7] = {TextKey::GearHeading, TextKey::Gear1, TextKey::Gear2,
                                TextKey::Gear3,       TextKey::Gear4, TextKey::Gear5,
                                TextKey::Gear6};
  return kKeys[g];
}
// Gear g (1..6) as screen readers name it.
inline TextKey GearRoleKey(int g) {
  constexpr TextKey kKeys[7] = {TextKey::GearRole1, TextKey::GearRole1, TextKey::GearRole2,
                                TextKey::GearRole3, TextKey::GearRole4, TextKey::GearRole5,
                                TextKey::GearRole6};
  return kKeys[g];
}

}  // namespace zv
