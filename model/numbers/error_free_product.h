// The product of two doubles and its exact rounding error, without a fused multiply-add.
#pragma once

namespace model {

struct TErrorFreeProduct {
  double product;  // a · b rounded to nearest, ties to even
  double error;    // a · b − product rounded the same way: exact wherever that is a double
};

// For finite a and b whose product is finite, error is what a correct std::fma(a, b, −product)
// gives, bit for bit: exactly a · b − product when the two factors' lowest set bits are at least
// 2^-1074 apart in their product (always, for factors between 2^-450 and 2^450 in magnitude), else
// that difference rounded once; +0 for an exact product. It rests only on the hardware's rounded
// products and sums, not on the C library's fma, which some (MinGW's) do not fuse: Dekker's
// product with Veltkamp's split, the factors first scaled into [1, 2) when they lie outside
// [2^-450, 2^450] (docs/proofs/error-free-product.md).
//   3 · (1 + 2^-52) -> product 3 + 2^-50, error −2^-52 (a tie, to even); 0.1 · 10 -> 1, 2^-54.
[[nodiscard]] TErrorFreeProduct ErrorFreeProduct(double a, double b);

}  // namespace model
