// Message texts of the conversion errors.
#include "model/errors.h"

namespace model {

namespace {

std::string Quoted(std::string_view text, std::string_view tail) {
  std::string message(1, '\'');
  message.append(text).append(1, '\'').append(tail);
  return message;
}

}  // namespace

EConvertError EConvertError::NotInteger(std::string_view text) {
  return EConvertError{Quoted(text, " is not a valid integer value")};
}

EConvertError EConvertError::NotReal(std::string_view text) {
  return EConvertError{Quoted(text, " is not a valid floating point value")};
}

}  // namespace model
