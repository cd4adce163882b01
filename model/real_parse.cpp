// Placeholder: replaced by the exact real parser.
#include "model/real_parse.h"

#include <string>

#include "model/decimal_separator.h"
#include "model/errors.h"

namespace model {

// Swaps the first decimal separator for a point in a copy, which std::stold converts; a failed
// conversion surfaces as NotReal.
Extended ParseReal(std::string_view text) {
  std::string copy(text);
  if (auto sep = copy.find(DecimalSeparator()); sep != std::string::npos) copy.replace(sep, DecimalSeparator().size(), ".");
  try {
    std::size_t used = 0;
    const long double value = std::stold(copy, &used);
    // stold stops silently at trailing text: "1.5x" gives used 3 against size 4.
    if (used != copy.size()) throw EConvertError::NotReal(text);
    return value;
  } catch (...) {
    throw EConvertError::NotReal(text);
  }
}

}  // namespace model
