// TForm1's «Классы уклонов…»: the action, its entry in the report panel's context menu, and the
// step that sets the job's classes.
#include <QAction>
#include <memory>
#include <optional>
#include <utility>

#include "model/measure/slope_classes.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/controls/slope_classes_dialog.h"
#include "ui/form/unMain.h"
#include "ui/shared/action.h"

void TForm1::CreateSlopeClassesAction() {
  actSlopeClasses = ui::NewAction(this, ui::kSlopeClassesCaption, {}, Qt::WindowShortcut);
  actSlopeClasses->setObjectName("actSlopeClasses");
  connect(actSlopeClasses, &QAction::triggered, this,
          [this] { RunGuarded([this] { actSlopeClassesExecute(); }); });
  AddSlopeClassesToReportMenu();
}

// Below the report panel's own entries (copy, select all).
void TForm1::AddSlopeClassesToReportMenu() { memoOutput->addAction(actSlopeClasses); }

void TForm1::SetSlopeClassesPresenter(ui::TSlopeClassesPresenter presenter) {
  slopeClassesPresenter_ = std::move(presenter);
}

// The classes are the job's, so setting them is a step that «Отменить» takes back; the report of
// a set in use is made again at once, since the classes change nothing but its last section.
void TForm1::actSlopeClassesExecute() {
  const std::optional<model::TSlopeClasses> chosen =
      slopeClassesPresenter_(this, model::SlopeClassesOf(model::Store));
  if (!chosen) return;
  if (model::Store.slopeClasses && *model::Store.slopeClasses == *chosen) return;
  Refresh();
  EditSet([&chosen] {
    model::SetSlopeClasses(model::Store, std::make_shared<const model::TSlopeClasses>(*chosen));
  });
  btnCalculateClick();
}
