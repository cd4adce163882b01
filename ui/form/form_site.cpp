// TForm1's site boundary: its paste with the question first and a word when it misses the surface,
// «Убрать границу участка», the zones' paste and «Удалить зоны», and the plan's «Удалить
// треугольники вне границы» and «Удалить клинья по краю», each a step to undo.
#include <QAction>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/area/triangle_area.h"
#include "model/errors.h"
#include "model/numbers/exact_sum.h"
#include "model/russian_plural.h"
#include "model/set/set_edits.h"
#include "model/site/edge_slivers.h"
#include "model/site/site_boundary.h"
#include "model/site/site_outside.h"
#include "model/site/site_reach.h"
#include "model/site/site_zones.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/triangle_grid.h"
#include "ui/form/unMain.h"
#include "ui/shared/action.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/long_step.h"
#include "ui/shared/model_text.h"

namespace {

using ui::CountedText;
using ui::NewAction;

constexpr char kRemoveBoundaryCaption[] = "Убрать границу участка";
constexpr char kDeleteOutsideCaption[] = "Удалить треугольники вне границы";
constexpr char kDeleteSliversCaption[] = "Удалить клинья по краю";
constexpr char kReplaceBoundaryQuestion[] = "Заменить границу участка (%1) новой (%2)?";
constexpr char kBoundaryNote[] = "Граница участка: %1";
constexpr char kMissesNote[] = "Граница участка не пересекает поверхность";
constexpr char kMissesSwappedNote[] =
    "Граница участка не пересекает поверхность; возможно, X и Y переставлены";
constexpr char kBoundaryRemovedNote[] = "Граница участка убрана";
constexpr char kOutsideDeletedNote[] = "Удалено треугольников вне границы: %1";
constexpr char kNoneOutsideNote[] = "Вне границы участка треугольников нет";
constexpr char kSliversDeletedNote[] = "Удалено клиньев по краю: %1, их фактическая площадь %2";
constexpr char kNoSliversNote[] = "Клиньев по краю нет";
constexpr char kRemoveZonesCaption[] = "Удалить зоны";
constexpr char kReplaceZonesQuestion[] = "Заменить зоны (%1) новыми (%2)?";
constexpr char kZonesNote[] = "Зоны: %1";
constexpr char kZonesRemovedNote[] = "Зоны удалены";
constexpr char kCheckingZonesStatus[] = "Проверка зон…";

QString Note(const char* utf8) { return QString::fromUtf8(utf8); }

// The line after the boundary's own when it lies beside the surface rather than over it: a list
// of corners in the order north, east lands far away, and the report's zeros alone do not say
// why.
QString ReachNote(std::span<const model::TTriangle> triangles,
                  const model::TSiteBoundary& boundary) {
  switch (model::BoundaryReach(triangles, boundary)) {
    case model::TBoundaryReach::Misses:
      return '\n' + Note(kMissesNote);
    case model::TBoundaryReach::MissesSwapped:
      return '\n' + Note(kMissesSwappedNote);
    case model::TBoundaryReach::NoSurface:
    case model::TBoundaryReach::Overlaps:
      break;
  }
  return {};
}

// "3 (Газон, Откос, Площадка)": the count and the names in order.
QString ZonesText(const std::vector<model::TSiteZone>& zones) {
  QStringList names;
  for (const model::TSiteZone& zone : zones)
    names.append(ui::FromUtf8(model::QuotedExcerpt(zone.name)));
  return ui::IntegerText(static_cast<std::int32_t>(zones.size())) + " (" + names.join(", ") + ")";
}

}  // namespace

QString TForm1::BoundaryText(std::span<const model::TPlanRing> rings) {
  std::size_t corners = 0;
  for (const model::TPlanRing& ring : rings) corners += ring.size();
  QString text = CountedText(corners, model::kCornerNoun);
  if (rings.size() > 1) text += ", " + CountedText(rings.size() - 1, model::kHoleNoun);
  return text;
}

void TForm1::CreateSiteActions() {
  actRemoveBoundary = NewAction(this, kRemoveBoundaryCaption, {}, Qt::WindowShortcut);
  actRemoveBoundary->setObjectName("actRemoveBoundary");
  connect(actRemoveBoundary, &QAction::triggered, this,
          [this] { RunGuarded([this] { RemoveSiteBoundary(); }); });
  actDeleteOutside = NewAction(this, kDeleteOutsideCaption, {}, Qt::WindowShortcut);
  actDeleteOutside->setObjectName("actDeleteOutside");
  connect(actDeleteOutside, &QAction::triggered, this,
          [this] { RunGuarded([this] { DeleteTrianglesOutside(); }); });
  actDeleteSlivers = NewAction(this, kDeleteSliversCaption, {}, Qt::WindowShortcut);
  actDeleteSlivers->setObjectName("actDeleteSlivers");
  connect(actDeleteSlivers, &QAction::triggered, this,
          [this] { RunGuarded([this] { DeleteEdgeSlivers(); }); });
  grdTriangle->addAction(actRemoveBoundary);
  actRemoveZones = NewAction(this, kRemoveZonesCaption, {}, Qt::WindowShortcut);
  actRemoveZones->setObjectName("actRemoveZones");
  connect(actRemoveZones, &QAction::triggered, this,
          [this] { RunGuarded([this] { RemoveSiteZones(); }); });
  connect(this, &TForm1::StoreChanged, this, &TForm1::UpdateSiteActions);
  UpdateSiteActions();
}

