// Zones read from a pasted table: X and Y rows with a zone's column, and polygons with a zone's or
// a name's column; the boundary's rings stay empty.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/text/triangle_table_text.h"
#include "row_name.h"

namespace {

// A zone as "name: rings", each ring its corners' "x y@row" parted by ", ", rings by " | ".
std::string Described(const model::TNamedRings& zone) {
  std::string text = zone.name + ":";
  // The first ring follows the colon after a blank, later ones after a bar, so a zone without
  // rings would read as its name and colon alone.
  for (std::size_t r = 0; r < zone.rings.size(); ++r) {
    text += r == 0 ? " " : " | ";
    for (std::size_t i = 0; i < zone.rings[r].size(); ++i) {
      const model::TRingCorner& corner = zone.rings[r][i];
      // The casts drop any fraction and keep std::to_string from writing "4.000000". The cases use
      // whole coordinates, so nothing is lost.
      text += (i == 0 ? "" : ", ") + std::to_string(static_cast<int>(corner.point.x)) + " " +
              std::to_string(static_cast<int>(corner.point.y)) + "@" + std::to_string(corner.row);
    }
  }
  return text;
}

// A pasted text and its zones in the order expected, each in the form Described gives.
struct TZoneTableCase {
  const char* name;
  std::string text;
  std::vector<std::string> zones;
};

// Rows are counted from 1 with the header and blank rows included: in the first case the header is
// row 1 and the blank is row 5, so the hole starts at @6. Corners of a polygon all bear the row of
// its text, and its repeated closing corner is dropped, leaving three for "0 0, 4 0, 0 4, 0 0".
// When А comes back in row 8 its corners join the first zone as a new ring, and Б keeps second
// place.
const TZoneTableCase kCases[] = {
    {"rows of one name are its rings and a blank row starts a hole",
     "X\tY\tЗона\n0\t0\tГазон\n9\t0\tГазон\n0\t9\tГазон\n\n1\t1\tГазон\n2\t1\tГазон\n1\t2\tГазон",
     {"Газон: 0 0@2, 9 0@3, 0 9@4 | 1 1@6, 2 1@7, 1 2@8"}},
    {"another name starts its own zone and a name come back starts a ring",
     "zone;x;y\nА;0;0\nА;4;0\nА;0;4\nБ;5;5\nБ;6;5\nБ;5;6\nА;1;1\nА;2;1\nА;1;2",
     {"А: 0 0@2, 4 0@3, 0 4@4 | 1 1@8, 2 1@9, 1 2@10", "Б: 5 5@5, 6 5@6, 5 6@7"}},
    {"an empty name is the zone of its first row",
     "X,Y,Зона\n0,0,\n4,0,\n0,4,",
     {"строка 2: 0 0@2, 4 0@3, 0 4@4"}},
    {"polygons with a zone's column, one a row",
     "wkt_geom\tЗона\nPolygon ((0 0, 4 0, 0 4, 0 0))\tОткос\n"
     "Polygon ((0 0, 8 0, 0 8, 0 0),(1 1, 2 1, 1 2, 1 1))\tПлощадка",
     {"Откос: 0 0@2, 4 0@2, 0 4@2", "Площадка: 0 0@3, 8 0@3, 0 8@3 | 1 1@3, 2 1@3, 1 2@3"}},
    {"one polygon with a zone's column is a zone",
     "WKT\tZone\nPolygon ((0 0, 4 0, 0 4, 0 0))\tГазон",
     {"Газон: 0 0@2, 4 0@2, 0 4@2"}},
    {"two polygons with a name's column are zones as QGIS copies them",
     "wkt_geom\tfid\tname\nPolygon ((0 0, 4 0, 0 4, 0 0))\t1\tГазон\n"
     "Polygon ((1 1, 5 1, 1 5, 1 1))\t2\t",
     {"Газон: 0 0@2, 4 0@2, 0 4@2", "строка 3: 1 1@3, 5 1@3, 1 5@3"}},
};

class TZoneTableTest : public testing::TestWithParam<TZoneTableCase> {};

// The decimal separator is passed in the call, so these tests neither depend on the one set
// globally nor change it.
TEST_P(TZoneTableTest, ReadsTheZonesInTheirOrder) {
  const model::TPastedTable table = model::ReadTable(GetParam().text, ".");
  EXPECT_TRUE(table.rings.empty());
  std::vector<std::string> zones;
  for (const model::TNamedRings& zone : table.zones) zones.push_back(Described(zone));
  // Comparing the whole list checks the number of zones and their order along with their contents.
  EXPECT_EQ(zones, GetParam().zones);
}

INSTANTIATE_TEST_SUITE_P(Zones, TZoneTableTest, testing::ValuesIn(kCases), model_test::kRowName);

}  // namespace
