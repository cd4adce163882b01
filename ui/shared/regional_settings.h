// The user's regional settings that the program follows: the decimal separator.
#pragma once

namespace ui {

// Hands the system locale's decimal symbol to the model, which keeps it when it is a single
// character and uses "." otherwise.
void ReadDecimalSeparator();

}  // namespace ui
