// The current decimal separator and the single-character rule for the locale's symbol.
#include "model/text/decimal_separator.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

namespace {

std::string Separator = ".";

// Length of the UTF-8 sequence that starts with this byte; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsOneCharacter(std::string_view symbol) {
  if (symbol.empty() || SequenceLength(static_cast<unsigned char>(symbol[0])) != symbol.size()) {
    return false;
  }
  for (std::size_t i = 1; i < symbol.size(); ++i) {
    if ((static_cast<unsigned char>(symbol[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

const std::string& DecimalSeparator() { return Separator; }

void SetDecimalSeparator(std::string_view symbol) {
  Separator = IsOneCharacter(symbol) ? std::string(symbol) : std::string(".");
}

}  // namespace model
