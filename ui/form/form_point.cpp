// TForm1's «Изменить точку…» from the plan: a small dialog with the point's X, Y and H, and the
// move of the point in every triangle at it as one step to undo.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QString>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/numbers/extended.h"
#include "model/set/point_moves.h"
#include "model/text/real_parse.h"
#include "model/triangle.h"
#include "model/triangle_store.h"
#include "ui/form/unMain.h"
#include "ui/plan/plan_window.h"
#include "ui/shared/model_text.h"

namespace {

constexpr char kPointTitle[] = "Точка";
constexpr char kNamedPointTitle[] = "Точка %1";

// The point as the user leaves the dialog; none when given up. Only the fields whose text the
// user changed are read, as the grid reads only its edited cells, so that an untouched field keeps
// its value to the last bit; a field that does not read throws, once the dialog has closed.
std::optional<model::TVertex> AskPoint(QWidget* parent, const model::TVertex& point,
                                       const QString& name) {
  QDialog dialog(parent);
  dialog.setObjectName("PointDialog");
  dialog.setWindowTitle(name.isEmpty() ? QString::fromUtf8(kPointTitle)
                                       : QString::fromUtf8(kNamedPointTitle).arg(name));
  auto* layout = new QFormLayout(&dialog);
  std::array<QLineEdit*, model::kCoordinatesPerVertex> fields{};
  std::array<QString, model::kCoordinatesPerVertex> shown;
  for (const model::TCoordinate coordinate : model::kAllCoordinates) {
    const std::size_t axis = model::AxisIndex(coordinate);
    shown.at(axis) = ui::RealText(point[coordinate]);
    const QString axisName = ui::FromUtf8(model::kCoordinateNames.at(axis));
    fields.at(axis) = new QLineEdit(shown.at(axis), &dialog);
    fields.at(axis)->setObjectName("edtPoint" + axisName);
    layout->addRow(axisName, fields.at(axis));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  model::TVertex moved = point;
  for (const model::TCoordinate coordinate : model::kAllCoordinates) {
    const std::size_t axis = model::AxisIndex(coordinate);
    const QString text = fields.at(axis)->text();
    if (text == shown.at(axis)) continue;
    moved[coordinate] = model::RoundToReal(model::ParseReal(text.toStdString()));
  }
  return moved;
}

bool SameBits(const model::TVertex& a, const model::TVertex& b) {
  return std::bit_cast<std::array<std::uint64_t, 3>>(a) ==
         std::bit_cast<std::array<std::uint64_t, 3>>(b);
}

}  // namespace

// The grid is stored first, as before every edit of the set; the dialog opens over the plan,
// from which it was asked for.
void TForm1::EditPoint(const model::TVertex& point) {
  RunGuarded([this, point] {
    Refresh();
    QWidget* over = this;
    if (planWindow != nullptr && planWindow->isVisible()) over = planWindow;
    const std::optional<model::TVertex> moved =
        AskPoint(over, point, ui::FromUtf8(model::PointNameOf(model::Store, point)));
    if (!moved || SameBits(*moved, point)) return;
    const std::array<model::TPointMove, 1> moves{{{point, *moved}}};
    model::TPointEdit edit;
    EditSet([&moves, &edit] { edit = model::MovePoints(model::Store, moves); });
    TellPointEdit(edit);
  });
}
