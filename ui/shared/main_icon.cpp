// Loads the main icon from the compiled-in resource.
#include "ui/shared/main_icon.h"

#include <array>

// The resource lives in a static library, so nothing registers it unless asked.
static void LoadIconResource() { Q_INIT_RESOURCE(icons); }

namespace ui {

namespace {

constexpr std::array kIconSizes = {16, 24, 32, 48, 64, 256};

}  // namespace

QIcon MainIcon() {
  static const bool kLoaded = (LoadIconResource(), true);
  Q_UNUSED(kLoaded);
  QIcon icon;
  for (const int size : kIconSizes) {
    icon.addFile(QStringLiteral(":/icons/triangle-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace ui
