// Fuzz target for ParseReal, run under three separators.
// Every text gives a finite value or EConvertError, and what it gives, stored and shown, reads
// back to the same text.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "model/errors.h"
#include "model/text/number_text.h"

namespace {

// The full stop, a one-byte other and a two-byte one (U+066B, the Arabic decimal separator).
constexpr std::array<std::string_view, 3> kSeparators = {".", ",", "\u066B"};

using fuzz_input::Check;

void CheckRoundTrip(model::TExtended value, std::string_view separator) {
  double stored = 0;
  try {
    stored = model::RoundToReal(value);
  } catch (const model::EOverflow&) {
    return;
  }
  const std::string shown = model::FormatReal(stored, separator);
  const double readBack = model::RoundToReal(model::ParseReal(shown, separator));
  Check(model::FormatReal(readBack, separator) == shown);
}

void CheckText(std::string_view text, std::string_view separator) {
  model::TExtended value = 0;
  try {
    value = model::ParseReal(text, separator);
  } catch (const model::EConvertError& error) {
    Check(error.Message() ==
          "'" + model::QuotedExcerpt(text) + "' is not a valid floating point value");
    return;
  }
  Check(std::isfinite(value));
  CheckRoundTrip(value, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : kSeparators) CheckText(text, separator);
  return 0;
}
