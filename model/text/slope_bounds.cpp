// The slope bounds' list read and written, their exact values and the classes' captions.
#include "model/text/slope_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/numbers/big_natural.h"
#include "model/numbers/rational.h"
#include "model/numbers/signed_natural.h"

namespace model {

namespace {

// Turns a typed list of slope limits into bounds and back, and labels the classes between them.
// ReadSlopeBounds splits the list, BoundOf settles each item's unit and canonical number, and
// ExactPercent turns that into a fraction of big integers, so that the order of the bounds is
// checked without rounding. The canonical number is the contract between the steps: the
// conversions take it as digits with at most one "." and do not check it again. Rounding to a
// 64-bit real serves the tangent of an angle, the range check and the captions.
constexpr std::string_view kPercentSign = "%";
constexpr std::string_view kPercentSuffix = " %";
constexpr std::array<std::string_view, 2> kDegreeSigns = {"°", "град"};
constexpr std::string_view kRatioHead = "1:";
constexpr std::string_view kListSeparator = "; ";
constexpr std::string_view kRangeDash = "–";
constexpr std::string_view kLastClassHead = "> ";
constexpr int kCaptionDigits = 3;
// 17 significant digits tell any two different 64-bit reals apart, so more digits would separate
// nothing further.
constexpr int kMostCaptionDigits = 17;
constexpr std::uint32_t kPercentPerUnit = 100;
// Compared with the canonical number, so "045,0" matches as well.
constexpr std::string_view kHalfRightAngle = "45";

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal's canonical digits, or "" when the text is no unsigned decimal.
std::string CanonicalNumber(std::string_view text) {
  // Only the first mark splits the number; a second one, as in "1.2,3", stays in the fraction and
  // fails the digit test below.
  const std::size_t point = text.find_first_of(".,");
  std::string_view whole = text.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // One side may be empty, ".5" or "5.", but not both: a lone "." is no number.
  if (whole.empty() && fraction.empty()) return {};
  if (!std::all_of(whole.begin(), whole.end(), IsDigit) ||
      !std::all_of(fraction.begin(), fraction.end(), IsDigit)) {
    return {};
  }
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // The loop above keeps one digit of a whole part of zeros, so "000" gives "0"; only an absent
  // whole part needs its "0" put in: ",50" -> "0.5".
  std::string number(whole.empty() ? std::string_view("0") : whole);
  if (!fraction.empty()) number.append(1, '.').append(fraction);
  return number;
}

// number = digits / 10^fractionDigits.
struct TDecimal {
  TBigNatural digits;
  TBigNatural scale = TBigNatural(1);
};

// 10^n is built as 5^n · 2^n, the power of two being a mere shift.
TBigNatural PowerOfTen(int exponent) {
  TBigNatural power(1);
  power.MultiplyByPowerOfFive(exponent);
  power.ShiftLeft(exponent);
  return power;
}

// Takes a canonical number only: any character but "." is taken for a digit unchecked. "33.3" runs
// through 3, 33 and 333 with one digit after the point, giving 333 / 10.
TDecimal DecimalOf(std::string_view number) {
  TDecimal decimal;
  int fractionDigits = 0;
  bool inFraction = false;
  for (const char c : number) {
    if (c == '.') {
      inFraction = true;
      continue;
    }
    decimal.digits.MultiplyBy(10);
    decimal.digits.Add(TBigNatural(static_cast<std::uint64_t>(c - '0')));
    if (inFraction) ++fractionDigits;
  }
  decimal.scale = PowerOfTen(fractionDigits);
  return decimal;
}

// The number comes by value, so the caller's own stays unchanged; ExactPercent and BoundOf pass in
// a scale this way.
TBigNatural Times(TBigNatural number, std::uint32_t factor) {
  number.MultiplyBy(factor);
  return number;
}

// 100 · tan(degrees) with the tangent a 64-bit real: 100 · m · 2^e exactly.
TBoundPercent DegreesPercent(const TDecimal& degrees) {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  constexpr long double kDegreesPerHalfTurn = 180.0L;
  const double angle = RoundedQuotient(degrees.digits, degrees.scale, 0);
  const auto tangent =
      static_cast<double>(std::tan(static_cast<long double>(angle) * kPi / kDegreesPerHalfTurn));
  const TScaledInteger odd = OddScaled(tangent);
  TBoundPercent percent{Times(TBigNatural(odd.bits), kPercentPerUnit), TBigNatural(1)};
  // The power of two goes to whichever side keeps both integers whole: a tangent of 1 · 2^-1
  // becomes 100 / 2. The denominator thus stays positive, as Below needs.
  if (odd.exponent >= 0) {
    percent.numerator.ShiftLeft(odd.exponent);
  } else {
    percent.denominator.ShiftLeft(-odd.exponent);
  }
  return percent;
}

bool IsZero(const TBigNatural& number) { return number.BitWidth() == 0; }

// left < right for fractions of positive denominators.
bool Below(const TBoundPercent& left, const TBoundPercent& right) {
  // Cross-multiplied, so nothing is rounded: 33.3 % against 1:3 compares 333 · 3 = 999 with 100 ·
  // 10 = 1000, and the first is below.
  return left.numerator * right.denominator < right.numerator * left.denominator;
}

// The bound that the item's text gives, or throws as ReadSlopeBounds does.
TSlopeBound BoundOf(std::size_t index, std::string_view item) {
  // The unit starts as per cent, which is what a number with no sign at all keeps.
  TSlopeBound bound;
  std::string_view number = item;
  if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
    // The left side is compared as text, so "01:3" and "1,0:3" are refused.
    if (Trimmed(item.substr(0, colon)) != "1") throw ESlopeBoundsError::NotABound(index, item);
    bound.unit = TSlopeUnit::Ratio;
    // All that follows the first colon must be the number, so "1:2:3" and "1:3 %" fail in
    // CanonicalNumber.
    number = Trimmed(item.substr(colon + 1));
  } else if (number.ends_with(kPercentSign)) {
    number = Trimmed(number.substr(0, number.size() - kPercentSign.size()));
  } else {
    for (const std::string_view sign : kDegreeSigns) {
      if (number.ends_with(sign)) {
        bound.unit = TSlopeUnit::Degrees;
        number = Trimmed(number.substr(0, number.size() - sign.size()));
        break;
      }
    }
  }
  bound.number = CanonicalNumber(number);
  if (bound.number.empty()) throw ESlopeBoundsError::NotABound(index, item);
  // Canonical form makes "0", "00" and "0,0" the same text. Letting one through would give
  // ExactPercent a denominator of zero.
  if (bound.unit == TSlopeUnit::Ratio && bound.number == "0") {
    throw ESlopeBoundsError::TooSteep(index, item);
  }
  if (bound.unit == TSlopeUnit::Degrees) {
    const TDecimal degrees = DecimalOf(bound.number);
    // Compared in integers, so the limit is exact: 89.9 gives 899 < 900 and passes, 90 gives 90 <
    // 90 and does not.
    if (!(degrees.digits < Times(degrees.scale, 90)))
      throw ESlopeBoundsError::TooSteep(index, item);
  }
  return bound;
}

// The per cent of a bound not typed in per cent, with so many significant digits, trailing zeros
// dropped: (33.333…, 3) -> "33,3"; (50, 3) -> "50".
std::string RoundedPercentText(const TSlopeBound& bound, int digits, std::string_view separator) {
  const TBoundPercent percent = ExactPercent(bound);
  const double value = RoundedQuotient(percent.numerator, percent.denominator, 0);
  // Must come before the logarithm, which is minus infinity at zero and has no int value.
  if (value == 0) return "0";
  // The logarithm's floor is the place of the leading digit: for 33.33 it is 1, so three digits
  // leave 3 - 1 - 1 = 1 decimal; for 0.05 it is -2, which leaves 4. From 1000 up, three digits
  // would need a negative count, so all whole digits are shown.
  const int decimals = std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(value))));
  // Room for the extremes: the greatest real has 309 whole digits, and the least denormal at 17
  // digits takes "0." and 340 decimals.
  std::array<char, 512> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  std::string text(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
  // snprintf takes its decimal mark from the C locale, so the search is for the first non-digit
  // rather than for ".".
  const std::size_t point = text.find_first_not_of("0123456789");
  // Without a mark the trailing zeros belong to the whole part: "100" must not shrink to "1".
  if (point == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  // All decimals were zeros, "50.0" -> "50.", so the mark goes too.
  if (text.size() == point + 1) {
    text.pop_back();
    return text;
  }
  return text.replace(point, 1, separator);
}

std::string NumberText(std::string_view number, std::string_view separator) {
  std::string text(number);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, separator);
  }
  return text;
}

