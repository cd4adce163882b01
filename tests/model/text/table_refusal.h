// The one check of a refused table: read under the given separator, it throws ETableError with
// exactly the expected message.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/text/decimal_separator.h"
#include "model/text/triangle_table_text.h"

namespace model_test {

inline void ExpectTableRefused(std::string_view text, std::string_view separator,
                               std::string_view message) {
  model::SetDecimalSeparator(std::string(separator));
  try {
    (void)model::ReadTable(text);
    ADD_FAILURE() << "accepted";
  } catch (const model::ETableError& error) {
    EXPECT_EQ(error.Message(), message);
  }
}

}  // namespace model_test
