// TForm1's commands on the whole set of triangles: «Вставить все треугольники» and «Копировать все
// треугольники», their window-wide shortcuts, the grid's context menu and the question first.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/text/triangle_table_text.h"
#include "model/triangle_store.h"
#include "ui/application_identity.h"
#include "ui/form_layout.h"
#include "ui/model_text.h"
#include "ui/triangle_grid.h"
#include "ui/unMain.h"
#include "ui/window_action.h"

namespace {

constexpr char kPasteAllCaption[] = "Вставить все треугольники";
constexpr char kCopyAllCaption[] = "Копировать все треугольники";
constexpr QKeyCombination kPasteAllKey = Qt::CTRL | Qt::SHIFT | Qt::Key_V;
constexpr QKeyCombination kCopyAllKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
constexpr char kReplaceQuestion[] = "Заменить треугольники (%1) данными из буфера обмена (%2)?";

using ui::NewWindowAction;

}  // namespace

void TForm1::CreateTriangleSetActions() {
  actPasteAllTriangles = NewWindowAction(this, kPasteAllCaption, kPasteAllKey);
  actPasteAllTriangles->setObjectName("actPasteAllTriangles");
  connect(actPasteAllTriangles, &QAction::triggered, this,
          [this] { RunGuarded([this] { actPasteAllTrianglesExecute(); }); });
  actCopyAllTriangles = NewWindowAction(this, kCopyAllCaption, kCopyAllKey);
  actCopyAllTriangles->setObjectName("actCopyAllTriangles");
  connect(actCopyAllTriangles, &QAction::triggered, this,
          [this] { RunGuarded([this] { actCopyAllTrianglesExecute(); }); });
  // Below the grid's own entries for the selected cells.
  grdTriangle->addActions({actPasteAllTriangles, actCopyAllTriangles});
}

// The whole clipboard is read before anything changes, so a refused table changes nothing.
// The grid's unsaved edits are not stored: the set they belong to is being replaced.
void TForm1::actPasteAllTrianglesExecute() {
  const std::vector<model::TTriangle> triangles =
      model::ReadTriangleTable(QGuiApplication::clipboard()->text().toStdString());
  if (model::TriangleCount > 0) {
    const QString question = QString::fromUtf8(kReplaceQuestion)
                                 .arg(ui::IntegerText(model::TriangleCount),
                                      ui::IntegerText(static_cast<std::int32_t>(triangles.size())));
    if (!questionPresenter_(QString::fromUtf8(ui::kApplicationTitle), question)) return;
  }
  model::ReplaceTriangles(triangles);
  edtCount->setText(ui::IntegerText(model::TriangleCount));
  ListTriangles();
  Inter();
}

// The grid is stored first, as «Расчет» stores it, so the copy holds what the user sees.
void TForm1::actCopyAllTrianglesExecute() {
  Refresh();
  QGuiApplication::clipboard()->setText(ui::FromUtf8(model::WriteTriangleTable()));
}
