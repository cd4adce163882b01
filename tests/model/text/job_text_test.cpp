// The whole job as one text: the worked example written exactly, awkward numbers and names read
// back bit for bit under either separator, zones in their order with their holes, the first row
// that tells a job from a table, and every refusal naming its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/errors.h"
#include "model/text/job_text.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle.h"

namespace {

// The arguments run in the order of the columns X1 … H3, so a call here reads like the row it
// stands for.
model::TTriangle Triangle(double x1, double y1, double h1, double x2, double y2, double h2,
                          double x3, double y3, double h3) {
  model::TTriangle triangle;
  triangle.vertices = {{{x1, y1, h1}, {x2, y2, h2}, {x3, y3, h3}}};
  return triangle;
}

model::TPlanRing Ring(std::vector<model::TPlanPoint> points) {
  model::TPlanRing ring;
  // The row is 0 because these corners come from no text. A job read back has real row numbers, so
  // comparisons of rings must leave the row out, as Bits does.
  for (const model::TPlanPoint point : points) ring.push_back({point, 0});
  return ring;
}

std::vector<std::uint64_t> Bits(const model::TJobText& job) {
  std::vector<std::uint64_t> bits;
  const auto add = [&bits](double value) { bits.push_back(std::bit_cast<std::uint64_t>(value)); };
  for (const model::TTriangle& triangle : job.triangles) {
    for (const model::TVertex& vertex : triangle.vertices) {
      for (const model::TCoordinate c : model::kAllCoordinates) add(vertex[c]);
    }
  }
  for (const model::TJobMark& mark : job.marks) {
    add(mark.from.x), add(mark.from.y), add(mark.to.x), add(mark.to.y);
  }
  for (const model::TPointName& point : job.points) {
    for (const model::TCoordinate c : model::kAllCoordinates) add(point.point[c]);
  }
  for (const model::TPlanRing& ring : job.rings) {
    for (const model::TRingCorner& corner : ring) add(corner.point.x), add(corner.point.y);
    // The size after the corners marks where a ring ends. Without it, two rings of three corners
    // and one ring of the same six would give the same list.
    bits.push_back(ring.size());
  }
  for (const model::TNamedRings& zone : job.zones) {
    // A zone's name goes in byte by byte with its length after it, so a changed name shows up here
    // and needs no separate check, unlike the names of marks and points.
    bits.insert(bits.end(), zone.name.begin(), zone.name.end());
    bits.push_back(zone.name.size());
    for (const model::TPlanRing& ring : zone.rings) {
      for (const model::TRingCorner& corner : ring) add(corner.point.x), add(corner.point.y);
      bits.push_back(ring.size());
    }
    // The count of rings closes the zone, so a hole that moves to the neighbouring zone changes
    // the list.
    bits.push_back(zone.rings.size());
  }
  return bits;
}

// These are the two rows a job must start with, so the first row added after them is row 3 in
// messages.
constexpr char kHead[] = "Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n";

// Complements Bits, which takes the coordinates of the points but not their names.
std::vector<std::string> Names(const model::TJobText& job) {
  std::vector<std::string> names;
  for (const model::TPointName& point : job.points) names.push_back(point.name);
  return names;
}

// Passes a job's parts to the writer. The slope classes go as a pointer into the job, or as null
// when it has none; the pointer is used during this call, while the job is still alive.
std::string Write(const model::TJobText& job, std::string_view separator) {
  return model::WriteJobText(job.triangles, job.marks, job.points, job.rings, job.zones, separator,
                             job.slopeClasses ? &*job.slopeClasses : nullptr);
}

TEST(JobText, WritesTheWorkedExample) {
  const model::TJobText job{{Triangle(0, 0, 0, 3, 0, 0, 0, 4, 0.1)},
                            {{{0, 0}, {3, 0}, "Бровка"}},
                            {{{3, 0, 0}, "17"}},
                            {Ring({{-1, -1}, {5, -1}, {-1, 5}})},
                            {}};
  const std::string text = Write(job, ".");
  EXPECT_EQ(text,
            "Задание\n"
            "X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n"
            "0\t0\t0\t3\t0\t0\t0\t4\t0.1\n"
            "\n"
            "Линия перелома\tX1\tY1\tX2\tY2\n"
            "Бровка\t0\t0\t3\t0\n"
            "\n"
            "Точка\tX\tY\tH\n"
            "17\t3\t0\t0\n"
            "\n"
            "Граница участка\n"
            "X\tY\n"
            "-1\t-1\n"
            "5\t-1\n"
            "-1\t5\n");
  const model::TJobText read = model::ReadJobText(text, ".");
  EXPECT_EQ(Bits(read), Bits(job));
  // Bits has already compared the coordinates of the marks; this comparison also takes in what
  // Bits leaves out, such as the name.
  EXPECT_EQ(read.marks, job.marks);
  // The corners keep the rows they came from, for the boundary's messages.
  EXPECT_EQ(Names(read), Names(job));
  // Rows count from 1 and blank rows count too: the triangles take rows 1 to 3, the marks 5 and 6,
  // the points 8 and 9, the boundary's title 11 and its header 12, so the first corner is in row
  // 13.
  EXPECT_EQ(read.rings.at(0).at(0).row, 13U);
}

// Thirds, -0, the extremes, a hole, and names a spreadsheet would not keep as they are.
TEST(JobText, ReadsBackBitForBitUnderEitherSeparator) {
  const double third = 1.0 / 3;
  const double most = std::numeric_limits<double>::max();
  const double least = std::numeric_limits<double>::denorm_min();
  // The numbers need all their digits to come back: 0.1 + 0.2 differs from 0.3 in the last bits.
  // The names carry characters the format itself uses, such as a tab, a line end, quotes and a
  // comma, as well as outer blanks and an empty name, so a writer that did not protect them would
  // shift cells or rows.
  model::TJobText job{
      {Triangle(third, -0.0, most, least, 0.1 + 0.2, -most, 1e20, 2531.511, 1e-5),
       Triangle(0, 0, 1, 2, 0, 2, 0, 2, 3)},
      {{{third, 0}, {2, 0}, ""},
       {{0, 0}, {2, 2}, "\"в кавычках\""},
       {{0, 2}, {2, 0}, " a\tb\nc "},
       {{1, 1}, {2, 2}, "1;2,3"}},
      {{{third, -0.0, least}, "П-1"}, {{0, 0, 0}, " 2 "}},
      {Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Ring({{2, 2}, {2, 3}, {third, 3}})},
      {}};
  for (const std::string_view separator : {".", ","}) {
    const std::string text = Write(job, separator);
    const model::TJobText read = model::ReadJobText(text, separator);
    EXPECT_EQ(Bits(read), Bits(job)) << separator;
    EXPECT_EQ(read.marks, job.marks) << separator;
    EXPECT_EQ(Names(read), Names(job)) << separator;
    // Writing what was read must give the same text, which shows that the reader keeps everything
    // the writer puts out, including anything Bits does not look at.
    EXPECT_EQ(Write(read, separator), text) << separator;
  }
}

// Zones after every other section and after none; a zone's holes, zones that overlap, a name that
// needs quotes, one that looks like a header's cell, and one that comes back after another zone.
struct TZonedJob {
  // The name of the case becomes part of the GoogleTest name, so it has to stay unique and made of
  // letters and digits.
  const char* what;
  model::TJobText job;
};

class JobTextZones : public testing::TestWithParam<TZonedJob> {};

TEST_P(JobTextZones, ReadBackBitForBitUnderEitherSeparator) {
  const model::TJobText& job = GetParam().job;
  for (const std::string_view separator : {".", ","}) {
    const std::string text = Write(job, separator);
    const model::TJobText read = model::ReadJobText(text, separator);
    EXPECT_EQ(Bits(read), Bits(job)) << separator;
    // Bits does not cover the slope classes, so they are compared here; for a job without them
    // both sides are empty.
    EXPECT_EQ(read.slopeClasses, job.slopeClasses) << separator;
    EXPECT_EQ(Write(read, separator), text) << separator;
    // The zones' rows, from their head on, paste alone as the same zones; the paste names a zone
    // of an empty name by its first row.
    if (std::ranges::any_of(job.zones, [](const model::TNamedRings& z) { return z.name.empty(); }))
      continue;
    // The zones are written last, so the text from their header to its end holds nothing else. The
    // search includes the cells X and Y, because a zone may itself be called «Зона». Each job in
    // this suite has a zone; without one, find would return npos and substr would throw.
    const model::TJobText zonesAlone{
        {}, {}, {}, {}, model::ReadTable(text.substr(text.find("Зона\tX\tY\n")), separator).zones};
    // The other sections are left empty on both sides, so only the zones are compared.
    EXPECT_EQ(Bits(zonesAlone), Bits({{}, {}, {}, {}, job.zones})) << separator;
  }
}

const double kThird = 1.0 / 3;

// The cases place the zones after different neighbours, since the reader must recognise their
// header wherever the sections before it end. Zones named «Зона», «Граница участка» and X check
// that a data row is not taken for a title or a header.
INSTANTIATE_TEST_SUITE_P(
    Jobs, JobTextZones,
    testing::Values(TZonedJob{"AfterEverySection",
                              {{Triangle(0, 0, 0, 3, 0, 0, 0, 4, 0.1)},
                               {{{0, 0}, {3, 0}, "Бровка"}},
                               {{{3, 0, 0}, "17"}},
                               {Ring({{-1, -1}, {5, -1}, {-1, 5}}), Ring({{0, 0}, {1, 0}, {0, 1}})},
                               {{"Газон",
                                 {Ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
                                  Ring({{1, 1}, {1, 2}, {kThird, 2}}),
                                  Ring({{3, 3}, {3.5, 3}, {3, 3.5}})}},
                                {" \"Откос\"\t2 ", {Ring({{2, 2}, {6, 2}, {6, 6}, {2, 6}})}},
                                {"X", {Ring({{-0.0, 0.1 + 0.2}, {1e20, 0}, {0, 2531.511}})}}}}},
                    TZonedJob{"WithTheSlopeClassesBeforeTheBoundary",
                              {{Triangle(0, 0, 0, 3, 0, 0, 0, 3, 1)},
                               {},
                               {},
                               {Ring({{-1, -1}, {5, -1}, {-1, 5}})},
                               {{"Откос", {Ring({{0, 0}, {3, 0}, {0, 3}})}}},
                               model::ReadSlopeBounds("5; 1:3; 30°")}},
                    TZonedJob{"WithoutOtherSections",
                              {{}, {}, {}, {}, {{"", {Ring({{0, 0}, {1, 0}, {0, 1}})}}}}},
                    TZonedJob{"AfterTheMarks",
                              {{Triangle(0, 0, 0, 3, 0, 0, 0, 4, 0.1)},
                               {{{0, 0}, {3, 0}, "Бровка"}},
                               {},
                               {},
                               {{"Зона", {Ring({{0, 0}, {1, 0}, {0, 1}})}},
                                {"Граница участка", {Ring({{5, 5}, {6, 5}, {5, 6}})}}}}}),
    [](const testing::TestParamInfo<TZonedJob>& info) { return info.param.what; });

// A job without zones is written as before zones were kept; the head of the zones' section comes
// only with them.
TEST(JobText, ZonesAddOnlyTheirSection) {
  model::TJobText job{{Triangle(0, 0, 0, 3, 0, 0, 0, 4, 0.1)}, {}, {}, {}, {}};
  // The text without zones is the baseline for the comparison below, so anything the zones changed
  // in an earlier section would show.
  const std::string without = Write(job, ".");
  EXPECT_EQ(without.find("Зона"), std::string::npos);
  job.zones = {
      {"Газон", {Ring({{0, 0}, {1, 0}, {0, 1}}), Ring({{0.25, 0.25}, {0.5, 0.25}, {0.25, 0.5}})}}};
  // The name is repeated in every row, and a blank row inside the section starts the zone's next
  // ring, here its hole.
  EXPECT_EQ(Write(job, "."), without +
                                 "\n"
                                 "Зона\tX\tY\n"
                                 "Газон\t0\t0\n"
                                 "Газон\t1\t0\n"
                                 "Газон\t0\t1\n"
                                 "\n"
                                 "Газон\t0.25\t0.25\n"
                                 "Газон\t0.5\t0.25\n"
                                 "Газон\t0.25\t0.5\n");
  // The rows keep their place in the text for the zones' messages.
  EXPECT_EQ(model::ReadJobText(Write(job, "."), ".").zones.at(0).rings.at(1).at(0).row, 10U);
}

// The empty job, triangles alone, a boundary without marks: each section may be missing; blank
// rows and "\r\n" count for nothing.
TEST(JobText, SectionsMayBeMissing) {
  // No separator is passed, so the default applies; the text holds no numbers that could depend on
  // it.
  const model::TJobText empty = model::ReadJobText("Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n");
  EXPECT_TRUE(empty.triangles.empty() && empty.marks.empty() && empty.rings.empty());
  // Two blank rows stand before the boundary and two after its corners, all with "\r\n"; none of
  // them may start another ring or end up in a cell.
  const model::TJobText bounded = model::ReadJobText(
      "Задание\r\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\r\n\r\n\r\nГраница участка\r\nX\tY\r\n0\t0\r\n"
      "1\t0\r\n0\t1\r\n\r\n\r\n",
      ".");
  // An ASSERT stops the test here, because front() on an empty vector is undefined.
  ASSERT_EQ(bounded.rings.size(), 1U);
  EXPECT_EQ(bounded.rings.front().size(), 3U);
}

// A job copied under other settings still pastes; a refusal is the one under the user's separator.
TEST(JobText, AJobOfOtherSettingsReadsBack) {
  // The fraction 0.5 is what makes the two settings differ: it is written as 0.5 or 0,5, and all
  // four pairs of writer and reader must give the same bits.
  const model::TJobText job{{Triangle(0.5, 0, 0, 3, 0, 0, 0, 4, 0.1)}, {}, {}, {}, {}};
  for (const std::string_view written : {".", ","}) {
    for (const std::string_view read : {".", ","}) {
      EXPECT_EQ(Bits(model::ReadJobText(Write(job, written), read)), Bits(job)) << written << read;
    }
  }
  try {
    (void)model::ReadJobText(std::string(kHead) + "0,5\t0.5\t0\t3\t0\t0\t0\t4\t0\n", ",");
    FAIL() << "read";
  } catch (const model::ETableError& error) {
    EXPECT_EQ(error.Message(), "Строка 3, столбец 2: '0.5' is not a valid floating point value");
  }
}

TEST(JobText, TheFirstRowTellsAJobFromATable) {
  // The first row decides alone: the header after it is incomplete, and the text still counts as a
  // job.
  EXPECT_TRUE(model::IsJobText("Задание\nX1", "."));
  // Blanks around the word and an empty cell after it do not matter, but a filled second cell, as
  // in the fourth check, makes the text a table.
  EXPECT_TRUE(model::IsJobText("  Задание\t\r\n", ","));
  EXPECT_FALSE(model::IsJobText("X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\nЗадание\n", "."));
  EXPECT_FALSE(model::IsJobText("Задание\t1\n", "."));
  EXPECT_FALSE(model::IsJobText("", "."));
}

// Under a table like the triangle table's, ReadTable still reads the triangle section alone.
TEST(JobText, TheTriangleSectionPastesAlone) {
  const model::TJobText job{{Triangle(0, 0, 0, 3, 0, 0, 0, 4, 0.1)}, {}, {}, {}, {}};
  const std::string text = Write(job, ".");
  // Cutting after the first line end drops the row «Задание» and leaves the header and one
  // triangle, which is what a table looks like.
  EXPECT_EQ(model::ReadTable(text.substr(text.find('\n') + 1), ".").triangles.size(), 1U);
}

// Both members point to literals, and the message is compared whole, so a change of wording in the
// model has to be repeated in the cases below.
struct TRefusal {
  const char* text;
  const char* message;
};

class JobTextRefusal : public testing::TestWithParam<TRefusal> {};

TEST_P(JobTextRefusal, NamesTheRow) {
  try {
    (void)model::ReadJobText(GetParam().text, ".");
    FAIL() << "read";
  } catch (const model::Exception& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

// Rows are counted as they stand in the text, blank ones included: after the header in row 2 and a
// blank row 3, the next section's title is row 4. Several cases show how a section holds on to its
// rows: after the boundary or the zones, another section's title is read as data, so a second
// «Зона X Y» fails in column 2, where X is not a number. A point section with no points may be
// followed by a blank row, but the marks may not come after it.
INSTANTIATE_TEST_SUITE_P(
    Rows, JobTextRefusal,
    testing::Values(
        TRefusal{"Задача\nX1\n", "Строка 1: ожидалось «Задание»"},
        TRefusal{"Задание\nX\tY\n",
                 "Строка 2: ожидалась строка заголовка X1 … H3 таблицы треугольников"},
        TRefusal{"Задание\n", "Строка 2: ожидалась строка заголовка X1 … H3 таблицы треугольников"},
        TRefusal{"Задание\n\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n",
                 "Строка 2: ожидалась строка заголовка X1 … H3 таблицы треугольников"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n1\t2\t3\n",
                 "Строка 3: ожидалось 9 чисел, найдено 3"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n1\t2\t3\t4\t5\t6\t7\t8\tx\n",
                 "Строка 3, столбец 9: 'x' is not a valid floating point value"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n1E400\t2\t3\t4\t5\t6\t7\t8\t9\n",
                 "Строка 3, столбец 1: '1E400': Floating point overflow"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЛиния\tX1\tY1\tX2\tY2\n",
                 "Строка 4: ожидалось «Линия перелома X1 Y1 X2 Y2», «Точка X Y H» или «Граница "
                 "участка»"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЛиния перелома\tX1\tY1\tX2\tY2\n"
                 "A\t1\t2\t3\n",
                 "Строка 5: ячеек, как в заголовке, должно быть 5, найдено 4"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЛиния перелома\tX1\tY1\tX2\tY2\n"
                 "\xEF\xBF\xBD\t1\t2\t3\t4\n",
                 "Строка 5, столбец 1: '\xEF\xBF\xBD' — знаки U+FFFD на месте потерянных букв: "
                 "такое название не отличить от других"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nТочка\tX\tY\tH\n1\t2\t3\n\n"
                 "Линия перелома\tX1\tY1\tX2\tY2\n",
                 "Строка 5: ячеек, как в заголовке, должно быть 4, найдено 3"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nТочка\tX\tY\tH\n\n"
                 "Линия перелома\tX1\tY1\tX2\tY2\n",
                 "Строка 6: ожидалось «Линия перелома X1 Y1 X2 Y2», «Точка X Y H» или «Граница "
                 "участка»"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nГраница участка\n0\t0\n",
                 "Строка 5: ожидалась строка заголовка X Y границы участка"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nГраница участка\nX\tY\n\n"
                 "Линия перелома\tX1\tY1\tX2\tY2\n",
                 "Строка 7: ожидалось 2 числа, найдено 5"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nГраница участка\nX\tY\n0\t0\t0\n",
                 "Строка 6: ожидалось 2 числа, найдено 3"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЗона\tX\tY\nА\t0\n",
                 "Строка 5: ячеек, как в заголовке, должно быть 3, найдено 2"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЗона\tX\tY\nА\t0\tx\n",
                 "Строка 5, столбец 3: 'x' is not a valid floating point value"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЗона\tX\tY\n"
                 "\xEF\xBF\xBD\t0\t0\n",
                 "Строка 5, столбец 1: '\xEF\xBF\xBD' — знаки U+FFFD на месте потерянных букв: "
                 "такое название не отличить от других"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЗона\tX\tY\nА\t0\t0\n\n"
                 "Граница участка\n",
                 "Строка 7: ячеек, как в заголовке, должно быть 3, найдено 2"},
        TRefusal{"Задание\nX1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3\n\nЗона\tX\tY\nА\t0\t0\n\n"
                 "Зона\tX\tY\n",
                 "Строка 7, столбец 2: 'X' is not a valid floating point value"}));

// The refusal counts the whole section, the rows past the cap too.
TEST(JobText, MoreThanAPasteHoldsIsRefused) {
  std::string text = kHead;
  // Counting from 0 up to and including the cap plus one gives the cap plus two rows, 2000002 for
  // a cap of 2000000. With a single row too many, a reader that stops at the first excess row
  // would report the same number as one that counts them all.
  for (int row = 0; row <= model::kMostPastedTriangles + 1; ++row) {
    text += "0\t0\t0\t1\t0\t0\t0\t1\t0\n";
  }
  try {
    (void)model::ReadJobText(text + "\nГраница участка\nX\tY\n0\t0\n1\t0\n0\t1\n", ".");
    ADD_FAILURE() << "the job was read";
  } catch (const model::ERangeError& error) {
    EXPECT_EQ(error.Message(), "Во вставке треугольников: 2000002; допустимо не больше 2000000");
  }
}

// The classes go before the boundary, a row per bound as typed, and come back equal under either
// separator; a job without them reads back without them.
TEST(JobText, TheSlopeClassesGoAndComeBack) {
  // The bounds mix units but still rise: 1:3 is about 33.33 %, just below 33,34 %, and 30° is
  // about 57.7 %. A comparison that rounded too early or ignored the units would refuse them.
  const model::TSlopeClasses classes = model::ReadSlopeBounds("5; 1:3; 33,34; 30°");
  const model::TJobText job{
      {Triangle(0, 0, 0, 3, 0, 0, 0, 3, 1)}, {}, {}, {Ring({{-1, -1}, {5, -1}, {-1, 5}})}};
  const std::string text =
      model::WriteJobText(job.triangles, job.marks, job.points, job.rings, {}, ",", &classes);
  // The expected piece starts with the blank row before the section and ends with the boundary's
  // title, so it fixes the place of the section as well as its rows. The ratio 1:3 is split into 3
  // and the unit 1:n.
  EXPECT_NE(text.find("\n\nГраница уклона\tЕдиница\n5\t%\n3\t1:n\n33,34\t%\n30\t°\n\nГраница "
                      "участка\n"),
            std::string::npos)
      << text;
  // The text was written with a comma, so under the point 33,34 has to be read by the other
  // setting.
  for (const std::string_view separator : {",", "."}) {
    const model::TJobText read = model::ReadJobText(text, separator);
    // The next line dereferences the optional, so the test must stop here if it is empty.
    ASSERT_TRUE(read.slopeClasses) << separator;
    EXPECT_EQ(*read.slopeClasses, classes) << separator;
    EXPECT_EQ(read.rings.size(), 1U) << separator;
  }
  EXPECT_FALSE(model::ReadJobText(Write(job, ","), ",").slopeClasses);
}

TEST(JobText, FaultySlopeClassesNameTheirRow) {
  // The title row of the job, the triangles' header, a blank row and this header take rows 1 to 4,
  // so the first bound is in row 5.
  const std::string head = std::string(kHead) + "\nГраница уклона\tЕдиница\n";
  // The texts are joined at run time and so need to own their characters; the messages are
  // literals and a view is enough. In the second case 5 %, 1:3 and 40 % rise and 20 % does not, so
  // the fourth bound, in row 8, is named. With no bounds at all, the message names row 5, where
  // the first was expected.
  const std::pair<std::string, std::string_view> cases[] = {
      {head + "5\tкм\n", "Строка 5: ожидалась единица уклона: %, ° или 1:n"},
      {head + "5\t%\n3\t1:n\n40\t%\n20\t%\n",
       "Строка 8: Границы уклона должны возрастать: граница 4 («20 %») не больше предыдущей («40 "
       "%»)"},
      {head, "Строка 5: Задайте хотя бы одну границу уклона"},
      {head + "5\t%\t1\n", "Строка 5: ячеек, как в заголовке, должно быть 2, найдено 3"},
  };
  for (const auto& [text, message] : cases) {
    try {
      static_cast<void>(model::ReadJobText(text, "."));
      // ADD_FAILURE does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << "taken: " << text;
    } catch (const model::ETableError& error) {
      // The view makes the comparison go by characters and not by the address what() returns.
      EXPECT_EQ(std::string_view(error.what()), message);
    }
  }
}

}  // namespace
