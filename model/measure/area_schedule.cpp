// The schedule of areas: its rows taken from the measurement, and its text.
#include "model/measure/area_schedule.h"

#include <cassert>
#include <span>
#include <string>
#include <vector>

#include "model/measure/slope_classes.h"
#include "model/text/cell_block.h"
#include "model/text/round_trip_text.h"
#include "model/text/slope_bounds.h"

namespace model {

namespace {

std::vector<double> TrueAreas(std::span<const TSlopeClassAreas> classes) {
  std::vector<double> areas;
  areas.reserve(classes.size());
  for (const TSlopeClassAreas& areasOfClass : classes) areas.push_back(areasOfClass.trueArea);
  return areas;
}

// As RFC 4180 quotes, and as SplitCellBlock reads it back.
std::string NameCell(const std::string& name) {
  // A quote inside the name needs no quoting, so a"b passes unchanged, while "a" becomes """a""".
  if (name.find_first_of("\t\r\n") == std::string::npos && !name.starts_with('"')) return name;
  std::string cell = "\"";
  for (const char c : name) {
    if (c == '"') cell += '"';
    cell += c;
  }
  return cell + '"';
}

}  // namespace

std::vector<TScheduleRow> ScheduleRows(const TMeasurement& measurement) {
  // Both totals are read with value() below, which throws where a total is absent.
  assert(!measurement.failure);
  const std::optional<TSlopeClassFigures>& classes = measurement.slopeClasses;
  std::vector<TScheduleRow> rows;
  // Two more than the zones: the row inside the boundary, present only with a site, and the row of
  // the whole surface.
  rows.reserve(measurement.zones.size() + 2);
  for (const TZoneFigures& zone : measurement.zones) {
    rows.push_back({zone.name, zone.planArea, zone.trueArea, TrueAreas(zone.classes)});
  }
  if (measurement.site) {
    rows.push_back({kScheduleInsideRow, measurement.site->planInside, measurement.site->trueInside,
                    classes ? TrueAreas(classes->areas) : std::vector<double>()});
  }
  // The whole surface takes wholeAreas, since with a boundary the other sums, areas, cover only
  // the parts inside it.
  rows.push_back({kScheduleWholeRow, measurement.planTotal.value(), measurement.trueTotal.value(),
                  classes ? TrueAreas(classes->wholeAreas) : std::vector<double>()});
  return rows;
}

std::string AreaScheduleText(const TMeasurement& measurement, std::string_view separator) {
  std::vector<TCellTexts> table;
  // The reference into the table holds only until the next row is added, which may move the rows,
  // so the captions are appended first.
  TCellTexts& header = table.emplace_back(TCellTexts{"Зона", "В плане", "Фактическая"});
  if (measurement.slopeClasses) {
    // The captions follow the three fixed columns in class order, the order in which each row's
    // class areas are written below; without classes the header keeps its three cells.
    for (std::string& caption : SlopeClassCaptions(*measurement.slopeClasses->classes, separator)) {
      header.push_back(std::move(caption));
    }
  }
  for (const TScheduleRow& row : ScheduleRows(measurement)) {
    TCellTexts& cells = table.emplace_back();
    cells.reserve(3 + row.classes.size());
    // Only the name can need quotes; the areas go in as bare numbers, with the same separator as
    // the captions.
    cells.push_back(NameCell(row.name));
    cells.push_back(FormatRealRoundTrip(row.planArea, separator));
    cells.push_back(FormatRealRoundTrip(row.trueArea, separator));
    for (const double area : row.classes) cells.push_back(FormatRealRoundTrip(area, separator));
  }
  return JoinCellBlock(table);
}

}  // namespace model
