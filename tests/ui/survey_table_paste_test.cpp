// Survey tables pasted with Ctrl+Shift+V through the real window: the same points as CSV, between
// spaces, under a PNEZD or Russian header, with a line column, each building the same surface; and
// a table of text cells that no header names, refused with the names understood.
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstddef>
#include <memory>

#include "form_driver.h"
#include "model/text/decimal_separator.h"
#include "model/triangle_store.h"
#include "ui/controls/report_view.h"

namespace {

// The four corners of the unit square with heights 1 to 4, counter-clockwise from the origin, and
// the two triangles that they make, as the survey points' own paste test knows them. The heights
// tell every corner apart, so that X and Y read the wrong way round give other triangles.
const QStringList kFirstTriangle = {"0", "0", "1", "1", "0", "2", "0", "1", "4"};
const QStringList kSecondTriangle = {"1", "0", "2", "1", "1", "3", "0", "1", "4"};

QString PointsNote() {
  return QString::fromUtf8("Поверхность по точкам: 4 точки → 2 треугольника");
}

const char kUnderstood[] =
    "Названия столбцов: X, E, Easting, Восток; Y, N, Northing, Север; H, Z, Elev, Elevation, Alt, "
    "Altitude, Height, Высота, Отм, Отметка; P, Pt, Point, Name, Номер, №, Точка; D, Code, Desc, "
    "Description, Код, Описание; Line, Линия; WKT, wkt_geom, Geometry, Geom; X1 … H3.";

}  // namespace

class TSurveyTablePasteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { driver_ = std::make_unique<ui_test::TFormDriver>(); }
  void cleanup() { driver_.reset(); }

  void pastedPointsBuildTheSameSurfaceInEveryForm_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("CSV without a header") << "."
                                          << "0,0,1\r\n1,0,2\r\n1,1,3\r\n0,1,4\r\n";
    QTest::newRow("CSV with a header and quoted cells")
        << "."
        << "\"X\",\"Y\",\"H\"\n\"0\",0,1\n1,\"0\",2\n1,1,3\n0,1,\"4\"\n";
    QTest::newRow("runs of spaces")
        << "."
        << "   0.0   0.0   1.000\n   1.0   0.0   2.000\n   1.0   1.0   3.000\n"
           "   0.0   1.0   4.000\n";
    QTest::newRow("PNEZD: N is Y, E is X")
        << "."
        << "P,N,E,Z,D\n101,0,0,1,peg\n102,0,1,2,\n103,1,1,3,fence\n104,1,0,4,peg\n";
    QTest::newRow("Russian header, decimal commas, lone CR")
        << ","
        << QString::fromUtf8(
               "Номер;Север;Восток;Отметка\r1;0;0;1,0\r2;0;1;2\r3;1;1;3\r"
               "4;1;0;4,0\r");
    QTest::newRow("spelled out, out of order")
        << "."
        << "Elevation\tNorthing\tEasting\tPoint\n1\t0\t0\tA\n2\t0\t1\tB\n3\t1\t1\tC\n"
           "4\t1\t0\tD\n";
    // Its lines are empty here: a table with lines builds the surface with breaklines.
    QTest::newRow("a line column without lines")
        << "." << QString::fromUtf8("X,Y,H,Линия\n0,0,1,\n1,0,2\n1,1,3,\n0,1,4\n");
    QTest::newRow("a spreadsheet selection wider than the data")
        << "."
        << "0\t0\t1\t\t\n1\t0\t2\t\t\n1\t1\t3\t\t\n0\t1\t4\t\t\n";
  }

  void pastedPointsBuildTheSameSurfaceInEveryForm() {
    QFETCH(QString, separator);
    QFETCH(QString, clipboard);
    model::SetDecimalSeparator(separator.toStdString());
    driver_->PasteAll(clipboard);
    QCOMPARE(driver_->ErrorTexts(), QStringList());
    QCOMPARE(model::Store.TriangleCount, 2);
    QCOMPARE(ui_test::StoredTriangle(1), WithSeparator(kFirstTriangle, separator));
    QCOMPARE(ui_test::StoredTriangle(2), WithSeparator(kSecondTriangle, separator));
    QCOMPARE(driver_->GridTexts(), WithSeparator(kFirstTriangle, separator));
    QCOMPARE(driver_->Form().memoOutput->toPlainText(), PointsNote());
  }

  void textCellsNoHeaderNamesAreRefused_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("place");
    QTest::newRow("a code column without a header")
        << "1,0,0,1,peg\n2,1,0,2,peg\n3,1,1,3,peg\n"
        << QString::fromUtf8("Строка 1, столбец 5: 'peg'");
    QTest::newRow("point numbers without a header")
        << "\nA1 0 0 1\nA2 1 0 2\nA3 1 1 3\n"
        << QString::fromUtf8("Строка 2, столбец 1: 'A1'");
  }

  // The refusal lists every name understood, and the set in use stays as it was.
  void textCellsNoHeaderNamesAreRefused() {
    QFETCH(QString, clipboard);
    QFETCH(QString, place);
    driver_->EnterCount("1");
    driver_->TypeTriangle({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    driver_->ClickCalculate();
    const QStringList stored = ui_test::StoredTriangle(1);
    driver_->PasteAll(clipboard);
    QCOMPARE(driver_->ErrorTexts(),
             QStringList(place + QString::fromUtf8(" — не число и не название столбца. ") +
                         QString::fromUtf8(kUnderstood)));
    QCOMPARE(model::Store.TriangleCount, 1);
    QCOMPARE(ui_test::StoredTriangle(1), stored);
  }

  // A header name not understood is not read; the refusal of a header left without coordinates
  // names it.
  void headerNamesNotUnderstoodAreNamedWhenNoCoordinatesAreLeft() {
    driver_->PasteAll("Point;East;North;Z\n1;0;0;1\n2;1;0;2\n3;1;1;3\n");
    QCOMPARE(driver_->ErrorTexts(),
             QStringList(QString::fromUtf8(
                 "Строка 1: в заголовке нужны столбцы X, Y и H (точки), X и Y (граница участка) "
                 "или X1 … H3 (треугольники); не прочитаны столбцы: East, North.")));
    QCOMPARE(model::Store.TriangleCount, 0);
  }

 private:
  static QStringList WithSeparator(QStringList texts, const QString& separator) {
    for (QString& text : texts) text.replace(u'.', separator);
    return texts;
  }

  std::unique_ptr<ui_test::TFormDriver> driver_;
};

QTEST_MAIN(TSurveyTablePasteTest)
#include "survey_table_paste_test.moc"
