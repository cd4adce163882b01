// The names that a table's header may give its columns, in Russian or English, in any case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/triangle.h"

namespace model {

// What a named column holds: a coordinate, a geometry in Well-Known Text, or a text that is kept (a
// point's own number or name, the line it lies on, the zone a boundary's corner or polygon belongs
// to) or read and dropped (a surveyor's code).
enum class TColumnKind { Coordinate, PointName, Code, Line, Geometry, Zone };

// One named column. A coordinate has its axis and its vertex: 0 for a survey point's or a
// boundary corner's own, 1..3 for a triangle's.
struct TColumnName {
  TColumnKind kind = TColumnKind::Code;
  TCoordinate axis = TCoordinate::X;
  int vertex = 0;
  friend bool operator==(const TColumnName&, const TColumnName&) = default;
};

// The column that `text` names, whatever the case of its Latin and Cyrillic letters, blanks
// around it aside: an axis by any of its spellings, alone or followed by a vertex 1..3, or one of
// the text columns; nothing for any other text. The spellings, each in any case:
//   X: X, E, Easting, Восток                      (E is the easting, so X)
//   Y: Y, N, Northing, Север                      (N is the northing, so Y)
//   H: H, Z, Elev, Elevation, Alt, Altitude, Height, Высота, Отм, Отметка
//   a point's number or name: P, Pt, Point, Name, Номер, №, Точка
//   a code: D, Code, Desc, Description, Код, Описание
//   a line: Line, Линия
//   a geometry: WKT, wkt_geom, Geometry, Geom     (what GIS programs put first)
//   a zone's name: Zone, Зона
// "Name" is a point's name by its spelling; beside two or more polygons it names their zones
// instead (QGIS copies a feature's name so), which the table of geometries decides, not this.
// Examples: "z", "ELEV", "отм" -> H; "СЕВЕР" -> Y; "WKT_GEOM" -> a geometry; "X1", "e1" -> X of
// vertex 1; "H3" -> H of vertex 3; "№" -> a point's name; "X4", "Pt1", "Нет" -> nothing.
[[nodiscard]] std::optional<TColumnName> ColumnNamed(std::string_view text);

// Every spelling ColumnNamed takes but a zone's, for a message on a table of the set: one group a
// column, groups parted by "; ", the triangle's columns last: "X, E, Easting, Восток; Y, N, …; WKT,
// wkt_geom, …; X1 … H3".
[[nodiscard]] std::string UnderstoodColumnNames();

// The text in lower case, as ColumnNamed compares it: Latin A..Z and Cyrillic А..Я, Ё and the
// other capitals of U+0400..U+040F lowered, every other byte kept; no locale is asked.
//   "Easting" -> "easting", "ОТМЕТКА" -> "отметка", "Ёж №1" -> "ёж №1"
[[nodiscard]] std::string LowerCase(std::string_view text);

}  // namespace model
