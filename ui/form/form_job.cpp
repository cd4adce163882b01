// TForm1's whole job on the clipboard: «Копировать задание» and the paste of a job's text, which
// gives back the triangles, the breakline marks, the points' names, the site boundary and the
// zones in one step.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/job.h"
#include "model/measure/slope_classes.h"
#include "model/russian_plural.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/surface/delaunay.h"
#include "model/text/job_text.h"
#include "model/triangle_store.h"
#include "ui/controls/triangle_grid.h"
#include "ui/form/unMain.h"
#include "ui/shared/action.h"
#include "ui/shared/application_identity.h"
#include "ui/shared/long_step.h"
#include "ui/shared/model_text.h"

namespace {

constexpr char kCopyJobCaption[] = "Копировать задание";
// Beside Ctrl+Shift+C, which copies the triangles alone: S, as a day's work is kept.
constexpr QKeyCombination kCopyJobKey = Qt::CTRL | Qt::SHIFT | Qt::Key_S;
constexpr char kReplaceJobQuestion[] = "Заменить задание (%1) заданием из буфера обмена (%2)?";
constexpr char kJobNote[] = "Задание из буфера обмена: %1";
constexpr char kReadingJobStatus[] = "Чтение задания из буфера обмена…";
constexpr char kCopyingJobStatus[] = "Копирование задания…";
constexpr char kBoundaryPart[] = "граница участка: %1";
constexpr model::TNounForms kZoneNoun{"зона", "зоны", "зон"};

// The lines are told by their names, as the paste of points tells them.
std::size_t LineCount(std::span<const model::TBreaklineEdge> marks) {
  std::set<std::string_view> names;
  for (const model::TBreaklineEdge& mark : marks) names.insert(mark.line);
  return names.size();
}

// "12 треугольников, 2 линии перелома, граница участка: 5 вершин, 2 зоны": what a job holds; the
// boundary's part is empty for none.
QString JobSummary(std::size_t triangles, const model::TLineMarksHandle& marks,
                   const QString& boundary, const model::TZonesHandle& zones) {
  QString text = ui::CountedText(triangles, model::kTriangleNoun);
  if (marks && !marks->empty()) {
    text += ", " + ui::CountedText(LineCount(*marks), model::kLineNoun);
  }
  if (!boundary.isEmpty()) text += ", " + QString::fromUtf8(kBoundaryPart).arg(boundary);
  if (zones && !zones->empty()) text += ", " + ui::CountedText(zones->size(), kZoneNoun);
  return text;
}

// The classes the report sums by, the usual ones for a surface too: the text does not say how the
// set was made, so the job pasted back reports by the same classes.
const model::TSlopeClasses* ShownSlopeClasses(const model::TJob& job) {
  return model::ShowsSlopeClasses(job) ? &model::SlopeClassesOf(job) : nullptr;
}

// The checked rings are the zones' as written: checked again after the paste, they stay as they
// are, so the job pasted back holds the very same zones.
std::vector<model::TNamedRings> ZoneRows(const model::TZonesHandle& zones) {
  std::vector<model::TNamedRings> rows;
  if (!zones) return rows;
  rows.reserve(zones->size());
  for (const model::TSiteZone& zone : *zones) rows.push_back({zone.name, zone.region.rings});
  return rows;
}

std::vector<model::TJobMark> MarkRows(const model::TLineMarksHandle& marks) {
  std::vector<model::TJobMark> rows;
  if (!marks) return rows;
  rows.reserve(marks->size());
  for (const model::TBreaklineEdge& mark : *marks) rows.push_back({mark.from, mark.to, mark.line});
  return rows;
}

model::TLineMarksHandle MarksOf(std::vector<model::TJobMark> rows) {
  if (rows.empty()) return nullptr;
  std::vector<model::TBreaklineEdge> marks;
  marks.reserve(rows.size());
  for (model::TJobMark& row : rows) marks.push_back({row.from, row.to, std::move(row.line)});
  return std::make_shared<const std::vector<model::TBreaklineEdge>>(std::move(marks));
}

}  // namespace

