// The rows of a table of geometries: survey points and breaklines, or the one polygon of a site
// boundary.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry/plan_ring.h"
#include "model/triangle.h"

namespace model {

// A height cell that was read, and its column (numbered from 1).
struct TRowHeight {
  double value = 0;
  std::size_t column = 0;
};

// What a row of a geometry table gives: its geometry's text, and the cells beside it.
struct TGeometryRow {
  std::size_t row = 0;
  std::string_view wkt;
  std::size_t wktColumn = 0;
  std::string_view name;             // the point's number or name; empty for none
  std::string_view line;             // the line the point lies on, or a line geometry's name
  std::optional<TRowHeight> height;  // the row's height cells, which agree; none when all empty
  std::size_t heightColumn = 0;      // the table's first height column, 0 when it has none
  // A polygon's zone: the zone's cell, else the name's, when the table has such a column; none
  // makes the polygon the boundary's.
  std::optional<std::string_view> zone;
  bool zoneColumn = false;  // the zone is a zone column's, not a name's
};

// Geometries read row by row (ReadWkt). Points are survey points; a line's vertices are the
// corners of one breakline, named by the row's line, else its name, else "строка N", and told
// apart from every other line by " (2)", " (3)", … after its name; a polygon is the boundary's
// rings, outer first, or with a zone a zone's rings, a row each. A geometry without Z takes the
// row's height; one with Z must agree with it. Each vertex keeps its row; a line's vertex is named
// by its number along the line.
class TGeometryTable {
 public:
  // Throws ETableError: the faults of ReadWkt; NoHeights for a plan geometry without a height
  // column, NotReal for one whose height cell is empty; HeightsDiffer for a Z unlike the row's
  // height; PolygonParts for a multipolygon of several parts; SecondPolygon; MixedGeometry for a
  // polygon in one table with points or lines. Zones take no SecondPolygon; an empty zone's name is
  // "строка N", N the row.
  void Read(const TGeometryRow& row);

  // The survey points, lines named apart, or the boundary's rings, or the zones, each ring
  // without the repeat of its first corner at its end. A polygon named by a name column alone is
  // the boundary, as one QGIS feature of a parcel is; two or more are zones.
  void Finish(std::vector<TSurveyPoint>& points, std::vector<TPlanRing>& rings,
              std::vector<TNamedRings>& zones);

 private:
  // A line geometry's vertices among the points, and the name it asks for.
  struct TLineGeometry {
    std::size_t first = 0;
    std::size_t count = 0;
    std::string name;
  };

  void AddLine(const TGeometryRow& row, const std::vector<TVertex>& vertices);

  std::vector<TSurveyPoint> points_;
  std::vector<TLineGeometry> lines_;
  std::vector<TPlanRing> rings_;
  std::vector<TNamedRings> zones_;
  bool zoneColumn_ = false;     // a zone column named the zones
  std::size_t surveyRow_ = 0;   // the first row of points or lines
  std::size_t polygonRow_ = 0;  // the polygon's row
};

}  // namespace model
