// The question box: asks before the window's triangles are replaced.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Asks one question: true to go ahead, false to leave everything as it is.
using TQuestionPresenter = std::function<bool(const QString& caption, const QString& text)>;

// The modal question box owned by `owner`, its text shown as plain text, with the buttons
// «Заменить» (the default, Enter) and «Отмена» (Escape, and the window's close button).
[[nodiscard]] bool AskToReplace(QWidget* owner, const QString& caption, const QString& text);

}  // namespace ui
