// FormatReal against an oracle built on the C library's exact decimal conversion.
//
// The reference rounds the exact value of the double once to 18 digits (snprintf "%.17e"), then
// cuts to 15 and lays out with code of its own here. FormatReal rounds the exact product
// v · 10^k to the 80-bit format first, and that can differ only when the product lies within
// half an 80-bit ulp of a half-integer h: the 80-bit value is then h itself (h is even in the
// 80-bit grid, so even an exact tie goes to it), and h rounds to the even integer. That changes
// the 15 shown digits only when the integer below h ends in 499: h = ...499.5 becomes ...500 and
// shows rounded up, where one rounding gives ...499 and cuts down. The oracle decides that case
// with the full decimal expansion of the double ("%.800e" prints it exactly) and expects
// FormatReal to equal it for every double, so each difference is one the 80-bit stage explains.
//
// What it counts, with the seeds here: 12 such differences among a million random bit patterns,
// 2 among 100,000 denormals and 45 among 600,000 doubles next to 15-digit half-way points. Each
// needs an 18-digit integer ending in 499 (one in a thousand) and a product at most 2^-8..2^-5
// (half an 80-bit place, by magnitude) below the half: about 1.5 in 10^5 doubles at random.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/text/number_text.h"

namespace {

constexpr int kFirstStageDigits = 18;
constexpr int kShownDigits = 15;
constexpr int kMinFixedExponent = -3;
constexpr int kMaxFixedExponent = 15;
// More than the 767 significant digits that the longest exact expansion of a double has.
constexpr int kExactDigits = 800;
constexpr int kMaxExactDigits = 767;

// d1 d2 ... dn with the value 0.d1d2...dn · 10^exponent.
struct TDecimalText {
  std::string digits;
  int exponent;
};

// All significant digits of a positive double from "%.<precision-1>e".
TDecimalText PrintedDigits(double magnitude, int precision) {
  std::vector<char> buffer(static_cast<std::size_t>(precision) + 16);
  std::snprintf(buffer.data(), buffer.size(), "%.*e", precision - 1, magnitude);
  const std::string printed = buffer.data();
  const std::size_t e = printed.find('e');
  std::string digits = printed.substr(0, 1) + printed.substr(2, e - 2);
  return {digits, std::atoi(printed.c_str() + e + 1) + 1};
}

// Adds one to the last digit, carrying; all nines become "1" with one more power of ten.
TDecimalText Increment(TDecimalText number) {
  std::size_t i = number.digits.size();
  while (i > 0 && number.digits[i - 1] == '9') number.digits[--i] = '0';
  if (i == 0) return {"1", number.exponent + 1};
  ++number.digits[i - 1];
  return number;
}

// The bounds 0.5 - 2^-j as exact j-digit fractions (2^-j is 5^j / 10^j).
std::string HalfMinusPowerOfTwo(int j) {
  std::uint64_t fiveToJ = 1;
  std::uint64_t tenToJMinusOne = 1;
  for (int i = 0; i < j; ++i) fiveToJ *= 5;
  for (int i = 1; i < j; ++i) tenToJMinusOne *= 10;
  std::string text = std::to_string(5 * tenToJMinusOne - fiveToJ);
  return std::string(static_cast<std::size_t>(j) - text.size(), '0') + text;
}

// Whether the fraction 0.fraction lies at or above 0.5 - ulp/2, for the 80-bit ulp of an
// 18-digit integer part: the product has its top bit at p, its 80-bit ulp is 2^(p - 63).
bool WithinHalfUlpBelowHalf(std::uint64_t integerPart, const std::string& fraction) {
  const int topBit = static_cast<int>(std::bit_width(integerPart)) - 1;
  std::string bound = HalfMinusPowerOfTwo(64 - topBit);
  bound.resize(fraction.size(), '0');
  return fraction >= bound;
}

// The 18 digits the 80-bit first stage gives, from the reference's single rounding.
TDecimalText FirstStage(double magnitude, const TDecimalText& once) {
  if (!once.digits.ends_with("499")) return once;
  const TDecimalText exact = PrintedDigits(magnitude, kExactDigits);
  const std::string below = exact.digits.substr(0, kFirstStageDigits);
  const std::string fraction = exact.digits.substr(kFirstStageDigits, kMaxExactDigits);
  if (below != once.digits) return once;  // the product lies above ...498.5: no change shown
  if (!WithinHalfUlpBelowHalf(std::stoull(below), fraction)) return once;
  return Increment(once);
}

// The second stage: the 16th digit rounds half up, carrying; trailing zeros dropped.
TDecimalText CutTo15(TDecimalText eighteen) {
  const bool up = eighteen.digits[kShownDigits] >= '5';
  eighteen.digits.resize(kShownDigits);
  if (up) eighteen = Increment(eighteen);
  while (eighteen.digits.size() > 1 && eighteen.digits.back() == '0') eighteen.digits.pop_back();
  return eighteen;
}

std::string Layout(bool negative, const TDecimalText& shown) {
  const std::string& d = shown.digits;
  const int x = shown.exponent;
  std::string text = negative ? "-" : "";
  if (x < kMinFixedExponent || x > kMaxFixedExponent) {
    text += d.substr(0, 1);
    if (d.size() > 1) text += "." + d.substr(1);
    return text + "E" + std::to_string(x - 1);
  }
  if (x <= 0) return text + "0." + std::string(static_cast<std::size_t>(-x), '0') + d;
  std::string whole = d.substr(0, std::min(d.size(), static_cast<std::size_t>(x)));
  whole.resize(static_cast<std::size_t>(x), '0');
  const std::string rest = d.size() > whole.size() ? "." + d.substr(whole.size()) : "";
  return text + whole + rest;
}

struct TComparison {
  int differencesFromOneRounding = 0;
  int mismatches = 0;
  std::string firstMismatch;
};

void Compare(double value, TComparison& result) {
  const double magnitude = std::fabs(value);
  const TDecimalText once = PrintedDigits(magnitude, kFirstStageDigits);
  const std::string oracle = Layout(value < 0, CutTo15(FirstStage(magnitude, once)));
  if (oracle != Layout(value < 0, CutTo15(once))) ++result.differencesFromOneRounding;
  const std::string actual = model::FormatReal(value, ".");
  if (actual != oracle && result.mismatches++ == 0) {
    char printed[40];
    std::snprintf(printed, sizeof printed, "%.17g", value);
    result.firstMismatch = std::string(printed) + ": " + actual + " instead of " + oracle;
  }
}

// Compares every value and shows the count of differences from one rounding in the test log.
TComparison CompareAll(const std::vector<double>& values) {
  TComparison result;
  for (const double value : values) Compare(value, result);
  ::testing::Test::RecordProperty("differences_from_one_rounding",
                                  result.differencesFromOneRounding);
  std::printf("%d of %zu differ from one rounding\n", result.differencesFromOneRounding,
              values.size());
  return result;
}

std::vector<double> RandomBitPatterns(std::size_t count) {
  std::mt19937_64 random(20261214);
  std::vector<double> values;
  while (values.size() < count) {
    const auto value = std::bit_cast<double>(random());
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  return values;
}

std::vector<double> RandomDenormals(std::size_t count) {
  std::mt19937_64 random(4940656);
  std::uniform_int_distribution<std::uint64_t> fraction(1, (std::uint64_t{1} << 52) - 1);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) values.push_back(std::bit_cast<double>(fraction(random)));
  return values;
}

// The double nearest to a random 15-digit half-way point d1...d15 5 · 10^e, and its neighbours.
std::vector<double> NextToHalfWayPoints(std::size_t points) {
  std::mt19937_64 random(1000000000000145);
  std::uniform_int_distribution<std::uint64_t> digits(100'000'000'000'000, 999'999'999'999'999);
  std::uniform_int_distribution<int> exponent(-320, 290);
  std::vector<double> values;
  for (std::size_t i = 0; i < points; ++i) {
    const std::string text =
        std::to_string(digits(random)) + "5e" + std::to_string(exponent(random));
    const double nearest = std::strtod(text.c_str(), nullptr);
    values.push_back(nearest);
    values.push_back(std::nextafter(nearest, 0.0));
    values.push_back(std::nextafter(nearest, HUGE_VAL));
  }
  return values;
}

TEST(FormatRealDifferentialTest, TwoStagesAloneExplainTheDocumentedExample) {
  // 1.000000000000145 rounds to 18 digits as ...14500 and shows as ...15: the reference's own
  // two stages give that, with no help from the 80-bit step.
  TComparison result;
  Compare(1.000000000000145, result);
  EXPECT_EQ(result.mismatches, 0) << result.firstMismatch;
  EXPECT_EQ(result.differencesFromOneRounding, 0);
}

TEST(FormatRealDifferentialTest, MillionRandomBitPatterns) {
  const TComparison result = CompareAll(RandomBitPatterns(1'000'000));
  EXPECT_EQ(result.mismatches, 0) << result.firstMismatch;
}

TEST(FormatRealDifferentialTest, Denormals) {
  const TComparison result = CompareAll(RandomDenormals(100'000));
  EXPECT_EQ(result.mismatches, 0) << result.firstMismatch;
}

TEST(FormatRealDifferentialTest, NextToFifteenDigitHalfWayPoints) {
  const TComparison result = CompareAll(NextToHalfWayPoints(200'000));
  EXPECT_EQ(result.mismatches, 0) << result.firstMismatch;
  // A formatter that rounded the exact value once would show none of these.
  EXPECT_GT(result.differencesFromOneRounding, 0);
}

}  // namespace
