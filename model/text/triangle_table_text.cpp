// Reading a pasted table of triangles, survey points or boundary corners, and writing the table of
// all triangles, one row of nine coordinates per triangle.
#include "model/text/triangle_table_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/errors.h"
#include "model/geometry/plan_point.h"
#include "model/text/cell_block.h"
#include "model/text/clipboard_encoding.h"
#include "model/text/column_names.h"
#include "model/text/geometry_rows.h"
#include "model/text/real_parse.h"
#include "model/text/round_trip_text.h"
#include "model/text/table_cell.h"
#include "model/text/table_layout.h"

namespace model {

namespace {

constexpr std::size_t kCellsPerRow = kCoordinatePlaces.size();
constexpr auto kPastedCap = static_cast<std::size_t>(kMostPastedTriangles);
constexpr std::string_view kFullStop = ".";
constexpr std::string_view kRowZone = "строка ";

// The split drops the blanks around cells, so a blank cell is an empty one.
bool IsBlankRow(const TCellRow& row) { return std::ranges::all_of(row, &std::string_view::empty); }

// A first row's text that names no column: the table has text cells and no header for them.
void CheckNoUnnamedText(const TCellRow& cells, std::size_t row, std::string_view separator) {
  const auto unnamed = std::ranges::find_if(cells, [separator](std::string_view cell) {
    return !cell.empty() && !ReadsAsNumber(cell, separator) && !ColumnNamed(cell);
  });
  if (unnamed == cells.end()) return;
  throw ETableError::UnknownColumn(row, static_cast<std::size_t>(unnamed - cells.begin()) + 1,
                                   *unnamed, UnderstoodColumnNames());
}

bool IsCoordinateColumn(const std::optional<TColumnName>& column) {
  return column && column->kind == TColumnKind::Coordinate;
}

// The name columns that points and geometries both keep, a point's own number and its line, each
// checked by ReadNameCell; false for a column of another kind.
template <typename TNamed>
bool ReadNameColumn(TNamed& named, const TColumnName& column, std::string_view cell,
                    TCellPosition at) {
  if (column.kind == TColumnKind::PointName) {
    named.name = ReadNameCell(cell, at);
    return true;
  }
  if (column.kind == TColumnKind::Line) {
    named.line = ReadNameCell(cell, at);
    return true;
  }
  return false;
}

// The rows of one table, read in turn into the list its layout chooses.
class TTableReader {
 public:
  TTableReader(std::string_view text, std::string_view separator)
      : text_(text), separator_(separator) {}

  // How far the reading came: the last row read whole, and whether a header was found after it.
  [[nodiscard]] std::pair<std::size_t, bool> Progress() const { return {lastRow_, headerSeen_}; }

  void Read(std::size_t row, const TCellRow& cells) {
    ReadRow(row, cells);
    lastRow_ = row;
    headerSeen_ = false;
  }

  void ReadRow(std::size_t row, const TCellRow& cells) {
    if (IsBlankRow(cells)) {
      ringBreak_ = true;
      return;
    }
    if (!layout_) {
      TakeLayout(cells, row);
      if (layout_->named) return;
    }
    CheckWidth(cells, row);
    switch (layout_->kind) {
      case TTableKind::Triangles:
        // Past the cap a row is only counted, so that the refusal names the whole paste.
        if (table_.triangles.size() == kPastedCap) {
          ++pastTheCap_;
        } else {
          table_.triangles.push_back(ReadTriangle(cells, row));
        }
        break;
      case TTableKind::Points:
        table_.points.push_back(ReadPoint(cells, row));
        break;
      case TTableKind::Rings:
        ReadCorner(cells, row);
        break;
      case TTableKind::Geometry:
        ReadGeometry(cells, row);
        break;
    }
  }

