// Placeholder: replaced by the exact integer forms.
#include "model/integer_text.h"

#include <string>

#include "model/errors.h"

namespace model {

std::string FormatInteger(std::int32_t value) { return std::to_string(value); }

std::int32_t ParseInteger(std::string_view text) {
  try {
    return std::stoi(std::string(text));
  } catch (...) {
    throw EConvertError::NotInteger(text);
  }
}

}  // namespace model
