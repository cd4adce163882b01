// Exact fractions and the one rounding of a quotient or of its square root, ties included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/errors.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/rational.h"

namespace {

using model::TBigNatural;

TBigNatural PowerOfTwo(int exponent) {
  TBigNatural power(1);
  power.ShiftLeft(exponent);
  return power;
}

TBigNatural Plus(TBigNatural n, std::uint64_t k) {
  n.Add(TBigNatural(k));
  return n;
}

struct TQuotientCase {
  TBigNatural numerator;
  TBigNatural denominator;
  int exponent;
  double quotient;
  double root;
};

class TRationalRoundingTest : public testing::TestWithParam<TQuotientCase> {};

TEST_P(TRationalRoundingTest, RoundsOnceToNearestEven) {
  const TQuotientCase& c = GetParam();
  EXPECT_EQ(model::RoundedQuotient(c.numerator, c.denominator, c.exponent), c.quotient);
  EXPECT_EQ(model::RoundedSquareRoot(c.numerator, c.denominator, c.exponent), c.root);
  // Over an even power of two, 2^2k, the root is that of the whole number, with no division,
  // times 2^-k.
  const int twiceK = c.denominator.BitWidth() - 1;
  if (c.denominator == PowerOfTwo(twiceK) && twiceK % 2 == 0) {
    EXPECT_EQ(model::RoundedSquareRoot(c.numerator.TopBits(), c.exponent - twiceK / 2), c.root);
  }
}

constexpr std::uint64_t kTwoTo53 = std::uint64_t{1} << 53;
const TBigNatural kJustAboveOne = TBigNatural(kTwoTo53 + 1);  // 1 + 2^-53 in units of 2^-53

INSTANTIATE_TEST_SUITE_P(
    Table, TRationalRoundingTest,
    testing::Values(
        TQuotientCase{TBigNatural(1), TBigNatural(3), 0, 1.0 / 3, std::sqrt(1.0 / 3)},
        TQuotientCase{TBigNatural(3), TBigNatural(2), -1, 0.75, std::sqrt(1.5) / 2},
        TQuotientCase{TBigNatural(9), TBigNatural(4), 1, 4.5, 3.0},
        TQuotientCase{TBigNatural(2), TBigNatural(1), 0, 2.0, std::sqrt(2.0)},
        TQuotientCase{TBigNatural(0), TBigNatural(7), 5, 0.0, 0.0},
        // Huge terms over huge denominators: 2^300 + 1 over 2^299.
        TQuotientCase{Plus(PowerOfTwo(300), 1), PowerOfTwo(299), 0, 2.0, std::sqrt(2.0)},
        // The quotient 1 + 2^-53 is a tie: to even, 1; a hair above it rounds up. Its square over
        // 2^106 has the tie as its root.
        TQuotientCase{kJustAboveOne, TBigNatural(kTwoTo53), 0, 1.0, std::sqrt(1 + 0x1p-52)},
        TQuotientCase{kJustAboveOne * kJustAboveOne, PowerOfTwo(106), 0, 1.0 + 0x1p-52, 1.0},
        TQuotientCase{Plus(kJustAboveOne * kJustAboveOne, 1), PowerOfTwo(106), 0, 1.0 + 0x1p-52,
                      1.0 + 0x1p-52},
        // Into the denormals: 2^-1074 · 3/2 is a tie between 1 and 2 units, to even 2; its root
        // 2^-1074 · 1.22… rounds to 1 unit.
        TQuotientCase{TBigNatural(3), TBigNatural(2), -1074, 0x1p-1073, 0x1p-1074}));

TEST(RationalTest, ThrowsBeyondTheRange) {
  EXPECT_THROW(static_cast<void>(model::RoundedQuotient(TBigNatural(1), TBigNatural(1), 1024)),
               model::EOverflow);
  EXPECT_THROW(static_cast<void>(model::RoundedSquareRoot(TBigNatural(4), TBigNatural(1), 1023)),
               model::EOverflow);
  EXPECT_THROW(static_cast<void>(model::RoundedSquareRoot(TBigNatural(4).TopBits(), 1023)),
               model::EOverflow);
  EXPECT_EQ(model::RoundedQuotient(TBigNatural(1), TBigNatural(1), 1023), 0x1p1023);
}

model::TRational Fraction(int numerator, unsigned denominator) {
  return {{TBigNatural(static_cast<std::uint64_t>(std::abs(numerator))), numerator < 0},
          TBigNatural(denominator)};
}

double Value(const model::TRational& r) {
  const double magnitude = model::RoundedQuotient(r.numerator.magnitude, r.denominator, 0);
  return model::Sign(r) < 0 ? -magnitude : magnitude;
}

TEST(RationalTest, ArithmeticKeepsSignsAndIsExact) {
  EXPECT_EQ(Value(model::Plus(Fraction(1, 2), Fraction(1, 3))), 5.0 / 6);
  EXPECT_EQ(Value(model::Minus(Fraction(1, 2), Fraction(2, 3))), -1.0 / 6);
  EXPECT_EQ(Value(Fraction(-3, 4) * Fraction(-2, 3)), 0.5);
  EXPECT_EQ(Value(Fraction(1, 2) / Fraction(-3, 4)), -2.0 / 3);
  EXPECT_EQ(model::Sign(model::Minus(Fraction(2, 4), Fraction(1, 2))), 0);
}

}  // namespace