  TPastedTable Finish() {
    if (pastTheCap_ > 0) {
      throw ERangeError::TooManyPasted(table_.triangles.size() + pastTheCap_, kMostPastedTriangles);
    }
    CloseRing();
    if (layout_ && layout_->kind == TTableKind::Geometry) {
      geometries_.Finish(table_.points, table_.rings, table_.zones);
    }
    if (table_.triangles.empty() && table_.points.empty() && table_.rings.empty() &&
        table_.zones.empty()) {
      throw ETableError::NoTriangles();
    }
    const std::vector<std::string>& unread = layout_->unread;
    if (!unread.empty()) {
      std::string note(kUnreadColumnsNote);
      for (std::size_t index = 0; index < unread.size(); ++index) {
        note.append(index == 0 ? "" : ", ").append(unread[index]);
      }
      table_.notes.push_back(std::move(note));
    }
    return std::move(table_);
  }

 private:
  // The first row that is not blank: a header, or the first row of numbers.
  void TakeLayout(const TCellRow& cells, std::size_t row) {
    if (IsHeaderRow(cells, separator_)) {
      headerSeen_ = true;
      layout_ = HeaderLayout(cells, row);
      return;
    }
    // A row of a table's width with a number in it is data, so that a mistyped number is named
    // as in any later row; text in any other first row means columns that no header names.
    if (!IsTableWidth(cells.size()) || !HoldsNumber(cells)) {
      CheckNoUnnamedText(cells, row, separator_);
    }
    layout_ = WidthLayout(cells.size(), row);
    if (layout_->kind == TTableKind::Triangles) {
      table_.triangles.reserve(
          std::min<std::size_t>(std::ranges::count(text_, kRowEnd) + 1, kPastedCap));
    }
  }

  // A table of coordinates alone counts its cells as numbers; one with text columns cannot.
  void CheckWidth(const TCellRow& cells, std::size_t row) const {
    const std::size_t width = layout_->columns.size();
    if (cells.size() >= layout_->shortest && cells.size() <= width) return;
    if (std::ranges::all_of(layout_->columns, IsCoordinateColumn)) {
      throw ETableError::CellCount(row, width, cells.size());
    }
    throw ETableError::HeaderCellCount(row, layout_->shortest, width, cells.size());
  }

  [[nodiscard]] bool HoldsNumber(const TCellRow& cells) const {
    return std::ranges::any_of(
        cells, [this](std::string_view cell) { return ReadsAsNumber(cell, separator_); });
  }

  // Visits each read column with its cell, the empty text past the end of a short row.
  template <typename Visit>
  void ForEachColumn(const TCellRow& cells, Visit visit) const {
    for (std::size_t index = 0; index < layout_->columns.size(); ++index) {
      const std::optional<TColumnName>& column = layout_->columns[index];
      if (!column) continue;
      visit(*column, index < cells.size() ? cells[index] : std::string_view(), index + 1);
    }
  }

  [[nodiscard]] double Coordinate(std::string_view cell, std::size_t row,
                                  std::size_t column) const {
    return ReadNumberCell(cell, {row, column}, separator_);
  }

  [[nodiscard]] TTriangle ReadTriangle(const TCellRow& cells, std::size_t row) const {
    TTriangle triangle;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      if (name.kind != TColumnKind::Coordinate) return;
      triangle.Vertex(name.vertex)[name.axis] = Coordinate(cell, row, column);
    });
    return triangle;
  }