void TForm1::CreateJobActions() {
  actCopyJob = ui::NewAction(this, kCopyJobCaption, {kCopyJobKey}, Qt::WindowShortcut);
  actCopyJob->setObjectName("actCopyJob");
  connect(actCopyJob, &QAction::triggered, this,
          [this] { RunGuarded([this] { actCopyJobExecute(); }); });
  addAction(actCopyJob);
  grdTriangle->addAction(actCopyJob);
}

// The grid is stored first, as the copy of the set stores it. Marks whose edge an edit broke are
// copied too: they mark nothing, and the job pasted back is the job as it stood.
void TForm1::actCopyJobExecute() {
  Refresh();
  const std::vector<model::TJobMark> marks = MarkRows(model::Store.lineMarks);
  const std::span<const model::TPlanRing> rings =
      model::Store.boundary ? std::span<const model::TPlanRing>(model::Store.boundary->rings)
                            : std::span<const model::TPlanRing>();
  const std::span<const model::TPointName> points =
      model::Store.pointNames ? std::span<const model::TPointName>(*model::Store.pointNames)
                              : std::span<const model::TPointName>();
  const std::vector<model::TNamedRings> zones = ZoneRows(model::Store.zones);
  QGuiApplication::clipboard()->setText(
      ui::RunLongStep(this, QString::fromUtf8(kCopyingJobStatus), [&marks, points, rings, &zones] {
        return ui::FromUtf8(model::WriteJobText(model::InUse(model::Store), marks, points, rings,
                                                zones, ShownSlopeClasses(model::Store)));
      }));
}

// Everything is read and the boundary and the zones checked before the question, so a refused text
// asks nothing and changes nothing. As with the paste of a set, the grid's unsaved edits are not
// stored.
void TForm1::PasteJob(std::string_view text) {
  model::TJobText job = ui::RunLongStep(this, QString::fromUtf8(kReadingJobStatus),
                                        [text] { return model::ReadJobText(text); });
  model::TBoundaryHandle boundary =
      job.rings.empty()
          ? nullptr
          : std::make_shared<const model::TSiteBoundary>(model::MakeSiteBoundary(job.rings));
  model::TZonesHandle zones =
      job.zones.empty()
          ? nullptr
          : std::make_shared<const std::vector<model::TSiteZone>>(model::MakeSiteZones(job.zones));
  model::TLineMarksHandle marks = MarksOf(std::move(job.marks));
  model::TPointNamesHandle names =
      job.points.empty()
          ? nullptr
          : std::make_shared<const std::vector<model::TPointName>>(std::move(job.points));
  model::TSlopeClassesHandle classes =
      job.slopeClasses ? std::make_shared<const model::TSlopeClasses>(std::move(*job.slopeClasses))
                       : nullptr;
  const auto boundaryText = [](const model::TBoundaryHandle& handle) {
    return handle ? BoundaryText(handle->rings) : QString();
  };
  const QString pasted = JobSummary(job.triangles.size(), marks, boundaryText(boundary), zones);
  if (model::Store.TriangleCount > 0 || model::Store.boundary || model::Store.zones) {
    const QString present =
        JobSummary(static_cast<std::size_t>(model::Store.TriangleCount), model::Store.lineMarks,
                   boundaryText(model::Store.boundary), model::Store.zones);
    const QString question = QString::fromUtf8(kReplaceJobQuestion).arg(present, pasted);
    if (!questionPresenter_(QString::fromUtf8(ui::kApplicationTitle), question)) return;
  }
  // The text does not say how the set was made; marks and named points come only from a paste
  // of points. A point moved in such a set is triangulated again only while the set is still
  // the triangulation of its points, which the move checks.
  const bool fromPoints = marks != nullptr || names != nullptr;
  EditSet(
      [&] {
        model::ReplaceTriangles(model::Store, job.triangles);
        model::SetFromPoints(model::Store, fromPoints);
        model::SetLineMarks(model::Store, std::move(marks));
        model::SetSiteBoundary(model::Store, std::move(boundary));
        model::SetSiteZones(model::Store, std::move(zones));
        model::SetPointNames(model::Store, std::move(names));
        model::SetSlopeClasses(model::Store, std::move(classes));
      },
      QString::fromUtf8(kJobNote).arg(pasted));
}
