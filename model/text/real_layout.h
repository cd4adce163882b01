// The layout of a real's significant digits that FormatReal writes: fixed or d.dddE<exponent>.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/text/digit_writer.h"

namespace model {

namespace detail {

// Fixed notation: "0.00ddd" for X <= 0, else X digits (padded with zeros) and the rest.
inline void WriteFixed(TTextWriter& text, std::string_view digits, int exponent,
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
inline void WriteScientific(TTextWriter& text, std::string_view digits, int exponent,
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

}  // namespace detail

// The decimal exponents X (value 0.d1d2... · 10^X) that are written in fixed notation, that is
// 0.0001 <= value < 10^15.
inline constexpr int kMinFixedExponent = -3;
inline constexpr int kMaxFixedExponent = 15;

// Writes the digits d1 d2 ... dn (no trailing zeros, d1 not zero) of 0.d1d2...dn · 10^exponent:
// in fixed notation for kMinFixedExponent <= exponent <= kMaxFixedExponent, zeros padding the
// whole part or leading the fraction, else d1, the separator and the other digits if any, "E"
// and the exponent X - 1. With the separator ".":
//   ("125", 2) -> "12.5", ("1", 3) -> "100", ("1", -3) -> "0.0001", ("1", 16) -> "1E15",
//   ("1", -4) -> "1E-5", ("25", -323) -> "2.5E-324".
inline void WriteRealDigits(TTextWriter& text, std::string_view digits, int exponent,
                            std::string_view separator) {
  if (exponent >= kMinFixedExponent && exponent <= kMaxFixedExponent) {
    detail::WriteFixed(text, digits, exponent, separator);
  } else {
    detail::WriteScientific(text, digits, exponent, separator);
  }
}

}  // namespace model
