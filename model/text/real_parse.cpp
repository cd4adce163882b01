// Decimal text to an 80-bit real: the grammar, the digit-by-digit fold and the scaling.
#include "model/text/real_parse.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "model/errors.h"
#include "model/numbers/powers_of_ten.h"
#include "model/numbers/significand.h"
#include "model/text/decimal_separator.h"

namespace model {

namespace {

// Exponent digits are taken while the exponent is below this; one more digit is invalid.
constexpr int kExponentDigitLimit = 500;
// The greatest 80-bit value is below 2^16384: a 64-bit significand times at most 2^16320.
constexpr int kMaxAccumulatorExponent =
    std::numeric_limits<TExtended>::max_exponent - kSignificandBits;
// While the accumulator's exponent is at most this, significand · 10 · 2^exponent (below 2^68
// before the shift, as 10 < 2^4) still fits 128 bits, so the digit can be added exactly.
constexpr int kExactShiftLimit = kUInt128Bits - (kSignificandBits + 4);
constexpr unsigned kRadix = 10;
constexpr std::uint64_t kExactFoldLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / kRadix;

// The 80-bit accumulator of the mantissa digits, as significand · 2^exponent. It is kept in
// integers so that accumulator × 10 + digit is rounded once, as the 80-bit fold requires; two
// long double operations would round twice.
class TAccumulator {
 public:
  // Folds one digit in; false when the accumulator leaves the 80-bit range.
  bool Fold(unsigned digit) {
    if (exponent_ == 0 && significand_ <= kExactFoldLimit) {
      significand_ = significand_ * kRadix + digit;
      return true;
    }
    const TUInt128 timesTen = TUInt128{significand_} * kRadix;
    if (exponent_ <= kExactShiftLimit) {
      Round((timesTen << exponent_) + digit, false, 0);
    } else {
      // Here 2^exponent > 9, so the digit lies wholly below the bits that the rounding drops.
      Round(timesTen, digit != 0, exponent_);
    }
    return exponent_ <= kMaxAccumulatorExponent;
  }

  [[nodiscard]] bool IsZero() const { return significand_ == 0; }
  [[nodiscard]] TExtended Value() const {
    const auto significand = static_cast<TExtended>(significand_);
    return exponent_ == 0 ? significand : std::ldexp(significand, exponent_);
  }

 private:
  void Round(TUInt128 exact, bool sticky, int exponent) {
    const TScaledInteger rounded = RoundToSignificand(exact, exponent, sticky);
    significand_ = rounded.bits;
    exponent_ = rounded.exponent;
  }

  std::uint64_t significand_ = 0;
  int exponent_ = 0;
};

class TScanner {
 public:
  explicit TScanner(std::string_view text) : text_(text) {}

