/*
 * Fills the model's tyre length, engine speeds and chart axes with built-in defaults.
 */
#include "model/model.h"

namespace zv {

void ApplyDefaultSettings(Model& m) {
  m.TyreL = kDefaultTyreL;
  m.CheckNe = static_cast<float>(kDefaultCheckNe);
  m.ShiftNe = kDefaultShiftNe;
  m.MaxSpeed = kDefaultMaxSpeed;
  m.MaxNe = kDefaultMaxNe;
}

}  // namespace zv
