// A push button that Enter presses while it has the focus, without being a default button.
#pragma once

#include <QPushButton>

namespace ui {

// Enter and keypad Enter press the focused button once, as Space does; an auto-repeated key
// presses nothing more. Enter in any other control never reaches it: the button is neither
// default nor auto-default.
class TEnterButton : public QPushButton {
  Q_OBJECT

 public:
  TEnterButton(const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
