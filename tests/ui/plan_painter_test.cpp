// The plan's picture painted apart from the window: culling drops no pixel, the colour field
// leaves no gap, the shown triangle stands apart from the boundary, a boundary alone is drawn,
// the points' names appear on zoom only, and the fills by slope class and their legend.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/measure/measurement.h"
#include "model/plan/plan_geometry.h"
#include "model/plan/plan_index.h"
#include "model/plan/plan_view.h"
#include "model/site/site_boundary.h"
#include "model/site/site_zones.h"
#include "model/text/decimal_separator.h"
#include "model/text/slope_bounds.h"
#include "ui/plan/plan_painter.h"

namespace {

constexpr QSize kSize(320, 240);
constexpr model::TViewSize kViewSize{320, 240};

// A flat grid of `columns` × `rows` unit cells, two triangles a cell, measured as Measure would.
model::TMeasurement FlatGrid(int columns, int rows) {
  model::TMeasurement measurement;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const double x = i;
      const double y = j;
      for (const model::TPlanCorners& corners :
           {model::TPlanCorners{{{x, y}, {x + 1, y}, {x + 1, y + 1}}},
            model::TPlanCorners{{{x, y}, {x + 1, y + 1}, {x, y + 1}}}}) {
        model::TPlanTriangle& plan = measurement.triangles.emplace_back();
        plan.corners = corners;
        plan.trueArea = 0.5;
        plan.planArea = 0.5;
      }
    }
  }
  measurement.box = model::BoundingBox(measurement.triangles);
  return measurement;
}

// A few triangles standing out by slope, so that a dropped one shows.
model::TMeasurement SlopedGrid(int columns, int rows) {
  model::TMeasurement measurement = FlatGrid(columns, rows);
  for (std::size_t i = 0; i < measurement.triangles.size(); i += 7) {
    measurement.triangles[i].slope = 1.0 + static_cast<double>(i % 5);
  }
  measurement.largestSlope = 5.0;
  return measurement;
}

// The grid's triangles classed by column, in seven bands of columns, one per class of the usual
// seven, so that a field's pixel lies amid a band; each class's true area 10 + its number.
model::TMeasurement ClassedGrid(int columns, int rows) {
  model::TMeasurement measurement = FlatGrid(columns, rows);
  model::TSlopeClassFigures& classes = measurement.slopeClasses.emplace();
  classes.classes =
      model::TSlopeClassesHandle(model::TSlopeClassesHandle(), &model::DefaultSlopeClasses());
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      classes.classOf.insert(classes.classOf.end(), 2,
                             static_cast<model::TSlopeClassIndex>(i * 7 / columns));
    }
  }
  for (int k = 0; k < 7; ++k) classes.areas.push_back({1.0, 10.0 + k});
  classes.wholeAreas = classes.areas;
  return measurement;
}

QImage Paint(const ui::TPlanPicture& picture) {
  QImage image(kSize, QImage::Format_RGB32);
  QPainter painter(&image);
  ui::PaintPlan(painter, kSize, picture);
  return image;
}

model::TPlanView Zoomed(const model::TMeasurement& measurement, double zoom, double shiftX) {
  model::TPlanView view = model::FitView(*measurement.box, kViewSize, ui::kPlanMargin);
  view.scale *= zoom;
  view.centreX += shiftX;
  return view;
}

QPoint PixelOf(const model::TPlanView& view, model::TPlanPoint point) {
  const model::TPixel pixel = model::ToPixel(view, kViewSize, point);
  return {static_cast<int>(pixel.x), static_cast<int>(pixel.y)};
}

std::shared_ptr<const model::TSiteBoundary> Rectangle(double left, double bottom, double right,
                                                      double top) {
  const model::TPlanRing ring = {
      {{left, bottom}, 1}, {{right, bottom}, 2}, {{right, top}, 3}, {{left, top}, 4}};
  return std::make_shared<const model::TSiteBoundary>(
      model::MakeSiteBoundary(std::vector<model::TPlanRing>{ring}));
}

}  // namespace

class TPlanPainterTest : public QObject {
  Q_OBJECT

