// Geometries in Well-Known Text as GIS programs copy them: points, lines and polygons, single or
// multi, in plan or with Z and M.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace model {

// One vertex; z is 0 unless its geometry has Z.
struct TWktVertex {
  double x = 0;
  double y = 0;
  double z = 0;
  friend bool operator==(const TWktVertex&, const TWktVertex&) = default;
};

// A point's one vertex, a line's vertices or a polygon ring's corners, in the text's order.
using TWktPath = std::vector<TWktVertex>;

// What the parts of a geometry are; a multi-geometry has several parts of one shape.
enum class TWktShape { Point, Line, Polygon };

struct TWktGeometry {
  TWktShape shape = TWktShape::Point;
  bool multi = false;
  bool hasZ = false;
  // One entry a part: a point's one path of one vertex, a line's one path, a polygon's rings with
  // the outer one first.
  std::vector<std::vector<TWktPath>> parts;
};

// The geometry in `text`, blanks around it aside. The type is a word in any case: Point,
// LineString, Polygon, MultiPoint, MultiLineString or MultiPolygon, followed at once or after a
// blank by Z, M or ZM (QGIS writes "PointZ", the OGC "POINT Z"); without them a vertex of three
// numbers has Z and one of four Z and M, every vertex of a geometry as many. M is read and
// dropped. A multipoint's points may be bracketed or not. Numbers are written as C writes them,
// with a full stop whatever the user's settings: sign, digits, a full stop and digits, an
// exponent; each is the double nearest to its text, ties to even, as the C library's strtod
// reads it in the "C" locale. Blanks are spaces, tabs and line ends.
//   "Point (412329.174 6181571.235)"        -> a point, no Z
//   "PointZ (1 2 3)", "POINT Z (1 2 3)", "Point (1 2 3)", "POINT ZM (1 2 3 4)" -> a point, z 3
//   "Polygon ((0 0, 4 0, 0 4, 0 0),(1 1, 2 1, 1 2, 1 1))" -> one part of two rings
//   "MultiPoint ((1 2), (3 4))", "MULTIPOINT (1 2, 3 4)" -> two parts
// Throws, naming the cell at `row` and `column`:
//   ETableError::EmptyGeometry for "Point EMPTY" or an EMPTY part,
//   ETableError::UnreadGeometry for another type (GeometryCollection, CircularString, …),
//   ETableError::Overflow for a number beyond the 64-bit range (one below it reads as 0),
//   ETableError::NotWkt for any other text, with the character where the reading stopped.
[[nodiscard]] TWktGeometry ReadWkt(std::string_view text, std::size_t row, std::size_t column);

}  // namespace model