// One number per bound, in order. The digit count affects only bounds in degrees or as a ratio;
// those typed in per cent keep their own digits.
std::vector<std::string> CaptionNumbers(const TSlopeClasses& classes, int digits,
                                        std::string_view separator) {
  std::vector<std::string> numbers;
  numbers.reserve(classes.bounds.size());
  for (const TSlopeBound& bound : classes.bounds) {
    numbers.push_back(bound.unit == TSlopeUnit::Percent
                          ? NumberText(bound.number, separator)
                          : RoundedPercentText(bound, digits, separator));
  }
  return numbers;
}

}  // namespace

const TSlopeClasses& DefaultSlopeClasses() {
  // These numbers bypass BoundOf, so they must be written in canonical form and in rising order;
  // 1:3, about 33.3 %, belongs between 20 and 50.
  static const TSlopeClasses kDefault{{{TSlopeUnit::Percent, "5"},
                                       {TSlopeUnit::Percent, "10"},
                                       {TSlopeUnit::Percent, "20"},
                                       {TSlopeUnit::Ratio, "3"},
                                       {TSlopeUnit::Percent, "50"},
                                       {TSlopeUnit::Percent, "100"}}};
  return kDefault;
}

TBoundPercent ExactPercent(const TSlopeBound& bound) {
  const TDecimal decimal = DecimalOf(bound.number);
  switch (bound.unit) {
    case TSlopeUnit::Percent:
      return {decimal.digits, decimal.scale};
    case TSlopeUnit::Ratio:
      // 1:n is 100 / n, and n = digits / scale, so the scale moves to the numerator: 1:3.5 -> 1000
      // / 35.
      return {Times(decimal.scale, kPercentPerUnit), decimal.digits};
    case TSlopeUnit::Degrees:
      break;
  }
  if (IsZero(decimal.digits)) return {TBigNatural(0), TBigNatural(1)};
  // Kept away from the rounded tangent so that 45° equals 100 % exactly; the list "45°; 100 %" is
  // therefore refused as not rising.
  if (bound.number == kHalfRightAngle) return {TBigNatural(kPercentPerUnit), TBigNatural(1)};
  return DegreesPercent(decimal);
}

