// The other-documents export window: its grid columns and the cells that take
// typing, Altri_Documenti.xls byte for byte against a file laid out by hand
// from the export table, and an empty archive with a typed cell.
#include <QtTest>

#include <QLineEdit>
#include <QTableView>

#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "otherdocs/TfrmExpAltri.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExportFixtures.h"
#include "support/GridTyping.h"
#include "support/FakePrompter.h"
#include "support/WindowGuard.h"

namespace {
// Opening tag of every data cell in the exported file; the empty-archive test builds its expected
// rows from it.
const QByteArray kCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
}

// QtTest runs init before each test function, and programFolder points into the folder it creates,
// so each test reads and writes its own Altri_Documenti files.
class OtherDocsExportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void frame();
    void gridColumns_data();
    void gridColumns();
    void exportMatchesGolden();
    void emptyArchive();

private:
    // Shows the window, waits until it is on screen, then clicks export as a user would.
    void exportNow(TfrmExpAltri& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(child<PictureButton>(&w, QStringLiteral("cmdEsporta")), Qt::LeftButton);
    }
    QString inFolder(const char* name) const { return QDir(m_dir->path()).filePath(QLatin1String(name)); }
    // Reads the export from the program folder under its fixed name.
    QByteArray exported() const { return fixtures::readFile(inFolder("Altri_Documenti.xls")); }

    // Held through unique_ptr so init can replace it; the old folder goes with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
    FakePrompter m_prompter;
    // Context handed to each window: prompter, dialogs and program folder, all set in init.
    AppContext m_ctx;
};

void OtherDocsExportTest::init() {
    // A new folder each time means no archive or export is left from an earlier test.
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    m_ctx.programFolder = m_dir->path();
    // Prompts recorded by an earlier test are dropped.
    m_prompter.clear();
}

// The shared frame over an empty archive: its ten design rows.
void OtherDocsExportTest::frame() {
    TfrmExpAltri w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.grid()->rowCount(), 10);
    // Shared checks that every export window's frame must pass.
    fixtures::checkExportFrame(&w);
}

// Header, width, name and read-only mark of every grid column: fourteen
// columns are read-only, the other nine accept typing.
void OtherDocsExportTest::gridColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("readOnly");
    const QList<std::tuple<const char*, const char*, int, bool>> columns = {
        {"colNum", "N.", 60, true},
        {"colDocumento", "Documento", 300, true},
        {"colProtocollo", "Protocollo n.", 160, true},
        {"colProduttore", "Produttore", 250, true},
        {"colIndirizzoPro", "Indirizzo produttore", 300, true},
        {"colDataPro", "Data produzione", 180, false},
        {"colDestinatario", "Destinatario", 250, false},
        {"colIndirizzoDes", "Indirizzo destinatario", 300, true},
        {"colDataDes", "Data ricezione", 180, true},
        {"colOggetto", "Oggetto", 350, true},
        {"colTipo", "Tipo documento", 250, true},
        {"colClassificazione", "Classificazione", 250, false},
        {"colFascicolo", "Fascicolo contenitore", 250, false},
        {"colFormato", "Formato", 200, true},
        {"colPagine", "N. pagine", 180, true},
        {"colAllegati", "Allegati", 300, false},
        {"colRiferimenti", "Riferimenti", 300, true},
        {"colLivello", "Livello di riservatezza", 250, true},
        {"colSoftware", "Software di produzione", 250, true},
        {"colLuogo", "Luogo conservazione", 250, false},
        {"colSoggetti", "Soggetti citati nel documento", 300, false},
        {"colNote", "Note", 300, false},
        {"colDaCompletare", "Da completare", 120, false},
    };
    // A row's place in the list is its column index, so the list order must match the grid.
    for (int c = 0; c < columns.size(); ++c) {
        const auto& [name, header, width, readOnly] = columns[c];
        QTest::newRow(name) << c << QString::fromLatin1(name) << QString::fromLatin1(header) << width << readOnly;
    }
}

void OtherDocsExportTest::gridColumns() {
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(bool, readOnly);
    TfrmExpAltri w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RecordGridModel* grid = w.grid();
    // 23 columns, one per entry in the data list.
    QCOMPARE(grid->columnCount(), 23);
    QCOMPARE(grid->headerData(column, Qt::Horizontal, RecordGridModel::kNameRole).toString(), name);
    QCOMPARE(grid->headerData(column, Qt::Horizontal).toString(), header);
    QCOMPARE(child<QTableView>(&w, QStringLiteral("grdRecords"))->columnWidth(column), width);
    // A column counts as read-only when its cells lack Qt::ItemIsEditable.
    QCOMPARE(!(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), readOnly);

    // Typed into the first row as a user types: a click on the cell, the
    // letters, Return. A column not marked read-only takes the text.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* view = child<QTableView>(&w, QStringLiteral("grdRecords"));
    const QModelIndex cell = grid->index(0, column);
    // Text before typing, to check that a read-only cell keeps it.
    const QString before = cell.data().toString();
    // The result is expected true only for columns that accept typing.
    QCOMPARE(grids::typeIntoCell(view, 0, column, QStringLiteral("zq")), !readOnly);
    // The click selects the cell whether or not it takes the text.
    QCOMPARE(view->currentIndex(), cell);
    // QTRY_COMPARE waits until the edit reaches the model.
    QTRY_COMPARE(cell.data().toString(), readOnly ? before : QStringLiteral("zq"));
}

