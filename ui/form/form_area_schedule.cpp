// TForm1's «Копировать ведомость площадей»: the action, its entry in the report panel's context
// menu, and the table it puts on the clipboard.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "model/measure/area_schedule.h"
#include "model/measure/measurement.h"
#include "model/measure/report_lines.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/form/unMain.h"
#include "ui/shared/action.h"
#include "ui/shared/long_step.h"
#include "ui/shared/model_text.h"

namespace {

constexpr char kScheduleStatus[] = "Ведомость площадей…";

}  // namespace

void TForm1::CreateAreaScheduleAction() {
  actCopyAreaSchedule = ui::NewAction(this, ui::kCopyAreaScheduleCaption, {}, Qt::WindowShortcut);
  actCopyAreaSchedule->setObjectName("actCopyAreaSchedule");
  connect(actCopyAreaSchedule, &QAction::triggered, this,
          [this] { RunGuarded([this] { actCopyAreaScheduleExecute(); }); });
  memoOutput->addAction(actCopyAreaSchedule);
}

// The grid is stored first, as «Расчет» stores it, and the set measured again, so that the
// schedule is of what the user sees even before «Расчет». Where the report would stop, its error
// is shown and the clipboard keeps what it held: a schedule with a figure missing would not add up.
void TForm1::actCopyAreaScheduleExecute() {
  if (model::Store.TriangleCount == 0) return;
  Refresh();
  const model::TMeasurement measurement = ui::RunLongStep(
      this, QString::fromUtf8(kScheduleStatus), [] { return model::Measure(model::Store); });
  model::ThrowReportFailure(measurement);
  QGuiApplication::clipboard()->setText(ui::FromUtf8(model::AreaScheduleText(measurement)));
}
