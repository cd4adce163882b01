// Well-Known Text: every type in QGIS's spelling and the OGC's, Z and M, the refusals with their
// places, and every number against the C library's correctly rounded strtod.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/text/wkt_geometry.h"
#include "row_name.h"

namespace {

using model::TWktShape;
using model::TWktVertex;
using TParts = std::vector<std::vector<model::TWktPath>>;

// One text and all that ReadWkt must return for it.
struct TWktCase {
  const char* name;
  std::string text;
  TWktShape shape;
  bool multi;
  // True only where the third number is kept as z. When it is false the expected z is 0, even if
  // the text held a third number: "POINT M (1 2 3)" gives 1, 2, 0.
  bool hasZ;
  // Nested as part, then path, then vertex. A polygon with a hole is one part of two paths;
  // "MULTIPOINT (1 2, 3 4)" is two parts, each of one path with one vertex.
  TParts parts;
};

// Expected numbers are short literals while some texts carry all of QGIS's digits:
// 412329.17399999999906868 must come back as the very double that 412329.174 stands for. A
// polygon's closing vertex stays in its path, so a triangle is expected with four vertices.
const TWktCase kWktCases[] = {
    {"QGIS's point",
     "Point (412329.17399999999906868 6181571.23500000033527613)",
     TWktShape::Point,
     false,
     false,
     {{{{412329.174, 6181571.235, 0}}}}},
    {"QGIS's PointZ",
     "PointZ (412329.174 6181571.235 157.031)",
     TWktShape::Point,
     false,
     true,
     {{{{412329.174, 6181571.235, 157.031}}}}},
    {"the OGC's POINT Z", "POINT Z (1 2 3)", TWktShape::Point, false, true, {{{{1, 2, 3}}}}},
    {"three numbers without a word have Z",
     "point(1 2 3)",
     TWktShape::Point,
     false,
     true,
     {{{{1, 2, 3}}}}},
    {"M is read and dropped", "POINT M (1 2 3)", TWktShape::Point, false, false, {{{{1, 2, 0}}}}},
    {"QGIS's PointM", "PointM (1 2 3)", TWktShape::Point, false, false, {{{{1, 2, 0}}}}},
    {"ZM", "Point ZM (1 2 3 4)", TWktShape::Point, false, true, {{{{1, 2, 3}}}}},
    {"four numbers without a word are ZM",
     "Point (1 2 3 4)",
     TWktShape::Point,
     false,
     true,
     {{{{1, 2, 3}}}}},
    {"blanks of every kind, numbers as C writes them",
     "\t POINT\n(\r-1.5e+2  .5E-1 )  ",
     TWktShape::Point,
     false,
     false,
     {{{{-150, 0.05, 0}}}}},
    {"a plus sign and a full stop at the end",
     "Point (+5. -0)",
     TWktShape::Point,
     false,
     false,
     {{{{5, -0.0, 0}}}}},
    {"a line",
     "LineString (0 0, 10 0.5, 20 1)",
     TWktShape::Line,
     false,
     false,
     {{{{0, 0, 0}, {10, 0.5, 0}, {20, 1, 0}}}}},
    {"QGIS's LineStringZ",
     "LineStringZ (0 0 1, 10 0 2)",
     TWktShape::Line,
     false,
     true,
     {{{{0, 0, 1}, {10, 0, 2}}}}},
    {"a polygon with a hole",
     "Polygon ((412310.51199999998789281 6181506.27400000020861626, 412400 6181506, 412400 "
     "6181600, 412310.51199999998789281 6181506.27400000020861626),(412335.125 6181515.25, "
     "412340 6181515.25, 412340 6181520, 412335.125 6181515.25))",
     TWktShape::Polygon,
     false,
     false,
     {{{{412310.512, 6181506.274, 0},
        {412400, 6181506, 0},
        {412400, 6181600, 0},
        {412310.512, 6181506.274, 0}},
       {{412335.125, 6181515.25, 0},
        {412340, 6181515.25, 0},
        {412340, 6181520, 0},
        {412335.125, 6181515.25, 0}}}}},
    {"a polygon with Z",
     "POLYGON Z ((0 0 1, 4 0 1, 0 4 1, 0 0 1))",
     TWktShape::Polygon,
     false,
     true,
     {{{{0, 0, 1}, {4, 0, 1}, {0, 4, 1}, {0, 0, 1}}}}},
    {"a multipoint bracketed",
     "MultiPoint ((1 2),(3 4))",
     TWktShape::Point,
     true,
     false,
     {{{{1, 2, 0}}}, {{{3, 4, 0}}}}},
    {"a multipoint not bracketed",
     "MULTIPOINT (1 2, 3 4)",
     TWktShape::Point,
     true,
     false,
     {{{{1, 2, 0}}}, {{{3, 4, 0}}}}},
    {"QGIS's MultiPointZ", "MultiPointZ ((1 2 3))", TWktShape::Point, true, true, {{{{1, 2, 3}}}}},
    {"a multiline",
     "MultiLineString ((0 0, 1 1),(2 2, 3 3, 4 4))",
     TWktShape::Line,
     true,
     false,
     {{{{0, 0, 0}, {1, 1, 0}}}, {{{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}}}},
    {"a multipolygon of one part",
     "MultiPolygon (((0 0, 4 0, 0 4, 0 0)))",
     TWktShape::Polygon,
     true,
     false,
     {{{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 0}}}}},
    {"a multipolygon of two parts",
     "MULTIPOLYGON (((0 0,1 0,0 1,0 0)),((5 5,6 5,5 6,5 5)))",
     TWktShape::Polygon,
     true,
     false,
     {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
      {{{5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {5, 5, 0}}}}},
};

class TWktTest : public ::testing::TestWithParam<TWktCase> {};

// The 2 and the 1 are the row and column that ReadWkt puts into its error messages; nothing in a
// successful result depends on them here.
TEST_P(TWktTest, ReadsEveryPartAndVertex) {
  const model::TWktGeometry geometry = model::ReadWkt(GetParam().text, 2, 1);
  EXPECT_EQ(geometry.shape, GetParam().shape);
  EXPECT_EQ(geometry.multi, GetParam().multi);
  EXPECT_EQ(geometry.hasZ, GetParam().hasZ);
  EXPECT_EQ(geometry.parts, GetParam().parts);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, and no name twice
// in a suite. Rows are called things like "QGIS's point", so a name generator is passed along with
// them.
INSTANTIATE_TEST_SUITE_P(Wkt, TWktTest, ::testing::ValuesIn(kWktCases), model_test::kRowName);

// A text that ReadWkt must refuse, with the whole message expected, since the wording and the
// place are both part of what is tested.
struct TRefusedWkt {
  const char* name;
  std::string text;
  std::string message;
};

// The message for a syntax fault at the given character, counted from 1. Row 2 and column 1 are
// written into it, so it matches only while the test below calls ReadWkt with 2 and 1.
std::string NotWkt(const std::string& text, int character) {
  return "Строка 2, столбец 1: '" + text + "' — не геометрия WKT (ошибка в знаке " +
         std::to_string(character) + ")";
}

// The place is where reading could not go on. In "Point (1)" that is character 9, the bracket
// found where a second number was due; in "Point (1 2 3 4 5)" it is 16, the fifth number itself. A
// malformed number is named by its start, so "1e 2" gives 8. A text that ends too soon gives one
// past its end: the polygon lacking a bracket has 29 characters and gives 30. Empty geometries,
// known but unread types and overflowing numbers have messages of their own, with no character.
const TRefusedWkt kRefusedWkt[] = {
    {"an empty point", "Point EMPTY", "Строка 2, столбец 1: 'Point EMPTY' — пустая геометрия"},
    {"an empty polygon", "POLYGON Z EMPTY",
     "Строка 2, столбец 1: 'POLYGON Z EMPTY' — пустая геометрия"},
    {"an empty part", "MULTIPOINT (EMPTY, (1 2))",
     "Строка 2, столбец 1: 'MULTIPOINT (EMPTY, (1 2))' — пустая геометрия"},
    {"a collection", "GeometryCollection (Point (1 2))",
     "Строка 2, столбец 1: геометрия 'GeometryCollection' не читается: читаются Point, "
     "LineString, Polygon и их Multi…"},
    {"a curve with Z", "CircularStringZ (0 0 0, 1 1 1, 2 0 0)",
     "Строка 2, столбец 1: геометрия 'CircularStringZ' не читается: читаются Point, LineString, "
     "Polygon и их Multi…"},
    {"no type", "(1 2)", NotWkt("(1 2)", 1)},
    {"an unknown type", "Pointy (1 2)", NotWkt("Pointy (1 2)", 1)},
    {"a text cell", "Участок 7", NotWkt("Участок 7", 1)},
    {"no number", "Point ()", NotWkt("Point ()", 8)},
    {"one number", "Point (1)", NotWkt("Point (1)", 9)},
    {"five numbers", "Point (1 2 3 4 5)", NotWkt("Point (1 2 3 4 5)", 16)},
    {"Z declared, two numbers", "PointZ (1 2)", NotWkt("PointZ (1 2)", 12)},
    {"vertices of different dimensions", "LineString (0 0, 1 1 1)",
     NotWkt("LineString (0 0, 1 1 1)", 23)},
    {"a decimal comma", "Point (1,5 2)", NotWkt("Point (1,5 2)", 9)},
    {"no blank between numbers", "Point (1-2 3)", NotWkt("Point (1-2 3)", 8)},
    {"inf is no number", "Point (inf 2)", NotWkt("Point (inf 2)", 8)},
    {"an exponent without digits", "Point (1e 2)", NotWkt("Point (1e 2)", 8)},
    {"a bracket missing", "Polygon ((0 0, 1 0, 0 1, 0 0)",
     NotWkt("Polygon ((0 0, 1 0, 0 1, 0 0)", 30)},
    {"a point's brackets missing", "Point 1 2", NotWkt("Point 1 2", 7)},
    {"text after the geometry", "Point (1 2) x", NotWkt("Point (1 2) x", 13)},
    {"the place counts characters, not bytes", "Point (1 2) ы", NotWkt("Point (1 2) ы", 13)},
    {"beyond the 64-bit range", "Point (1e309 0)",
     "Строка 2, столбец 1: '1e309': Floating point overflow"},
    {"beyond the 64-bit range, negative", "Point (0 -2e308)",
     "Строка 2, столбец 1: '-2e308': Floating point overflow"},
};

class TRefusedWktTest : public ::testing::TestWithParam<TRefusedWkt> {};

// An exception of another type isn't caught here and fails the test through GoogleTest.
TEST_P(TRefusedWktTest, NamesTheCellAndThePlace) {
  try {
    (void)model::ReadWkt(GetParam().text, 2, 1);
    // Reached only when ReadWkt returned; without this line a wrongly accepted text would pass
    // unnoticed.
    ADD_FAILURE() << "accepted";
  } catch (const model::ETableError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Wkt, TRefusedWktTest, ::testing::ValuesIn(kRefusedWkt),
                         model_test::kRowName);

// Sends one number through the whole reader as the x of a point whose y is 0, and takes it from
// the first vertex of the first path of the first part. A refused number throws and so fails the
// calling test.
double X(const std::string& number) {
  return model::ReadWkt("Point (" + number + " 0)", 1, 1).parts.front().front().front().x;
}

// Below the least denormal's half every decimal rounds to zero, its sign kept.
TEST(Wkt, UnderflowReadsAsZero) {
  // Bits are compared because 0.0 == -0.0 holds, and a lost sign would otherwise go unseen.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(X("1e-400")), std::bit_cast<std::uint64_t>(0.0));
  // The exponent has twenty digits, more than a 64-bit integer holds, so a reader that gathers it
  // into one without a bound would get a wrong power.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(X("-1e-99999999999999999999")),
            std::bit_cast<std::uint64_t>(-0.0));
  // The two ends of the range: the least denormal must not fall to zero, nor the greatest double
  // be refused as an overflow.
  EXPECT_EQ(X("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(X("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

// The decimals that try a reader hardest lie nearly halfway between two doubles: each is the
// midpoint, which an 80-bit real holds, written to 61 digits, and its neighbours a unit of the
// 61st digit away, all far nearer the midpoint than any 17 digits come. The C library reads them
// correctly rounded.
TEST(Wkt, EveryNumberIsTheNearestDouble) {
  // snprintf and strtod follow the C locale. With a decimal comma the generated texts would hold
  // one too, and ReadWkt refuses it inside a number.
  ASSERT_EQ(*std::localeconv()->decimal_point, '.');
  // A fixed seed, so a failure comes back on the next run of the same build.
  std::mt19937_64 random(11);
  // Covers the binary exponents from the least denormal's to the greatest double's. Below -1022
  // the outer ldexp has to round, which brings in denormals with fewer significant bits.
  std::uniform_int_distribution<int> exponent(-1074, 1023);
  for (int i = 0; i < 20'000; ++i) {
    // The shift leaves 52 random bits, as many as a double's fraction has. Scaled by 2^-52 and
    // added to 1 they give an exact value from 1 up to but not including 2, and the outer ldexp
    // sets its size.
    const double below =
        std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 12), -52), exponent(random));
    const double above = std::nextafter(below, std::numeric_limits<double>::infinity());
    // The greatest double has no finite neighbour above, hence no midpoint to test.
    if (!std::isfinite(above)) continue;
    // The cast makes the sum a long double. In double arithmetic the midpoint would round to one
    // of the two neighbours and the hard case would be lost.
    const long double midpoint = (static_cast<long double>(below) + above) / 2;
    char text[128];
    // Sixty digits after the point and one before it. With an exponent of zero the midpoint is a
    // multiple of 2^-53, which ends within 53 decimal places, so its text is an exact tie;
    // midpoints with longer expansions are rounded at the 61st digit.
    std::snprintf(text, sizeof text, "%.60Le", midpoint);
    std::string halfway(text);
    // The digit just before the exponent letter, the 61st.
    const std::size_t lastDigit = halfway.find('e') - 1;
    for (const int step : {0, 1, -1}) {
      std::string decimal = halfway;
      // A 9 isn't raised and a 0 isn't lowered, which spares carrying into the digits before. Such
      // a step merely tries the midpoint once more.
      if (step == 1 && decimal[lastDigit] != '9') ++decimal[lastDigit];
      if (step == -1 && decimal[lastDigit] != '0') --decimal[lastDigit];
      // Every value lies between two finite doubles, so neither reader can overflow here.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(X(decimal)),
                std::bit_cast<std::uint64_t>(std::strtod(decimal.c_str(), nullptr)))
          << decimal;
    }
  }
}

}  // namespace
