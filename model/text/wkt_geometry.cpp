// Reading Well-Known Text: the type word and its dimensions, the nested brackets of each shape,
// and every number rounded once to the nearest double.
#include "model/text/wkt_geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/errors.h"
#include "model/text/column_names.h"

namespace model {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kEmpty = "empty";

// The words that follow a type, or stand after it apart, for its extra numbers.
enum class TDimensions { Plan, Z, M, ZM };

struct TTypeWord {
  std::string_view lowered;
  TWktShape shape;
  bool multi;
};

// Longest first, so that "multipoint" is not taken for "point" followed by a dimension.
constexpr std::array kTypes = {
    TTypeWord{"multilinestring", TWktShape::Line, true},
    TTypeWord{"multipolygon", TWktShape::Polygon, true},
    TTypeWord{"multipoint", TWktShape::Point, true},
    TTypeWord{"linestring", TWktShape::Line, false},
    TTypeWord{"polygon", TWktShape::Polygon, false},
    TTypeWord{"point", TWktShape::Point, false},
};

// Types of the standard that this reader does not take, named in the refusal rather than called
// no geometry at all.
constexpr std::array<std::string_view, 12> kOtherTypes = {"geometrycollection",
                                                          "circularstring",
                                                          "compoundcurve",
                                                          "curvepolygon",
                                                          "multicurve",
                                                          "multisurface",
                                                          "polyhedralsurface",
                                                          "triangle",
                                                          "tin",
                                                          "curve",
                                                          "surface",
                                                          "geometry"};

struct TDimensionWord {
  std::string_view lowered;
  TDimensions dimensions;
};

constexpr std::array kDimensionWords = {
    TDimensionWord{"zm", TDimensions::ZM},
    TDimensionWord{"z", TDimensions::Z},
    TDimensionWord{"m", TDimensions::M},
};

std::optional<TDimensions> DimensionsNamed(std::string_view lowered) {
  for (const TDimensionWord& word : kDimensionWords) {
    if (lowered == word.lowered) return word.dimensions;
  }
  return std::nullopt;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberCharacter(char c) {
  return IsDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// The characters of UTF-8 text before byte `at`: a message counts characters, not bytes.
std::size_t CharactersBefore(std::string_view text, std::size_t at) {
  return static_cast<std::size_t>(std::ranges::count_if(text.substr(0, at), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
  }));
}

// A number's text as C writes it: sign, digits, a full stop and digits (one side may be empty,
// not both), then "e" or "E", a sign and at least one digit.
bool IsDecimal(std::string_view token) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < token.size() && IsDigit(token[at])) ++at;
    return at - from;
  };
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
  std::size_t mantissa = digits();
  if (at < token.size() && token[at] == '.') {
    ++at;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    if (digits() == 0) return false;
  }
  return at == token.size();
}

