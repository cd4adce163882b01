// TForm1's commands on the whole set of triangles: «Вставить все треугольники» (a job's text too)
// and «Копировать все треугольники», their window-wide shortcuts, the grid's context menu and the
// question first.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/job.h"
#include "model/russian_plural.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/text/clipboard_encoding.h"
#include "model/text/decimal_separator.h"
#include "model/text/job_text.h"
#include "model/text/slope_bounds.h"
#include "model/text/triangle_table_text.h"
#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/form/unMain.h"
#include "ui/shared/action.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/long_step.h"
#include "ui/shared/model_text.h"

namespace {

constexpr char kPasteAllCaption[] = "Вставить все треугольники";
constexpr char kCopyAllCaption[] = "Копировать все треугольники";
constexpr QKeyCombination kPasteAllKey = Qt::CTRL | Qt::SHIFT | Qt::Key_V;
constexpr QKeyCombination kCopyAllKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
constexpr char kReplaceQuestion[] = "Заменить треугольники (%1) данными из буфера обмена (%2)?";
constexpr char kReplaceByPointsQuestion[] =
    "Заменить треугольники (%1) треугольниками по точкам (%2 → %3%4)?";
constexpr char kMergedRows[] = ", повторов объединено: %1";
constexpr char kPointsNote[] = "Поверхность по точкам: %1 → %2%3";
// What a long paste or copy of a large set is doing, over the window.
constexpr char kReadingStatus[] = "Чтение данных из буфера обмена…";
constexpr char kSurfaceStatus[] = "Построение поверхности по точкам…";
constexpr char kCopyingStatus[] = "Копирование треугольников…";

using ui::IntegerText;
using ui::NewAction;

// The clipboard's text as the other program wrote it: Qt's text() would have replaced the letters
// of a text in another encoding than UTF-8 by U+FFFD, and two line names by the same.
std::string ClipboardBytes() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  QByteArray bytes = data != nullptr ? data->data("text/plain") : QByteArray();
  if (bytes.isEmpty()) bytes = clipboard->text().toUtf8();
  return bytes.toStdString();
}

// What a paste puts in the store, the question before it replaces triangles in use, and the note
// that the memo shows after it.
struct TPaste {
  std::vector<model::TTriangle> triangles;
  QString question;
  QString note;
  model::TLineMarksHandle lineMarks;    // none for typed triangles
  model::TPointNamesHandle pointNames;  // none for typed triangles, and for points without names
  bool fromPoints = false;
};

TPaste TrianglePaste(std::vector<model::TTriangle> triangles) {
  const QString question = QString::fromUtf8(kReplaceQuestion)
                               .arg(IntegerText(model::Store.TriangleCount),
                                    IntegerText(static_cast<std::int32_t>(triangles.size())));
  return {std::move(triangles), question, {}, {}, {}, false};
}

// "320 точек", or "320 точек, 2 линии перелома" for a surface with breaklines.
QString PointsText(const model::TSurface& surface) {
  QString text = ui::CountedText(surface.pointCount, model::kPointNoun);
  if (surface.lineCount > 0) text += ", " + ui::CountedText(surface.lineCount, model::kLineNoun);
  return text;
}

// The points that have a name or number, in the order of their rows.
model::TPointNamesHandle PointNames(std::span<const model::TSurveyPoint> points) {
  std::vector<model::TPointName> names;
  for (const model::TSurveyPoint& point : points) {
    if (!point.name.empty()) names.push_back({point.vertex, point.name});
  }
  if (names.empty()) return nullptr;
  return std::make_shared<const std::vector<model::TPointName>>(std::move(names));
}

