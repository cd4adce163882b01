// Placeholder: replaced by the exact real format.
#include "model/real_format.h"

#include <cstdio>

#include "model/decimal_separator.h"

namespace model {

std::string FormatReal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text = buffer;
  if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, DecimalSeparator());
  return text;
}

}  // namespace model
