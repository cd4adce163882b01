// Tables as GIS programs and older survey software put them on the clipboard, pasted with
// Ctrl+Shift+V through the real window: QGIS's features in Well-Known Text under either decimal
// separator, and a table in Windows-1251 whose two line names stay two lines.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "form_driver.h"
#include "model/text/decimal_separator.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"

namespace {

// Four survey points of a unit square with heights 1 to 4, as QGIS copies a 3D point layer: the
// geometry first with 17 decimals, its attributes after it, no line feed at the end.
constexpr char kQgisPoints[] =
    "wkt_geom\tfid\tname\tcode\n"
    "PointZ (0.00000000000000000 0.00000000000000000 1.00000000000000000)\t1\t101\tGND\n"
    "PointZ (1.00000000000000000 0.00000000000000000 2.00000000000000000)\t2\t102\tGND\n"
    "PointZ (1.00000000000000000 1.00000000000000000 3.00000000000000000)\t3\t103\tGND\n"
    "PointZ (0.00000000000000000 1.00000000000000000 4.00000000000000000)\t4\t104\tGND";

// A parcel with a hole, as QGIS copies one polygon feature.
constexpr char kQgisParcel[] =
    "wkt_geom\tfid\tname\tcad_num\n"
    "Polygon ((0 0, 4 0, 4 4, 0 4, 0 0),(1 1, 2 1, 2 2, 1 2, 1 1))\t1\tУчасток "
    "7\t50:21:0110114:123";

}  // namespace

class TGisPasteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  void cleanup() {
    driver_.reset();
    model::SetDecimalSeparator(".");
  }

  void qgisPointsBuildTheSurfaceUnderEitherSeparator_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("full stop") << ".";
    QTest::newRow("decimal comma") << ",";
  }

  void qgisPointsBuildTheSurfaceUnderEitherSeparator() {
    QFETCH(QString, separator);
    model::SetDecimalSeparator(separator.toStdString());
    driver_->PasteAll(QString::fromUtf8(kQgisPoints));
    QCOMPARE(driver_->ErrorTexts(), QStringList());
    QCOMPARE(Memo(),
             QStringList({QString::fromUtf8("Поверхность по точкам: 4 точки → 2 треугольника"),
                          QString::fromUtf8("Не прочитаны столбцы: fid")}));
    QCOMPARE(model::Store.TriangleCount, 2);
    QCOMPARE(ui_test::StoredTriangle(1), QStringList({"0", "0", "1", "1", "0", "2", "0", "1", "4"})
                                             .replaceInStrings(".", separator));
  }

  void qgisParcelWithAHoleIsTheSiteBoundary() {
    driver_->PasteAll(QString::fromUtf8(kQgisParcel));
    QCOMPARE(driver_->ErrorTexts(), QStringList());
    QCOMPARE(Memo(), QStringList({QString::fromUtf8("Граница участка: 8 вершин, 1 отверстие"),
                                  QString::fromUtf8("Не прочитаны столбцы: fid, cad_num")}));
    QVERIFY(model::Store.boundary != nullptr);
  }

  // «Бровка» and «Канава» in Windows-1251: read as UTF-8 both would become six U+FFFD and one line.
  void windows1251LineNamesStayTwoLines() {
    const QByteArray table =
        "X;Y;H;Line\n"
        "0;0;0;\xC1\xF0\xEE\xE2\xEA\xE0\n"
        "10;0;0;\xC1\xF0\xEE\xE2\xEA\xE0\n"
        "0;10;1;\xCA\xE0\xED\xE0\xE2\xE0\n"
        "10;10;1;\xCA\xE0\xED\xE0\xE2\xE0\n"
        "5;5;3;\n";
    driver_->PasteAllBytes(table);
    QCOMPARE(driver_->ErrorTexts(), QStringList());
    const QStringList memo = Memo();
    QCOMPARE(memo.size(), 2);
    QVERIFY2(memo[0].contains(QString::fromUtf8("2 линии перелома")), qPrintable(memo[0]));
    QCOMPARE(memo[1], QString::fromUtf8("Текст буфера обмена прочитан в кодировке Windows-1251"));
  }

 private:
  // The memo's notes, a line each.
  [[nodiscard]] QStringList Memo() const {
    return driver_->Form().memoOutput->toPlainText().split(u'\n');
  }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

QTEST_MAIN(TGisPasteTest)
#include "gis_paste_test.moc"
