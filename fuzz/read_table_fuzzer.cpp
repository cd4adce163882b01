// Fuzz target for ReadTriangleTable, run under two separators.
// Every text gives 1..1000 triangles of finite coordinates or one of the table's errors, and
// what it gives, written as a table and read again, shows the same texts.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/errors.h"
#include "model/number_text.h"
#include "model/triangle_store.h"
#include "model/triangle_table_text.h"

namespace {

constexpr std::array<std::string_view, 2> kSeparators = {".", ","};
constexpr std::string_view kRowPrefix = "Строка ";
constexpr std::string_view kNoTriangles = "В буфере обмена нет треугольников";
constexpr std::string_view kTooMany = "Количество треугольников должно быть от 0 до 1000";

void Check(bool condition) {
  if (!condition) std::abort();
}

// Each coordinate as the grid shows it.
std::vector<std::string> Shown(const std::vector<model::TTriangle>& triangles) {
  std::vector<std::string> texts;
  for (const model::TTriangle& triangle : triangles) {
    for (const model::TVertex& vertex : triangle.Vertices) {
      for (const model::TCoordinate c : model::AllCoordinates) {
        Check(std::isfinite(vertex[c]));
        texts.push_back(model::FormatReal(vertex[c]));
      }
    }
  }
  return texts;
}

void CheckWrittenReadsBack(const std::vector<model::TTriangle>& triangles) {
  Check(!triangles.empty() && triangles.size() <= model::MaxTriangles);
  model::ReplaceTriangles(triangles);
  Check(Shown(model::ReadTriangleTable(model::WriteTriangleTable())) == Shown(triangles));
}

void CheckText(std::string_view text) {
  std::vector<model::TTriangle> triangles;
  try {
    triangles = model::ReadTriangleTable(text);
  } catch (const model::ETableError& error) {
    Check(error.Message().starts_with(kRowPrefix) || error.Message() == kNoTriangles);
    return;
  } catch (const model::ERangeError& error) {
    Check(error.Message() == kTooMany);
    return;
  }
  CheckWrittenReadsBack(triangles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string_view separator : kSeparators) {
    model::SetDecimalSeparator(separator);
    CheckText(text);
  }
  return 0;
}
