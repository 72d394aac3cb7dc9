// The export of a grid straight from its stored bytes writes the same file,
// byte for byte, as the export of the cells' texts: markup, the code page's
// own characters, damaged fields, typed cells and rows past the records.
#include <QtTest>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/RecordGridModel.h"
#include "common/SpreadsheetWriter.h"
#include "support/ExportFixtures.h"

namespace {

QByteArray viaTexts(const RecordGridModel& grid, int rows) {
    const spreadsheet::Writer writer(QStringLiteral("S"), grid.exportColumns());
    return writer.content(rows, grid.exportCells());
}

QByteArray viaBytes(const RecordGridModel& grid, int rows, const QString& path) {
    const spreadsheet::Writer writer(QStringLiteral("S"), grid.exportColumns());
    if (!writer.writeFile(path, rows, grid.exportEncodedCells())) return QByteArray("<write failed>");
    return fixtures::readFile(path);
}

}  // namespace

class GridExportBytesTest : public QObject {
    Q_OBJECT
private slots:
    void sameFileAsFromTexts();
    void damagedFieldsAndManyRows();
};

void GridExportBytesTest::sameFileAsFromTexts() {
    QTemporaryDir dir;
    const RegisterDescription& reg = mailRegister();
    const QString archive = dir.filePath(QStringLiteral("2024.prt"));
    fixtures::appendRecords(archive, reg,
                            {{{"Numero", "1/2024"}, {"Oggetto", "<b>Rossi & \"Bianchi\"</b>"}},
                             {{"Numero", "2/2024"}, {"Mittente", "\u20ac 5, S\u00ec, \u201cok\u201d"}},
                             {{"Numero", "3/2024"}, {"Note", "  spazi  "}}});
    RecordGridModel grid(reg);
    grid.fillFromArchive(archive);
    QCOMPARE(grid.rowCount(), 3);
    // Typed cells: outside the code page, blanks around, and in a row that
    // holds no record (the design rows of an empty archive).
    QVERIFY(grid.setData(grid.index(0, 1), QStringLiteral(" Mar\u0101 \u4e2d \U0001F600 ")));
    QVERIFY(grid.setData(grid.index(2, 8), QStringLiteral("&<>\"")));
    const QString out = dir.filePath(QStringLiteral("out.xls"));
    QCOMPARE(viaBytes(grid, grid.rowCount(), out), viaTexts(grid, grid.rowCount()));

    RecordGridModel design(reg);
    QCOMPARE(design.rowCount(), 10);
    QVERIFY(design.setData(design.index(4, 1), QStringLiteral("scritto a mano")));
    QCOMPARE(viaBytes(design, design.rowCount(), out), viaTexts(design, design.rowCount()));
}

void GridExportBytesTest::damagedFieldsAndManyRows() {
    // Every byte value in every field, length bytes past the capacity
    // included, over more rows than one block of the file holds.
    QTemporaryDir dir;
    const RegisterDescription& reg = otherDocsRegister();
    const QString archive = dir.filePath(QStringLiteral("Altri_Documenti.pro"));
    QRandomGenerator random(5);
    QByteArray bytes(reg.recordSize * 1500, Qt::Uninitialized);
    for (char& b : bytes) b = char(random.bounded(256));
    QVERIFY(fixtures::writeFile(archive, bytes));
    RecordGridModel grid(reg);
    grid.fillFromArchive(archive);
    QCOMPARE(grid.rowCount(), 1500);
    const QByteArray expected = viaTexts(grid, grid.rowCount());
    QVERIFY(expected.size() > (1 << 20));
    QCOMPARE(viaBytes(grid, grid.rowCount(), dir.filePath(QStringLiteral("out.xls"))), expected);
}

QTEST_GUILESS_MAIN(GridExportBytesTest)
#include "tst_gridexportbytes.moc"
