// The longest text that a field of the window takes, and the guard that holds its fields to it.
#pragma once

class QLineEdit;

namespace ui {

// Far beyond any number's text, and short enough that a keystroke's cost, which grows with the
// text's length in a line editor, stays too small to notice.
inline constexpr int kMaxFieldCharacters = 1000;

// Refuses, whole, any typing or paste that would make the field's text longer than
// kMaxFieldCharacters characters (UTF-16 units), instead of cutting it silently as a maximum
// length would; the field then emits inputRejected, for the caller to say so. A shorter edit of
// a text that is already longer is taken, so that the user can shorten it.
void LimitFieldLength(QLineEdit* field);

}  // namespace ui
