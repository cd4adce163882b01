// The window «План поверхности»: the plan of the stored triangles, the lists of those that cannot
// be filled, and the status line of the triangle under the pointer and of the whole set.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "model/plan/plan_area.h"

class QLabel;

namespace ui {

class TPlanCanvas;

inline constexpr char kPlanCaption[] = "План поверхности";

// A non-modal window owned by the main window. It reads the store when told that the store
// changed, once the handler that changed it has returned, and paints on paint events only.
class TPlanWindow : public QWidget {
  Q_OBJECT

 public:
  using TPickTriangle = std::function<void(int number)>;

  TPlanWindow(QWidget* owner, TPickTriangle pick);

  TPlanCanvas* Canvas() const { return canvas_; }
  [[nodiscard]] QString StatusText() const;
  [[nodiscard]] QString ListsText() const;
  // The picture as it stands, at the screen's pixel density, as Ctrl+C puts it on the clipboard.
  [[nodiscard]] QImage Picture() const;

 public slots:
  // Cheap: notes the change and reads the store once the event loop is back.
  void StoreChanged();
  void CopyPicture();

 private:
  void ReadStore();
  void ShowHovered(int number);
  void ShowSummary();
  [[nodiscard]] QString SetLine() const;
  [[nodiscard]] QString HoveredLine() const;

  TPickTriangle pick_;
  TPlanCanvas* canvas_ = nullptr;
  QLabel* lists_ = nullptr;
  QLabel* status_ = nullptr;
  model::TPlanFacts facts_;
  bool readPending_ = false;
  int hovered_ = 0;
};

}  // namespace ui
