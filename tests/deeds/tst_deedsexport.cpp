// The deeds export window: its grid columns, and Atti.xls byte for byte
// against a file laid out by hand from the deeds export table.
#include <QtTest>

#include <QTableView>

#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "deeds/TfrmExpAtti.h"
#include "otherdocs/TfrmExpAltri.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExportFixtures.h"
#include "support/GridTyping.h"
#include "support/FakePrompter.h"
#include "support/WindowGuard.h"

namespace {

// The lease deed fills every column the grid shows, plus Copia, DaRegistrare and the first
// attachment slot; its Oggetto and Soggetti hold angle brackets, an ampersand and quotes, and Note
// an accented letter, so the byte-for-byte comparison also pins down how such characters are
// written out.
fixtures::Values leaseDeed() {
    return {{"Atto", "Contratto di locazione"},
            {"Tipologia", "Locazione"},
            {"Luogo", "Torino"},
            {"DataSti", "01/02/2023"},
            {"Ufficio", "Agenzia Entrate Torino 1"},
            {"DataReg", "15/02/2023"},
            {"Codice", "TX123"},
            {"Durata", "4 anni"},
            {"DataSca", "31/01/2027"},
            {"Oggetto", "Appartamento <b>via Po</b> & box"},
            {"Primo", "Mario Rossi"},
            {"DataNasc01", "01/01/1970"},
            {"LuogoNasc01", "Milano"},
            {"CodFisc01", "RSSMRA70A01F205X"},
            {"Secondo", "Anna Bianchi"},
            {"DataNasc02", "02/02/1980"},
            {"LuogoNasc02", "Roma"},
            {"CodFisc02", "00743110157"},
            {"Soggetti", "Agenzia \"Casa\""},
            {"Importo", "800,00"},
            {"Cauzione", "1600,00"},
            {"Modalita", "Bonifico mensile"},
            {"Pagine", "12"},
            {"Allegati", "Planimetria"},
            {"Note", QStringLiteral("Registrare entro il 2 marzo, perch\u00e9 scade")},
            {"Copia", "/home/a/atto.pdf"},
            {"DaRegistrare", QStringLiteral("S\u00ec")},
            {"File01", "/home/a/planimetria.pdf"},
            {"Desc01", "planimetria"}};
}

// A sparse second record: most fields are left empty, Pagine keeps leading zeros and Note starts
// with an equals sign, so the golden file also fixes how these come out as the second data row.
fixtures::Values privateAgreement() {
    return {{"Atto", "Scrittura privata"},
            {"DataSti", "05/03/2024"},
            {"Primo", "Luca Verdi"},
            {"Pagine", "007"},
            {"Note", "=1+1"},
            {"DaRegistrare", "No"}};
}

}  // namespace

class DeedsExportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void frame();
    void gridColumns_data();
    void gridColumns();
    void exportMatchesGolden();

private:
    // Recreated by init before every test function, so each test works in a fresh, empty program
    // folder; replacing the pointer destroys the previous QTemporaryDir, which removes its
    // directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    FakePrompter m_prompter;
    // Declared after m_prompter, so it is destroyed first and its prompter pointer never outlives
    // the prompter it points to.
    AppContext m_ctx;
};

void DeedsExportTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    m_ctx.programFolder = m_dir->path();
    // Emptied so that messages and opened paths from an earlier test function cannot reach the
    // exact comparison of m_prompter.opened in exportMatchesGolden.
    m_prompter.clear();
    // Appended in this order, so the lease deed is grid row 0 (the firstRow values below) and the
    // grid holds two rows.
    fixtures::appendRecords(m_ctx.path(QStringLiteral("Atti.pro")), deedsRegister(), {leaseDeed(), privateAgreement()});
}

// The shared frame, and a logo of its own: the deeds register's logo is not
// the other documents'.
void DeedsExportTest::frame() {
    TfrmExpAtti w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fixtures::checkExportFrame(&w);
    // A QVERIFY that fails inside the helper returns only from the helper, so the failure has to
    // be checked here to stop before the second window is built.
    if (QTest::currentTestFailed()) return;
    TfrmExpAltri other(m_ctx);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Both logos are rendered to images and compared: same size, different pixels.
    const QImage logo = child<QWidget>(&w, QStringLiteral("imgLogo"))->grab().toImage();
    const QImage otherLogo = child<QWidget>(&other, QStringLiteral("imgLogo"))->grab().toImage();
    QCOMPARE(logo.size(), otherLogo.size());
    QVERIFY(logo != otherLogo);
}

