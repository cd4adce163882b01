// The layout of a pasted table's columns, named by a header or implied by the width of its rows.
#include "model/text/table_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/errors.h"
#include "model/text/cell_block.h"
#include "model/text/column_names.h"
#include "model/text/real_parse.h"
#include "model/triangle.h"

namespace model {

namespace {

// The three widths also serve as the case labels of WidthLayout, so they must stay constant
// expressions and differ from one another.
constexpr std::size_t kPointCoordinates = kAllCoordinates.size();
constexpr std::size_t kCornerCoordinates = 2;  // X and Y
constexpr std::array<TCoordinate, kCornerCoordinates> kPlanCoordinates = {TCoordinate::X,
                                                                          TCoordinate::Y};

// An empty entry, a column that is not read, counts as no coordinate, so callers may pass any
// entry without testing it first.
bool IsCoordinate(const std::optional<TColumnName>& column) {
  return column && column->kind == TColumnKind::Coordinate;
}

// Vertex 0 marks a plain X, Y or H; X1 names a triangle's corner and does not satisfy this.
bool NamesAxis(const TTableLayout& layout, TCoordinate axis) {
  return std::ranges::any_of(layout.columns, [axis](const std::optional<TColumnName>& column) {
    return IsCoordinate(column) && column->vertex == 0 && column->axis == axis;
  });
}

// Duplicates, heights aside, are refused, so the count of each sort of coordinate tells the kind.
std::optional<TTableKind> KindOf(const TTableLayout& layout) {
  const auto coordinates = std::ranges::count_if(layout.columns, IsCoordinate);
  const auto ofVertices =
      std::ranges::count_if(layout.columns, [](const std::optional<TColumnName>& column) {
        return IsCoordinate(column) && column->vertex > 0;
      });
  // Nine vertex columns without a repeat must be X1 … H3 in some order. A plain H beside them
  // makes 10 coordinates against 9 of vertices, and the header is refused below.
  if (ofVertices == coordinates && ofVertices == std::ssize(kCoordinatePlaces)) {
    return TTableKind::Triangles;
  }
  if (ofVertices > 0 || !NamesAxis(layout, TCoordinate::X) || !NamesAxis(layout, TCoordinate::Y)) {
    return std::nullopt;
  }
  return NamesAxis(layout, TCoordinate::H) ? TTableKind::Points : TTableKind::Rings;
}

// H1 to H3 carry a vertex and are not heights here, so a second H1 is refused as a duplicate while
// a second plain H is let through.
bool IsHeight(const std::optional<TColumnName>& column) {
  return IsCoordinate(column) && column->vertex == 0 && column->axis == TCoordinate::H;
}

bool IsOfKind(const std::optional<TColumnName>& column, TColumnKind kind) {
  return column && column->kind == kind;
}

// A zone's column is left out on purpose: X and Y beside it remain corners, of zones rather than
// of the boundary.
bool IsPointText(const std::optional<TColumnName>& column) {
  return IsOfKind(column, TColumnKind::PointName) || IsOfKind(column, TColumnKind::Code) ||
         IsOfKind(column, TColumnKind::Line);
}

// Two columns of one name most likely mean a misread header, so even a second code is refused;
// but a survey export often gives the height twice (a geometry's Z and an elevation attribute),
// and those are compared row by row instead.
void CheckNewName(const TTableLayout& layout, const TCellRow& cells, std::size_t row) {
  // Only the newest column is compared, since the earlier ones were checked as they came; this
  // must therefore run after every push.
  const std::optional<TColumnName>& last = layout.columns.back();
  if (!last || IsHeight(last)) return;
  const auto first = std::ranges::find(layout.columns, last);
  // The search always succeeds, at the latest on the new column itself, and that match means the
  // name is new. For {"X", "N", "Y"} it stops at index 1, so column 3 is refused as a repeat of
  // column 2.
  if (first + 1 == layout.columns.end()) return;
  const std::size_t column = layout.columns.size();
  throw ETableError::DuplicateColumn(row, column, cells[column - 1],
                                     static_cast<std::size_t>(first - layout.columns.begin()) + 1);
}

std::vector<std::optional<TColumnName>> Plain(std::span<const TCoordinate> axes) {
  std::vector<std::optional<TColumnName>> columns;
  columns.reserve(axes.size());
  for (const TCoordinate axis : axes)
    columns.emplace_back(TColumnName{TColumnKind::Coordinate, axis, 0});
  return columns;
}

// Takes the order from kCoordinatePlaces, which WriteTriangleTable also follows, so rows written
// there keep their meaning when pasted without the header.
std::vector<std::optional<TColumnName>> TriangleColumns() {
  std::vector<std::optional<TColumnName>> columns;
  columns.reserve(kCoordinatePlaces.size());
  for (const TCoordinatePlace place : kCoordinatePlaces) {
    columns.emplace_back(TColumnName{TColumnKind::Coordinate, place.coordinate, place.vertex});
  }
  return columns;
}

// The text is copied into a string, so the layout does not depend on the header's cells staying
// alive.
void AddUnread(TTableLayout& layout, std::string_view text) {
  if (std::ranges::find(layout.unread, text) == layout.unread.end())
    layout.unread.emplace_back(text);
}

std::string Listed(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list.append(list.empty() ? "" : ", ").append(text);
  return list;
}

// The geometry holds the plan coordinates, so X, Y and a triangle's columns beside it are not read.
void TakeGeometry(TTableLayout& layout, const TCellRow& cells) {
  layout.kind = TTableKind::Geometry;
  for (std::size_t index = 0; index < layout.columns.size(); ++index) {
    std::optional<TColumnName>& column = layout.columns[index];
    if (IsCoordinate(column) && !IsHeight(column)) {
      // The entry is emptied, not erased: a column's index must go on matching its cell's index in
      // every later row.
      column.reset();
      AddUnread(layout, cells[index]);
    }
  }
  const auto geometry = std::ranges::find_if(
      layout.columns, [](const auto& column) { return IsOfKind(column, TColumnKind::Geometry); });
  // The caller has made sure that a geometry column exists, and CheckNewName that there is only
  // one. For {"fid", "wkt_geom", "name"} this gives 2, so a row may end without its name.
  layout.shortest = static_cast<std::size_t>(geometry - layout.columns.begin()) + 1;
}

}  // namespace

// The parsed value is dropped unrounded, so the 64-bit range is not checked here; ReadNumberCell
// does that when the cell is read.
bool ReadsAsNumber(std::string_view cell, std::string_view separator) {
  try {
    static_cast<void>(ParseReal(cell, separator));
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

bool IsHeaderRow(const TCellRow& cells, std::string_view separator) {
  return std::ranges::any_of(cells,
                             [](std::string_view cell) { return ColumnNamed(cell).has_value(); }) &&
         std::ranges::none_of(
             cells, [separator](std::string_view cell) { return ReadsAsNumber(cell, separator); });
}

TTableLayout HeaderLayout(const TCellRow& cells, std::size_t row) {
  TTableLayout layout;
  // The reader tests this flag to consume the header row instead of reading it as data.
  layout.named = true;
  for (const std::string_view cell : cells) {
    const std::optional<TColumnName> column = cell.empty() ? std::nullopt : ColumnNamed(cell);
    if (!cell.empty() && !column) AddUnread(layout, cell);
    // Pushed even when empty, so that there is one entry for each cell.
    layout.columns.push_back(column);
    CheckNewName(layout, cells, row);
  }
  // Decided before KindOf, which would refuse a geometry's header for having no X and Y.
  if (std::ranges::any_of(layout.columns, [](const auto& column) {
        return IsOfKind(column, TColumnKind::Geometry);
      })) {
    TakeGeometry(layout, cells);
    return layout;
  }
  const std::optional<TTableKind> kind = KindOf(layout);
  if (!kind) {
    // The texts that were not understood go into the refusal, as one of them may be a coordinate's
    // column under an unknown name.
    if (layout.unread.empty()) throw ETableError::HeaderCoordinates(row);
    throw ETableError::HeaderCoordinates(row, Listed(layout.unread));
  }
  // X and Y beside a point's number, code or line are points whose heights were lost, never a
  // boundary's corners.
  if (*kind == TTableKind::Rings && std::ranges::any_of(layout.columns, IsPointText)) {
    throw ETableError::NoHeights();
  }
  layout.kind = *kind;
  const auto lastCoordinate =
      std::ranges::find_if(layout.columns.rbegin(), layout.columns.rend(), IsCoordinate);
  // The distance from the reverse end is the last coordinate's number counted from 1; KindOf has
  // ensured there is one. {"P", "N", "E", "Z", "D"} gives 4, so a row may lack its code.
  layout.shortest = static_cast<std::size_t>(layout.columns.rend() - lastCoordinate);
  return layout;
}

// Must accept the same widths as the cases of WidthLayout: for a row of such a width that holds a
// number, the reader skips its search for unnamed text.
bool IsTableWidth(std::size_t width) {
  return width == kCoordinatesPerTriangle || width == kPointCoordinates ||
         width == kCornerCoordinates;
}

TTableLayout WidthLayout(std::size_t width, std::size_t row) {
  switch (width) {
    case kCoordinatesPerTriangle:
      // The values follow the order of TTableLayout's fields. With `shortest` equal to the number
      // of columns, every later row must have exactly this width.
      return {TTableKind::Triangles, TriangleColumns(), false, width, {}};
    case kPointCoordinates:
      return {TTableKind::Points, Plain(kAllCoordinates), false, width, {}};
    case kCornerCoordinates:
      return {TTableKind::Rings, Plain(kPlanCoordinates), false, width, {}};
    default:
      throw ETableError::RowWidth(row, width);
  }
}

}  // namespace model
