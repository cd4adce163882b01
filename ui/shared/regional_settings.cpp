// Reading the decimal separator from the system locale.
#include "ui/shared/regional_settings.h"

#include <QLocale>

#include "model/text/decimal_separator.h"

namespace ui {

void ReadDecimalSeparator() {
  model::SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

}  // namespace ui
