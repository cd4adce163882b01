// Dekker's error-free product with Veltkamp's split, scaled where the split could overflow or
// its parts underflow.
#include "model/numbers/error_free_product.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace model {

static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round once, to double");

namespace {

// Veltkamp's split of a 53-bit significand into two halves of 26 bits and a sign each.
constexpr double kSplitter = 0x1p27 + 1;

// Where neither the split overflows ((2^27 + 1) · a stays below 2^478) nor a part of a product of
// the halves loses a bit (the lowest bit of each factor is at least 2^-502, of each product of
// halves 2^-1004).
constexpr double kSmallestPlain = 0x1p-450;
constexpr double kLargestPlain = 0x1p450;

constexpr int kSignificandBits = 52;
constexpr int kExponentBias = 1023;
constexpr std::uint64_t kExponentMask = 0x7FF;

struct TSplit {
  double high;
  double low;
};

TSplit Split(double a) {
  const double c = kSplitter * a;
  const double high = c - (c - a);
  return {high, a - high};
}

// a · b − product exactly, for a product = a · b rounded and factors in the plain range.
double DekkerError(double a, double b, double product) {
  const TSplit x = Split(a);
  const TSplit y = Split(b);
  return ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low;
}

// 2^exponent for an exponent of a normal double, from its bits.
double PowerOfTwo(int exponent) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + kExponentBias)
                               << kSignificandBits);
}

// A nonzero finite value as significand · 2^exponent, the significand in [1, 2) with its sign.
struct TScaled {
  double significand;
  int exponent;
};

TScaled ScaledToOne(double value) {
  int shift = 0;
  if (std::fabs(value) < 0x1p-1022) {  // subnormal: exact, being a power of two
    value *= 0x1p64;
    shift = 64;
  }
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> kSignificandBits) & kExponentMask);
  const std::uint64_t unbiased = (bits & ~(kExponentMask << kSignificandBits)) |
                                 (static_cast<std::uint64_t>(kExponentBias) << kSignificandBits);
  return {std::bit_cast<double>(unbiased), biased - kExponentBias - shift};
}

// x · 2^exponent for an exponent above 0 and a result below 2^1023: exact, step by step.
double ScaledUp(double x, int exponent) {
  constexpr int kStep = 1000;
  for (; exponent > kStep; exponent -= kStep) x *= PowerOfTwo(kStep);
  return x * PowerOfTwo(exponent);
}

}  // namespace

TErrorFreeProduct ErrorFreeProduct(double a, double b) {
  const double product = a * b;
  const double magnitudeA = std::fabs(a);
  const double magnitudeB = std::fabs(b);
  if (magnitudeA >= kSmallestPlain && magnitudeA <= kLargestPlain && magnitudeB >= kSmallestPlain &&
      magnitudeB <= kLargestPlain) {
    return {product, DekkerError(a, b, product)};
  }
  if (a == 0 || b == 0 || !std::isfinite(product)) return {product, 0.0};
  // a · b = (p + e) · 2^k exactly, p and e from the significands in [1, 2).
  const TScaled x = ScaledToOne(a);
  const TScaled y = ScaledToOne(b);
  const double p = x.significand * y.significand;
  const double e = DekkerError(x.significand, y.significand, p);
  const int k = x.exponent + y.exponent;
  if (std::fabs(product) >= 0x1p-1021) {
    // The product is normal, so it is p · 2^k and its error e · 2^k, rounded once; k is at
    // least −1022, as p is below 4, so 2^k is a normal double.
    return {product, e * PowerOfTwo(k)};
  }
  // The product is a multiple of 2^-1074 within 2^-1075 of a · b: its error rounds to a zero with
  // the sign of a · b − product, that of p + e − product · 2^-k. The nearest double to p + e, p
  // lies on the same side of product · 2^-k as p + e unless it is that double.
  const double back = ScaledUp(product, -k);
  const double difference = p != back ? p - back : e;
  return {product, difference < 0 ? -0.0 : 0.0};
}

}  // namespace model
