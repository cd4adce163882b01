// The names a header gives its columns: every spelling in any case, a vertex after an axis, the
// texts that name nothing, and the lower case that compares them without a locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/text/column_names.h"
#include "model/triangle.h"
#include "row_name.h"

namespace {

using model::TColumnKind;
using model::TColumnName;
using model::TCoordinate;

// Vertex 0 stands for an axis without a vertex number, as in "X"; "X1" gives 1 and "northing3"
// gives 3.
constexpr TColumnName Axis(TCoordinate axis, int vertex = 0) {
  return {TColumnKind::Coordinate, axis, vertex};
}
// A text column has no axis and no vertex, so X and 0 fill those fields.
constexpr TColumnName Text(TColumnKind kind) { return {kind, TCoordinate::X, 0}; }

struct TNameCase {
  const char* name;
  std::string_view text;
  // No value means that the text names no column.
  std::optional<TColumnName> column;
};

// Blanks around the text are dropped, and then the whole of it has to be a name: "  Y " is Y, but
// "X, m" and "North" are refused. A vertex from 1 to 3 may follow an axis, so "X1" passes while
// "X4", "H0" and "P1" do not. "Koд" begins with Latin letters, and lowering the case does not turn
// them into Cyrillic ones.
const TNameCase kNameCases[] = {
    {"X", "x", Axis(TCoordinate::X)},
    {"easting is X", "EASTING", Axis(TCoordinate::X)},
    {"E is X", "e", Axis(TCoordinate::X)},
    {"Vostok is X", "ВОСТОК", Axis(TCoordinate::X)},
    {"N is Y", "N", Axis(TCoordinate::Y)},
    {"northing is Y", "Northing", Axis(TCoordinate::Y)},
    {"Sever is Y", "север", Axis(TCoordinate::Y)},
    {"Z is H", "Z", Axis(TCoordinate::H)},
    {"elevation is H", "elevation", Axis(TCoordinate::H)},
    {"height is H", "Height", Axis(TCoordinate::H)},
    {"Vysota is H", "Высота", Axis(TCoordinate::H)},
    {"Otmetka is H", "оТМЕТКА", Axis(TCoordinate::H)},
    {"blanks around a name", "  Y ", Axis(TCoordinate::Y)},
    {"a vertex after an axis", "X1", Axis(TCoordinate::X, 1)},
    {"a vertex after a spelled-out axis", "northing3", Axis(TCoordinate::Y, 3)},
    {"a vertex after a Russian axis", "Отметка2", Axis(TCoordinate::H, 2)},
    {"point number P", "p", Text(TColumnKind::PointName)},
    {"point number Pt", "PT", Text(TColumnKind::PointName)},
    {"point number Point", "Point", Text(TColumnKind::PointName)},
    {"point number Name", "name", Text(TColumnKind::PointName)},
    {"point number Nomer", "НОМЕР", Text(TColumnKind::PointName)},
    {"point number sign", "№", Text(TColumnKind::PointName)},
    {"point number Tochka", "точка", Text(TColumnKind::PointName)},
    {"code D", "D", Text(TColumnKind::Code)},
    {"code Code", "CODE", Text(TColumnKind::Code)},
    {"code Desc", "desc", Text(TColumnKind::Code)},
    {"code Description", "Description", Text(TColumnKind::Code)},
    {"code Kod", "КОД", Text(TColumnKind::Code)},
    {"code Opisanie", "описание", Text(TColumnKind::Code)},
    {"line Line", "line", Text(TColumnKind::Line)},
    {"line Liniya", "ЛИНИЯ", Text(TColumnKind::Line)},
    {"empty", "", std::nullopt},
    {"a fourth vertex", "X4", std::nullopt},
    {"vertex 0", "H0", std::nullopt},
    {"a vertex after a text column", "P1", std::nullopt},
    {"a vertex alone", "1", std::nullopt},
    {"a unit after a name", "X, m", std::nullopt},
    {"a prefix of a name", "North", std::nullopt},
    {"two names", "X Y", std::nullopt},
    {"a Latin look-alike of a Cyrillic word", "Koд", std::nullopt},
};

class TColumnNamedTest : public ::testing::TestWithParam<TNameCase> {};

TEST_P(TColumnNamedTest, NamesTheColumnWhateverTheCase) {
  EXPECT_EQ(model::ColumnNamed(GetParam().text), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(ColumnNames, TColumnNamedTest, ::testing::ValuesIn(kNameCases),
                         model_test::kRowName);

struct TLowerCase {
  const char* name;
  std::string_view text;
  std::string lowered;
};

// Two distances are at work: А to Я lie 32 code points below their small letters, the capitals
// from U+0400 to U+040F lie 80 below, so Ё, U+0401, becomes U+0451. From Р on the first UTF-8 byte
// changes as well, D0 A0 becoming D1 80. In the last case a D0 with no continuation byte after it
// is kept, and the Б that follows is still lowered.
const TLowerCase kLowerCases[] = {
    {"Latin", "EaStInG 1", "easting 1"},
    {"Cyrillic A to Ya", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
    {"Cyrillic Yo and the capitals before A", "ЁЀЂЏ", "ёѐђџ"},
    {"small letters, digits and signs kept", "ёж №1 ÄÖ", "ёж №1 ÄÖ"},
    {"bytes that are no character kept", "A\xD0\xD0Б\xFF", "a\xD0\xD0б\xFF"},
};

class TLowerCaseTest : public ::testing::TestWithParam<TLowerCase> {};

TEST_P(TLowerCaseTest, LowersLatinAndCyrillicCapitalsOnly) {
  EXPECT_EQ(model::LowerCase(GetParam().text), GetParam().lowered);
}

INSTANTIATE_TEST_SUITE_P(ColumnNames, TLowerCaseTest, ::testing::ValuesIn(kLowerCases),
                         model_test::kRowName);

// Every spelling the message lists is one that ColumnNamed takes, so the list never promises a
// name that the reader refuses.
TEST(ColumnNames, TheListedNamesAreTheAcceptedOnes) {
  std::string names = model::UnderstoodColumnNames();
  constexpr std::string_view kTriangle = "; X1 … H3";
  // ASSERT, because the size taken off below would wrap around on a text shorter than the suffix.
  ASSERT_TRUE(names.ends_with(kTriangle));
  names.resize(names.size() - kTriangle.size());
  // With <= an empty list still gets one round, in which the empty name is refused, so an empty
  // list cannot pass unnoticed.
  for (std::size_t start = 0; start <= names.size();) {
    // After the last name find_first_of gives npos, and the minimum turns that into the end of the
    // text. In "X, E; Y" the starts are 0, 3 and 6, then 9, which is past the size of 7 and ends
    // the loop.
    const std::size_t end = std::min(names.find_first_of(",;", start), names.size());
    const std::string name = names.substr(start, end - start);
    EXPECT_TRUE(model::ColumnNamed(name).has_value()) << name;
    start = end + 2;  // ", " or "; "
  }
  EXPECT_TRUE(model::ColumnNamed("X1") && model::ColumnNamed("H3"));
}

}  // namespace
