// The clipboard's bytes as UTF-8: valid UTF-8 kept, its byte order mark dropped, every ill-formed
// sequence sending the whole text to Windows-1251, whose every byte is checked against the C
// library's iconv where it has one.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "model/text/clipboard_encoding.h"
#include "row_name.h"

#if __has_include(<iconv.h>)
#include <iconv.h>
#endif

namespace {

struct TDecodeCase {
  const char* name;
  std::string_view bytes;
  std::string text;
  bool fromWindows1251;
};

const TDecodeCase kDecodeCases[] = {
    {"ASCII", "X\tY\n1\t2", "X\tY\n1\t2", false},
    {"empty", "", "", false},
    {"UTF-8 Cyrillic", "Бровка", "Бровка", false},
    {"a byte order mark dropped", "\xEF\xBB\xBFX;Y", "X;Y", false},
    {"the longest sequences kept", "\xF4\x8F\xBF\xBF \xE2\x80\x94 \xC2\x80",
     "\xF4\x8F\xBF\xBF \xE2\x80\x94 \xC2\x80", false},
    {"U+FFFD in UTF-8 is kept as UTF-8", "\xEF\xBF\xBD", "\xEF\xBF\xBD", false},
    {"Windows-1251 Cyrillic", "\xC1\xF0\xEE\xE2\xEA\xE0\t\xCA\xE0\xED\xE0\xE2\xE0",
     "Бровка\tКанава", true},
    {"Windows-1251 Yo, the number sign and quotes", "\xA8\xB8 \xB9 \xAB\xBB", "Ёё № «»", true},
    {"the unassigned byte 0x98", "\x98", "\xC2\x98", true},
    {"an overlong form", "\xC0\xAF", "АЇ", true},
    {"a surrogate", "\xED\xA0\x80", "н\u00A0Ђ", true},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "фђЂЂ", true},
    {"a sequence cut short at the end", "X\xD0", "XР", true},
    {"a lone continuation byte", "\x80", "Ђ", true},
    {"one bad byte sends the whole text", "Бр\xEE", "Р‘СЂо", true},
};

class TDecodeTest : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(TDecodeTest, KeepsUtf8AndReadsTheRestAsWindows1251) {
  const model::TClipboardText decoded = model::DecodeClipboardBytes(GetParam().bytes);
  EXPECT_EQ(decoded.text, GetParam().text);
  EXPECT_EQ(decoded.fromWindows1251, GetParam().fromWindows1251);
}

INSTANTIATE_TEST_SUITE_P(ClipboardEncoding, TDecodeTest, ::testing::ValuesIn(kDecodeCases),
                         model_test::kRowName);

// The byte that read as itself when alone, each upper byte as its own character.
std::string Decoded(unsigned char byte) {
  const char bytes[] = {'\xFF', static_cast<char>(byte)};  // 0xFF is no UTF-8: 1251 throughout
  const std::string text = model::DecodeClipboardBytes(std::string_view(bytes, 2)).text;
  return text.substr(std::string_view("я").size());
}

// Two different texts never read the same: no byte is lost, none becomes U+FFFD.
TEST(ClipboardEncoding, EveryWindows1251ByteIsACharacterOfItsOwn) {
  std::set<std::string> characters;
  for (unsigned byte = 0; byte <= 0xFF; ++byte) {
    const std::string character = Decoded(static_cast<unsigned char>(byte));
    EXPECT_NE(character, "\uFFFD") << byte;
    EXPECT_TRUE(characters.insert(character).second) << byte;
  }
}

#if __has_include(<iconv.h>)
// The C library's own table of the code page, which leaves 0x98 unassigned.
TEST(ClipboardEncoding, Windows1251AgreesWithIconv) {
  const iconv_t converter = iconv_open("UTF-8", "CP1251");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    if (byte == 0x98) continue;
    char in = static_cast<char>(byte);
    char out[8] = {};
    char* inAt = &in;
    char* outAt = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    ASSERT_NE(iconv(converter, &inAt, &inLeft, &outAt, &outLeft), static_cast<std::size_t>(-1))
        << byte;
    EXPECT_EQ(Decoded(static_cast<unsigned char>(byte)),
              std::string(out, static_cast<std::size_t>(outAt - out)))
        << byte;
  }
  iconv_close(converter);
}
#endif

}  // namespace
