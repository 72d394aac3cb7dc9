// The spreadsheet export file: pieces, escaping, trimming and write failures.
#include <QtTest>

#include "common/SpreadsheetWriter.h"
#include "support/ExportFixtures.h"

namespace {
// The markup every data cell opens with, unchanged from cell to cell. Header cells use a different
// opening, with bold text and a width.
const QByteArray kCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

// The fixed text that comes before the first header cell. The sheet name is its only variable
// part. It declares windows-1252, which is the byte encoding the escaping cases expect.
QByteArray opening(const QByteArray& sheet) {
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>" +
           sheet +
           "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
           "</head><body><table x:str><tr>";
}
}  // namespace

class SpreadsheetWriterTest : public QObject {
    Q_OBJECT
private slots:
    void wholeFile();
    void escaping_data();
    void escaping();
    void piecesArriveOneByOne();
    void failingFile_data();
    void failingFile();
};

void SpreadsheetWriterTest::wholeFile() {
    const spreadsheet::Writer writer(QStringLiteral("Prova"),
                                     {{QStringLiteral("Uno"), 200}, {QStringLiteral("Due"), 75}});
    const QStringList cells = {QStringLiteral("  a  "), QString(), QStringLiteral("\tS\u00ec"), QStringLiteral("x y")};
    // Cells are fetched by row and column, so with two columns the cell at row r, column c is item
    // r * 2 + c: row 1, column 0 is item 2.
    const QByteArray got = writer.content(2, [&](int r, int c) { return cells.at(r * 2 + c); });
    const QByteArray expected = opening("Prova") +
                                "<td style=\"text-align: left; font-weight: bold;\" width=200>Uno</td>"
                                "<td style=\"text-align: left; font-weight: bold;\" width=75>Due</td></tr>"
                                "<tr>" +
                                kCellOpen + "a</td>" + kCellOpen +
                                "</td></tr>"
                                "<tr>" +
                                kCellOpen + "S\xec</td>" + kCellOpen +
                                "x y</td></tr>"
                                "</table></body></html>";
    QCOMPARE(got, expected);
}

void SpreadsheetWriterTest::escaping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The markup characters `<`, `>`, `&` and `"` become entities. The apostrophe and a leading
    // `=` pass through unchanged.
    QTest::newRow("markup") << QStringLiteral("<b>Rossi & \"Bianchi\"</b>")
                            << QByteArray("&lt;b&gt;Rossi &amp; &quot;Bianchi&quot;&lt;/b&gt;");
    // Characters in the code page become single bytes: the euro sign becomes `80`, the curly
    // quotes `93` and `94`.
    QTest::newRow("code page") << QStringLiteral("\u20ac 5, S\u00ec, \u201cok\u201d")
                               << QByteArray("\x80 5, S\xec, \x93ok\x94");
    // Characters outside the code page become decimal references to their code point: U+0101 gives
    // `&#257;` and U+4E2D gives `&#20013;`.
    QTest::newRow("outside the code page") << QStringLiteral("Mar\u0101 \u4e2d") << QByteArray("Mar&#257; &#20013;");
    // A character outside the basic plane becomes one reference to its full code point, U+1F600 =
    // 128512, not one reference for each of its UTF-16 halves.
    QTest::newRow("outside the basic plane") << QStringLiteral("ok \U0001F600") << QByteArray("ok &#128512;");
    QTest::newRow("apostrophe and formula") << QStringLiteral("=1+1 l'atto") << QByteArray("=1+1 l'atto");
}

void SpreadsheetWriterTest::escaping() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The same text serves as the only header and the only cell, so both header and cell escaping
    // are checked in one row.
    const spreadsheet::Writer writer(QStringLiteral("S"), {{text, 1}});
    const QByteArray got = writer.content(1, [&](int, int) { return text; });
    QVERIFY2(got.contains(">" + bytes + "</td></tr><tr>"), got.constData());  // header cell
    QVERIFY(got.endsWith(kCellOpen + bytes + "</td></tr></table></body></html>"));
}

void SpreadsheetWriterTest::piecesArriveOneByOne() {
    // Each row is handed over on its own, and a refused piece stops the rest.
    const spreadsheet::Writer writer(QStringLiteral("S"), {{QStringLiteral("H"), 10}});
    QList<QByteArray> pieces;
    QVERIFY(writer.write(
        3, [](int r, int) { return QString::number(r); },
        [&](const QByteArray& p) {
            pieces << p;
            return true;
        }));
    // Pieces 0–27 and 28–29 come before the data, index 30 being row 0. Each of the 3 rows is one
    // piece, and 3 pieces follow the rows: 36 in all.
    QCOMPARE(pieces.size(), 28 + 2 + 3 + 3);
    QCOMPARE(pieces.at(7), QByteArray("<x:Name>S</x:Name>"));
    QCOMPARE(pieces.at(30), "<tr>" + kCellOpen + "0</td></tr>");
    int handed = 0;
    // The sink accepts four pieces and refuses the fifth. `write` then returns false, and the
    // count of 5 shows it handed over no further piece.
    QVERIFY(!writer.write(
        3, [](int, int) { return QString(); }, [&](const QByteArray&) { return ++handed < 5; }));
    QCOMPARE(handed, 5);
}

void SpreadsheetWriterTest::failingFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    // A link to `/dev/full`, where every write fails for lack of space. It is skipped where that
    // device does not exist.
    QTest::newRow("full device") << "devfull";
    QTest::newRow("missing folder") << "missing";
}

void SpreadsheetWriterTest::failingFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Protocollo.xls"));
    if (kind == "directory") QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Protocollo.xls")));
    if (kind == "devfull") {
        if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    }
    // For the missing-folder case the file sits in a subfolder that is never created.
    const QString target = kind == "missing" ? dir.filePath(QStringLiteral("nowhere/Protocollo.xls")) : path;
    const spreadsheet::Writer writer(QStringLiteral("S"), {{QStringLiteral("H"), 10}});
    // Each failure comes back as a false result from `writeFile`, not as an exception.
    QVERIFY(!writer.writeFile(target, 10, [](int, int) { return QString(); }));
}

QTEST_GUILESS_MAIN(SpreadsheetWriterTest)
#include "tst_spreadsheetwriter.moc"
