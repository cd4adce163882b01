// What every fuzz target reads its input with: doubles and bytes in turn, and a check that aborts.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fuzz_input {

// abort() rather than assert, so that a check holds in every build the fuzzer runs.
inline void Check(bool condition) {
  if (!condition) std::abort();
}

// Reads doubles and bytes from the input, and 0 once it runs out; a double that is not finite
// reads as 0, since no coordinate the store holds is.
class TReader {
 public:
  TReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  double Real() {
    double value = 0;
    if (size_ >= sizeof value) {
      std::memcpy(&value, data_, sizeof value);
      data_ += sizeof value;
      size_ -= sizeof value;
    }
    return std::isfinite(value) ? value : 0.0;
  }
  int Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// value moved by -2 to 2 units in the last place, as the next byte says: nearly degenerate
// points, a few ulps off a line, a circle or one another.
inline double Nudged(double value, TReader& in) {
  const int steps = in.Byte() % 5 - 2;
  for (int i = 0; i < std::abs(steps); ++i) value = std::nextafter(value, steps * 1E308);
  return value;
}

}  // namespace fuzz_input
