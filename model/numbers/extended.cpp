// Rounding of 80-bit values into 64-bit reals, and the floating-point mode of the run.
#include "model/numbers/extended.h"

#include <bit>
#include <cassert>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "model/errors.h"

namespace model {

namespace {

// The x87 control word of the run: every exception masked (bits 0-5), 64-bit significand
// (precision control 11), round to nearest (rounding control 00). It equals glibc's _FPU_DEFAULT
// but is written out, because MinGW-w64 has no <fpu_control.h> and Windows starts threads with a
// 53-bit significand.
constexpr std::uint16_t kX87ControlWord = 0x037F;

// fldcw is the one way to load the word that every x86-64 GCC and Clang toolchain accepts.
void LoadX87ControlWord(std::uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

}  // namespace

double RoundToReal(TExtended value) {
  const auto rounded = static_cast<double>(value);
  if (std::isinf(rounded) && std::isfinite(value)) {
    throw EOverflow();
  }
  return rounded;
}

double RoundToReal(std::uint64_t truncated, int exponent, bool inexact) {
  assert(!inexact || std::countl_zero(truncated) == 0);
  const std::uint64_t odd = inexact ? truncated | 1U : truncated;
  return RoundToReal(std::ldexp(static_cast<TExtended>(odd), exponent));
}

void EnterExtendedMode() {
  LoadX87ControlWord(kX87ControlWord);
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace model
