// The clipboard's bytes as UTF-8 text: UTF-8 as it is, anything else read as Windows-1251.
#pragma once

#include <string>
#include <string_view>

namespace model {

struct TClipboardText {
  std::string text;              // UTF-8
  bool fromWindows1251 = false;  // the bytes were no UTF-8 and were read as Windows-1251
};

// The bytes as they are when they are valid UTF-8 (no overlong form, no surrogate, nothing above
// U+10FFFF), a leading byte order mark dropped; otherwise every byte read as Windows-1251, whose
// one unassigned byte 0x98 becomes U+0098, so that two different texts never read the same and no
// U+FFFD is ever made:
//   "X\tY\n" -> "X\tY\n"; "\xEF\xBB\xBFX" -> "X"; "\xC1\xF0\xEE\xE2\xEA\xE0" -> "Бровка", 1251
[[nodiscard]] TClipboardText DecodeClipboardBytes(std::string_view bytes);

// The memo's note after a paste whose text was read as Windows-1251.
inline constexpr std::string_view kWindows1251Note =
    "Текст буфера обмена прочитан в кодировке Windows-1251";

}  // namespace model