 private slots:
  // Each class darker than the one before in grey, so that the order reads in print too, and
  // every class its own colour, up to the most classes there may be.
  void classColoursDarkenClassByClass() {
    for (std::size_t count = 2; count <= model::kMostSlopeBounds + 1; ++count) {
      for (std::size_t k = 1; k < count; ++k) {
        const QColor before = ui::SlopeClassColour(k - 1, count);
        const QColor colour = ui::SlopeClassColour(k, count);
        QVERIFY2(colour.rgb() != before.rgb(), qPrintable(QString("%1 of %2").arg(k).arg(count)));
        QVERIFY2(qGray(colour.rgb()) <= qGray(before.rgb()),
                 qPrintable(QString("%1 of %2").arg(k).arg(count)));
        if (count == 7) QVERIFY(qGray(colour.rgb()) < qGray(before.rgb()));
      }
    }
  }

  // Outlined and as a field: a triangle takes its class's colour, the same class the same one;
  // «Раскраска по k» brings back the scale of k (flat here).
  void trianglesTakeTheirClassesColours_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("colourByK");
    QTest::newRow("outlined") << 8 << false;
    QTest::newRow("field") << 400 << false;
    QTest::newRow("outlined by k") << 8 << true;
    QTest::newRow("field by k") << 400 << true;
  }

  void trianglesTakeTheirClassesColours() {
    QFETCH(int, columns);
    QFETCH(bool, colourByK);
    const model::TMeasurement measurement = ClassedGrid(columns, columns);
    const model::TPlanIndex index(measurement.triangles);
    const model::TPlanView view = Zoomed(measurement, 1, 0);
    ui::TPlanOverlays overlays;
    overlays.colourByK = colourByK;
    const QImage picture = Paint({measurement, view, 0, overlays, &index});
    // Row 1 of the eight bands of rows, below the legend and above the scale bar; in a cell's
    // lower right triangle where the cells are outlined, amid eight bands of columns.
    const double band = columns / 8.0;
    const double y = band * 1.5 - (columns == 8 ? 0.25 : 0);
    for (int i = 0; i < 8; ++i) {
      const double x = band * (i + 0.5) + (columns == 8 ? 0.25 : 0);
      const int column = static_cast<int>(x);
      const QRgb expected = colourByK ? ui::SlopeColour(1, 1).rgb()
                                      : ui::SlopeClassColour(column * 7 / columns, 7).rgb();
      QCOMPARE(picture.pixel(PixelOf(view, {x, y})), expected);
    }
    // Columns 0 and 1 share a class and so a colour; column 2 is in the next.
    if (!colourByK && columns == 8) {
      QCOMPARE(picture.pixel(PixelOf(view, {0.75, y})), picture.pixel(PixelOf(view, {1.75, y})));
      QVERIFY(picture.pixel(PixelOf(view, {1.75, y})) != picture.pixel(PixelOf(view, {2.75, y})));
    }
  }

  // A zone's outline is dashed in its colour on a white casing, whatever the fill beneath.
  void zonesAreOutlined() {
    const model::TMeasurement measurement = ClassedGrid(8, 8);
    const model::TPlanView view = Zoomed(measurement, 1, 0);
    const model::TPlanRing ring = {{{2, 2}, 1}, {{6, 2}, 2}, {{6, 6}, 3}, {{2, 6}, 4}};
    const std::vector<model::TSiteZone> zones = {
        {"Газон", model::MakeSiteBoundary(std::vector<model::TPlanRing>{ring})}};
    ui::TPlanOverlays overlays;
    overlays.zones = &zones;
    const QImage picture = Paint({measurement, view, 0, overlays, nullptr});
    int dashes = 0;
    int casing = 0;
    for (double y = 2.2; y < 3.8; y += 0.01) {
      const QRgb pixel = picture.pixel(PixelOf(view, {2, y}));
      dashes += pixel == ui::kPlanZone ? 1 : 0;
      casing += pixel == ui::kPlanZoneCasing ? 1 : 0;
    }
    QVERIFY(dashes > 0);
    QVERIFY(casing > 0);
  }

  void theLegendListsTheRangesAndTheirAreas() {
    model::SetDecimalSeparator(",");
    const model::TMeasurement measurement = ClassedGrid(8, 8);
    const std::vector<QString> rows = ui::SlopeClassLegendRows(*measurement.slopeClasses);
    model::SetDecimalSeparator(".");
    QCOMPARE(QStringList(rows.begin(), rows.end()),
             QStringList({"0–5 %: 10", "5–10 %: 11", "10–20 %: 12", "20–33,3 %: 13",
                          "33,3–50 %: 14", "50–100 %: 15", "> 100 %: 16"}));
  }

  // Outlined and as a field, zoomed and moved so that part of the set lies off every side.
  void cullingDropsNothingVisible_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("shiftX");
    QTest::newRow("outlined, off every side") << 12 << 3.0 << 0.0;
    QTest::newRow("outlined, off the left") << 12 << 2.0 << -3.3;
    QTest::newRow("field, off every side") << 400 << 1.7 << 0.0;
    QTest::newRow("field, off the right") << 400 << 1.3 << 61.7;
  }

  void cullingDropsNothingVisible() {
    QFETCH(int, columns);
    QFETCH(double, zoom);
    QFETCH(double, shiftX);
    const model::TMeasurement measurement = SlopedGrid(columns, columns * 3 / 4);
    const model::TPlanIndex index(measurement.triangles);
    const model::TPlanView view = Zoomed(measurement, zoom, shiftX);
    const QImage culled = Paint({measurement, view, 0, {}, &index});
    const QImage whole = Paint({measurement, view, 0, {}, nullptr});
    QCOMPARE(culled, whole);
  }

  // 180,000 triangles at about 0.7 pixel each: every pixel amid the set takes the flat colour.
  void fieldLeavesNoGap() {
    const model::TMeasurement measurement = FlatGrid(400, 225);
    const model::TPlanIndex index(measurement.triangles);
    const model::TPlanView view = Zoomed(measurement, 1, 0);
    const QImage picture = Paint({measurement, view, 0, {}, &index});
    const QPoint low = PixelOf(view, {1, 1});
    const QPoint high = PixelOf(view, {399, 224});
    const QRgb flat = ui::SlopeColour(1, 1).rgb();
    for (int y = high.y(); y <= low.y(); ++y) {
      for (int x = low.x(); x <= high.x(); ++x) {
        QVERIFY2(picture.pixel(x, y) == flat, qPrintable(QString("at %1, %2").arg(x).arg(y)));
      }
    }
  }

  // Triangle 1 is shown and its lower edge lies on the boundary's: the boundary's black beside
  // its other edges would be taken for the site's outline.
  void shownTriangleStandsApartFromTheBoundary() {
    const model::TMeasurement measurement = FlatGrid(4, 3);
    const auto boundary = Rectangle(0, 0, 4, 3);
    const model::TPlanView view = Zoomed(measurement, 1, 0);
    const QImage picture = Paint({measurement, view, 1, {boundary.get(), {}}, nullptr});
    const QRgb shown = picture.pixel(PixelOf(view, {0.5, 0.5}));  // on triangle 1's diagonal
    const QRgb outline = picture.pixel(PixelOf(view, {0, 2.5}));  // on the boundary's left
    QCOMPARE(outline, ui::kPlanBoundary);
    QCOMPARE(shown, ui::kPlanCurrentOutline);
    QVERIFY(shown != outline);
  }

  void boundaryAloneIsDrawn() {
    model::TJob job;
    model::SetSiteBoundary(job, Rectangle(10, 20, 50, 40));
    const model::TMeasurement measurement = model::Measure(job);
    QVERIFY(measurement.triangles.empty() && measurement.box);
    const model::TPlanView view = model::FitView(*measurement.box, kViewSize, ui::kPlanMargin);
    const QImage picture = Paint({measurement, view, 0, {job.boundary.get(), {}}, nullptr});
    QCOMPARE(picture.pixel(PixelOf(view, {30, 20})), ui::kPlanBoundary);
    QCOMPARE(picture.pixel(PixelOf(view, {10, 30})), ui::kPlanBoundary);
    QCOMPARE(picture.pixel(PixelOf(view, {30, 30})), ui::kPlanBackground);
  }

  // A name for each of the grid's 13 × 10 points: too many for the window at the fit, legible
  // eight times closer.
  void pointNamesShowOnZoom() {
    const model::TMeasurement measurement = FlatGrid(12, 9);
    auto names = std::make_shared<std::vector<model::TPointName>>();
    for (int j = 0; j <= 9; ++j) {
      for (int i = 0; i <= 12; ++i) {
        names->push_back({{1.0 * i, 1.0 * j, 0.0}, std::to_string(j * 13 + i + 1)});
      }
    }
    const ui::TPlanPointNames ordered = ui::OrderedPointNames(names);
    const model::TPlanIndex index(measurement.triangles);
    for (const double zoom : {1.0, 8.0}) {
      const model::TPlanView view = Zoomed(measurement, zoom, 0);
      const QImage without = Paint({measurement, view, 0, {}, &index});
      const QImage with = Paint({measurement, view, 0, {nullptr, {}, &ordered}, &index});
      QCOMPARE(with != without, zoom > 1.0);
    }
  }
};

QTEST_MAIN(TPlanPainterTest)
#include "plan_painter_test.moc"
