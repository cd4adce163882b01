// Rounding 80-bit values into 64-bit reals, and the extended working precision.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/errors.h"
#include "model/numbers/extended.h"
#include "row_name.h"

namespace {

using model::TExtended;

constexpr double kGuard = 42.0;

struct TBeyondCase {
  const char* name;
  TExtended value;
};

const TBeyondCase kBeyondCases[] = {
    {"twice the greatest real", TExtended{DBL_MAX} * 2},
    {"twice the greatest real, negative", -TExtended{DBL_MAX} * 2},
    {"1E400", 1e400L},
    {"the greatest 80-bit value", std::numeric_limits<TExtended>::max()},
    // Half an ulp above the greatest real: ties to even rounds up, to infinity.
    {"half an ulp above the greatest real",
     TExtended{DBL_MAX} + std::ldexp(TExtended{1}, 1023 - 53)},
};

class TBeyondTheRealRangeTest : public ::testing::TestWithParam<TBeyondCase> {};

TEST_P(TBeyondTheRealRangeTest, ValuesBeyondTheRealRangeOverflowAndLeaveTheDestination) {
  double destination = kGuard;
  EXPECT_THROW(destination = model::RoundToReal(GetParam().value), model::EOverflow);
  EXPECT_EQ(destination, kGuard);
}

INSTANTIATE_TEST_SUITE_P(Extended, TBeyondTheRealRangeTest, ::testing::ValuesIn(kBeyondCases),
                         model_test::kRowName);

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

struct TTruncatedCase {
  const char* name;
  std::uint64_t truncated;
  int exponent;
  bool inexact;
  double rounded;
};

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kHalfOfA53BitPlace = std::uint64_t{1} << 10;

constexpr TTruncatedCase kTruncatedCases[] = {
    {"one", kTop, -63, false, 1.0},
    {"one with a rest", kTop, -63, true, 1.0},
    {"tie to the even one below", kTop + kHalfOfA53BitPlace, -63, false, 1.0},
    {"tie with a rest goes up", kTop + kHalfOfA53BitPlace, -63, true, 1.0 + 0x1p-52},
    {"below the tie with a rest", kTop + kHalfOfA53BitPlace - 1, -63, true, 1.0},
    {"tie to the even one above", kTop + 3 * kHalfOfA53BitPlace, -63, false, 1.0 + 0x1p-51},
    // 2^-1075 ties between 0 and the least denormal; anything more goes up.
    {"denormal tie to zero", kTop, -1138, false, 0.0},
    {"denormal tie with a rest goes up", kTop, -1138, true, DBL_TRUE_MIN},
    {"three halves of the least denormal", 3, -1075, false, 2 * DBL_TRUE_MIN},
};

// An exact value known by its top 64 bits and whether anything lies below them: the rest makes
// a tie into "just above", never the other way, in the normal and in the denormal range.
class TTruncatedSignificandTest : public ::testing::TestWithParam<TTruncatedCase> {};

TEST_P(TTruncatedSignificandTest, TruncatedSignificandsRoundOnceWithTheirRest) {
  const TTruncatedCase& c = GetParam();
  EXPECT_EQ(model::RoundToReal(c.truncated, c.exponent, c.inexact), c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Extended, TTruncatedSignificandTest, ::testing::ValuesIn(kTruncatedCases),
                         model_test::kRowName);

TEST(ExtendedTest, TruncatedSignificandBeyondTheRealRangeOverflows) {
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
