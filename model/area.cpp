// Area of one triangle from its squared sides, and the report with its running total.
#include "model/area.h"

#include <cmath>
#include <string>

#include "model/errors.h"
#include "model/extended.h"
#include "model/number_text.h"

namespace model {

namespace {

constexpr std::string_view kTotalCaption = "Итого: ";
constexpr std::string_view kNumberSeparator = ". ";

// Differences and squares in 80 bits; the X and Y terms first, then the H term.
double SquaredSide(const TVertex& from, const TVertex& to) {
  const Extended dx = Extended{from.X} - to.X;
  const Extended dy = Extended{from.Y} - to.Y;
  const Extended dh = Extended{from.H} - to.H;
  return RoundToReal(dx * dx + dy * dy + dh * dh);
}

}  // namespace

double TriangleArea(const TTriangle& triangle) {
  const TVertex& p1 = triangle.Vertex(1);
  const TVertex& p2 = triangle.Vertex(2);
  const TVertex& p3 = triangle.Vertex(3);
  const double a = SquaredSide(p1, p2);
  const double b = SquaredSide(p2, p3);
  const double c = SquaredSide(p3, p1);

  const Extended excess = Extended{a} + b - c;
  const Extended d = excess * excess;
  const Extended q = 4.0L * a * b - d;
  if (std::isnan(q)) {
    throw EInvalidOp();
  }
  // 4ab - (a+b-c)² is never negative for a real triangle; below zero is only the
  // rounding noise of a degenerate one, whose true area is 0.
  if (q < 0) {
    return 0.0;
  }
  return RoundToReal(std::sqrt(q) / 4);
}

void TAreaTotal::Add(double area) { total_ = RoundToReal(Extended{total_} + area); }

double SumAreas(std::span<const double> areas) {
  TAreaTotal total;
  for (const double area : areas) total.Add(area);
  return total.Value();
}

void BuildReport(const AppendLineFn& AppendLine) {
  TAreaTotal total;
  std::string line;
  for (std::int32_t number = 1; number <= TriangleCount; ++number) {
    const double area = TriangleArea(Triangles[number]);
    total.Add(area);
    line = FormatInteger(number);
    line += kNumberSeparator;
    line += FormatReal(area);
    AppendLine(line);
  }
  AppendLine({});
  line = kTotalCaption;
  line += FormatReal(total.Value());
  AppendLine(line);
}

}  // namespace model
