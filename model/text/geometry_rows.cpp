// Survey points, breaklines and a boundary's rings from the geometries of a GIS table's rows.
#include "model/text/geometry_rows.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/geometry/plan_ring.h"
#include "model/text/wkt_geometry.h"
#include "model/triangle.h"

namespace model {

namespace {

constexpr std::string_view kRowLine = "строка ";

// A plan geometry takes the row's height, which must be there.
void CheckHeight(const TGeometryRow& row, bool hasZ) {
  if (hasZ || row.height) return;
  if (row.heightColumn == 0) throw ETableError::NoHeights();
  throw ETableError::NotReal(row.row, row.heightColumn, "");
}

TVertex VertexOf(const TWktVertex& vertex, const TGeometryRow& row, bool hasZ) {
  if (!hasZ) return {vertex.x, vertex.y, row.height->value};
  if (row.height && row.height->value != vertex.z) {
    throw ETableError::HeightsDiffer(row.row, row.wktColumn, row.height->column);
  }
  return {vertex.x, vertex.y, vertex.z};
}

// A GIS ring ends on its first corner again; the boundary's ring closes without it.
TPlanRing Ring(const TWktPath& path, std::size_t row) {
  TPlanRing ring;
  ring.reserve(path.size());
  for (const TWktVertex& vertex : path) ring.push_back({{vertex.x, vertex.y}, row});
  if (ring.size() > 1 && ring.back().point == ring.front().point) ring.pop_back();
  return ring;
}

std::size_t CornerCount(const std::vector<TWktPath>& paths, std::size_t row) {
  std::size_t corners = 0;
  for (const TWktPath& path : paths) corners += Ring(path, row).size();
  return corners;
}

// The line's own name, else the name of the row's feature, else the row's number.
std::string LineName(const TGeometryRow& row) {
  if (!row.line.empty()) return std::string(row.line);
  if (!row.name.empty()) return std::string(row.name);
  return std::string(kRowLine) + std::to_string(row.row);
}

std::string ZoneName(std::string_view zone, std::size_t row) {
  if (!zone.empty()) return std::string(zone);
  return std::string(kRowLine) + std::to_string(row);
}

}  // namespace

void TGeometryTable::Read(const TGeometryRow& row) {
  const TWktGeometry geometry = ReadWkt(row.wkt, row.row, row.wktColumn);
  if (geometry.shape == TWktShape::Polygon) {
    if (surveyRow_ != 0) throw ETableError::MixedGeometry(row.row, surveyRow_);
    if (polygonRow_ != 0 && !row.zone) throw ETableError::SecondPolygon(row.row, polygonRow_);
    if (geometry.parts.size() > 1) {
      std::vector<std::size_t> corners;
      for (const std::vector<TWktPath>& part : geometry.parts) {
        corners.push_back(CornerCount(part, row.row));
      }
      throw ETableError::PolygonParts(row.row, row.wktColumn, corners);
    }
    if (polygonRow_ == 0) polygonRow_ = row.row;
    zoneColumn_ = zoneColumn_ || row.zoneColumn;
    std::vector<TPlanRing>& rings =
        row.zone ? zones_.emplace_back(TNamedRings{ZoneName(*row.zone, row.row), {}}).rings
                 : rings_;
    for (const TWktPath& path : geometry.parts.front()) rings.push_back(Ring(path, row.row));
    return;
  }
  if (polygonRow_ != 0) throw ETableError::MixedGeometry(row.row, polygonRow_);
  if (surveyRow_ == 0) surveyRow_ = row.row;
  CheckHeight(row, geometry.hasZ);
  for (const std::vector<TWktPath>& part : geometry.parts) {
    std::vector<TVertex> vertices;
    vertices.reserve(part.front().size());
    for (const TWktVertex& vertex : part.front()) {
      vertices.push_back(VertexOf(vertex, row, geometry.hasZ));
    }
    if (geometry.shape == TWktShape::Line) {
      AddLine(row, vertices);
    } else {
      points_.push_back({vertices.front(), row.row, std::string(row.name), std::string(row.line)});
    }
  }
}

void TGeometryTable::AddLine(const TGeometryRow& row, const std::vector<TVertex>& vertices) {
  lines_.push_back({points_.size(), vertices.size(), LineName(row)});
  for (std::size_t index = 0; index < vertices.size(); ++index) {
    points_.push_back({vertices[index], row.row, std::to_string(index + 1), {}});
  }
}

// Lines are named once every row is read, so that no line takes a name that points or another
// line give later: two geometries are never joined into one breakline by a phantom segment. The
// first line of a name keeps it unless points have it; the others take the first free copy.
void TGeometryTable::Finish(std::vector<TSurveyPoint>& points, std::vector<TPlanRing>& rings,
                            std::vector<TNamedRings>& zones) {
  std::unordered_set<std::string> taken;
  for (const TSurveyPoint& point : points_) {
    if (!point.line.empty()) taken.insert(point.line);
  }
  std::vector<bool> keeps(lines_.size(), false);
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    keeps[index] = taken.insert(lines_[index].name).second;
  }
  std::unordered_map<std::string, std::size_t> nextCopy;  // so that many lines of a name are quick
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    const TLineGeometry& line = lines_[index];
    std::string name = line.name;
    if (!keeps[index]) {
      std::size_t& copy = nextCopy.try_emplace(line.name, 2).first->second;
      do {
        name = line.name + " (" + std::to_string(copy++) + ")";
      } while (!taken.insert(name).second);
    }
    for (std::size_t at = line.first; at < line.first + line.count; ++at) points_[at].line = name;
  }
  points = std::move(points_);
  if (zones_.size() == 1 && !zoneColumn_) {
    rings_ = std::move(zones_.front().rings);
  } else {
    zones = std::move(zones_);
  }
  rings = std::move(rings_);
}

}  // namespace model
