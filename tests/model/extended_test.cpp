// Rounding 80-bit values into 64-bit reals, and the extended working precision.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/errors.h"
#include "model/extended.h"

namespace {

using model::Extended;

constexpr double kGuard = 42.0;

TEST(ExtendedTest, ValuesBeyondTheRealRangeOverflowAndLeaveTheDestination) {
  const Extended beyond[] = {
      Extended{DBL_MAX} * 2,
      -Extended{DBL_MAX} * 2,
      1e400L,
      std::numeric_limits<Extended>::max(),
      // Half an ulp above the greatest real: ties to even rounds up, to infinity.
      Extended{DBL_MAX} + std::ldexp(Extended{1}, 1023 - 53),
  };
  for (Extended value : beyond) {
    double destination = kGuard;
    EXPECT_THROW(destination = model::RoundToReal(value), model::EOverflow) << double(value);
    EXPECT_EQ(destination, kGuard);
  }
}

TEST(ExtendedTest, ValuesThatRoundBackIntoRangeAreStored) {
  // Just under half an ulp above the greatest real still rounds down to it.
  const Extended nearMax = Extended{DBL_MAX} + std::ldexp(Extended{1}, 1023 - 54);
  EXPECT_EQ(model::RoundToReal(nearMax), DBL_MAX);
  EXPECT_EQ(model::RoundToReal(-nearMax), -DBL_MAX);
}

TEST(ExtendedTest, TinyValuesBecomeDenormalsOrZeroSilently) {
  EXPECT_EQ(model::RoundToReal(1e-4000L), 0.0);
  EXPECT_EQ(model::RoundToReal(Extended{DBL_TRUE_MIN} * 3), DBL_TRUE_MIN * 3);
  EXPECT_EQ(model::RoundToReal(Extended{DBL_TRUE_MIN} / 4), 0.0);
  EXPECT_TRUE(std::signbit(model::RoundToReal(-1e-4000L)));
}

TEST(ExtendedTest, ErrorMessagesAreThoseOfThePlatform) {
  EXPECT_EQ(model::EOverflow().Message(), "Floating point overflow");
  EXPECT_EQ(model::EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(model::EConvertError::NotInteger("").Message(), "'' is not a valid integer value");
  EXPECT_EQ(model::EConvertError::NotReal(" a b ").Message(),
            "' a b ' is not a valid floating point value");
}

TEST(ExtendedTest, IntermediatesCarryASixtyFourBitSignificand) {
  model::EnterExtendedMode();
  volatile Extended one = 1;
  const Extended tiny = std::ldexp(Extended{1}, -63);
  EXPECT_NE(one + tiny, one);
  // Ties go to even: 1 + 2^-64 lies half-way between 1 and the next 80-bit value.
  EXPECT_EQ(one + tiny / 2, one);
}

TEST(ExtendedTest, EnterExtendedModeWidensTheSignificandWindowsStartsWith) {
  // Windows starts threads with the x87 precision control at 53 bits.
  std::uint16_t windows_start_word = 0x027F;
  __asm__ __volatile__("fldcw %0" : : "m"(windows_start_word));
  volatile Extended one = 1;
  const Extended tiny = std::ldexp(Extended{1}, -63);
  ASSERT_EQ(one + tiny, one) << "the 53-bit start word did not take effect";
  model::EnterExtendedMode();
  EXPECT_NE(one + tiny, one);
}

}  // namespace
