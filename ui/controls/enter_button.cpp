// The button that Enter presses while it has the focus.
#include "ui/controls/enter_button.h"

#include <QKeyEvent>

namespace ui {

namespace {

bool IsPlainEnter(const QKeyEvent* event) {
  const int key = event->key();
  return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

TEnterButton::TEnterButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setAutoDefault(false);
  setDefault(false);
}

void TEnterButton::keyPressEvent(QKeyEvent* event) {
  if (!IsPlainEnter(event)) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) click();
}

}  // namespace ui