void TForm1::UpdateSiteActions() {
  const bool bounded = model::Store.boundary != nullptr;
  actRemoveBoundary->setEnabled(bounded);
  actDeleteOutside->setEnabled(bounded && model::Store.TriangleCount > 0);
  actDeleteSlivers->setEnabled(model::Store.TriangleCount > 0);
  const bool zoned = model::Store.zones != nullptr;
  actRemoveZones->setEnabled(zoned);
  if (zoned) {
    grdTriangle->addAction(actRemoveZones);  // a second add keeps its one place
  } else {
    grdTriangle->removeAction(actRemoveZones);
  }
}

// The rings are checked before the question, so a refused boundary asks nothing and changes
// nothing; the triangles and the grid's edits stay as they are.
void TForm1::PasteSiteBoundary(std::span<const model::TPlanRing> rings,
                               const std::vector<std::string>& notes) {
  auto boundary = std::make_shared<const model::TSiteBoundary>(model::MakeSiteBoundary(rings));
  const QString text = BoundaryText(boundary->rings);
  if (const model::TBoundaryHandle& present = model::Store.boundary) {
    const QString question =
        QString::fromUtf8(kReplaceBoundaryQuestion).arg(BoundaryText(present->rings), text);
    if (!questionPresenter_(QString::fromUtf8(ui::kApplicationTitle), question)) return;
  }
  Refresh();
  const QString note =
      QString::fromUtf8(kBoundaryNote).arg(text) + ReachNote(model::InUse(model::Store), *boundary);
  EditSet([&boundary] { model::SetSiteBoundary(model::Store, std::move(boundary)); },
          ui::WithLines(note, notes));
}

// As the boundary's paste: the zones are checked before the question, and a refused zone, named in
// the message, changes nothing. Many zones of many corners take a while to check; the check reads
// only the pasted rings, which the window does not hold, so it runs off the window's thread.
void TForm1::PasteSiteZones(std::span<const model::TNamedRings> zones,
                            const std::vector<std::string>& notes) {
  auto made = std::make_shared<const std::vector<model::TSiteZone>>(
      ui::RunLongStep(this, QString::fromUtf8(kCheckingZonesStatus),
                      [zones] { return model::MakeSiteZones(zones); }));
  const QString text = ZonesText(*made);
  if (const model::TZonesHandle& present = model::Store.zones) {
    const QString question =
        QString::fromUtf8(kReplaceZonesQuestion).arg(ZonesText(*present), text);
    if (!questionPresenter_(QString::fromUtf8(ui::kApplicationTitle), question)) return;
  }
  Refresh();
  EditSet([&made] { model::SetSiteZones(model::Store, std::move(made)); },
          ui::WithLines(QString::fromUtf8(kZonesNote).arg(text), notes));
}

void TForm1::RemoveSiteZones() {
  if (!model::Store.zones) return;
  Refresh();
  EditSet([] { model::SetSiteZones(model::Store, nullptr); }, Note(kZonesRemovedNote));
}

void TForm1::RemoveSiteBoundary() {
  if (!model::Store.boundary) return;
  Refresh();
  EditSet([] { model::SetSiteBoundary(model::Store, nullptr); }, Note(kBoundaryRemovedNote));
}

void TForm1::DeleteTrianglesOutside() {
  const model::TBoundaryHandle& boundary = model::Store.boundary;
  if (!boundary) return;
  Refresh();
  const std::vector<std::size_t> outside =
      model::TrianglesOutside(model::InUse(model::Store), *boundary);
  if (outside.empty()) {
    memoOutput->setPlainText(Note(kNoneOutsideNote));
    return;
  }
  EditSet(model::TrianglesDeletion(model::Store, outside),
          QString::fromUtf8(kOutsideDeletedNote)
              .arg(ui::IntegerText(static_cast<std::int32_t>(outside.size()))));
}

// The slivers' true area is told before they go, summed exactly as «Итого» sums.
void TForm1::DeleteEdgeSlivers() {
  Refresh();
  const std::span<const model::TTriangle> triangles = model::InUse(model::Store);
  const std::vector<std::size_t> slivers = model::EdgeSlivers(triangles);
  if (slivers.empty()) {
    memoOutput->setPlainText(Note(kNoSliversNote));
    return;
  }
  model::TExactSum area;
  for (const std::size_t index : slivers) area.Add(model::TriangleArea(triangles[index]));
  const QString note = QString::fromUtf8(kSliversDeletedNote)
                           .arg(ui::IntegerText(static_cast<std::int32_t>(slivers.size())),
                                ui::RealText(area.Rounded()));
  EditSet(model::TrianglesDeletion(model::Store, slivers), note);
}