void DeedsExportTest::gridColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("firstRow");
    // Each entry holds the object name, header text, width in pixels, whether the cell is
    // read-only, and the lease deed's text; an entry's position in the list is its column index,
    // so the order must follow the grid's columns.
    const QList<std::tuple<const char*, QString, int, bool, QString>> columns = {
        {"colNum", "N.", 60, true, "1"},
        {"colAtto", "Atto o scrittura", 300, true, "Contratto di locazione"},
        {"colTipologia", "Tipologia", 250, true, "Locazione"},
        {"colLuogo", "Luogo stipula", 250, true, "Torino"},
        {"colDataSti", "Data stipula", 180, true, "01/02/2023"},
        {"colUfficio", "Ufficio territoriale", 250, false, "Agenzia Entrate Torino 1"},
        {"colDataReg", "Data registrazione", 180, false, "15/02/2023"},
        {"colCodice", "Codice identificativo", 250, true, "TX123"},
        {"colDurata", "Durata", 200, true, "4 anni"},
        {"colDataSca", "Data scadenza", 180, true, "31/01/2027"},
        {"colOggetto", "Oggetto", 350, true, "Appartamento <b>via Po</b> & box"},
        {"colPrimo", "Primo firmatario", 250, true, "Mario Rossi"},
        {"colDataNasc01", "Data nascita", 180, false, "01/01/1970"},
        {"colLuogoNasc01", "Luogo nascita", 250, false, "Milano"},
        {"colCodFisc01", "Codice fiscale", 200, true, "RSSMRA70A01F205X"},
        {"colSecondo", "Secondo firmatario", 250, false, "Anna Bianchi"},
        {"colDataNasc02", "Data nascita", 180, true, "02/02/1980"},
        {"colLuogoNasc02", "Luogo nascita", 250, true, "Roma"},
        {"colCodFisc02", "Codice fiscale", 200, true, "00743110157"},
        {"colSoggetti", "Altri soggetti interessati", 350, false, "Agenzia \"Casa\""},
        {"colImporto", "Importo", 200, false, "800,00"},
        {"colCauzione", "Cauzione", 200, false, "1600,00"},
        {"colModalita", QStringLiteral("Modalit\u00e0 di pagamento"), 250, false, "Bonifico mensile"},
        {"colPagine", "N. pagine", 180, false, "12"},
        {"colAllegati", "Allegati", 300, false, "Planimetria"},
        {"colNote", "Note", 300, false, QStringLiteral("Registrare entro il 2 marzo, perch\u00e9 scade")},
    };
    for (int c = 0; c < columns.size(); ++c) {
        const auto& [name, header, width, readOnly, firstRow] = columns[c];
        // The column's object name doubles as the data row's tag, so a failure names the column.
        QTest::newRow(name) << c << QString::fromLatin1(name) << header << width << readOnly << firstRow;
    }
}

void DeedsExportTest::gridColumns() {
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(bool, readOnly);
    QFETCH(QString, firstRow);
    TfrmExpAtti w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RecordGridModel* grid = w.grid();
    // The grid has exactly the 26 columns listed in gridColumns_data; Copia, DaRegistrare and the
    // attachment slots of the fixtures are not among them.
    QCOMPARE(grid->columnCount(), 26);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->headerData(column, Qt::Horizontal, RecordGridModel::kNameRole).toString(), name);
    QCOMPARE(grid->headerData(column, Qt::Horizontal).toString(), header);
    QCOMPARE(child<QTableView>(&w, QStringLiteral("grdRecords"))->columnWidth(column), width);
    // A column counts as read-only when its first cell lacks Qt::ItemIsEditable.
    QCOMPARE(!(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), readOnly);
    QCOMPARE(grid->cellText(0, column), firstRow);
    // Typed into the grid on screen: a column not marked read-only takes the
    // text, a read-only one keeps its own.
    auto* view = child<QTableView>(&w, QStringLiteral("grdRecords"));
    // Typed keys go to the active window; without activating it the keystrokes may never reach the
    // cell editor.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The helper's result is expected to be true only for a column that is not read-only.
    QCOMPARE(grids::typeIntoCell(view, 0, column, QStringLiteral("zq")), !readOnly);
    // QTRY_COMPARE keeps processing events until the cell shows the expected text, since the
    // edited text may reach the model only after the editor has been closed.
    QTRY_COMPARE(grid->cellText(0, column), readOnly ? firstRow : QStringLiteral("zq"));
}

void DeedsExportTest::exportMatchesGolden() {
    TfrmExpAtti w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The leading space is part of the expected title.
    QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio atti e scritture in Microsoft Excel"));
    QTest::mouseClick(child<PictureButton>(&w, QStringLiteral("cmdEsporta")), Qt::LeftButton);
    // The export opens exactly one file, Atti.xls in the program folder, and nothing else.
    QCOMPARE(m_prompter.opened, QStringList{m_ctx.path(QStringLiteral("Atti.xls"))});
    const QByteArray golden = fixtures::readFile(QFINDTESTDATA("Atti_golden.xls"));
    // An empty golden file, for example one that QFINDTESTDATA failed to locate, would otherwise
    // let an empty export pass the comparison below.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(fixtures::readFile(m_ctx.path(QStringLiteral("Atti.xls"))), golden);
}

TESSARIN_TEST_MAIN(DeedsExportTest)
#include "tst_deedsexport.moc"
