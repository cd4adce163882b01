// The spellings of the columns that a table's header may name, and their comparison case aside.
#include "model/text/column_names.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/triangle.h"

namespace model {

namespace {

struct TColumnSpelling {
  std::string_view text;
  TColumnName column;
};

constexpr TColumnName Axis(TCoordinate axis) { return {TColumnKind::Coordinate, axis, 0}; }
constexpr TColumnName Text(TColumnKind kind) { return {kind, TCoordinate::X, 0}; }

// In the order UnderstoodColumnNames lists them, a column's spellings side by side.
constexpr std::array kSpellings = {
    TColumnSpelling{"X", Axis(TCoordinate::X)},
    TColumnSpelling{"E", Axis(TCoordinate::X)},
    TColumnSpelling{"Easting", Axis(TCoordinate::X)},
    TColumnSpelling{"Восток", Axis(TCoordinate::X)},
    TColumnSpelling{"Y", Axis(TCoordinate::Y)},
    TColumnSpelling{"N", Axis(TCoordinate::Y)},
    TColumnSpelling{"Northing", Axis(TCoordinate::Y)},
    TColumnSpelling{"Север", Axis(TCoordinate::Y)},
    TColumnSpelling{"H", Axis(TCoordinate::H)},
    TColumnSpelling{"Z", Axis(TCoordinate::H)},
    TColumnSpelling{"Elev", Axis(TCoordinate::H)},
    TColumnSpelling{"Elevation", Axis(TCoordinate::H)},
    TColumnSpelling{"Alt", Axis(TCoordinate::H)},
    TColumnSpelling{"Altitude", Axis(TCoordinate::H)},
    TColumnSpelling{"Height", Axis(TCoordinate::H)},
    TColumnSpelling{"Высота", Axis(TCoordinate::H)},
    TColumnSpelling{"Отм", Axis(TCoordinate::H)},
    TColumnSpelling{"Отметка", Axis(TCoordinate::H)},
    TColumnSpelling{"P", Text(TColumnKind::PointName)},
    TColumnSpelling{"Pt", Text(TColumnKind::PointName)},
    TColumnSpelling{"Point", Text(TColumnKind::PointName)},
    TColumnSpelling{"Name", Text(TColumnKind::PointName)},
    TColumnSpelling{"Номер", Text(TColumnKind::PointName)},
    TColumnSpelling{"№", Text(TColumnKind::PointName)},
    TColumnSpelling{"Точка", Text(TColumnKind::PointName)},
    TColumnSpelling{"D", Text(TColumnKind::Code)},
    TColumnSpelling{"Code", Text(TColumnKind::Code)},
    TColumnSpelling{"Desc", Text(TColumnKind::Code)},
    TColumnSpelling{"Description", Text(TColumnKind::Code)},
    TColumnSpelling{"Код", Text(TColumnKind::Code)},
    TColumnSpelling{"Описание", Text(TColumnKind::Code)},
    TColumnSpelling{"Line", Text(TColumnKind::Line)},
    TColumnSpelling{"Линия", Text(TColumnKind::Line)},
    TColumnSpelling{"WKT", Text(TColumnKind::Geometry)},
    TColumnSpelling{"wkt_geom", Text(TColumnKind::Geometry)},
    TColumnSpelling{"Geometry", Text(TColumnKind::Geometry)},
    TColumnSpelling{"Geom", Text(TColumnKind::Geometry)},
};

// A zone's column belongs to tables of regions, not of the set, so the message on a set's table
// that names no column does not list it.
constexpr std::array kZoneSpellings = {
    TColumnSpelling{"Zone", Text(TColumnKind::Zone)},
    TColumnSpelling{"Зона", Text(TColumnKind::Zone)},
};

// No name is longer than this and a vertex digit, so a longer text, however huge a pasted cell,
// is refused before it is copied to be lowered.
constexpr std::size_t kLongestSpelling =
    std::ranges::max_element(kSpellings, {}, [](const TColumnSpelling& spelling) {
      return spelling.text.size();
    })->text.size();

// How the triangle's columns are told apart in the message: the first and the last of them.
constexpr std::string_view kTriangleColumns = "X1 … H3";

// Capitals of one run of code points and how far below them their small letters lie.
struct TCaseRun {
  char32_t first;
  char32_t last;
  char32_t toLower;
};

constexpr std::array kCapitals = {
    TCaseRun{U'A', U'Z', U'a' - U'A'},
    TCaseRun{U'\u0410', U'\u042F', U'\u0430' - U'\u0410'},  // А..Я
    TCaseRun{U'\u0400', U'\u040F', U'\u0450' - U'\u0400'},  // Ѐ..Џ, Ё among them
};

char32_t LowerCodePoint(char32_t code) {
  for (const TCaseRun& run : kCapitals) {
    if (code >= run.first && code <= run.last) return code + run.toLower;
  }
  return code;
}

// Every capital above lies below U+0800, so one or two bytes of UTF-8 hold it and its small letter.
constexpr unsigned kAscii = 0x80U;
constexpr unsigned kTwoByteLead = 0xC0U;  // 110xxxxx
constexpr unsigned kTwoByteLeadMask = 0xE0U;
constexpr unsigned kTwoByteLeadBits = 0x1FU;
constexpr unsigned kContinuation = 0x80U;  // 10xxxxxx
constexpr unsigned kContinuationMask = 0xC0U;
constexpr unsigned kContinuationBits = 0x3FU;
constexpr unsigned kContinuationShift = 6U;

bool LeadsTwoBytes(unsigned char byte) { return (byte & kTwoByteLeadMask) == kTwoByteLead; }
bool Continues(unsigned char byte) { return (byte & kContinuationMask) == kContinuation; }

void AppendUtf8(std::string& text, char32_t code) {
  if (code < kAscii) {
    text += static_cast<char>(code);
    return;
  }
  text += static_cast<char>(kTwoByteLead | (code >> kContinuationShift));
  text += static_cast<char>(kContinuation | (code & kContinuationBits));
}

template <std::size_t Count>
std::optional<TColumnName> SpelledIn(const std::array<TColumnSpelling, Count>& spellings,
                                     std::string_view lowered) {
  const auto* const found = std::ranges::find_if(
      spellings,
      [lowered](const TColumnSpelling& spelling) { return LowerCase(spelling.text) == lowered; });
  if (found == spellings.end()) return std::nullopt;
  return found->column;
}

std::optional<TColumnName> Spelled(std::string_view lowered) {
  if (std::optional<TColumnName> column = SpelledIn(kSpellings, lowered)) return column;
  return SpelledIn(kZoneSpellings, lowered);
}

// A coordinate's spelling followed by its vertex: "x1", "northing3".
std::optional<TColumnName> WithVertex(std::string_view lowered) {
  if (lowered.size() < 2) return std::nullopt;
  const char digit = lowered.back();
  if (digit < '1' || digit > '0' + kVerticesPerTriangle) return std::nullopt;
  std::optional<TColumnName> column = Spelled(lowered.substr(0, lowered.size() - 1));
  if (!column || column->kind != TColumnKind::Coordinate) return std::nullopt;
  column->vertex = digit - '0';
  return column;
}

std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string LowerCase(std::string_view text) {
  std::string lowered;
  lowered.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < kAscii) {
      AppendUtf8(lowered, LowerCodePoint(byte));
    } else if (LeadsTwoBytes(byte) && at + 1 < text.size() &&
               Continues(static_cast<unsigned char>(text[at + 1]))) {
      const char32_t code = ((byte & kTwoByteLeadBits) << kContinuationShift) |
                            (static_cast<unsigned char>(text[++at]) & kContinuationBits);
      AppendUtf8(lowered, LowerCodePoint(code));
    } else {
      lowered += text[at];
    }
  }
  return lowered;
}

std::optional<TColumnName> ColumnNamed(std::string_view text) {
  const std::string_view name = WithoutBlanks(text);
  if (name.size() > kLongestSpelling + 1) return std::nullopt;
  const std::string lowered = LowerCase(name);
  if (std::optional<TColumnName> column = Spelled(lowered)) return column;
  return WithVertex(lowered);
}

std::string UnderstoodColumnNames() {
  std::string names;
  for (std::size_t index = 0; index < kSpellings.size(); ++index) {
    if (index > 0) {
      names += kSpellings.at(index - 1).column == kSpellings.at(index).column ? ", " : "; ";
    }
    names += kSpellings.at(index).text;
  }
  return names.append("; ").append(kTriangleColumns);
}

}  // namespace model
