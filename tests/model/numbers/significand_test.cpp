// The round-to-nearest step of 64-bit significands, with its ties and its carry out of 64 bits.
#include <gtest/gtest.h>

#include <compare>
#include <cstdint>

#include "model/numbers/significand.h"
#include "row_name.h"

namespace {

using model::TUInt128;

// Two tables pin down rounding to nearest even on 64-bit significands, one test a row.
// RoundHalfEven is handed the kept bits and how the dropped part compares with half a unit;
// RoundToSignificand gets a 128-bit integer and has to find both itself. The bits and the exponent
// are checked separately, so a carry has to show up in both.
constexpr std::uint64_t kAllOnes = 0xFFFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kTopBit = 0x8000'0000'0000'0000;

struct THalfEvenCase {
  const char* name;
  std::uint64_t kept;
  int exponent;
  std::strong_ordering dropped;
  std::uint64_t bits;
  int roundedExponent;
};

constexpr THalfEvenCase kHalfEvenCases[] = {
    {"below half", 5, 0, std::strong_ordering::less, 5, 0},
    {"tie on an odd value", 5, 0, std::strong_ordering::equal, 6, 0},
    {"tie on an even value", 4, 0, std::strong_ordering::equal, 4, 0},
    {"above half", 4, -7, std::strong_ordering::greater, 5, -7},
    {"tie on an even value below all ones", kAllOnes - 1, 2, std::strong_ordering::equal,
     kAllOnes - 1, 2},
    {"all ones below half", kAllOnes, 3, std::strong_ordering::less, kAllOnes, 3},
    // The carry out of 64 bits: 2^64 · 2^e is 2^63 · 2^(e + 1).
    {"all ones above half carry", kAllOnes, 3, std::strong_ordering::greater, kTopBit, 4},
    {"all ones on a tie carry", kAllOnes, -70, std::strong_ordering::equal, kTopBit, -69},
};

class TRoundHalfEvenTest : public ::testing::TestWithParam<THalfEvenCase> {};

TEST_P(TRoundHalfEvenTest, RoundHalfEvenGoesUpAboveHalfAndOnTiesToOddOnly) {
  const THalfEvenCase& c = GetParam();
  const model::TScaledInteger rounded = model::RoundHalfEven(c.kept, c.exponent, c.dropped);
  EXPECT_EQ(rounded.bits, c.bits);
  EXPECT_EQ(rounded.exponent, c.roundedExponent);
}

// googletest refuses two rows of one name in an instantiation, so a new row needs a name of its
// own.
INSTANTIATE_TEST_SUITE_P(Significand, TRoundHalfEvenTest, ::testing::ValuesIn(kHalfEvenCases),
                         model_test::kRowName);

constexpr TUInt128 kTwoTo64 = TUInt128{1} << 64;

struct TToSignificandCase {
  const char* name;
  TUInt128 exact;
  // Set when non-zero bits lie below `exact`: it lifts a tie above half, but leaves 3/8 of a place
  // below half.
  bool sticky;
  std::uint64_t bits;
  int exponent;  // of the result, for an input exponent of 10
};

// An n-bit value loses n - 64 bits and its exponent grows by as many: 2^66 + 5 has 67 bits, drops
// 3 and keeps 2^63 with 5/8 left over, so the result is 2^63 + 1 at 10 + 3. The last row drops one
// bit and then carries, hence 12.
constexpr TToSignificandCase kToSignificandCases[] = {
    {"fits", kAllOnes, false, kAllOnes, 10},
    {"tie to the even one below", kTwoTo64 + 1, false, kTopBit, 11},  // 2^64 + 1, to 2^63
    {"just above the tie", kTwoTo64 + 1, true, kTopBit + 1, 11},
    {"tie to the even one above", kTwoTo64 + 3, false, kTopBit + 2, 11},
    {"above half", (kTwoTo64 << 2) + 5, false, kTopBit + 1, 13},         // 5/8 of a place
    {"below half with a rest", (kTwoTo64 << 2) + 3, true, kTopBit, 13},  // 3/8 of a place
    {"tie on odd all ones carries", (TUInt128{kAllOnes} << 1) + 1, false, kTopBit, 12},
};

class TRoundToSignificandTest : public ::testing::TestWithParam<TToSignificandCase> {};

TEST_P(TRoundToSignificandTest, RoundToSignificandKeepsTheTopSixtyFourBits) {
  const TToSignificandCase& c = GetParam();
  const model::TScaledInteger rounded = model::RoundToSignificand(c.exact, 10, c.sticky);
  EXPECT_EQ(rounded.bits, c.bits);
  EXPECT_EQ(rounded.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(Significand, TRoundToSignificandTest,
                         ::testing::ValuesIn(kToSignificandCases), model_test::kRowName);

}  // namespace

// Where assert is on (the sanitizer and fuzz builds), sticky bits under a value that drops none
// stop the program instead of being lost.
TEST(SignificandDeathTest, StickyBitsNeedDroppedBits) {
#ifdef NDEBUG
  // GTEST_SKIP returns from the test, so the death check is not reached where assert is off.
  GTEST_SKIP() << "assert is off in this build (NDEBUG)";
#endif
  // All ones fill exactly 64 bits, so nothing is dropped and the sticky flag has nothing to act
  // on.
  EXPECT_DEATH((void)model::RoundToSignificand(kAllOnes, 10, true),
               "sticky bits below a value that drops none");
}