// Whether a decimal that the C++ library cannot hold lies at or above 1 (it overflows) rather
// than below (it underflows to zero): the power of ten of its first nonzero digit decides, the
// exponent held back from overflowing the count.
bool AtLeastOne(std::string_view token) {
  constexpr std::int64_t kExponentCap = 1'000'000'000'000;
  const std::size_t mark = token.find_first_of("eE");
  std::int64_t exponent = 0;
  if (mark != std::string_view::npos) {
    std::string_view digits = token.substr(mark + 1);
    const bool negative = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = token.substr(0, mark);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  const auto power = first < point ? static_cast<std::int64_t>(point - first - 1)
                                   : -static_cast<std::int64_t>(first - point);
  return power + exponent >= 0;
}

class TWktReader {
 public:
  TWktReader(std::string_view text, std::size_t row, std::size_t column)
      : text_(text), row_(row), column_(column) {}

  TWktGeometry Read() {
    SkipBlanks();
    TWktGeometry geometry = TypeWord();
    SkipBlanks();
    if (std::optional<std::string> word = PeekWord()) {
      const std::optional<TDimensions> dimensions = DimensionsNamed(*word);
      if (dimensions && !declared_) {
        Declare(*dimensions);
        at_ += word->size();
        SkipBlanks();
      }
    }
    TakeEmptyOrNot();
    ReadParts(geometry);
    SkipBlanks();
    if (at_ != text_.size()) Fail();
    geometry.hasZ = dimensions_ == TDimensions::Z || dimensions_ == TDimensions::ZM;
    return geometry;
  }

 private:
  [[noreturn]] void Fail() const {
    throw ETableError::NotWkt(row_, column_, text_, CharactersBefore(text_, at_) + 1);
  }

  void SkipBlanks() { at_ = std::min(text_.find_first_not_of(kBlanks, at_), text_.size()); }

  // The word that starts here, lowered; nothing when no letter does.
  [[nodiscard]] std::optional<std::string> PeekWord() const {
    std::size_t end = at_;
    while (end < text_.size() && IsLetter(text_[end])) ++end;
    if (end == at_) return std::nullopt;
    return LowerCase(text_.substr(at_, end - at_));
  }

  void Declare(TDimensions dimensions) {
    declared_ = true;
    dimensions_ = dimensions;
    numbers_ = dimensions == TDimensions::Plan ? 2 : dimensions == TDimensions::ZM ? 4 : 3;
  }

  // The type, and the dimensions written on to it as QGIS writes them: "PointZ", "LineStringZM".
  TWktGeometry TypeWord() {
    const std::optional<std::string> word = PeekWord();
    if (!word) Fail();
    for (const TTypeWord& type : kTypes) {
      if (!word->starts_with(type.lowered)) continue;
      const std::string_view rest = std::string_view(*word).substr(type.lowered.size());
      if (!rest.empty()) {
        const std::optional<TDimensions> dimensions = DimensionsNamed(rest);
        if (!dimensions) break;
        Declare(*dimensions);
      }
      at_ += word->size();
      return {type.shape, type.multi, false, {}};
    }
    const std::string_view bare = TypeWithoutDimensions(*word);
    if (std::ranges::find(kOtherTypes, bare) != kOtherTypes.end()) {
      throw ETableError::UnreadGeometry(row_, column_, text_.substr(at_, word->size()));
    }
    Fail();
  }

  static std::string_view TypeWithoutDimensions(std::string_view word) {
    for (const TDimensionWord& dimensions : kDimensionWords) {
      if (word.ends_with(dimensions.lowered)) {
        const std::string_view bare = word.substr(0, word.size() - dimensions.lowered.size());
        if (std::ranges::find(kOtherTypes, bare) != kOtherTypes.end()) return bare;
      }
    }
    return word;
  }

  // EMPTY where brackets are awaited: the geometry, or one of its parts, has no vertex.
  void TakeEmptyOrNot() {
    const std::optional<std::string> word = PeekWord();
    if (word && *word == kEmpty) throw ETableError::EmptyGeometry(row_, column_, text_);
  }

  void Take(char wanted) {
    SkipBlanks();
    if (at_ == text_.size() || text_[at_] != wanted) Fail();
    ++at_;
  }

  bool TakeIf(char wanted) {
    SkipBlanks();
    if (at_ == text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
  }

  // "(" item {"," item} ")", EMPTY refused before each item.
  template <typename Item>
  void List(Item item) {
    Take('(');
    do {
      SkipBlanks();
      TakeEmptyOrNot();
      item();
    } while (TakeIf(','));
    Take(')');
  }

  void ReadParts(TWktGeometry& geometry) {
    const auto path = [this](TWktPath& vertices) { List([&] { vertices.push_back(Vertex()); }); };
    const auto polygon = [&](std::vector<TWktPath>& rings) {
      List([&] { path(rings.emplace_back()); });
    };
    const auto part = [&] {
      std::vector<TWktPath>& rings = geometry.parts.emplace_back();
      switch (geometry.shape) {
        case TWktShape::Point:
          rings.emplace_back().push_back(PointBody());
          break;
        case TWktShape::Line:
          path(rings.emplace_back());
          break;
        case TWktShape::Polygon:
          polygon(rings);
          break;
      }
    };
    if (geometry.multi) {
      List(part);
    } else if (geometry.shape == TWktShape::Point) {
      Take('(');
      geometry.parts.emplace_back().emplace_back().push_back(Vertex());
      Take(')');
    } else {
      part();
    }
  }

  // A multipoint's point, bracketed or not.
  TWktVertex PointBody() {
    if (!TakeIf('(')) return Vertex();
    const TWktVertex vertex = Vertex();
    Take(')');
    return vertex;
  }

  // Two to four numbers apart; the first vertex of an undeclared geometry sets how many.
  TWktVertex Vertex() {
    std::array<double, 4> numbers{};
    std::size_t count = 0;
    SkipBlanks();
    while (count < numbers.size() && at_ < text_.size() && IsNumberCharacter(text_[at_])) {
      numbers.at(count++) = Number();
      const std::size_t before = at_;
      SkipBlanks();
      if (at_ == before) break;  // a number ends at a blank, a comma or a bracket
    }
    if (count < 2) Fail();
    if (!declared_) {
      Declare(count == 2 ? TDimensions::Plan : count == 3 ? TDimensions::Z : TDimensions::ZM);
    }
    if (count != numbers_) Fail();
    const bool hasZ = dimensions_ == TDimensions::Z || dimensions_ == TDimensions::ZM;
    return {numbers[0], numbers[1], hasZ ? numbers[2] : 0.0};
  }

  double Number() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsNumberCharacter(text_[at_])) ++at_;
    const std::string_view token = text_.substr(start, at_ - start);
    if (!IsDecimal(token)) {
      at_ = start;
      Fail();
    }
    // The C++ reader takes no plus sign.
    const std::string_view digits = token.front() == '+' ? token.substr(1) : token;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
      if (AtLeastOne(token)) throw ETableError::Overflow(row_, column_, token);
      return token.front() == '-' ? -0.0 : 0.0;
    }
    return value;
  }

  std::string_view text_;
  std::size_t row_;
  std::size_t column_;
  std::size_t at_ = 0;
  bool declared_ = false;
  TDimensions dimensions_ = TDimensions::Plan;
  std::size_t numbers_ = 0;  // a vertex's numbers, once declared or set by the first vertex
};

}  // namespace

TWktGeometry ReadWkt(std::string_view text, std::size_t row, std::size_t column) {
  return TWktReader(text, row, column).Read();
}

}  // namespace model