void OtherDocsExportTest::exportMatchesGolden() {
    // Two records are written into the archive before the window opens. The first fills every
    // field, slot 1 and the flag, with angle brackets, an ampersand, quotes and an accented letter
    // in its texts; the second fills a few fields and a page count with leading zeros. The golden
    // file fixes how each is written.
    fixtures::appendRecords(inFolder("Altri_Documenti.pro"), otherDocsRegister(),
                            {{{"Documento", "Verbale di assemblea"},
                              {"Protocollo", "12/2024"},
                              {"Produttore", "Condominio Aurora"},
                              {"IndirizzoPro", "Via Roma 1, Torino"},
                              {"DataPro", "05/03/2024"},
                              {"Destinatario", "Mario Rossi"},
                              {"IndirizzoDes", "Via Po 2, Torino"},
                              {"DataDes", "07/03/2024"},
                              {"Oggetto", "Bilancio <2024> & riparto"},
                              {"Tipo", "Verbale"},
                              {"Classificazione", "Condominio"},
                              {"Fascicolo", "Assemblee 2024"},
                              {"Formato", "A4"},
                              {"Pagine", "3"},
                              {"Allegati", "Rendiconto"},
                              {"Riferimenti", "Prot. \"7\""},
                              {"Livello", "Riservato"},
                              {"Software", "LibreOffice"},
                              {"Luogo", "Armadio 1"},
                              {"Soggetti", "Amministratore"},
                              {"Note", QStringLiteral("Da firmare, perch\u00e9 incompleto")},
                              {"Copia", "/home/a/verbale.pdf"},
                              {"DaCompletare", QStringLiteral("S\u00ec")},
                              {"File01", "/home/a/rendiconto.pdf"},
                              {"Desc01", "rendiconto"}},
                             {{"Documento", "Lettera"},
                              {"Produttore", "Studio Bianchi"},
                              {"DataPro", "01/02/2024"},
                              {"Pagine", "007"},
                              {"DaCompletare", "No"}}});
    TfrmExpAltri w(m_ctx);
    exportNow(w);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio altri documenti in Microsoft Excel"));
    QCOMPARE(w.grid()->columnCount(), 23);
    // With records stored the grid holds exactly them, not ten blank rows.
    QCOMPARE(w.grid()->rowCount(), 2);
    // The export asks the prompter to open the new file, once.
    QCOMPARE(m_prompter.opened, QStringList{inFolder("Altri_Documenti.xls")});
    const QByteArray golden = fixtures::readFile(QFINDTESTDATA("Altri_Documenti_golden.xls"));
    // An empty golden would make the comparison below meaningless.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(exported(), golden);
}

void OtherDocsExportTest::emptyArchive() {
    TfrmExpAltri w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Opening the window already created the archive file, though it holds no record.
    QVERIFY(QFile::exists(inFolder("Altri_Documenti.pro")));
    QCOMPARE(w.grid()->rowCount(), 10);
    // A note typed with blanks around it into the third row, by double click
    // on its cell: the file holds it trimmed, the archive stays empty.
    auto* view = child<QTableView>(&w, QStringLiteral("grdRecords"));
    // Row 2 is the third row; column 21 is colNote.
    const QModelIndex note = w.grid()->index(2, 21);
    view->scrollTo(note);
    const QPoint at = view->visualRect(note).center();
    // A click, then a double click, opens the cell's editor, which takes focus.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("  battuta  "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The model keeps the blanks as typed; trimming happens on export.
    QTRY_COMPARE(note.data().toString(), QStringLiteral("  battuta  "));
    QTest::mouseClick(child<PictureButton>(&w, QStringLiteral("cmdEsporta")), Qt::LeftButton);
    const QByteArray file = exported();
    // Everything after the first row: the data rows and the end of the file.
    const QByteArray rows = file.mid(file.indexOf("</tr>") + 5);
    QByteArray emptyRow = "<tr>";
    // 22 cells per row against 23 grid columns: the note, grid column 21, is cell 20, so one
    // column before it is not written.
    for (int c = 0; c < 22; ++c) emptyRow += kCellOpen + "</td>";
    emptyRow += "</tr>";
    QByteArray typedRow = "<tr>";
    for (int c = 0; c < 22; ++c) typedRow += kCellOpen + (c == 20 ? "battuta" : "") + "</td>";
    typedRow += "</tr>";
    // Ten rows: two empty, the typed third, seven empty; the typed cell holds "battuta" without
    // blanks.
    QCOMPARE(rows, emptyRow.repeated(2) + typedRow + emptyRow.repeated(7) + "</table></body></html>");
    // Typing into the grid writes nothing to the archive.
    QCOMPARE(QFileInfo(inFolder("Altri_Documenti.pro")).size(), qint64(0));
}

TESSARIN_TEST_MAIN(OtherDocsExportTest)
#include "tst_otherdocsexport.moc"
