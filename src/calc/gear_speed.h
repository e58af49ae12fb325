#pragma once
// The road speed of one gear row, in the program's order of operations:
//   ShiftNe (as single) x TyreL x primary ratio x final ratio x drive / driven x 0.06,
// evaluated in double from left to right and stored as single. The factor up to the final
// ratio is shared by every row of one primary/final pair.

#include "model/model.h"

namespace zv {

// ShiftNe x TyreL x primary ratio x final ratio, in double.
double PairFactor(const Model& m, int primary, int final);

// Speed of a row from the pair's factor; a zero driven tooth count gives 0.
float RowSpeed(double pairFactor, int drive, int driven);

}  // namespace zv
