// The one form of every filtered predicate: a cheap stage's sign, else the next stage's.
#pragma once

namespace model {

// What a stage returns when it cannot tell the sign.
inline constexpr int kUndecidedSign = 2;

// The sign a cheap stage decided, or, where it returned kUndecidedSign, what the next stage
// returns: −1, 0, 1 or kUndecidedSign again for a stage after it. The next stage is a callable so
// that it costs nothing where the cheap one decides: with a double stage that decides nearly
// always and an exact one, DecidedOr(fast, exact) is the exact sign at the double stage's price.
template <typename NextStage>
[[nodiscard, gnu::always_inline]] inline int DecidedOr(int sign, const NextStage& next) {
  return sign != kUndecidedSign ? sign : next();
}

}  // namespace model
