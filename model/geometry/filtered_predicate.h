// The one form of every filtered predicate: a cheap stage's answer, else the next stage's.
#pragma once

#include <optional>

namespace model {

// What a stage returns when it cannot tell the sign.
inline constexpr int kUndecidedSign = 2;

// What a cheap stage decided, or, where it returned its marker `undecided`, what the next stage
// returns. The next stage is a callable so that it costs nothing where the cheap one decides:
// with a stage that decides nearly always and an exact one, DecidedOr(fast, undecided, exact) is
// the exact answer at the cheap stage's price. The cheap stage is an argument, evaluated inline:
// a callable for it too cost the triangulation 70 %, since GCC did not inline it.
template <typename TValue, typename NextStage>
[[nodiscard, gnu::always_inline]] inline TValue DecidedOr(TValue value, TValue undecided,
                                                          const NextStage& next) {
  return value != undecided ? value : next();
}

// For signs: −1, 0, 1, or kUndecidedSign for the next stage, which may return it again for a
// stage after it. DecidedOr(FastOrientation(a, b, c), beyond) is Orientation.
template <typename NextStage>
[[nodiscard, gnu::always_inline]] inline int DecidedOr(int sign, const NextStage& next) {
  return DecidedOr(sign, kUndecidedSign, next);
}

// For stages that give a value or std::nullopt where they cannot decide it:
// DecidedOr(FastTriangleArea(t), [&] { return ExactTriangleArea(t); }) is TriangleArea.
template <typename TValue, typename NextStage>
[[nodiscard, gnu::always_inline]] inline TValue DecidedOr(const std::optional<TValue>& value,
                                                          const NextStage& next) {
  return value ? *value : next();
}

}  // namespace model
