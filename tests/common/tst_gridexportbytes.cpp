// The export of a grid straight from its stored bytes writes the same file,
// byte for byte, as the export of the cells' texts: markup, the code page's
// own characters, damaged fields, typed cells and rows past the records. A
// large archive's grid, filled in slices and written on several threads,
// makes the same file as one filled record by record and written on one.
#include <QtTest>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "common/RecordGridModel.h"
#include "common/SpreadsheetWriter.h"
#include "support/ExportFixtures.h"

namespace {

const QByteArray kCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

QByteArray viaTexts(const RecordGridModel& grid, int rows) {
    const spreadsheet::Writer writer(QStringLiteral("S"), grid.exportColumns());
    return writer.content(rows, grid.exportCells());
}

QByteArray viaBytes(const RecordGridModel& grid, int rows, const QString& path, int threads = 1) {
    const spreadsheet::Writer writer(QStringLiteral("S"), grid.exportColumns());
    if (!writer.writeFile(path, rows, grid.exportEncodedCells(), threads)) return QByteArray("<write failed>");
    return fixtures::readFile(path);
}

// The first cell of every table row after the header row.
QByteArrayList firstCells(const QByteArray& file) {
    QByteArrayList cells;
    const QByteArray cellOpen = QByteArrayLiteral("sdnum=\"1040;0;@\">");
    qsizetype at = file.indexOf("</tr><tr>");  // the header row's end
    if (at >= 0) at += 5;
    for (; at >= 0; at = file.indexOf("<tr>", at + 4)) {
        const qsizetype from = file.indexOf(cellOpen, at) + cellOpen.size();
        cells << file.mid(from, file.indexOf("</td>", from) - from);
    }
    return cells;
}

// An archive of `count` mail records over 16 MB: every byte random, the
// protocol number of record i (from 0) "i+1/2024".
QString largeMailArchive(const QTemporaryDir& dir, int count) {
    const RegisterDescription& reg = mailRegister();
    const FieldDef& number = reg.field(QStringLiteral("Numero"));
    QRandomGenerator random(11);
    QByteArray bytes(qsizetype(reg.recordSize) * count, Qt::Uninitialized);
    for (char& b : bytes) b = char(random.bounded(256));
    for (int i = 0; i < count; ++i) {
        const QByteArray text = QByteArray::number(i + 1) + "/2024";
        char* field = bytes.data() + qsizetype(i) * reg.recordSize + number.offset;
        field[0] = char(text.size());
        std::memcpy(field + 1, text.constData(), size_t(text.size()));
    }
    const QString path = dir.filePath(QStringLiteral("2024.prt"));
    return fixtures::writeFile(path, bytes) ? path : QString();
}

}  // namespace