  [[nodiscard]] TSurveyPoint ReadPoint(const TCellRow& cells, std::size_t row) const {
    TSurveyPoint point;
    point.row = row;
    std::size_t heightColumn = 0;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      if (ReadNameColumn(point, name, cell, {row, column})) return;
      if (name.kind != TColumnKind::Coordinate) return;
      if (name.axis == TCoordinate::H && heightColumn != 0) {
        if (Coordinate(cell, row, column) != point.vertex.H) {
          throw ETableError::HeightsDiffer(row, heightColumn, column);
        }
        return;
      }
      if (name.axis == TCoordinate::H) heightColumn = column;
      point.vertex[name.axis] = Coordinate(cell, row, column);
    });
    return point;
  }

  // The geometry with the cells beside it; a height cell is read only when it holds something,
  // since a geometry with Z needs none.
  void ReadGeometry(const TCellRow& cells, std::size_t row) {
    TGeometryRow geometry;
    geometry.row = row;
    bool named = false;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      if (ReadNameColumn(geometry, name, cell, {row, column})) {
        named = named || name.kind == TColumnKind::PointName;
        return;
      }
      if (name.kind == TColumnKind::Zone) {
        geometry.zone = ReadNameCell(cell, {row, column});
        geometry.zoneColumn = true;
      } else if (name.kind == TColumnKind::Geometry) {
        geometry.wkt = cell;
        geometry.wktColumn = column;
      } else if (name.kind == TColumnKind::Coordinate) {
        if (geometry.heightColumn == 0) geometry.heightColumn = column;
        if (!cell.empty()) ReadHeight(geometry, Coordinate(cell, row, column), column);
      }
    });
    if (!geometry.zone && named) geometry.zone = geometry.name;
    geometries_.Read(geometry);
  }

  static void ReadHeight(TGeometryRow& geometry, double height, std::size_t column) {
    if (!geometry.height) {
      geometry.height = TRowHeight{height, column};
    } else if (geometry.height->value != height) {
      throw ETableError::HeightsDiffer(geometry.row, geometry.height->column, column);
    }
  }

  // A blank row before a corner closes the ring before it and starts the corner's own.
  void ReadCorner(const TCellRow& cells, std::size_t row) {
    TVertex corner;
    std::optional<std::string_view> zone;
    ForEachColumn(cells, [&](const TColumnName& name, std::string_view cell, std::size_t column) {
      if (name.kind == TColumnKind::Coordinate) corner[name.axis] = Coordinate(cell, row, column);
      if (name.kind == TColumnKind::Zone) zone = ReadNameCell(cell, {row, column});
    });
    if (zone) {
      ReadZoneCorner(*zone, {PlanPoint(corner), row});
      return;
    }
    if (std::exchange(ringBreak_, false)) {
      CloseRing();
      table_.rings.emplace_back();
    }
    table_.rings.back().push_back({PlanPoint(corner), row});
  }

  // A corner of the zone of this name: the zone's next ring after a blank row or another name's
  // rows, else its ring's next corner. MakeSiteBoundary drops a ring's closing repeat.
  void ReadZoneCorner(std::string_view name, TRingCorner corner) {
    const bool newRing = std::exchange(ringBreak_, false) || !lastZone_ || *lastZone_ != name;
    auto [found, added] = zoneIndex_.try_emplace(std::string(name), table_.zones.size());
    if (added) {
      table_.zones.push_back(
          {name.empty() ? std::string(kRowZone) + std::to_string(corner.row) : std::string(name),
           {}});
    }
    TNamedRings& zone = table_.zones[found->second];
    if (newRing || zone.rings.empty()) zone.rings.emplace_back();
    zone.rings.back().push_back(corner);
    lastZone_ = found->first;
  }

  // A GIS export ends a ring with its first corner again; the ring closes without it.
  void CloseRing() {
    if (table_.rings.empty()) return;
    TPlanRing& ring = table_.rings.back();
    if (ring.size() > 1 && ring.back().point == ring.front().point) ring.pop_back();
  }

  std::string_view text_;
  std::string_view separator_;
  std::optional<TTableLayout> layout_;
  std::size_t lastRow_ = 0;
  bool headerSeen_ = false;
  bool ringBreak_ = true;       // the next corner starts a ring
  std::size_t pastTheCap_ = 0;  // rows of triangles beyond kMostPastedTriangles
  TGeometryTable geometries_;
  TPastedTable table_;
  std::unordered_map<std::string, std::size_t> zoneIndex_;  // a zone's cell -> its place
  std::optional<std::string_view> lastZone_;                // the previous corner's zone cell
};

// A table read under one separator, or its refusal and how far the reading came.
struct TReading {
  std::optional<TPastedTable> table;
  std::exception_ptr refusal;
  std::pair<std::size_t, bool> progress;
};

