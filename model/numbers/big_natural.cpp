// Unsigned integers of any size, held as 32-bit limbs.
#include "model/numbers/big_natural.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace model {

namespace {

// Half of a 64-bit word, so a limb times a limb plus two more limbs still fits one: (2^32 - 1)^2 +
// 2 · (2^32 - 1) = 2^64 - 1.
constexpr int kLimbBits = 32;
// The largest power of five that fits one limb, so that PowerOfFive multiplies a limb at a time.
constexpr int kFivesPerLimb = 13;
// 5^14 = 6103515625 would already pass 2^32 = 4294967296.
constexpr std::uint32_t kFiveToThirteen = 1220703125;

}  // namespace

// Zero leaves limbs_ empty, its only form; 2^32 becomes {0, 1}.
TBigNatural::TBigNatural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= kLimbBits;
  }
}

TBigNatural TBigNatural::PowerOfFive(int exponent) {
  TBigNatural power(1);
  power.MultiplyByPowerOfFive(exponent);
  return power;
}

// For 5^30: two passes by 5^13, then four by 5.
void TBigNatural::MultiplyByPowerOfFive(int exponent) {
  assert(exponent >= 0 && "a power of five below 5^0");
  for (; exponent >= kFivesPerLimb; exponent -= kFivesPerLimb) MultiplyBy(kFiveToThirteen);
  for (; exponent > 0; --exponent) MultiplyBy(5);
}

void TBigNatural::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  // Matters only for a factor of 0, which leaves a row of zero limbs; any other factor keeps the
  // top limb nonzero.
  Trim();
}

// Long division from the top limb down. The remainder stays below the divisor, so each partial
// quotient fits one limb.
void TBigNatural::DivideBy(std::uint32_t divisor) {
  assert(divisor != 0 && "a division by zero");
  std::uint64_t remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    const std::uint64_t dividend = (remainder << kLimbBits) | limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
  // The top limb becomes 0 when it was below the divisor: {0, 1} / 2 gives {0x8000'0000, 0}.
  Trim();
}

void TBigNatural::DivideByPowerOfFive(int exponent) {
  assert(exponent >= 0 && "a power of five below 5^0");
  for (; exponent >= kFivesPerLimb; exponent -= kFivesPerLimb) DivideBy(kFiveToThirteen);
  for (; exponent > 0; --exponent) DivideBy(5);
}

void TBigNatural::ShiftLeft(int bits) {
  assert(bits >= 0 && "a shift by fewer than no bits");
  // Zero must stay empty: the insertion below would otherwise give it zero limbs.
  if (limbs_.empty() || bits <= 0) return;
  const int whole = bits / kLimbBits;
  const int part = bits % kLimbBits;
  // With part 0 the carry would need a shift by all 32 bits, which is undefined for a 32-bit limb.
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (kLimbBits - part);
      limb = (limb << part) | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  // Whole limbs go in last, so the loop above need not pass over their zeros: 3 << 33 goes {3} ->
  // {6} -> {0, 6}.
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
}

void TBigNatural::ShiftRight(int bits) {
  assert(bits >= 0 && "a shift by fewer than no bits");
  if (bits <= 0) return;
  const auto whole = static_cast<std::size_t>(bits / kLimbBits);
  const int part = bits % kLimbBits;
  // Every set bit is shifted out, and the erase below would run past the end.
  if (whole >= limbs_.size()) {
    limbs_.clear();
    return;
  }
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
  if (part != 0) {
    // Upwards, so that limbs_[i + 1] still has its old bits when its low ones move down into limb
    // i.
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (kLimbBits - part) : 0;
      limbs_[i] = (limbs_[i] >> part) | high;
    }
  }
  Trim();
}

void TBigNatural::Subtract(const TBigNatural& smaller) {
  assert(smaller <= *this && "a subtraction below zero");
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::int64_t other = i < smaller.limbs_.size() ? smaller.limbs_[i] : 0;
    // Signed, so that a shortfall shows as a negative value; the lowest possible, -2^32, becomes 0
    // with a borrow of 1.
    std::int64_t difference = std::int64_t{limbs_[i]} - other - borrow;
    borrow = difference < 0 ? 1 : 0;
    if (difference < 0) difference += std::int64_t{1} << kLimbBits;
    limbs_[i] = static_cast<std::uint32_t>(difference);
  }
  // Close numbers can cancel several top limbs, and equal ones all of them.
  Trim();
}

