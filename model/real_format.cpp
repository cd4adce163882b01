// 64-bit reals to text: 18 digits through the 80-bit format, cut to 15, then the layout.
//
// The first stage must give what rounding the exact product v · 10^k once to the 80-bit format
// and then to an integer gives. A long double power of ten is itself rounded beyond 10^27, and
// that second rounding would change the 18 digits of some doubles, so the product is carried
// wider instead: v's 64-bit significand m times a 128-bit truncation T of 10^k, with
// T built exactly from big powers of five (powers_of_ten.cpp). The exact product then lies in
// [m·T, m·(T + 1)), an interval less than 2^-62 of the last 80-bit place wide. Every point of
// it rounds to the same 80-bit value unless the interval reaches a half-way point between two
// 80-bit values, and the same 80-bit value gives the same integer. Only products that close to
// a half-way point (exact ties among them) are settled with exact big-integer arithmetic.
#include "model/real_format.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "model/big_natural.h"
#include "model/decimal_separator.h"
#include "model/powers_of_ten.h"
#include "model/real_format_detail.h"
#include "model/significand.h"

namespace model {

namespace {

using detail::kUndecided;

constexpr int kFirstStageDigits = 18;
constexpr int kShownDigits = 15;
constexpr std::uint64_t kFirstStageLow = 100'000'000'000'000'000;     // 10^17
constexpr std::uint64_t kFirstStageHigh = 1'000'000'000'000'000'000;  // 10^18
constexpr std::uint64_t kShownLow = 100'000'000'000'000;              // 10^14
constexpr std::uint64_t kShownHigh = 1'000'000'000'000'000;           // 10^15
constexpr std::uint64_t kCutDivisor = kFirstStageHigh / kShownHigh;   // the three cut digits
constexpr std::uint64_t kCutHalf = kCutDivisor / 2;
constexpr int kMinFixedExponent = -3;
constexpr int kMaxFixedExponent = 15;

// floor(e · log10(2)) for |e| <= 2620 (the multiplier is log10(2) · 2^20, rounded up).
constexpr int FloorLog10Pow2(int e) { return (e * 315653) >> 20; }

// significand · 2^-fraction_bits rounded to an integer, ties to even; 0 < fraction_bits < 64, so
// the integer part is below 2^63 and the rounding cannot carry out of the word.
std::uint64_t RoundToInteger(std::uint64_t significand, int fraction_bits) {
  return RoundOffLowBits(significand, fraction_bits, 0, false).bits;
}

// Multiplies the fraction numerator / denominator by 2^exponent, of either sign.
void ScaleByPowerOfTwo(BigNatural& numerator, BigNatural& denominator, int exponent) {
  if (exponent >= 0) {
    numerator.ShiftLeft(exponent);
  } else {
    denominator.ShiftLeft(-exponent);
  }
}

// numerator / denominator rounded to 64 significant bits and then to an integer; exact.
std::uint64_t RoundTwiceExact(BigNatural numerator, BigNatural denominator) {
  int fraction_bits = kSignificandBits - 1 - numerator.BitWidth() + denominator.BitWidth();
  ScaleByPowerOfTwo(numerator, denominator, fraction_bits);
  BigNatural divisor = denominator;
  divisor.ShiftLeft(kSignificandBits - 1);
  if (numerator < divisor) {  // the quotient would have 63 bits: take one more
    numerator.ShiftLeft(1);
    ++fraction_bits;
  }
  std::uint64_t quotient = 0;
  for (int bit = kSignificandBits - 1; bit >= 0; --bit) {
    if (numerator >= divisor) {
      numerator.Subtract(divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    divisor.ShiftRight(1);
  }
  numerator.ShiftLeft(1);  // twice the remainder, against the denominator
  const ScaledInteger rounded = RoundHalfEven(quotient, -fraction_bits, numerator <=> denominator);
  return RoundToInteger(rounded.bits, -rounded.exponent);
}

// The two paths of the first stage, as model/real_format_detail.h describes them. The fast one
// is the hot path of every call: inline, although the tests' entry calls it too.
inline std::uint64_t FastRoundedProduct(std::uint64_t m, int e, int k) {
  const WidePowerOfTen& power = WidePower(k);
  const UInt128 low_product = UInt128{m} * power.low;
  const UInt128 top = UInt128{m} * power.high + (low_product >> kWordBits);
  // The exact product / 2^64 lies in [top, top + 1) for an exact power: only the low 64 bits
  // were cut; a truncated power adds less than m < 2^64 more, so [top, top + 2) in general.
  // Any point of it rounds to the same 64 bits as top unless it reaches the half-way point
  // (reaching the next significand instead still rounds to that one); that settles both stages.
  const UInt128 width = power.exact ? 1 : 2;
  const int dropped = DroppedBits(top);  // top >= 2^126: 63 or 64
  const UInt128 rest = top & ((UInt128{1} << dropped) - 1);
  const UInt128 half = UInt128{1} << (dropped - 1);
  if (rest <= half && half - rest <= width) return kUndecided;
  const ScaledInteger rounded =
      RoundOffLowBits(top, dropped, e + power.binary_exponent + kSignificandBits, false);
  return RoundToInteger(rounded.bits, -rounded.exponent);
}

// m · 2^e · 10^k = m · 5^k · 2^(e + k) as a quotient of natural numbers.
std::uint64_t ExactRoundedProduct(std::uint64_t m, int e, int k) {
  BigNatural numerator(m);
  BigNatural denominator(1);
  if (k >= 0) {
    numerator.MultiplyByPowerOfFive(k);
  } else {
    denominator.MultiplyByPowerOfFive(-k);
  }
  ScaleByPowerOfTwo(numerator, denominator, e + k);
  return RoundTwiceExact(numerator, denominator);
}

// Rounded digits d1 d2 ... as an integer, and X with the value 0.d1d2... · 10^X.
struct Decimal {
  std::uint64_t digits;
  int exponent;
};

// Stage one: the 18-digit integer for a finite positive double. The first k may be one too
// large (it comes from the binary exponent alone); a product beyond 10^18 then says so.
Decimal RoundTo18Digits(double magnitude) {
  auto [m, e] = RealBits(magnitude);
  const int shift = std::countl_zero(m);
  m <<= shift;
  e -= shift;
  int k = kFirstStageDigits - 1 - FloorLog10Pow2(e + kSignificandBits - 1);
  for (;;) {
    std::uint64_t rounded = FastRoundedProduct(m, e, k);
    if (rounded == kUndecided) rounded = ExactRoundedProduct(m, e, k);
    if (rounded > kFirstStageHigh) {
      --k;
    } else if (rounded == kFirstStageHigh) {  // carried: one more power of ten
      return {kFirstStageLow, kFirstStageDigits + 1 - k};
    } else {
      return {rounded, kFirstStageDigits - k};
    }
  }
}

// Stage two: the 16th digit rounds half up, carrying through nines; trailing zeros stay.
Decimal CutTo15Digits(Decimal eighteen) {
  std::uint64_t digits = eighteen.digits / kCutDivisor;
  if (eighteen.digits % kCutDivisor >= kCutHalf) ++digits;
  if (digits == kShownHigh) return {kShownLow, eighteen.exponent + 1};
  return {digits, eighteen.exponent};
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

void WriteTwoDigits(std::uint32_t value, char* out) {
  std::memcpy(out, &kDigitPairs[2 * static_cast<std::size_t>(value)], 2);
}

void WriteFourDigits(std::uint32_t value, char* out) {
  WriteTwoDigits(value / 100, out);
  WriteTwoDigits(value % 100, out + 2);
}

// The 15 digits of a number in [10^14, 10^15), in independent 32-bit groups of 1, 2, 4, 4 and
// 4 digits rather than one long chain of 64-bit divisions.
void WriteFifteenDigits(std::uint64_t digits, char* out) {
  constexpr std::uint64_t kTenToEight = 100'000'000;
  constexpr std::uint32_t kTenToFour = 10'000;
  const auto high = static_cast<std::uint32_t>(digits / kTenToEight);  // 7 digits
  const auto low = static_cast<std::uint32_t>(digits % kTenToEight);   // 8 digits
  out[0] = static_cast<char>('0' + high / 1'000'000);
  WriteTwoDigits(high / kTenToFour % 100, out + 1);
  WriteFourDigits(high % kTenToFour, out + 3);
  WriteFourDigits(low / kTenToFour, out + 7);
  WriteFourDigits(low % kTenToFour, out + 11);
}

// Writes the shown digits of a 15-digit number without its trailing zeros; returns their count.
int WriteSignificantDigits(std::uint64_t digits, char* out) {
  WriteFifteenDigits(digits, out);
  int count = kShownDigits;
  while (out[count - 1] == '0') --count;
  return count;
}

class TextWriter {
 public:
  explicit TextWriter(char* out) : start_(out), out_(out) {}
  void Put(char c) { *out_++ = c; }
  void Put(std::string_view text) {
    std::memcpy(out_, text.data(), text.size());
    out_ += text.size();
  }
  void PutZeros(int count) {
    std::memset(out_, '0', static_cast<std::size_t>(count));
    out_ += count;
  }
  void PutNatural(int value) {
    std::array<char, 8> reversed{};
    int length = 0;
    do {
      reversed[length++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (length > 0) Put(reversed[--length]);
  }
  [[nodiscard]] std::size_t Size() const { return static_cast<std::size_t>(out_ - start_); }

 private:
  char* start_;
  char* out_;
};

// Fixed notation: "0.00ddd" for X <= 0, else X digits (padded with zeros) and the rest.
void WriteFixed(TextWriter& text, std::string_view digits, int exponent,
                std::string_view separator) {
  if (exponent <= 0) {
    text.Put('0');
    text.Put(separator);
    text.PutZeros(-exponent);
    text.Put(digits);
    return;
  }
  const auto whole = static_cast<std::size_t>(exponent);
  if (digits.size() <= whole) {
    text.Put(digits);
    text.PutZeros(exponent - static_cast<int>(digits.size()));
    return;
  }
  text.Put(digits.substr(0, whole));
  text.Put(separator);
  text.Put(digits.substr(whole));
}

// Scientific notation: d1, the separator and the other digits if any, "E", the exponent X - 1.
void WriteScientific(TextWriter& text, std::string_view digits, int exponent,
                     std::string_view separator) {
  text.Put(digits[0]);
  if (digits.size() > 1) {
    text.Put(separator);
    text.Put(digits.substr(1));
  }
  text.Put('E');
  const int power = exponent - 1;
  if (power < 0) text.Put('-');
  text.PutNatural(power < 0 ? -power : power);
}

std::size_t WriteWord(std::string_view word, std::span<char, kRealTextCapacity> buffer) {
  std::memcpy(buffer.data(), word.data(), word.size());
  return word.size();
}

}  // namespace

// The tests' way in; FormatRealInto calls the two paths directly, so that they can be inlined.
namespace detail {

std::uint64_t RoundedProductFast(std::uint64_t m, int e, int k) {
  return FastRoundedProduct(m, e, k);
}

std::uint64_t RoundedProductExact(std::uint64_t m, int e, int k) {
  return ExactRoundedProduct(m, e, k);
}

}  // namespace detail

std::size_t FormatRealInto(double value, std::string_view separator,
                           std::span<char, kRealTextCapacity> buffer) {
  assert(!separator.empty() && separator.size() <= kMaxSeparatorBytes);
  if (std::isnan(value)) return WriteWord("NAN", buffer);
  if (value == 0) return WriteWord("0", buffer);
  const bool negative = std::signbit(value);
  const double magnitude = negative ? -value : value;
  if (magnitude > std::numeric_limits<double>::max()) {
    return WriteWord(negative ? "-INF" : "INF", buffer);
  }
  const Decimal shown = CutTo15Digits(RoundTo18Digits(magnitude));
  std::array<char, kShownDigits> digit_chars{};
  const int count = WriteSignificantDigits(shown.digits, digit_chars.data());
  const std::string_view digits(digit_chars.data(), static_cast<std::size_t>(count));
  TextWriter text(buffer.data());
  if (negative) text.Put('-');
  if (shown.exponent >= kMinFixedExponent && shown.exponent <= kMaxFixedExponent) {
    WriteFixed(text, digits, shown.exponent, separator);
  } else {
    WriteScientific(text, digits, shown.exponent, separator);
  }
  return text.Size();
}

std::string FormatReal(double value, std::string_view separator) {
  std::array<char, kRealTextCapacity> buffer{};
  return {buffer.data(), FormatRealInto(value, separator, buffer)};
}

}  // namespace model
