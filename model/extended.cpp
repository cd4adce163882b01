// Rounding of 80-bit values into 64-bit reals, and the floating-point mode of the run.
#include "model/extended.h"

#include <fpu_control.h>
#include <cfenv>
#include <cmath>

#include "model/errors.h"

namespace model {

double RoundToReal(Extended value) {
  const auto rounded = static_cast<double>(value);
  if (std::isinf(rounded) && std::isfinite(value)) {
    throw EOverflow();
  }
  return rounded;
}

void EnterExtendedMode() {
  // The x87 default word: every exception masked, 64-bit significand, round to nearest.
  fpu_control_t word = _FPU_DEFAULT;
  _FPU_SETCW(word);
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace model