  void SkipSpaces() {
    while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  }
  bool Take(char wanted) {
    if (position_ == text_.size() || text_[position_] != wanted) return false;
    ++position_;
    return true;
  }
  bool Take(std::string_view wanted) {
    if (!text_.substr(position_).starts_with(wanted)) return false;
    position_ += wanted.size();
    return true;
  }
  std::optional<unsigned> TakeDigit() {
    if (position_ == text_.size() || !IsDigit(text_[position_])) return std::nullopt;
    return DigitValue(text_[position_++]);
  }
  // The run of digits from here, possibly empty.
  std::string_view TakeDigits() {
    const std::size_t start = position_;
    while (position_ < text_.size() && IsDigit(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }
  static unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }
  [[nodiscard]] bool AtEnd() const { return position_ == text_.size(); }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  std::size_t position_ = 0;
};

// One optional "+" or "-"; true for "-".
bool TakeSign(TScanner& in) {
  if (in.Take('-')) return true;
  in.Take('+');
  return false;
}

// Folds a run of digits into the accumulator and counts them; nullopt on overflow.
std::optional<std::int64_t> FoldDigits(TScanner& in, TAccumulator& accumulator) {
  const std::string_view digits = in.TakeDigits();
  TAccumulator folded = accumulator;  // a local copy stays in registers while the digits are read
  for (const char c : digits) {
    if (!folded.Fold(TScanner::DigitValue(c))) return std::nullopt;
  }
  accumulator = folded;
  return static_cast<std::int64_t>(digits.size());
}

struct TMantissa {
  TAccumulator digits;
  std::int64_t fractionDigits = 0;  // F, the digits after the separator
};

// Digits, the separator and digits. At least one digit or the separator: "." and "-." read
// as zero, but "" and "+" are no number.
std::optional<TMantissa> ReadMantissa(TScanner& in, std::string_view separator) {
  TMantissa mantissa;
  const auto wholeDigits = FoldDigits(in, mantissa.digits);
  if (!wholeDigits) return std::nullopt;
  if (!in.Take(separator)) {
    if (*wholeDigits == 0) return std::nullopt;
    return mantissa;
  }
  const auto fractionDigits = FoldDigits(in, mantissa.digits);
  if (!fractionDigits) return std::nullopt;
  mantissa.fractionDigits = *fractionDigits;
  return mantissa;
}

// "E" or "e" already taken: one optional sign and digits, possibly none. False when a digit
// follows once the exponent has reached the limit; leading zeros keep it at zero.
bool ReadExponent(TScanner& in, int& exponent) {
  const bool negative = TakeSign(in);
  int magnitude = 0;
  while (const auto digit = in.TakeDigit()) {
    if (magnitude >= kExponentDigitLimit) return false;
    magnitude = magnitude * static_cast<int>(kRadix) + static_cast<int>(*digit);
  }
  exponent = negative ? -magnitude : magnitude;
  return true;
}

// value · 10^power with one rounding, or nullopt beyond the 80-bit range. Negative powers
// divide by 10^-power. For a power below -4932 that divisor is itself beyond the 80-bit range,
// so the division goes in steps of 10^4932, rounding once per step; any accumulator reaches
// zero within three steps, which ends the loop early for texts with thousands of digits.
std::optional<TExtended> Scale(TExtended value, std::int64_t power) {
  if (power >= 0) {
    if (power > kMaxExtendedPowerOfTen) return std::nullopt;
    const TExtended scaled = value * ExtendedPowerOfTen(static_cast<int>(power));
    if (scaled > std::numeric_limits<TExtended>::max()) return std::nullopt;
    return scaled;
  }
  std::int64_t remaining = -power;
  for (; remaining > kMaxExtendedPowerOfTen && value != 0; remaining -= kMaxExtendedPowerOfTen) {
    value /= ExtendedPowerOfTen(kMaxExtendedPowerOfTen);
  }
  if (value == 0) return value;
  return value / ExtendedPowerOfTen(static_cast<int>(remaining));
}

std::optional<TExtended> Read(std::string_view text, std::string_view separator) {
  TScanner in(text);
  in.SkipSpaces();
  const bool negative = TakeSign(in);
  const auto mantissa = ReadMantissa(in, separator);
  if (!mantissa) return std::nullopt;
  int exponent = 0;
  if ((in.Take('E') || in.Take('e')) && !ReadExponent(in, exponent)) return std::nullopt;
  in.SkipSpaces();
  if (!in.AtEnd()) return std::nullopt;
  // A zero mantissa is zero whatever the exponent: "0E4999" reads as 0.
  TExtended magnitude = 0;
  if (!mantissa->digits.IsZero()) {
    const auto scaled = Scale(mantissa->digits.Value(), exponent - mantissa->fractionDigits);
    if (!scaled) return std::nullopt;
    magnitude = *scaled;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

TExtended ParseReal(std::string_view text, std::string_view separator) {
  assert(!separator.empty());
  const auto value = Read(text, separator);
  if (!value) throw EConvertError::NotReal(text);
  return *value;
}

}  // namespace model
