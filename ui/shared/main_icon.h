// The program's main icon: a triangle on a grid, in the sizes the window system asks for.
#pragma once

#include <QIcon>

namespace ui {

[[nodiscard]] QIcon MainIcon();

}  // namespace ui