class GridExportBytesTest : public QObject {
    Q_OBJECT
private slots:
    void sameFileAsFromTexts();
    void cellsHoldTheFieldsAsRead();
    void damagedFieldsAndManyRows();
    void severalThreadsSameFile_data();
    void severalThreadsSameFile();
    void severalThreadsStopAtAFailedWrite();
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

// A grid cell holds its field as every reader reads it: the text within the
// length byte, trimmed, never more than the field's capacity. Blanks may end a
// stored text when the cut to the capacity fell behind a blank, and a damaged
// length byte may exceed the capacity; neither reaches the grid or the file.
void GridExportBytesTest::cellsHoldTheFieldsAsRead() {
    QTemporaryDir dir;
    const RegisterDescription& reg = deedsRegister();
    QByteArray record(reg.recordSize, '\0');
    // A field: its length byte, then its text.
    auto put = [&record](int offset, int length, const QByteArray& text) {
        record[offset] = char(length);
        record.replace(offset + 1, text.size(), text);
    };
    put(0, 12, "Locazione   ");          // Atto (120): ends in blanks
    put(121, 255, QByteArray(50, 'T'));  // Tipologia (50): length byte 255
    put(172, 8, "  Torino");             // Luogo, right behind it: leading blanks
    put(223, 10, "01/02/2023");          // DataSti (10): full
    QVERIFY(fixtures::writeFile(dir.filePath(QStringLiteral("Atti.pro")), record));
    RecordGridModel grid(reg);
    grid.fillFromArchive(dir.filePath(QStringLiteral("Atti.pro")));
    QCOMPARE(grid.rowCount(), 1);
    const QStringList cells = {QStringLiteral("Locazione"), QString(50, QLatin1Char('T')), QStringLiteral("Torino"),
                               QStringLiteral("01/02/2023")};
    for (int c = 0; c < cells.size(); ++c) QCOMPARE(grid.cellText(0, c + 1), cells[c]);

    const QByteArray file = viaBytes(grid, 1, dir.filePath(QStringLiteral("Atti.xls")));
    QByteArray row = "<tr>";
    for (const QString& c : cells) row += kCellOpen + c.toLatin1() + "</td>";
    QVERIFY2(file.contains(row), file.mid(file.indexOf("</tr><tr>"), 600).constData());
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

void GridExportBytesTest::severalThreadsSameFile_data() {
    QTest::addColumn<int>("rows");  // -1: every row of the grid
    QTest::addColumn<int>("threads");
    QTest::newRow("every row, 8 threads") << -1 << 8;
    QTest::newRow("every row, 3 threads") << -1 << 3;
    QTest::newRow("every row, 2 threads") << -1 << 2;
    QTest::newRow("no row") << 0 << 8;
    QTest::newRow("one row") << 1 << 8;
    QTest::newRow("1000 rows") << 1000 << 4;
    QTest::newRow("2047 rows") << 2047 << 4;
    QTest::newRow("2048 rows") << 2048 << 4;
    QTest::newRow("2049 rows") << 2049 << 4;
}

void GridExportBytesTest::severalThreadsSameFile() {
    QFETCH(int, rows);
    QFETCH(int, threads);
    QTemporaryDir dir;
    const int count = 7000;
    const QString archive = largeMailArchive(dir, count);
    QVERIFY(!archive.isEmpty());
    QVERIFY(QFileInfo(archive).size() > (qint64(16) << 20));
    RecordGridModel sliced(mailRegister());
    sliced.fillFromArchive(archive);
    QCOMPARE(sliced.rowCount(), count);
    // The same records one by one, from the first.
    RecordGridModel oneByOne(mailRegister());
    QVERIFY(oneByOne.fillMatching(archive, [](const char*) { return true; }));
    QCOMPARE(oneByOne.rowCount(), count);
    // Typed cells far apart, in the code page and outside it.
    for (RecordGridModel* grid : {&sliced, &oneByOne}) {
        QVERIFY(grid->setData(grid->index(5, 2), QStringLiteral("\u20ac <scritto> \u4e2d")));
        QVERIFY(grid->setData(grid->index(count - 2, 7), QStringLiteral(" a mano ")));
    }
    if (rows < 0) rows = count;

    const QByteArray expected = viaBytes(oneByOne, rows, dir.filePath(QStringLiteral("one.xls")));
    const QByteArray written = viaBytes(sliced, rows, dir.filePath(QStringLiteral("several.xls")), threads);
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written == expected);

    // Every row in file order, also where the archive's slices and the
    // file's blocks join.
    const QByteArrayList numbers = firstCells(written);
    QCOMPARE(numbers.size(), rows);
    for (int i = 0; i < rows; ++i) QCOMPARE(numbers.at(i), QByteArray::number(i + 1) + "/2024");
    QVERIFY(written.endsWith("</table></body></html>"));
}

void GridExportBytesTest::severalThreadsStopAtAFailedWrite() {
    // The file may not grow past 3 MB: the write that would pass it fails
    // halfway through the rows.
    QTemporaryDir dir;
    const QString archive = largeMailArchive(dir, 7000);
    QVERIFY(!archive.isEmpty());
    RecordGridModel grid(mailRegister());
    grid.fillFromArchive(archive);
    const QByteArray whole = viaBytes(grid, grid.rowCount(), dir.filePath(QStringLiteral("whole.xls")));
    const qint64 limit = qint64(3) << 20;
    QVERIFY(whole.size() > 2 * limit);

    const spreadsheet::Writer writer(QStringLiteral("S"), grid.exportColumns());
    const QString path = dir.filePath(QStringLiteral("cut.xls"));
    struct rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit lowered = before;
    lowered.rlim_cur = rlim_t(limit);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const bool written = writer.writeFile(path, grid.rowCount(), grid.exportEncodedCells(), 8);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    // What reached the file before the failure stays, as written.
    const QByteArray cut = fixtures::readFile(path);
    QCOMPARE(cut.size(), limit);
    QVERIFY(cut == whole.left(limit));
}

QTEST_GUILESS_MAIN(GridExportBytesTest)
#include "tst_gridexportbytes.moc"
