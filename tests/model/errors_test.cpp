// The messages' quotes of the user's text, cut short at a character's edge, and the refusal of an
// over-long field text with its noun form.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "model/errors.h"
#include "row_name.h"

namespace {

using model::kMaxQuotedCharacters;

// Repeats a whole string and not a single char, since a piece may be a character of several bytes;
// count is therefore a number of pieces, not of bytes. A count of 0 gives an empty string.
std::string Times(std::size_t count, const std::string& piece) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

struct TExcerptCase {
  const char* name;
  std::string text;
  std::string excerpt;
};

// Lengths are written relative to kMaxQuotedCharacters, so the rows stay right if the limit
// changes. The limit counts characters: the excerpt of four-byte characters holds 4 ·
// kMaxQuotedCharacters bytes, and the ellipsis comes on top of it.
const TExcerptCase kExcerptCases[] = {
    {"empty", "", ""},
    {"short, blanks kept", " 1 x ", " 1 x "},
    {"exactly the longest", Times(kMaxQuotedCharacters, "x"), Times(kMaxQuotedCharacters, "x")},
    {"one more", Times(kMaxQuotedCharacters + 1, "x"), Times(kMaxQuotedCharacters, "x") + "…"},
    {"Cyrillic, two bytes a character", Times(kMaxQuotedCharacters + 1, "ж"),
     Times(kMaxQuotedCharacters, "ж") + "…"},
    {"four bytes a character", Times(kMaxQuotedCharacters + 3, "😀"),
     Times(kMaxQuotedCharacters, "😀") + "…"},
    {"bytes that begin no character count one each", Times(kMaxQuotedCharacters + 1, "\x80"),
     Times(kMaxQuotedCharacters + 1, "\x80")},
    {"stray lead bytes count one each", Times(kMaxQuotedCharacters + 1, "\xC3"),
     Times(kMaxQuotedCharacters, "\xC3") + "…"},
};

class TQuotedExcerptTest : public ::testing::TestWithParam<TExcerptCase> {};

TEST_P(TQuotedExcerptTest, CutsAtACharactersEdge) {
  // Compares bytes, so a cut inside a character would show as a mismatch even where both texts
  // print alike.
  EXPECT_EQ(model::QuotedExcerpt(GetParam().text), GetParam().excerpt);
}

INSTANTIATE_TEST_SUITE_P(Texts, TQuotedExcerptTest, ::testing::ValuesIn(kExcerptCases),
                         model_test::kRowName);

// Goes through each message that quotes what the user typed, because a single one built without
// the excerpt would carry all ten million characters. The whole message is compared, which also
// fixes that the ellipsis stands inside the quotation marks.
TEST(ErrorsTest, EveryQuoteOfAHugeTextIsShort) {
  std::string huge;
  huge.resize(10'000'000, 'x');
  const std::string excerpt = Times(kMaxQuotedCharacters, "x") + "…";
  EXPECT_EQ(model::EConvertError::NotReal(huge).Message(),
            "'" + excerpt + "' is not a valid floating point value");
  EXPECT_EQ(model::EConvertError::NotInteger(huge).Message(),
            "'" + excerpt + "' is not a valid integer value");
  EXPECT_EQ(model::ETableError::UnknownColumn(1, 4, huge, "X; Y").Message(),
            "Строка 1, столбец 4: '" + excerpt +
                "' — не число и не название столбца. Названия столбцов: X; Y");
  // The last argument is the earlier column that already has this name, while the first two give
  // the row and column of the repeated one.
  EXPECT_EQ(model::ETableError::DuplicateColumn(1, 4, huge, 2).Message(),
            "Строка 1, столбец 4: '" + excerpt + "' называет тот же столбец, что и столбец 2");
  EXPECT_EQ(model::ETableError::Overflow(2, 3, huge).Message(),
            "Строка 2, столбец 3: '" + excerpt + "': Floating point overflow");
}

// After "больше" the noun stands in the genitive, singular for numbers such as 21 that end in 1,
// and plural otherwise. The limit of 3 therefore takes "знаков", although plain counting would say
// "3 знака".
TEST(ErrorsTest, TooLongNamesTheLimitWithItsNoun) {
  EXPECT_EQ(model::ETextError::TooLong(1000).Message(),
            "Поле принимает не больше 1000 знаков: ввод отклонён");
  EXPECT_EQ(model::ETextError::TooLong(21).Message(),
            "Поле принимает не больше 21 знака: ввод отклонён");
  EXPECT_EQ(model::ETextError::TooLong(3).Message(),
            "Поле принимает не больше 3 знаков: ввод отклонён");
}

}  // namespace
