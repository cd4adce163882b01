// The powers of ten against the C library's correctly rounded strtold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/numbers/powers_of_ten.h"

namespace {

using model::TExtended;

TExtended CorrectlyRounded(int n) {
  const std::string text = "1e" + std::to_string(n);
  return std::strtold(text.c_str(), nullptr);
}

TEST(PowersOfTenTest, ExtendedPowersAreCorrectlyRounded) {
  for (int n = 0; n <= model::kMaxExtendedPowerOfTen; ++n) {
    ASSERT_EQ(model::ExtendedPowerOfTen(n), CorrectlyRounded(n)) << n;
  }
}

// The top 64 bits of each 128-bit truncation, rounded on the 65th bit, are the correctly
// rounded power (none of these powers has bits 65..128 of the form 1000...0, where a
// truncation could round differently from the exact value).
TEST(PowersOfTenTest, WidePowersAgreeWithTheCorrectlyRoundedOnes) {
  for (int k = model::kMinWidePowerOfTen; k <= model::kMaxWidePowerOfTen; ++k) {
    const model::TWidePowerOfTen& power = model::WidePower(k);
    ASSERT_NE(power.high >> 63, 0U) << k;
    const bool up = (power.low >> 63) != 0;
    const TExtended top =
        std::ldexp(static_cast<TExtended>(power.high) + (up ? 1 : 0), power.binaryExponent + 64);
    EXPECT_EQ(top, CorrectlyRounded(k)) << k;
    EXPECT_EQ(power.exact, k >= 0 && k <= 55) << k;
  }
}

TEST(PowersOfTenDeathTest, IndicesOutsideTheTablesStopTheProgram) {
#ifdef NDEBUG
  GTEST_SKIP() << "assert is off in this build (NDEBUG)";
#endif
  constexpr char kOutsideExtended[] = "a power of ten outside the 80-bit table";
  constexpr char kOutsideWide[] = "a power of ten outside the 128-bit table";
  EXPECT_DEATH((void)model::ExtendedPowerOfTen(-1), kOutsideExtended);
  EXPECT_DEATH((void)model::ExtendedPowerOfTen(model::kMaxExtendedPowerOfTen + 1),
               kOutsideExtended);
  EXPECT_DEATH((void)model::WidePower(model::kMinWidePowerOfTen - 1), kOutsideWide);
  EXPECT_DEATH((void)model::WidePower(model::kMaxWidePowerOfTen + 1), kOutsideWide);
}

}  // namespace
