// The plan's status line: a fixed number of lines, each cut to the width it has.
#include "ui/plan/plan_status_line.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStringList>

namespace ui {

TPlanStatusLine::TPlanStatusLine(QWidget* parent) : QLabel(parent) {
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TPlanStatusLine::SetFullText(const QString& text) {
  if (text == full_) return;
  full_ = text;
  setToolTip(full_);
  setAccessibleName(full_);
  ShowElided();
}

// Wide enough for nothing in particular: the window decides the width, never the text.
QSize TPlanStatusLine::sizeHint() const {
  const QFontMetrics metrics(font());
  const QMargins margins = contentsMargins();
  return {metrics.averageCharWidth(),
          metrics.lineSpacing() * kLines + margins.top() + margins.bottom()};
}

QSize TPlanStatusLine::minimumSizeHint() const { return sizeHint(); }

void TPlanStatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowElided();
}

void TPlanStatusLine::ShowElided() {
  const QFontMetrics metrics(font());
  const int width = contentsRect().width();
  QStringList lines = full_.split(u'\n');
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, width);
  setText(lines.join(u'\n'));
}

}  // namespace ui