void TBigNatural::Add(const TBigNatural& other) {
  if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t addend = i < other.limbs_.size() ? other.limbs_[i] : 0;
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + addend + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
  // No Trim is needed: the top limb of a sum is zero only if it wrapped, and then this carry goes
  // above it.
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

// Schoolbook multiplication: row i adds left's limb i times right, moved up by i limbs. The
// product is built apart from both operands, so a number may be multiplied by itself.
TBigNatural operator*(const TBigNatural& left, const TBigNatural& right) {
  TBigNatural product;
  if (left.limbs_.empty() || right.limbs_.empty()) return product;
  product.limbs_.assign(left.limbs_.size() + right.limbs_.size(), 0);
  for (std::size_t i = 0; i < left.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < right.limbs_.size(); ++j) {
      const std::uint64_t sum =
          std::uint64_t{left.limbs_[i]} * right.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> kLimbBits;
    }
    // Earlier rows end one limb lower, so this limb is still 0 and can be set rather than added
    // to.
    product.limbs_[i + right.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.Trim();
  return product;
}

// Relies on the top limb being nonzero: 2^32 is {0, 1}, giving 32 + 1 = 33.
int TBigNatural::BitWidth() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(limbs_.size() - 1) * kLimbBits +
         static_cast<int>(std::bit_width(limbs_.back()));
}

// Gathers one bit at a time, the highest first, so a range may straddle limbs without special
// cases.
std::uint64_t TBigNatural::Bits(int lowest, int count) const {
  assert(lowest >= 0 && count >= 0 && count <= std::numeric_limits<std::uint64_t>::digits &&
         "bits below bit 0, or more than one word of them");
  std::uint64_t bits = 0;
  for (int i = count - 1; i >= 0; --i) {
    const int position = lowest + i;
    const auto limb = static_cast<std::size_t>(position / kLimbBits);
    const std::uint32_t bit =
        limb < limbs_.size() ? (limbs_[limb] >> (position % kLimbBits)) & 1U : 0;
    bits = (bits << 1) | bit;
  }
  return bits;
}

bool TBigNatural::AnyBitBelow(int position) const {
  if (position <= 0) return false;
  // Capped at the size, so a position above the number checks all its limbs and reads none beyond.
  // Position 35 checks limb 0 whole and limb 1 under the mask 0b111.
  const auto whole = std::min(static_cast<std::size_t>(position / kLimbBits), limbs_.size());
  for (std::size_t i = 0; i < whole; ++i) {
    if (limbs_[i] != 0) return true;
  }
  const int part = position % kLimbBits;
  return whole < limbs_.size() && part != 0 && (limbs_[whole] & ((1U << part) - 1)) != 0;
}

TTopBits TBigNatural::TopBits() const {
  if (limbs_.empty()) return {0, 0, false};
  const int lowest = BitWidth() - kUInt128Bits;
  const int from = std::max(lowest, 0);
  const TUInt128 window =
      (TUInt128{Bits(from + kWordBits, kWordBits)} << kWordBits) | Bits(from, kWordBits);
  // A short number was read from bit 0 and moves up until its highest bit is bit 127; nothing lies
  // below it, so it is never sticky.
  if (lowest < 0) return {window << -lowest, lowest, false};
  return {window, lowest, AnyBitBelow(lowest)};
}

TBigNatural TBigNatural::FromWords(std::span<const std::uint64_t> words) {
  TBigNatural number;
  number.limbs_.reserve(2 * words.size());
  for (const std::uint64_t word : words) {
    number.limbs_.push_back(static_cast<std::uint32_t>(word));
    number.limbs_.push_back(static_cast<std::uint32_t>(word >> kLimbBits));
  }
  // The upper half of the last word, or whole words at the end, may be zero.
  number.Trim();
  return number;
}

std::strong_ordering operator<=>(const TBigNatural& left, const TBigNatural& right) {
  // More limbs means a larger number only because no top limb is zero; at equal lengths the
  // highest differing limb decides.
  if (left.limbs_.size() != right.limbs_.size()) return left.limbs_.size() <=> right.limbs_.size();
  for (std::size_t i = left.limbs_.size(); i-- > 0;) {
    if (left.limbs_[i] != right.limbs_[i]) return left.limbs_[i] <=> right.limbs_[i];
  }
  return std::strong_ordering::equal;
}

void TBigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace model
