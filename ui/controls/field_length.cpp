// The length guard of the window's text fields: a validator that refuses over-long texts.
#include "ui/controls/field_length.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

namespace ui {

namespace {

class TLengthValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& /*position*/) const override {
    return input.size() > kMaxFieldCharacters ? Invalid : Acceptable;
  }
};

}  // namespace

void LimitFieldLength(QLineEdit* field) {
  // The validator alone decides, so that nothing is cut without a word.
  field->setMaxLength(std::numeric_limits<int>::max());
  field->setValidator(new TLengthValidator(field));
}

}  // namespace ui
