// The names of case-table rows as GoogleTest parameter names, so each row is a test of its own.
#pragma once

#include <string>
#include <string_view>

namespace model_test {

// GoogleTest takes letters, digits and underscores only, while rows are named in words: a word
// starts with a capital after any other character, and an apostrophe joins rather than parts.
inline std::string GtestName(std::string_view name) {
  std::string gtestName;
  bool wordStart = true;
  for (const char character : name) {
    const bool lower = character >= 'a' && character <= 'z';
    const bool upper = character >= 'A' && character <= 'Z';
    const bool digit = character >= '0' && character <= '9';
    if (lower || upper || digit) {
      gtestName += wordStart && lower ? static_cast<char>(character - 'a' + 'A') : character;
      wordStart = false;
    } else if (character != '\'') {
      wordStart = true;
    }
  }
  return gtestName;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over a table whose rows have a `name`.
inline constexpr auto kRowName = [](const auto& info) { return GtestName(info.param.name); };

}  // namespace model_test
