// Fuzz target for ParseInteger.
// Every text gives a value or EConvertError, and a value reads back from its own text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = model::ParseInteger(text);
    if (model::ParseInteger(model::FormatInteger(value)) != value) std::abort();
  } catch (const model::EConvertError& error) {
    if (error.Message() != "'" + model::QuotedExcerpt(text) + "' is not a valid integer value") {
      std::abort();
    }
  }
  return 0;
}
