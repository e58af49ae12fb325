/*
 * Computes the road speed of a gear row in two parts, so that the pair factor is worked out once
 * per primary/final pair and reused for each row.
 */
#include "calc/gear_speed.h"

namespace zv {

double PairFactor(const Model& m, int primary, int final) {
  return static_cast<double>(static_cast<float>(m.ShiftNe)) * static_cast<double>(m.TyreL) *
         m.PrimaryTable[primary].Ratio * m.FinalTable[final].Ratio;
}

float RowSpeed(double pairFactor, int drive, int driven) {
  if (driven == 0) return 0.0f;
  return static_cast<float>(pairFactor * static_cast<double>(drive) / static_cast<double>(driven) *
                            0.06);
}

}  // namespace zv
