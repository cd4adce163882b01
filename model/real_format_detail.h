// The two ways FormatReal's first stage rounds a scaled double, open to tests of their agreement.
#pragma once

#include <cstdint>

namespace model::detail {

// No 18-digit result is zero, so zero can say that the fast way could not decide.
inline constexpr std::uint64_t kUndecided = 0;

// Both take m · 2^e · 10^k, with m's top bit set, kMinWidePowerOfTen <= k <= kMaxWidePowerOfTen
// and the product from 1 up to below 2^63, and round it first to 64 significant bits, then to an
// integer, both to nearest with ties to even. The double 0.1 is m = 0xCCCCCCCCCCCCD000 times
// 2^e = 2^-67, and with k = 18 both give 100000000000000006.

// From a 128-bit truncation of 10^k: kUndecided when the exact product may lie too near a
// half-way point of the first rounding for the truncation to say which way it goes, as exact
// ties of that rounding always do.
[[nodiscard]] std::uint64_t RoundedProductFast(std::uint64_t m, int e, int k);

// With big integers; always decides.
[[nodiscard]] std::uint64_t RoundedProductExact(std::uint64_t m, int e, int k);

}  // namespace model::detail