TPaste PointPaste(std::span<const model::TSurveyPoint> points) {
  model::TSurface surface = model::TriangulateSurvey(points, model::kMostPastedTriangles);
  const QString merged = surface.mergedRows == 0
                             ? QString()
                             : QString::fromUtf8(kMergedRows)
                                   .arg(IntegerText(static_cast<std::int32_t>(surface.mergedRows)));
  const QString pointsText = PointsText(surface);
  const QString madeText = ui::CountedText(surface.triangles.size(), model::kTriangleNoun);
  return {std::move(surface.triangles),
          QString::fromUtf8(kReplaceByPointsQuestion)
              .arg(IntegerText(model::Store.TriangleCount), pointsText, madeText, merged),
          QString::fromUtf8(kPointsNote).arg(pointsText, madeText, merged),
          surface.lineEdges.empty() ? nullptr
                                    : std::make_shared<const std::vector<model::TBreaklineEdge>>(
                                          std::move(surface.lineEdges)),
          PointNames(points),
          true};
}

}  // namespace

void TForm1::CreateTriangleSetActions() {
  actPasteAllTriangles = NewAction(this, kPasteAllCaption, {kPasteAllKey}, Qt::WindowShortcut);
  actPasteAllTriangles->setObjectName("actPasteAllTriangles");
  connect(actPasteAllTriangles, &QAction::triggered, this,
          [this] { RunGuarded([this] { actPasteAllTrianglesExecute(); }); });
  actCopyAllTriangles = NewAction(this, kCopyAllCaption, {kCopyAllKey}, Qt::WindowShortcut);
  actCopyAllTriangles->setObjectName("actCopyAllTriangles");
  connect(actCopyAllTriangles, &QAction::triggered, this,
          [this] { RunGuarded([this] { actCopyAllTrianglesExecute(); }); });
  addActions({actPasteAllTriangles, actCopyAllTriangles});
  // Below the grid's own entries for the selected cells.
  grdTriangle->addActions({actPasteAllTriangles, actCopyAllTriangles});
}

// The whole clipboard is read, and points are triangulated, before anything changes, so a refused
// table changes nothing. The grid's unsaved edits are not stored: the set they belong to is being
// replaced.
void TForm1::actPasteAllTrianglesExecute() {
  const std::string bytes = ClipboardBytes();
  // The first row alone tells a job, so a table's bytes are decoded once, by its reading.
  const std::string_view firstRow = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
  if (model::IsJobText(model::DecodeClipboardBytes(firstRow).text, model::DecimalSeparator())) {
    PasteJob(model::DecodeClipboardBytes(bytes).text);
    return;
  }
  model::TPastedTable table = ui::RunLongStep(this, QString::fromUtf8(kReadingStatus), [&bytes] {
    return model::ReadClipboardTable(bytes);
  });
  if (!table.rings.empty()) {
    PasteSiteBoundary(table.rings, table.notes);
    return;
  }
  if (!table.zones.empty()) {
    PasteSiteZones(table.zones, table.notes);
    return;
  }
  const TPaste paste = table.points.empty()
                           ? TrianglePaste(std::move(table.triangles))
                           : ui::RunLongStep(this, QString::fromUtf8(kSurfaceStatus),
                                             [&table] { return PointPaste(table.points); });
  if (model::Store.TriangleCount > 0 &&
      !questionPresenter_(QString::fromUtf8(ui::kApplicationTitle), paste.question)) {
    return;
  }
  // A step that «Отменить» in the plan takes back; the form then shows triangle 1 of the new set.
  EditSet(
      [&paste] {
        model::ReplaceTriangles(model::Store, paste.triangles);
        model::SetLineMarks(model::Store, paste.lineMarks);
        model::SetPointNames(model::Store, paste.pointNames);
        model::SetFromPoints(model::Store, paste.fromPoints);
      },
      ui::WithLines(paste.note, table.notes));
}

// The grid is stored first, as «Расчет» stores it, so the copy holds what the user sees.
void TForm1::actCopyAllTrianglesExecute() {
  Refresh();
  QGuiApplication::clipboard()->setText(ui::RunLongStep(
      this, QString::fromUtf8(kCopyingStatus),
      [] { return ui::FromUtf8(model::WriteTriangleTable(model::InUse(model::Store))); }));
}