// A header of one geometry column chooses no separator, and the geometries below it hold commas
// and spaces that would split them: each line is one cell.
bool IsGeometryAlone(std::string_view text, std::string_view separator) {
  const std::size_t start = text.find_first_not_of(" \t;,\r\n");
  if (start == std::string_view::npos) return false;
  const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
  const std::vector<TCellTexts> rows = SplitCellBlock(text.substr(start, end - start), separator);
  if (rows.size() != 1 || rows.front().size() != 1) return false;
  const std::optional<TColumnName> column = ColumnNamed(rows.front().front());
  return column && column->kind == TColumnKind::Geometry;
}

TReading ReadTableWith(std::string_view text, std::string_view separator) {
  TTableReader reader(text, separator);
  try {
    const auto read = [&reader](std::size_t row, const TCellRow& cells) {
      reader.Read(row, cells);
    };
    if (IsGeometryAlone(text, separator)) {
      ForEachLine(text, read);
    } else {
      ForEachCellRow(text, separator, read);
    }
    return {reader.Finish(), nullptr, {}};
  } catch (const ETableError&) {
    return {std::nullopt, std::current_exception(), reader.Progress()};
  }
}

}  // namespace

std::string TableColumnName(TCoordinatePlace place) {
  return std::string(kCoordinateNames.at(AxisIndex(place.coordinate))) +
         std::to_string(place.vertex);
}

// GIS programs and C-locale exports write a full stop whatever the user's settings; their tables
// fail under a decimal comma, most often at once, in the header that commas no longer split. So
// of two refusals the one that came further names the fault: that header is not the fault of a
// table whose full stops let it name its columns.
TPastedTable ReadTable(std::string_view text, std::string_view separator) {
  TReading locale = ReadTableWith(text, separator);
  if (locale.table) return std::move(*locale.table);
  if (separator != kFullStop) {
    TReading fullStop = ReadTableWith(text, kFullStop);
    if (fullStop.table) {
      fullStop.table->notes.insert(fullStop.table->notes.begin(), std::string(kFullStopNote));
      return std::move(*fullStop.table);
    }
    if (fullStop.progress > locale.progress) std::rethrow_exception(fullStop.refusal);
  }
  std::rethrow_exception(locale.refusal);
}

TPastedTable ReadClipboardTable(std::string_view bytes) {
  const TClipboardText decoded = DecodeClipboardBytes(bytes);
  TPastedTable table = ReadTable(decoded.text);
  if (decoded.fromWindows1251) {
    table.notes.insert(table.notes.begin(), std::string(kWindows1251Note));
  }
  return table;
}

// One pass into one string, made large enough for the longest rows first: a million triangles
// write 9 million cells, and a string of each and a row of strings would cost several times the
// text's own size.
std::string WriteTriangleTable(std::span<const TTriangle> triangles, std::string_view separator) {
  const auto cellEnd = [](std::size_t cell) {
    return cell + 1 == kCellsPerRow ? kRowEnd : kCellSeparator;
  };
  std::string header;
  for (std::size_t cell = 0; cell < kCellsPerRow; ++cell) {
    header += TableColumnName(kCoordinatePlaces[cell]);
    header += cellEnd(cell);
  }
  const std::size_t longestRow = kCellsPerRow * (kLongestRoundTripText - 1 + separator.size() + 1);
  std::string text(header.size() + triangles.size() * longestRow, '\0');
  std::memcpy(text.data(), header.data(), header.size());
  char* out = text.data() + header.size();
  for (const TTriangle& triangle : triangles) {
    for (std::size_t cell = 0; cell < kCellsPerRow; ++cell) {
      const TCoordinatePlace place = kCoordinatePlaces[cell];
      out += WriteRealRoundTrip(triangle.Vertex(place.vertex)[place.coordinate], separator, out);
      *out++ = cellEnd(cell);
    }
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

}  // namespace model
