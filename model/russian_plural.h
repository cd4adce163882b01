// The Russian form of a noun after a count, for the messages and questions that count things.
#pragma once

#include <cstddef>
#include <string_view>

namespace model {

// The three forms of a noun: after 1 (and 21, 31, …), after 2 to 4 (22 to 24, …) and after the
// rest, 11 to 14 among them.
struct TNounForms {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

inline constexpr TNounForms kNumberNoun{"число", "числа", "чисел"};
inline constexpr TNounForms kPointNoun{"точка", "точки", "точек"};
inline constexpr TNounForms kTriangleNoun{"треугольник", "треугольника", "треугольников"};
inline constexpr TNounForms kCornerNoun{"вершина", "вершины", "вершин"};
inline constexpr TNounForms kLineNoun{"линия перелома", "линии перелома", "линий перелома"};
inline constexpr TNounForms kHoleNoun{"отверстие", "отверстия", "отверстий"};
// After «не больше», which asks for the genitive: "не больше 21 знака", "не больше 3 знаков".
inline constexpr TNounForms kCharacterGenitiveNoun{"знака", "знаков", "знаков"};

// 1 -> one, 3 -> few, 5 -> many, 12 -> many, 22 -> few: "3 точки", "12 точек", "21 треугольник".
[[nodiscard]] constexpr std::string_view CountNoun(std::size_t count, const TNounForms& forms) {
  constexpr std::size_t kTeensFirst = 11;
  constexpr std::size_t kTeensLast = 14;
  const std::size_t lastTwo = count % 100;
  const std::size_t last = count % 10;
  if (lastTwo >= kTeensFirst && lastTwo <= kTeensLast) return forms.many;
  if (last == 1) return forms.one;
  if (last >= 2 && last <= 4) return forms.few;
  return forms.many;
}

}  // namespace model
