// Decimal digits written into a character buffer: pairs from a table, no division chains.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace model {

inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

inline void WriteTwoDigits(std::uint32_t value, char* out) {
  std::memcpy(out, &kDigitPairs[2 * static_cast<std::size_t>(value)], 2);
}

inline void WriteFourDigits(std::uint32_t value, char* out) {
  WriteTwoDigits(value / 100, out);
  WriteTwoDigits(value % 100, out + 2);
}

// The 15 digits of a number in [10^14, 10^15), in independent 32-bit groups of 1, 2, 4, 4 and
// 4 digits rather than one long chain of 64-bit divisions.
inline void WriteFifteenDigits(std::uint64_t digits, char* out) {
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

// Appends characters to a buffer that the caller has made large enough.
class TTextWriter {
 public:
  explicit TTextWriter(char* out) : start_(out), out_(out) {}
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

}  // namespace model
