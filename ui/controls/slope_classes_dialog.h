// The small dialog «Классы уклонов…»: the slope classes' bounds typed as a list, refused there
// until they rise.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "model/text/slope_bounds.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

inline constexpr char kSlopeClassesCaption[] = "Классы уклонов…";
inline constexpr char kSlopeClassesTitle[] = "Классы уклонов";

// Shows the list of the classes given in one line; «ОК» (or Enter) takes the list once it reads
// (ReadSlopeBounds) and
// otherwise shows the refusal, which names the first faulty bound, and stays open; «По умолчанию»
// puts the usual list back into the field.
class TSlopeClassesDialog : public QDialog {
  Q_OBJECT

 public:
  TSlopeClassesDialog(const model::TSlopeClasses& classes, QWidget* parent = nullptr);

  // The classes «ОК» took; none before, or after «Отмена».
  [[nodiscard]] const std::optional<model::TSlopeClasses>& Chosen() const { return chosen_; }

  QLineEdit* edtBounds = nullptr;
  QLabel* lblRefusal = nullptr;
  QPushButton* btnDefault = nullptr;

  void accept() override;

 private:
  std::optional<model::TSlopeClasses> chosen_;
};

// Asks for the classes, starting from these; none when the user gave up. The form's tests put a
// function of their own in its place.
using TSlopeClassesPresenter =
    std::function<std::optional<model::TSlopeClasses>(QWidget*, const model::TSlopeClasses&)>;
[[nodiscard]] std::optional<model::TSlopeClasses> AskSlopeClasses(
    QWidget* parent, const model::TSlopeClasses& classes);

}  // namespace ui
