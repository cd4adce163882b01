// A point's edit on the real form: H typed in the grid changes every triangle at the point, X
// moves the point and the surface is the constrained Delaunay surface of the moved points, and
// Ctrl+Z in the main window brings each step back whole.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "form_driver.h"
#include "model/surface/breaklines.h"
#include "model/surface/delaunay.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"
#include "ui/plan/plan_window.h"

namespace {

using ui_test::StoredSet;
using ui_test::TFormDriver;
using ui_test::TStoredSet;

// A hub at 124,315 with seven points round it, a square round them and a ditch line across the
// bottom that Delaunay alone would cross.
struct TRow {
  model::TVertex vertex;
  const char* line;
};
const model::TVertex kHub{0, 0, 124.315};
const std::vector<TRow> kRows = {
    {kHub, ""},
    {{0, 10, 120}, ""},
    {{-7.8, 6.2, 121}, ""},
    {{-9.7, -2.2, 122}, ""},
    {{-4.3, -9, 123}, ""},
    {{4.3, -9, 124}, ""},
    {{9.7, -2.2, 125}, ""},
    {{7.8, 6.2, 126}, ""},
    {{-30, -30, 110}, ""},
    {{30, -30, 111}, ""},
    {{30, 30, 112}, ""},
    {{-30, 30, 113}, ""},
    {{-20, -25, 109}, "Канава"},
    {{20, -25, 109.5}, "Канава"},
    {{0, -28, 108}, ""},
};

// Each point named by its row, the hub 1.
QString Table() {
  QString table = "Name,X,Y,H,Line\n";
  int name = 0;
  for (const TRow& row : kRows) {
    table += QString("%1,%2,%3,%4,%5\n")
                 .arg(++name)
                 .arg(row.vertex.X, 0, 'g', 17)
                 .arg(row.vertex.Y, 0, 'g', 17)
                 .arg(row.vertex.H, 0, 'g', 17)
                 .arg(QString::fromUtf8(row.line));
  }
  return table;
}

// The rows with the hub at `hub`.
std::vector<model::TSurveyPoint> Points(const model::TVertex& hub) {
  std::vector<model::TSurveyPoint> points;
  points.reserve(kRows.size());
  for (const TRow& row : kRows) {
    points.push_back({&row == &kRows.front() ? hub : row.vertex, points.size() + 1, {}, row.line});
  }
  return points;
}

bool Same(const model::TVertex& a, const model::TVertex& b) {
  return std::bit_cast<std::uint64_t>(a.X) == std::bit_cast<std::uint64_t>(b.X) &&
         std::bit_cast<std::uint64_t>(a.Y) == std::bit_cast<std::uint64_t>(b.Y) &&
         std::bit_cast<std::uint64_t>(a.H) == std::bit_cast<std::uint64_t>(b.H);
}

// The numbers of the stored triangles at the point.
std::vector<int> TrianglesAt(const model::TVertex& point) {
  std::vector<int> numbers;
  for (int number = 1; number <= model::Store.TriangleCount; ++number) {
    const auto& vertices = model::Store.Triangles[number].vertices;
    if (std::any_of(vertices.begin(), vertices.end(),
                    [&point](const model::TVertex& v) { return Same(v, point); })) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

int VertexAt(int number, const model::TVertex& point) {
  for (int vertex = 1; vertex <= model::kVerticesPerTriangle; ++vertex) {
    if (Same(model::Store.Triangles[number].Vertex(vertex), point)) return vertex;
  }
  return 0;
}

using TVertexBits = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

// The triangles as sets of their vertices, whatever their order and their numbers.
std::multiset<std::set<TVertexBits>> Shape(std::span<const model::TTriangle> triangles) {
  std::multiset<std::set<TVertexBits>> shape;
  for (const model::TTriangle& triangle : triangles) {
    std::set<TVertexBits> vertices;
    for (const model::TVertex& v : triangle.vertices) {
      vertices.emplace(std::bit_cast<std::uint64_t>(v.X), std::bit_cast<std::uint64_t>(v.Y),
                       std::bit_cast<std::uint64_t>(v.H));
    }
    shape.insert(vertices);
  }
  return shape;
}

}  // namespace

class TPointEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  // The fault as it was met: H of the hub typed in one triangle, «Расчет» pressed.
  void hThenXOfAPointOnASurfaceWithALine() {
    driver_->PasteAll(Table());
    QVERIFY(driver_->Errors().empty());
    const TStoredSet pasted = StoredSet();
    const std::vector<int> fan = TrianglesAt(kHub);
    QCOMPARE(fan.size(), std::size_t{7});

    const model::TVertex raised{kHub.X, kHub.Y, 129.5};
    TypeIntoPoint(fan[3], kHub, 3, "129.5");
    driver_->ClickCalculate();
    QVERIFY(driver_->Errors().empty());
    QCOMPARE(TrianglesAt(raised), fan);
    QVERIFY(TrianglesAt(kHub).empty());
    QVERIFY2(driver_->MemoLines().contains("Точка изменена в 7 треугольниках"),
             qPrintable(Form().memoOutput->toPlainText()));
    QCOMPARE(Shape(model::InUse(model::Store)),
             Shape(model::TriangulateSurvey(Points(raised)).triangles));
    const TStoredSet raisedSet = StoredSet();

    const model::TVertex moved{1.5, 0, 129.5};
    TypeIntoPoint(model::Store.CurrentTriangle, raised, 1, "1.5");
    driver_->ClickCalculate();
    QVERIFY(driver_->Errors().empty());
    QVERIFY(TrianglesAt(raised).empty());
    const model::TSurface reference = model::TriangulateSurvey(Points(moved));
    QCOMPARE(Shape(model::InUse(model::Store)), Shape(reference.triangles));
    QCOMPARE(Form().edtCount->text(),
             QString::number(static_cast<qsizetype>(reference.triangles.size())));
    QVERIFY(!TrianglesAt(moved).empty());
    QVERIFY(VertexAt(model::Store.CurrentTriangle, moved) != 0);

    ui_test::PressInFocus(&Form(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet(), raisedSet);
    ui_test::PressInFocus(&Form(), Qt::Key_Z, Qt::ControlModifier);
    // The switch to the hub's triangle was no step, so the triangle shown stays.
    QCOMPARE(StoredSet().triangles, pasted.triangles);
    QCOMPARE(TrianglesAt(kHub), fan);
    QVERIFY(driver_->Errors().empty());
  }

  // A right-click beside the hub in the plan offers it by its name; its dialog takes H and X at
  // once, and the surface is the constrained Delaunay surface of the moved points.
  void thePlanEditsThePointNearThePointer() {
    driver_->PasteAll(Table());
    const TStoredSet pasted = StoredSet();
    ui::TPlanWindow* plan = driver_->OpenPlan();
    int dialogs = 0;
    const ui_test::TWindowWatcher typist(
        [] {
          QWidget* modal = QApplication::activeModalWidget();
          return modal != nullptr && modal->objectName() == "PointDialog" ? modal : nullptr;
        },
        [&dialogs](QWidget* dialog) {
          ++dialogs;
          for (const auto& [field, text] :
               {std::pair{"edtPointH", "129.5"}, {"edtPointX", "1.5"}}) {
            auto* edit = dialog->findChild<QLineEdit*>(field);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
          }
          QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
    QVERIFY(ui_test::ChooseFromPlanMenuAt(plan, ui_test::At(plan, {kHub.X, kHub.Y}) + QPoint(2, 1),
                                          "Изменить точку 1…"));
    QCOMPARE(dialogs, 1);
    QVERIFY(driver_->Errors().empty());
    const model::TVertex moved{1.5, 0, 129.5};
    QVERIFY(TrianglesAt(kHub).empty());
    QCOMPARE(Shape(model::InUse(model::Store)),
             Shape(model::TriangulateSurvey(Points(moved)).triangles));
    QVERIFY(VertexAt(model::Store.CurrentTriangle, moved) != 0);
    ui_test::ActivatePlan(plan);
    ui_test::PressInFocus(plan, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(StoredSet().triangles, pasted.triangles);
  }

  // A set of typed triangles that share no vertex keeps the old behaviour: one triangle changes,
  // and the memo says nothing of points.
  void aTypedSetWithoutSharedVerticesChangesOneTriangle() {
    driver_->PasteAll("0\t0\t1\t2\t0\t1\t0\t2\t1\n5\t5\t1\t7\t5\t1\t5\t7\t1\n");
    const QStringList second = ui_test::StoredTriangle(2);
    driver_->TypeIntoCell(3, 1, "4");
    driver_->ClickCalculate();
    QCOMPARE(model::Store.Triangles[1].Vertex(1).H, 4.0);
    QCOMPARE(ui_test::StoredTriangle(2), second);
    QVERIFY(!Form().memoOutput->toPlainText().contains("Точка"));
  }

 private:
  TForm1& Form() { return driver_->Form(); }

  // Shows the triangle by typing its number into the selector and types into the point's cell.
  void TypeIntoPoint(int number, const model::TVertex& point, int column, const QString& text) {
    driver_->HighlightSelectorText();
    driver_->SelectorKeys(QString::number(number));
    QCOMPARE(model::Store.CurrentTriangle, number);
    const int vertex = VertexAt(number, point);
    QVERIFY(vertex != 0);
    driver_->TypeIntoCell(column, vertex, text);
  }

  std::unique_ptr<TFormDriver> driver_;
};

QTEST_MAIN(TPointEditTest)
#include "point_edit_test.moc"
