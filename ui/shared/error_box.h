// The error box: how every error a handler raises reaches the user.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace ui {

// The message as the box shows it: a "." is appended when the message is not empty and its
// last character's code lies above that of "." (0x2E).
//   "abc" -> "abc.", "x." -> "x.", "x!" -> "x!", "x " -> "x ", "" -> "".
[[nodiscard]] QString ErrorBoxText(const QString& message);

// Shows one error: caption and the text with its full stop already applied.
using TErrorPresenter = std::function<void(const QString& caption, const QString& text)>;

// The modal stop box with one OK button, owned by `owner`; closes an open drop-down list first
// so that the box gets the keyboard. The text is shown as plain text, markup and all. Ctrl+C
// copies the caption, the text and the button, each between lines of dashes.
void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text);

// Ctrl+C in the box copies the caption, the text (as given, before any wrapping) and the buttons,
// each between lines of dashes, the way a box on the desktop copies itself: every box of the
// program's has it.
void AddCopyKey(QMessageBox& box, const QString& text);

}  // namespace ui
