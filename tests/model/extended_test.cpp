// Rounding 80-bit values into 64-bit reals, and the extended working precision.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/errors.h"
#include "model/numbers/extended.h"

namespace {

using model::TExtended;

constexpr double kGuard = 42.0;

TEST(ExtendedTest, ValuesBeyondTheRealRangeOverflowAndLeaveTheDestination) {
  const TExtended beyond[] = {
      TExtended{DBL_MAX} * 2,
      -TExtended{DBL_MAX} * 2,
      1e400L,
      std::numeric_limits<TExtended>::max(),
      // Half an ulp above the greatest real: ties to even rounds up, to infinity.
      TExtended{DBL_MAX} + std::ldexp(TExtended{1}, 1023 - 53),
  };
  for (TExtended value : beyond) {
    double destination = kGuard;
    EXPECT_THROW(destination = model::RoundToReal(value), model::EOverflow) << double(value);
    EXPECT_EQ(destination, kGuard);
  }
}

TEST(ExtendedTest, ValuesThatRoundBackIntoRangeAreStored) {
  // Just under half an ulp above the greatest real still rounds down to it.
  const TExtended nearMax = TExtended{DBL_MAX} + std::ldexp(TExtended{1}, 1023 - 54);
  EXPECT_EQ(model::RoundToReal(nearMax), DBL_MAX);
  EXPECT_EQ(model::RoundToReal(-nearMax), -DBL_MAX);
}

TEST(ExtendedTest, TinyValuesBecomeDenormalsOrZeroSilently) {
  EXPECT_EQ(model::RoundToReal(1e-4000L), 0.0);
  EXPECT_EQ(model::RoundToReal(TExtended{DBL_TRUE_MIN} * 3), DBL_TRUE_MIN * 3);
  EXPECT_EQ(model::RoundToReal(TExtended{DBL_TRUE_MIN} / 4), 0.0);
  EXPECT_TRUE(std::signbit(model::RoundToReal(-1e-4000L)));
}

// An exact value known by its top 64 bits and whether anything lies below them: the rest makes
// a tie into "just above", never the other way, in the normal and in the denormal range.
TEST(ExtendedTest, TruncatedSignificandsRoundOnceWithTheirRest) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  constexpr std::uint64_t kHalfOfA53BitPlace = std::uint64_t{1} << 10;
  const struct {
    std::uint64_t truncated;
    int exponent;
    bool inexact;
    double rounded;
  } cases[] = {
      {kTop, -63, false, 1.0},
      {kTop, -63, true, 1.0},
      {kTop + kHalfOfA53BitPlace, -63, false, 1.0},  // a tie, to even
      {kTop + kHalfOfA53BitPlace, -63, true, 1.0 + 0x1p-52},
      {kTop + kHalfOfA53BitPlace - 1, -63, true, 1.0},
      {kTop + 3 * kHalfOfA53BitPlace, -63, false, 1.0 + 0x1p-51},  // a tie, to even above
      // 2^-1075 ties between 0 and the least denormal; anything more goes up.
      {kTop, -1138, false, 0.0},
      {kTop, -1138, true, DBL_TRUE_MIN},
      {3, -1075, false, 2 * DBL_TRUE_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(model::RoundToReal(c.truncated, c.exponent, c.inexact), c.rounded)
        << c.truncated << " " << c.exponent << " " << c.inexact;
  }
  EXPECT_THROW((void)model::RoundToReal(~std::uint64_t{0}, 960, true), model::EOverflow);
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
  volatile TExtended one = 1;
  const TExtended tiny = std::ldexp(TExtended{1}, -63);
  EXPECT_NE(one + tiny, one);
  // Ties go to even: 1 + 2^-64 lies half-way between 1 and the next 80-bit value.
  EXPECT_EQ(one + tiny / 2, one);
}

TEST(ExtendedTest, EnterExtendedModeWidensTheSignificandWindowsStartsWith) {
  // Windows starts threads with the x87 precision control at 53 bits.
  std::uint16_t windowsStartWord = 0x027F;
  __asm__ __volatile__("fldcw %0" : : "m"(windowsStartWord));
  volatile TExtended one = 1;
  const TExtended tiny = std::ldexp(TExtended{1}, -63);
  ASSERT_EQ(one + tiny, one) << "the 53-bit start word did not take effect";
  model::EnterExtendedMode();
  EXPECT_NE(one + tiny, one);
}

}  // namespace
