// The plan's status line: always as high as its longest text, and never wider than the window.
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

class QResizeEvent;

namespace ui {

// It keeps room for kLines lines whatever it says, so that the drawing above it keeps its scale
// and place when the pointer's triangle adds a line; a line wider than the window is cut with an
// ellipsis, and the whole text is its tooltip and what a screen reader reads.
class TPlanStatusLine : public QLabel {
 public:
  // The most the status says: the triangle under the pointer, the line beside it, the set.
  static constexpr int kLines = 3;

  explicit TPlanStatusLine(QWidget* parent);

  void SetFullText(const QString& text);
  [[nodiscard]] const QString& FullText() const { return full_; }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowElided();

  QString full_;
};

}  // namespace ui