std::string SlopeBoundText(const TSlopeBound& bound, std::string_view separator) {
  const std::string number = NumberText(bound.number, separator);
  switch (bound.unit) {
    case TSlopeUnit::Percent:
      return number + std::string(kPercentSuffix);
    case TSlopeUnit::Degrees:
      return number + std::string(kDegreeSigns.front());
    case TSlopeUnit::Ratio:
      break;
  }
  return std::string(kRatioHead) + number;
}

std::string SlopeBoundsText(const TSlopeClasses& classes, std::string_view separator) {
  std::string text;
  for (const TSlopeBound& bound : classes.bounds) {
    // A bound's text is never empty, so the list is empty only before the first one.
    if (!text.empty()) text += kListSeparator;
    text += SlopeBoundText(bound, separator);
  }
  return text;
}

TSlopeClasses ReadSlopeBounds(std::string_view text) {
  TSlopeClasses classes;
  std::vector<std::string_view> items;
  std::size_t start = 0;
  // The start may equal the size, which yields one last blank item; the step past the end then
  // stops the loop, also for an empty text.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(";\r\n", start), text.size());
    const std::string_view item = Trimmed(text.substr(start, end - start));
    // Blank items drop out here, so "\r\n" and a closing ";" add nothing, and the positions in
    // errors count the remaining items from 1.
    if (!item.empty()) items.push_back(item);
    start = end + 1;
  }
  if (items.empty()) throw ESlopeBoundsError::NoBounds();
  if (items.size() > kMostSlopeBounds) {
    throw ESlopeBoundsError::TooMany(items.size(), kMostSlopeBounds);
  }
  // Starting from zero makes the first bound pass the same test as the others, so "0 %" is refused
  // as not rising.
  TBoundPercent previous{TBigNatural(0), TBigNatural(1)};
  for (std::size_t i = 0; i < items.size(); ++i) {
    TSlopeBound bound = BoundOf(i + 1, items[i]);
    TBoundPercent percent = ExactPercent(bound);
    // A caption shows the per cent as a 64-bit real, so a bound beyond it is as good as vertical.
    try {
      // Called only for the EOverflow it may throw. Bounds that pass can be rounded the same way
      // for their captions.
      static_cast<void>(RoundedQuotient(percent.numerator, percent.denominator, 0));
    } catch (const EOverflow&) {
      throw ESlopeBoundsError::TooSteep(i + 1, items[i]);
    }
    if (!Below(previous, percent)) {
      throw ESlopeBoundsError::NotRising(i + 1, items[i],
                                         i == 0 ? std::string_view() : items[i - 1]);
    }
    // Moved only after the comparison, which still needs both fractions.
    previous = std::move(percent);
    classes.bounds.push_back(std::move(bound));
  }
  return classes;
}

std::vector<std::string> SlopeClassCaptions(const TSlopeClasses& classes,
                                            std::string_view separator) {
  std::vector<std::string> numbers;
  for (int digits = kCaptionDigits; digits <= kMostCaptionDigits; ++digits) {
    numbers = CaptionNumbers(classes, digits, separator);
    // Neighbours are what one caption joins; equal ones would read "33,3–33,3 %". With no bounds
    // the search ends at once, leaving the single caption "> 0 %".
    if (std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end()) break;
  }
  std::vector<std::string> captions;
  captions.reserve(numbers.size() + 1);
  std::string low = "0";
  for (const std::string& high : numbers) {
    std::string caption = low;
    caption.append(kRangeDash).append(high).append(kPercentSuffix);
    captions.push_back(std::move(caption));
    // Each upper limit becomes the next lower one, and the last is left for the open class: 5 and
    // 10 give "0–5 %", "5–10 %" and "> 10 %".
    low = high;
  }
  captions.push_back(std::string(kLastClassHead) + low + std::string(kPercentSuffix));
  return captions;
}

}  // namespace model
