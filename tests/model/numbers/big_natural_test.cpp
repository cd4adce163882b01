// TBigNatural on its own: shifts, sums, products, subtraction and comparison across the 32-bit limb
// boundaries, and the preconditions that assert checks where assert is on.
#include <gtest/gtest.h>

#include <array>
#include <compare>
#include <cstdint>

#include "model/numbers/big_natural.h"
#include "row_name.h"

namespace {

using model::TBigNatural;

// A number up to 192 bits as three 64-bit words, the least significant first.
using TWords = std::array<std::uint64_t, 3>;

// 2^64 - 1, two full 32-bit limbs: a carry into it or a borrow out of it has to travel the whole
// word.
constexpr std::uint64_t kAllOnes = 0xFFFF'FFFF'FFFF'FFFF;

// value · 2^shift, the only way to build a multi-limb number from outside.
struct TShifted {
  // At most 64 significant bits, so a shifted number has zeros below its shift and can't have set
  // bits more than 63 places apart.
  std::uint64_t value;
  int shift;
};

// The constructor takes one 64-bit word, so the rest of the width comes from ShiftLeft. The other
// suites build their operands here too: if the shift-left cases fail, look at those first.
TBigNatural Make(TShifted number) {
  TBigNatural made(number.value);
  made.ShiftLeft(number.shift);
  return made;
}

TWords WordsOf(const TBigNatural& number) {
  // Bits above 192 would fit in none of the three words and drop out unnoticed, so the width is
  // checked first. The check is an EXPECT, so the words are still returned and compared after a
  // failure.
  EXPECT_LE(number.BitWidth(), 192);
  // Reading past the top bit has to give zeros: for 2^31 the second and third calls lie wholly
  // above the number and yield 0.
  return {number.Bits(0, 64), number.Bits(64, 64), number.Bits(128, 64)};
}

struct TShiftLeftCase {
  const char* name;
  TShifted number;
  TWords expected;
};

// Shifts by 31, 32 and 33 stand just before, on and just after a limb boundary. With bits 0 and 63
// set and a shift by 33, bit 0 goes to bit 33 (0x2'0000'0000 in the first word) and bit 63 to bit
// 96, which is bit 32 of the second word (0x1'0000'0000).
constexpr TShiftLeftCase kShiftLeftCases[] = {
    {"one to bit 31", {1, 31}, {0x8000'0000, 0, 0}},
    {"one to bit 32", {1, 32}, {0x1'0000'0000, 0, 0}},
    {"one to bit 33", {1, 33}, {0x2'0000'0000, 0, 0}},
    {"a full limb by 31", {0xFFFF'FFFF, 31}, {0x7FFF'FFFF'8000'0000, 0, 0}},
    {"a full limb by 32", {0xFFFF'FFFF, 32}, {0xFFFF'FFFF'0000'0000, 0, 0}},
    {"a full limb by 33", {0xFFFF'FFFF, 33}, {0xFFFF'FFFE'0000'0000, 1, 0}},
    {"both ends of a word by 31", {0x8000'0000'0000'0001, 31}, {0x8000'0000, 0x4000'0000, 0}},
    {"both ends of a word by 32", {0x8000'0000'0000'0001, 32}, {0x1'0000'0000, 0x8000'0000, 0}},
    {"both ends of a word by 33", {0x8000'0000'0000'0001, 33}, {0x2'0000'0000, 0x1'0000'0000, 0}},
    {"all ones by 97", {kAllOnes, 64 + 33}, {0, 0xFFFF'FFFE'0000'0000, 0x1'FFFF'FFFF}},
    {"by no bits", {5, 0}, {5, 0, 0}},
    {"zero", {0, 33}, {0, 0, 0}},
};

class TShiftLeftTest : public ::testing::TestWithParam<TShiftLeftCase> {};

TEST_P(TShiftLeftTest, ShiftLeftAcrossLimbBoundaries) {
  EXPECT_EQ(WordsOf(Make(GetParam().number)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BigNatural, TShiftLeftTest, ::testing::ValuesIn(kShiftLeftCases),
                         model_test::kRowName);

struct TShiftRightCase {
  const char* name;
  TShifted number;
  // Counted from the number as already shifted left, not from its original value.
  int bits;
  TWords expected;
};

// The first three rows start from bits 33 and 96. Right by 31 they land on bits 2 and 65, giving
// the words 4 and 2. A shift by the full width or more has to give zero: all ones moved up by 64
// are 128 bits wide, so 127 leaves 1 and 128 leaves nothing.
constexpr TShiftRightCase kShiftRightCases[] = {
    {"both ends of a word by 31", {0x8000'0000'0000'0001, 33}, 31, {4, 2, 0}},
    {"both ends of a word by 32", {0x8000'0000'0000'0001, 33}, 32, {2, 1, 0}},
    {"both ends of a word back to bit 0",
     {0x8000'0000'0000'0001, 33},
     33,
     {0x8000'0000'0000'0001, 0, 0}},
    {"all ones by 95", {kAllOnes, 64}, 95, {0x1'FFFF'FFFF, 0, 0}},
    {"all ones to the top bit", {kAllOnes, 64}, 127, {1, 0, 0}},
    {"all ones by their width", {kAllOnes, 64}, 128, {0, 0, 0}},
    {"the dropped bit rounds down", {7, 0}, 1, {3, 0, 0}},
    {"beyond every bit", {0xFFFF'FFFF, 33}, 200, {0, 0, 0}},
};

class TShiftRightTest : public ::testing::TestWithParam<TShiftRightCase> {};

TEST_P(TShiftRightTest, ShiftRightAcrossLimbBoundariesRoundsDown) {
  TBigNatural number = Make(GetParam().number);
  // ShiftRight changes the number in place, so the case's number is built into a local first.
  number.ShiftRight(GetParam().bits);
  EXPECT_EQ(WordsOf(number), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BigNatural, TShiftRightTest, ::testing::ValuesIn(kShiftRightCases),
                         model_test::kRowName);

struct TSubtractCase {
  const char* name;
  TShifted minuend;
  TShifted subtrahend;
  TWords expected;
};

// Each minuend is at least its subtrahend, as Subtract requires. The first row borrows through
// empty limbs: 2^64 - 1 has nothing to take from in the two low limbs, so the borrow comes from
// the third, leaving both low limbs full and the top one zero.
constexpr TSubtractCase kSubtractCases[] = {
    {"through two zero limbs", {1, 64}, {1, 0}, {kAllOnes, 0, 0}},
    {"bit 32 from bit 96", {1, 96}, {1, 32}, {0xFFFF'FFFF'0000'0000, 0xFFFF'FFFF, 0}},
    {"bit 31 from bit 95", {1, 95}, {1, 31}, {0xFFFF'FFFF'8000'0000, 0x7FFF'FFFF, 0}},
    {"one from a shifted word", {kAllOnes, 32}, {1, 0}, {0xFFFF'FFFE'FFFF'FFFF, 0xFFFF'FFFF, 0}},
    {"a shifted word from bit 128",
     {1, 128},
     {kAllOnes, 33},
     {0x2'0000'0000, 0xFFFF'FFFE'0000'0000, 0}},
    {"equal shifts",
     {0x8000'0000'0000'0001, 33},
     {0xFFFF'FFFF, 33},
     {0x4'0000'0000, 0xFFFF'FFFE, 0}},
    {"zero", {0x8000'0000'0000'0001, 33}, {0, 0}, {0x2'0000'0000, 0x1'0000'0000, 0}},
    {"down to zero", {1, 64}, {1, 64}, {0, 0, 0}},
};

class TSubtractTest : public ::testing::TestWithParam<TSubtractCase> {};

TEST_P(TSubtractTest, SubtractBorrowsAcrossLimbs) {
  TBigNatural difference = Make(GetParam().minuend);
  difference.Subtract(Make(GetParam().subtrahend));
  EXPECT_EQ(WordsOf(difference), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BigNatural, TSubtractTest, ::testing::ValuesIn(kSubtractCases),
                         model_test::kRowName);

struct TAddAndMultiplyCase {
  const char* name;
  TShifted left;
  TShifted right;
  TWords sum;
  TWords product;
};

// The products include the widest result WordsOf can hold: (2^64 - 1)^2 · 2^64 = 2^192 - 2^129 +
// 2^64, read as the words 0, 1 and 2^64 - 2. In the last row 3 · 2^31 and 5 · 2^33 multiply to 15
// · 2^64, so the low word is empty and the second holds 15.
constexpr TAddAndMultiplyCase kAddAndMultiplyCases[] = {
    {"a full limb and one", {0xFFFF'FFFF, 0}, {1, 0}, {0x1'0000'0000, 0, 0}, {0xFFFF'FFFF, 0, 0}},
    {"a full word and one", {kAllOnes, 0}, {1, 0}, {0, 1, 0}, {kAllOnes, 0, 0}},
    {"two full words",
     {kAllOnes, 0},
     {kAllOnes, 0},
     {0xFFFF'FFFF'FFFF'FFFE, 1, 0},
     {1, 0xFFFF'FFFF'FFFF'FFFE, 0}},
    {"full words a word apart",
     {kAllOnes, 64},
     {kAllOnes, 0},
     {kAllOnes, kAllOnes, 0},
     {0, 1, 0xFFFF'FFFF'FFFF'FFFE}},
    {"zero", {1, 96}, {0, 0}, {0, 0x1'0000'0000, 0}, {0, 0, 0}},
    {"shifted across a limb boundary",
     {3, 31},
     {5, 33},
     {0x1'8000'0000 + 0xA'0000'0000, 0, 0},
     {0, 15, 0}},
};

class TAddAndMultiplyTest : public ::testing::TestWithParam<TAddAndMultiplyCase> {};

TEST_P(TAddAndMultiplyTest, AddAndMultiplyCarryAcrossLimbs) {
  const TAddAndMultiplyCase& c = GetParam();
  TBigNatural sum = Make(c.left);
  sum.Add(Make(c.right));
  EXPECT_EQ(WordsOf(sum), c.sum);
  // Add has changed sum in place, so the product is taken from freshly made operands.
  EXPECT_EQ(WordsOf(Make(c.left) * Make(c.right)), c.product);
  // Swapping the factors swaps which one is longer, as with 2^96 and zero, and the result must not
  // depend on it.
  EXPECT_EQ(Make(c.right) * Make(c.left), Make(c.left) * Make(c.right));
}

INSTANTIATE_TEST_SUITE_P(BigNatural, TAddAndMultiplyTest, ::testing::ValuesIn(kAddAndMultiplyCases),
                         model_test::kRowName);

TEST(BigNaturalTest, ResultsDropTheirZeroTopLimbs) {
  // Equal values compare equal however they were reached: no zero limb stays on top.
  TBigNatural difference = Make({1, 64});
  // 2^64 takes three limbs and 2^64 - 1 takes two, so the borrow empties the top limb, which must
  // then go.
  difference.Subtract(TBigNatural(1));
  EXPECT_EQ(difference, TBigNatural(kAllOnes));
  TBigNatural shifted = Make({kAllOnes, 64});
  // Here whole limbs fall off the bottom: four limbs become two, with no zeros left where the
  // upper ones were.
  shifted.ShiftRight(64);
  EXPECT_EQ(shifted, TBigNatural(kAllOnes));
  TBigNatural zero = Make({1, 64});
  zero.Subtract(Make({1, 64}));
  EXPECT_EQ(zero, TBigNatural(0));
  // Zero is 0 bits wide, whether it was built as zero or reached by subtraction.
  EXPECT_EQ(zero.BitWidth(), 0);
}

struct TCompareCase {
  const char* name;
  TShifted left;
  TShifted right;
  std::strong_ordering expected;
};

// In the row decided by the top of three limbs, both numbers are 96 bits wide: 2^95 has the top
// limb 0x8000'0000, while 2^96 - 2^33 has 0xFFFF'FFFF. The value words before shifting are ordered
// the other way, so the shift has to count.
constexpr TCompareCase kCompareCases[] = {
    {"low limb decides",
     {0x8000'0000'0000'0001, 0},
     {0x8000'0000'0000'0002, 0},
     std::strong_ordering::less},
    {"top limb decides", {0x2'0000'0000, 0}, {0x1'FFFF'FFFF, 0}, std::strong_ordering::greater},
    {"equal",
     {0xFFFF'FFFF'0000'0001, 32},
     {0xFFFF'FFFF'0000'0001, 32},
     std::strong_ordering::equal},
    {"top of three limbs decides",
     {0x8000'0000, 64},
     {0x7FFF'FFFF'FFFF'FFFF, 33},
     std::strong_ordering::less},
    {"one limb against two", {0xFFFF'FFFF, 0}, {1, 32}, std::strong_ordering::less},
    {"zero against one", {0, 0}, {1, 0}, std::strong_ordering::less},
};

class TCompareTest : public ::testing::TestWithParam<TCompareCase> {};

TEST_P(TCompareTest, ComparesEqualLengthNumbersFromTheTopLimbDown) {
  const TCompareCase& c = GetParam();
  EXPECT_EQ(Make(c.left) <=> Make(c.right), c.expected);
  // The operands are swapped here, so right < left must hold exactly when left is the greater.
  // Equal numbers have to give false in this check and in the next.
  EXPECT_EQ(Make(c.right) < Make(c.left), std::is_gt(c.expected));
  EXPECT_EQ(Make(c.right) > Make(c.left), std::is_lt(c.expected));
}

INSTANTIATE_TEST_SUITE_P(BigNatural, TCompareTest, ::testing::ValuesIn(kCompareCases),
                         model_test::kRowName);

TEST(BigNaturalTest, PowersOfFiveAndDivisionAcrossLimbs) {
  EXPECT_EQ(WordsOf(TBigNatural::PowerOfFive(0)), (TWords{1, 0, 0}));
  // 5^27 is the greatest power of five that fits in 64 bits. 5^28 needs a third limb, and 5^40
  // fills 93 bits.
  EXPECT_EQ(WordsOf(TBigNatural::PowerOfFive(27)), (TWords{7'450'580'596'923'828'125, 0, 0}));
  EXPECT_EQ(WordsOf(TBigNatural::PowerOfFive(28)), (TWords{0x4FC'E5E3'E250'2611, 2, 0}));
  EXPECT_EQ(WordsOf(TBigNatural::PowerOfFive(40)), (TWords{0xC35C'A4BF'ABB9'F561, 0x1D63'29F1, 0}));
  TBigNatural third = Make({1, 64});
  // The quotient is rounded down: 2^64 = 3 · 0x5555'5555'5555'5555 + 1, and the 1 is dropped. The
  // top limb, 1, is less than 3, so it passes down whole as a remainder.
  third.DivideBy(3);
  EXPECT_EQ(WordsOf(third), (TWords{0x5555'5555'5555'5555, 0, 0}));
  TBigNatural quotient = TBigNatural::PowerOfFive(28);
  // 5^13 still fits in one 32-bit limb while 5^28 takes three; the division is exact and leaves
  // 5^15.
  quotient.DivideByPowerOfFive(13);
  EXPECT_EQ(quotient, TBigNatural::PowerOfFive(15));
}

TEST(BigNaturalTest, BitsAndBitsBelowAcrossLimbBoundaries) {
  const TBigNatural number = Make({0b1011, 30});  // bits 30, 31 and 33
  EXPECT_EQ(number.BitWidth(), 34);
  EXPECT_EQ(number.Bits(30, 4), 0b1011U);
  EXPECT_EQ(number.Bits(31, 3), 0b101U);
  // The range starts on a limb boundary and runs far past the top. Bit 33 becomes bit 1 of the
  // result, and the places above the number read as zero.
  EXPECT_EQ(number.Bits(32, 64), 0b10U);
  EXPECT_EQ(number.Bits(0, 0), 0U);
  // The position itself is excluded: bit 30 is the lowest set bit, so nothing lies below 30, but
  // something lies below 31.
  EXPECT_FALSE(number.AnyBitBelow(30));
  EXPECT_TRUE(number.AnyBitBelow(31));
  EXPECT_FALSE(number.AnyBitBelow(0));
  // A negative position is allowed here and means no bits at all, unlike in Bits, where a negative
  // start breaks a precondition.
  EXPECT_FALSE(number.AnyBitBelow(-5));
  EXPECT_TRUE(Make({1, 32}).AnyBitBelow(33));
  EXPECT_FALSE(Make({1, 32}).AnyBitBelow(32));
}

// The one reading of a big number for a rounding: the window is normalised (bit 127 set) from
// either side of 128 bits, and only bits below the window are sticky.
struct TTopBitsRow {
  const char* name;
  TShifted number;
  model::TUInt128 window;
  // The place of the window's bit 0 in the number, so the number is window · 2^lowest when sticky
  // is false. It is negative when a short number was moved up.
  int lowest;
  bool sticky;
};

constexpr model::TUInt128 kTopBit = model::TUInt128{1} << 127;

// 5 is three bits wide, so it moves up by 125 and lowest is -125. 2^130 has its top bit three
// places above bit 127, so lowest is 3; the bits dropped are zeros and sticky stays false. Zero
// has no top bit to bring to bit 127 and gives an empty window with lowest 0.
constexpr TTopBitsRow kTopBitsRows[] = {
    {"zero", {0, 0}, 0, 0, false},
    {"five shifted up to the top", {5, 0}, model::TUInt128{5} << 125, -125, false},
    {"exactly 128 bits", {1, 127}, kTopBit, 0, false},
    {"a power of two above the window", {1, 130}, kTopBit, 3, false},
    {"a set bit in the window's last place", {0b11, 126}, kTopBit | (kTopBit >> 1), 0, false},
};

class TTopBitsTest : public ::testing::TestWithParam<TTopBitsRow> {};

TEST_P(TTopBitsTest, ReadsTheTop128BitsAndWhetherAnyBelowIsSet) {
  const TTopBitsRow& row = GetParam();
  const model::TTopBits top = Make(row.number).TopBits();
  // Compared inside EXPECT_TRUE, so a failure shows the expression but not the two windows.
  EXPECT_TRUE(top.window == row.window);
  EXPECT_EQ(top.lowest, row.lowest);
  EXPECT_EQ(top.sticky, row.sticky);
}

INSTANTIATE_TEST_SUITE_P(BigNatural, TTopBitsTest, ::testing::ValuesIn(kTopBitsRows),
                         model_test::kRowName);

TEST(BigNaturalTest, FromWordsReadsTheLeastSignificantWordFirst) {
  // The zero word in the middle must keep its place: the value is 2^128 + 7.
  const std::array<std::uint64_t, 3> words = {7, 0, 1};
  EXPECT_EQ(WordsOf(TBigNatural::FromWords(words)), (TWords{7, 0, 1}));
  // No words at all make zero.
  EXPECT_EQ(TBigNatural::FromWords({}), TBigNatural(0));
  // 2^130 + 1: the lowest bit lies below the window, so it is sticky. (A number made from one
  // shifted word never spans more than the window.)
  const model::TTopBits top =
      TBigNatural::FromWords(std::array<std::uint64_t, 3>{1, 0, 4}).TopBits();
  EXPECT_TRUE(top.window == kTopBit);
  // 4 · 2^128 is 2^130, so the window covers bits 3 to 130 and the set bit 0 falls three places
  // below it.
  EXPECT_EQ(top.lowest, 3);
  EXPECT_TRUE(top.sticky);
}

// Where assert is on (NDEBUG undefined, as in the sanitizer and fuzz builds), a broken
// precondition stops the program at once instead of giving a wrapped or ignored result.
TEST(BigNaturalDeathTest, BrokenPreconditionsStopTheProgram) {
#ifdef NDEBUG
  // The skip returns from the test, so none of the death checks run in such a build.
  GTEST_SKIP() << "assert is off in this build (NDEBUG)";
#endif
  // EXPECT_DEATH runs its statement in a child process, so this number is still 12345 at each
  // check below.
  TBigNatural number(12345);
  EXPECT_DEATH(number.ShiftLeft(-1), "a shift by fewer than no bits");
  EXPECT_DEATH(number.ShiftRight(-1), "a shift by fewer than no bits");
  EXPECT_DEATH(number.Subtract(TBigNatural(12346)), "a subtraction below zero");
  // The subtrahend has more limbs than the minuend here, while in the check above both fit in one.
  EXPECT_DEATH(Make({1, 32}).Subtract(Make({1, 64})), "a subtraction below zero");
  EXPECT_DEATH(number.DivideBy(0), "a division by zero");
  // The expected text is a regular expression, so the caret is escaped to stand for itself.
  EXPECT_DEATH(number.MultiplyByPowerOfFive(-1), "a power of five below 5\\^0");
  EXPECT_DEATH(number.DivideByPowerOfFive(-1), "a power of five below 5\\^0");
  EXPECT_DEATH((void)number.Bits(-1, 1), "bits below bit 0");
  // The result is one 64-bit word, so 64 is the largest count allowed.
  EXPECT_DEATH((void)number.Bits(0, 65), "more than one word of them");
}

}  // namespace
