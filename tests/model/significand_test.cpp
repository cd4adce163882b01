// The round-to-nearest step of 64-bit significands, with its ties and its carry out of 64 bits.
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>

#include "model/numbers/significand.h"

namespace {

using model::TUInt128;

// Checks two rounding functions against tables of worked results, then the assertion that guards
// the second. RoundHalfEven gets a significand already cut to 64 bits and a verdict on the part
// cut off; RoundToSignificand makes the cut itself, from a 128-bit value and a flag for bits lost
// earlier. Both return bits and an exponent.
constexpr std::uint64_t kAllOnes = 0xFFFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kTopBit = 0x8000'0000'0000'0000;

TEST(SignificandTest, RoundHalfEvenGoesUpAboveHalfAndOnTiesToOddOnly) {
  const struct {
    std::uint64_t kept;
    int exponent;
    std::strong_ordering dropped;
    std::uint64_t bits;
    int roundedExponent;
  } cases[] = {
      {5, 0, std::strong_ordering::less, 5, 0},
      {5, 0, std::strong_ordering::equal, 6, 0},
      {4, 0, std::strong_ordering::equal, 4, 0},
      {4, -7, std::strong_ordering::greater, 5, -7},
      {kAllOnes - 1, 2, std::strong_ordering::equal, kAllOnes - 1, 2},
      {kAllOnes, 3, std::strong_ordering::less, kAllOnes, 3},
      // The carry out of 64 bits: 2^64 · 2^e is 2^63 · 2^(e + 1).
      {kAllOnes, 3, std::strong_ordering::greater, kTopBit, 4},
      {kAllOnes, -70, std::strong_ordering::equal, kTopBit, -69},
  };
  for (const auto& c : cases) {
    const model::TScaledInteger rounded = model::RoundHalfEven(c.kept, c.exponent, c.dropped);
    EXPECT_EQ(rounded.bits, c.bits) << c.kept;
    EXPECT_EQ(rounded.exponent, c.roundedExponent) << c.kept;
  }
}

TEST(SignificandTest, RoundToSignificandKeepsTheTopSixtyFourBits) {
  const TUInt128 twoTo64 = TUInt128{1} << 64;
  const struct {
    TUInt128 exact;
    bool sticky;
    std::uint64_t bits;
    int exponent;  // of the result, for an input exponent of 10
  } cases[] = {
      {kAllOnes, false, kAllOnes, 10},                      // fits: nothing dropped
      {twoTo64 + 1, false, kTopBit, 11},                    // 2^64 + 1: a tie, to the even 2^63
      {twoTo64 + 1, true, kTopBit + 1, 11},                 // just above the tie
      {twoTo64 + 3, false, kTopBit + 2, 11},                // a tie, to the even one above
      {(twoTo64 << 2) + 5, false, kTopBit + 1, 13},         // 5/8 of a place: above half
      {(twoTo64 << 2) + 3, true, kTopBit, 13},              // 3/8 of a place: below half
      {(TUInt128{kAllOnes} << 1) + 1, false, kTopBit, 12},  // a tie on an odd all-ones: carries
  };
  for (const auto& c : cases) {
    const model::TScaledInteger rounded = model::RoundToSignificand(c.exact, 10, c.sticky);
    EXPECT_EQ(rounded.bits, c.bits) << static_cast<std::uint64_t>(c.exact);
    EXPECT_EQ(rounded.exponent, c.exponent) << static_cast<std::uint64_t>(c.exact);
  }
}

}  // namespace

// Where assert is on (the sanitizer and fuzz builds), sticky bits under a value that drops none
// stop the program instead of being lost.
TEST(SignificandDeathTest, StickyBitsNeedDroppedBits) {
#ifdef NDEBUG
  // The skip returns from the test, so the death check below, which needs the assertion, is not
  // reached.
  GTEST_SKIP() << "assert is off in this build (NDEBUG)";
#endif
  EXPECT_DEATH((void)model::RoundToSignificand(kAllOnes, 10, true),
               "sticky bits below a value that drops none");
}
