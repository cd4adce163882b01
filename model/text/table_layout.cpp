// The layout of a pasted table's columns, named by a header or implied by the width of its rows.
#include "model/text/table_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/errors.h"
#include "model/text/cell_block.h"
#include "model/text/column_names.h"
#include "model/triangle.h"

namespace model {

namespace {

constexpr std::size_t kPointCoordinates = kAllCoordinates.size();
constexpr std::size_t kCornerCoordinates = 2;  // X and Y
constexpr std::array<TCoordinate, kCornerCoordinates> kPlanCoordinates = {TCoordinate::X,
                                                                          TCoordinate::Y};

bool IsCoordinate(const std::optional<TColumnName>& column) {
  return column && column->kind == TColumnKind::Coordinate;
}

bool NamesAxis(const TTableLayout& layout, TCoordinate axis) {
  return std::ranges::any_of(layout.columns, [axis](const std::optional<TColumnName>& column) {
    return IsCoordinate(column) && column->vertex == 0 && column->axis == axis;
  });
}

// Duplicates are refused, so the count of each sort of coordinate tells the kind.
std::optional<TTableKind> KindOf(const TTableLayout& layout) {
  const auto coordinates = std::ranges::count_if(layout.columns, IsCoordinate);
  const auto ofVertices =
      std::ranges::count_if(layout.columns, [](const std::optional<TColumnName>& column) {
        return IsCoordinate(column) && column->vertex > 0;
      });
  if (ofVertices == coordinates && ofVertices == std::ssize(kCoordinatePlaces)) {
    return TTableKind::Triangles;
  }
  if (ofVertices > 0 || !NamesAxis(layout, TCoordinate::X) || !NamesAxis(layout, TCoordinate::Y)) {
    return std::nullopt;
  }
  return NamesAxis(layout, TCoordinate::H) ? TTableKind::Points : TTableKind::Rings;
}

// Two columns of one name most likely mean a misread header, so even a second code is refused.
void CheckNewName(const TTableLayout& layout, const TCellRow& cells, std::size_t row) {
  const std::optional<TColumnName>& last = layout.columns.back();
  if (!last) return;
  const auto first = std::ranges::find(layout.columns, last);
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

std::vector<std::optional<TColumnName>> TriangleColumns() {
  std::vector<std::optional<TColumnName>> columns;
  columns.reserve(kCoordinatePlaces.size());
  for (const TCoordinatePlace place : kCoordinatePlaces) {
    columns.emplace_back(TColumnName{TColumnKind::Coordinate, place.coordinate, place.vertex});
  }
  return columns;
}

}  // namespace

bool IsHeaderRow(const TCellRow& cells) {
  return std::ranges::any_of(cells, [](std::string_view cell) { return !cell.empty(); }) &&
         std::ranges::all_of(cells, [](std::string_view cell) {
           return cell.empty() || ColumnNamed(cell).has_value();
         });
}

TTableLayout HeaderLayout(const TCellRow& cells, std::size_t row) {
  TTableLayout layout;
  layout.named = true;
  for (const std::string_view cell : cells) {
    layout.columns.push_back(cell.empty() ? std::nullopt : ColumnNamed(cell));
    CheckNewName(layout, cells, row);
  }
  const std::optional<TTableKind> kind = KindOf(layout);
  if (!kind) throw ETableError::HeaderCoordinates(row);
  layout.kind = *kind;
  const auto lastCoordinate =
      std::ranges::find_if(layout.columns.rbegin(), layout.columns.rend(), IsCoordinate);
  layout.shortest = static_cast<std::size_t>(layout.columns.rend() - lastCoordinate);
  return layout;
}

bool IsTableWidth(std::size_t width) {
  return width == kCoordinatesPerTriangle || width == kPointCoordinates ||
         width == kCornerCoordinates;
}

TTableLayout WidthLayout(std::size_t width, std::size_t row) {
  switch (width) {
    case kCoordinatesPerTriangle:
      return {TTableKind::Triangles, TriangleColumns(), false, width};
    case kPointCoordinates:
      return {TTableKind::Points, Plain(kAllCoordinates), false, width};
    case kCornerCoordinates:
      return {TTableKind::Rings, Plain(kPlanCoordinates), false, width};
    default:
      throw ETableError::RowWidth(row, width);
  }
}

}  // namespace model
