// Qt's own texts (context menus, the buttons of standard boxes) in Russian, like the window.
#pragma once

class QCoreApplication;

namespace ui {

// Installs Qt's Russian translations, compiled into the program or from Qt's translations folder,
// whatever the system locale, since the whole window is Russian. Returns false, and changes
// nothing, when they are missing: the program then runs with Qt's English texts.
bool LoadQtTranslations(QCoreApplication& application);

}  // namespace ui
