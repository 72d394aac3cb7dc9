// The mail export window: grid fill, the export file byte for byte, the two
// questions, write failures, typed cells and the hint line.
#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmRiepProtocollo.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/ExportFixtures.h"
#include "support/FakePrompter.h"
#include "support/GridTyping.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

using Kind = FakePrompter::Kind;

namespace {
// The opening tag every exported data cell carries. The empty-archive test builds whole rows from
// it, and the typed-cell test finds cells by it.
const QByteArray kCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

// The first record mixes quotes, angle brackets, ampersands and letters beyond ASCII. Copia,
// File01 and Desc01 have no grid column in gridColumns_data, and RecapitoDes is left unset, so its
// column shows an empty text.
fixtures::Values first() {
    return {{"Numero", "1/2024"},
            {"Tipologia", "In entrata"},
            {"DataReg", "05/03/2024"},
            {"Ufficio", "Segreteria"},
            {"Operatore", "Mario Rossi"},
            {"Categoria", "Fatture"},
            {"Collocazione", "Armadio 2, ripiano 3"},
            {"Oggetto", "Preventivo \"urgente\" <b>lavori</b>"},
            {"DataSpe", "01/03/2024"},
            {"DataRic", "04/03/2024"},
            {"Formato", "A4"},
            {"Pagine", "3"},
            {"Riferimenti", "Rif. 12 & 13"},
            {"Note", QStringLiteral("S\u00ec, gi\u00e0 pagato")},
            {"Mittente", "Rossi & Bianchi S.r.l."},
            {"RecapitoMit", "Via Roma 1, Milano"},
            {"Destinatario", "Ufficio tecnico"},
            {"Copia", "/home/a/scan.pdf"},
            {"File01", "/home/a/allegato.pdf"},
            {"Desc01", "allegato"}};
}

fixtures::Values second() {
    // Texts with leading zeros and one beginning with "=" sit in the second record, so the
    // reference file pins how such texts are written.
    return {{"Numero", "12/2024"}, {"Tipologia", "Interna"},  {"DataReg", "06/03/2024"},
            {"Oggetto", "007"},    {"Pagine", "00743110157"}, {"Note", "=1+1"}};
}
}  // namespace

// init gives every test a fresh program folder. initTestCase registers one record form under
// frmProtocollo; its lblFile label names the archive whose records the export window shows.
class MailExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gridColumns_data();
    void gridColumns();
    void exportMatchesGolden();
    void emptyArchiveWritesTenEmptyRows();
    void answers_data();
    void answers();
    void unwritableFile_data();
    void unwritableFile();
    void summaryExportReplacesFullExport();
    void typedCellReachesFileNotArchive();
    void hints_data();
    void hints();
    void closesOnlyThroughCmdEsci();

private:
    // These paths are rebuilt on every call because the program folder changes with each test.
    QString archive() const { return m_ctx.path(QStringLiteral("2024.prt")); }
    QString exportFile() const { return m_ctx.path(QStringLiteral("Protocollo.xls")); }
    // Returns null when the window is never exposed, so every caller verifies the result before
    // using it.
    std::unique_ptr<TfrmExpProtocollo> showWindow();
    void click(QWidget* window, const char* name) {
        auto* b = child<PictureButton>(window, QLatin1String(name));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The reference export file from the test data; initTestCase fails the whole run early if it
    // is missing or empty.
    QByteArray golden() const { return fixtures::readFile(QFINDTESTDATA("Protocollo_golden.xls")); }

    // Held by pointer so that init can make a new folder and cleanup can delete it, together with
    // every file a test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
    std::unique_ptr<QWidget> m_form;
    QLabel* m_lblFile = nullptr;
};

void MailExportTest::initTestCase() {
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    m_form.reset(fixtures::recordForm(mailRegister()));
    m_ctx.windows.add(QStringLiteral("frmProtocollo"), m_form.get());
    m_lblFile = child<QLabel>(m_form, QStringLiteral("lblFile"));
    QVERIFY(!golden().isEmpty());
}

void MailExportTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.programFolder = m_dir->path();
    // The blanks around the path mean every test reads the archive name from a padded label.
    m_lblFile->setText(QStringLiteral("  ") + archive() + QStringLiteral(" "));
    m_prompter.clear();
    // Both the record of what was shown and the queued answers are cleared, so no answer left over
    // from one test can answer another test's question.
    m_prompter.answers.clear();
}

void MailExportTest::cleanup() {
    m_dir.reset();
}

std::unique_ptr<TfrmExpProtocollo> MailExportTest::showWindow() {
    auto w = std::make_unique<TfrmExpProtocollo>(m_ctx);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
    return w;
}

// Name, header, width and read-only mark of every grid column; the first
// row shows the first record's trimmed fields.
void MailExportTest::gridColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("firstRow");
    // Nineteen entries, one per grid column, in column order. colNum shows the row number and is
    // read-only, like the date, office, operator and category columns.
    const QList<std::tuple<const char*, const char*, int, bool, QString>> columns = {
        {"colNum", "N.", 60, true, "1"},
        {"colNumero", "N. protocollo", 180, false, "1/2024"},
        {"colTipologia", "Tipologia posta", 250, false, "In entrata"},
        {"colDataReg", "Data registrazione", 150, true, "05/03/2024"},
        {"colUfficio", "Ufficio", 250, true, "Segreteria"},
        {"colOperatore", "Operatore", 250, true, "Mario Rossi"},
        {"colCategoria", "Categoria", 250, true, "Fatture"},
        {"colCollocazione", "Collocazione documento cartaceo", 300, false, "Armadio 2, ripiano 3"},
        {"colOggetto", "Oggetto", 300, false, "Preventivo \"urgente\" <b>lavori</b>"},
        {"colDataSpe", "Data spedizione", 180, false, "01/03/2024"},
        {"colDataRic", "Data ricezione", 180, false, "04/03/2024"},
        {"colFormato", "Formato", 250, false, "A4"},
        {"colPagine", "N. pagine", 180, false, "3"},
        {"colRiferimenti", "Riferimenti", 300, false, "Rif. 12 & 13"},
        {"colNote", "Note", 350, false, QStringLiteral("S\u00ec, gi\u00e0 pagato")},
        {"colMittente", "Mittente", 250, false, "Rossi & Bianchi S.r.l."},
        {"colRecapitoMit", "Recapito mittente", 250, false, "Via Roma 1, Milano"},
        {"colDestinatario", "Destinatario", 250, false, "Ufficio tecnico"},
        {"colRecapitoDes", "Recapito destinatario", 250, false, ""},
    };
    for (int c = 0; c < columns.size(); ++c) {
        const auto& [name, header, width, readOnly, firstRow] = columns[c];
        // Each data row is named after its column, so a failure names the column.
        QTest::newRow(name) << c << QString::fromLatin1(name) << QString::fromLatin1(header) << width << readOnly
                            << firstRow;
    }
}

void MailExportTest::gridColumns() {
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(bool, readOnly);
    QFETCH(QString, firstRow);
    // The two records are appended in this order, so grid row 0 is first().
    fixtures::appendRecords(archive(), mailRegister(), {first(), second()});
    auto w = showWindow();
    QVERIFY(w);
    RecordGridModel* grid = w->grid();
    QCOMPARE(grid->columnCount(), 19);
    QCOMPARE(grid->headerData(column, Qt::Horizontal, RecordGridModel::kNameRole).toString(), name);
    QCOMPARE(grid->headerData(column, Qt::Horizontal).toString(), header);
    QCOMPARE(child<QTableView>(w, QStringLiteral("grdRecords"))->columnWidth(column), width);
    QCOMPARE(!(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), readOnly);
    QCOMPARE(grid->cellText(0, column), firstRow);

    // A cell of a column not marked read-only takes what the user types.
    auto* view = child<QTableView>(w, QStringLiteral("grdRecords"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // typeIntoCell reports whether an editor opened; a read-only column must refuse one and keep
    // its text. The compare retries because the editor hands its text over later.
    const bool typed = grids::typeIntoCell(view, 0, column, QStringLiteral("Zq 9"));
    QCOMPARE(typed, !readOnly);
    QTRY_COMPARE(grid->cellText(0, column), readOnly ? firstRow : QStringLiteral("Zq 9"));
}

void MailExportTest::exportMatchesGolden() {
    fixtures::appendRecords(archive(), mailRegister(), {first(), second()});
    auto w = showWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta Corvamo in Microsoft Excel"));
    fixtures::checkExportFrame(w.get());
    RecordGridModel* grid = w->grid();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->cellText(0, 0), QStringLiteral("1"));
    QCOMPARE(grid->cellText(1, 0), QStringLiteral("2"));
    QCOMPARE(grid->cellText(1, 1), QStringLiteral("12/2024"));

    click(w.get(), "cmdEsporta");
    // No answers are queued, so both questions are answered as in the "other answers" row: the
    // file is written and opened, and the opening is the prompter's third entry.
    QCOMPARE(m_prompter.count(), 3);
    QCOMPARE(m_prompter.shown[0].kind, Kind::Question);
    QCOMPARE(m_prompter.shown[0].text, expected::kExportAsk);
    QCOMPARE(m_prompter.shown[1].kind, Kind::Question);
    QCOMPARE(m_prompter.shown[1].text, expected::kExportDone);
    QCOMPARE(m_prompter.opened, QStringList{exportFile()});
    QCOMPARE(fixtures::readFile(exportFile()), golden());
    // Exporting leaves the window open.
    QVERIFY(w->isVisible());
}

// A year with no archive file: showing the window creates the file empty, and the grid offers ten
// blank rows.
void MailExportTest::emptyArchiveWritesTenEmptyRows() {
    const QString year = m_ctx.path(QStringLiteral("2031.prt"));
    m_lblFile->setText(year);
    auto w = showWindow();
    QVERIFY(w);
    QCOMPARE(QFileInfo(year).size(), 0);  // the year archive now exists, empty
    QCOMPARE(w->grid()->rowCount(), 10);
    QCOMPARE(w->grid()->cellText(0, 0), QString());

    click(w.get(), "cmdEsporta");
    const QByteArray g = golden();
    // The header of the reference file is kept up to and including its first "</tr>", which is 5
    // characters long.
    QByteArray expected = g.left(g.indexOf("</tr>") + 5);
    QByteArray emptyRow = "<tr>";
    // Each row of the export has 18 cells, one fewer than the grid's 19 columns.
    for (int c = 0; c < 18; ++c) emptyRow += kCellOpen + "</td>";
    emptyRow += "</tr>";
    for (int r = 0; r < 10; ++r) expected += emptyRow;
    expected += "</table></body></html>";
    QCOMPARE(fixtures::readFile(exportFile()), expected);
}

void MailExportTest::answers_data() {
    QTest::addColumn<QList<Answer>>("script");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("opened");
    // A No to the first question writes nothing, so the older export stays. A No to the second
    // still writes the file but does not open it. Any other answers write and open it.
    QTest::newRow("no to the first") << QList<Answer>{Answer::No} << false << 1 << false;
    QTest::newRow("no to the second") << QList<Answer>{Answer::Yes, Answer::No} << true << 2 << false;
    QTest::newRow("other answers") << QList<Answer>{Answer::Other, Answer::Other} << true << 2 << true;
}

void MailExportTest::answers() {
    QFETCH(QList<Answer>, script);
    QFETCH(bool, written);
    QFETCH(int, questions);
    QFETCH(bool, opened);
    fixtures::appendRecords(archive(), mailRegister(), {first(), second()});
    // An older file in place shows whether the export overwrote it.
    QVERIFY(fixtures::writeFile(exportFile(), "older export"));
    auto w = showWindow();
    QVERIFY(w);
    for (Answer a : script) m_prompter.answers.enqueue(a);
    click(w.get(), "cmdEsporta");
    // Opening the file counts as one more prompter entry on top of the questions.
    QCOMPARE(m_prompter.count(), questions + (opened ? 1 : 0));
    QCOMPARE(m_prompter.opened.size(), opened ? 1 : 0);
    QCOMPARE(fixtures::readFile(exportFile()), written ? golden() : QByteArray("older export"));
}

// Two ways for writing to fail: a directory standing where the file should be, and a link to
// /dev/full, which refuses every write for lack of space.
void MailExportTest::unwritableFile_data() {
    QTest::addColumn<bool>("fullDevice");
    QTest::newRow("directory named Protocollo.xls") << false;
    QTest::newRow("Protocollo.xls leading to /dev/full") << true;
}

void MailExportTest::unwritableFile() {
    QFETCH(bool, fullDevice);
    fixtures::appendRecords(archive(), mailRegister(), {first()});
    if (fullDevice) {
        if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), exportFile()));
    } else {
        QVERIFY(QDir(m_ctx.programFolder).mkdir(QStringLiteral("Protocollo.xls")));
    }
    auto w = showWindow();
    QVERIFY(w);
    click(w.get(), "cmdEsporta");
    // A failure shows the first question, then a notice instead of the second question; nothing is
    // opened, and the window stays.
    QCOMPARE(m_prompter.count(), 2);
    QCOMPARE(m_prompter.shown[0].text, expected::kExportAsk);
    QCOMPARE(m_prompter.shown[1].kind, Kind::Notice);
    QCOMPARE(m_prompter.shown[1].text, expected::kExportFailed);
    QVERIFY(m_prompter.opened.isEmpty());
    QVERIFY(w->isVisible());
}

// A summary export of a date range overwrites the full export's file with the same layout under
// another sheet name.
void MailExportTest::summaryExportReplacesFullExport() {
    fixtures::appendRecords(archive(), mailRegister(), {first(), second()});
    {
        auto w = showWindow();
        QVERIFY(w);
        click(w.get(), "cmdEsporta");
        QCOMPARE(fixtures::readFile(exportFile()), golden());
    }
    TfrmRiepProtocollo summary(m_ctx);
    summary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    auto* start = child<QLineEdit>(&summary, QStringLiteral("txtDataInizio"));
    auto* end = child<QLineEdit>(&summary, QStringLiteral("txtDataFine"));
    QTest::keyClicks(start, QStringLiteral("06/03/2024"));
    // Selecting the end date first makes the typed date replace what the edit holds.
    end->selectAll();
    QTest::keyClicks(end, QStringLiteral("06/03/2024"));
    click(&summary, "cmdTrova");
    click(&summary, "cmdEsporta");

    // The full export without its first record, under the summary's sheet name.
    QByteArray expected = golden();
    expected.replace("<x:Name>Corvamo</x:Name>", "<x:Name>Ormanza</x:Name>");
    // The first "<tr>" after the header's "</tr>" opens the first record's row. Removing the text
    // up to the next "<tr>" drops exactly that row, leaving the second record, which is the only
    // one dated 06/03/2024.
    const qsizetype firstRow = expected.indexOf("<tr>", expected.indexOf("</tr>"));
    const qsizetype secondRow = expected.indexOf("<tr>", firstRow + 1);
    expected.remove(firstRow, secondRow - firstRow);
    QCOMPARE(fixtures::readFile(exportFile()), expected);
}

void MailExportTest::typedCellReachesFileNotArchive() {
    fixtures::appendRecords(archive(), mailRegister(), {first()});
    const QByteArray stored = fixtures::readFile(archive());
    // One mail record fills 3403 bytes of the archive; the end of the test compares the archive to
    // these bytes.
    QCOMPARE(stored.size(), 3403);
    auto w = showWindow();
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto* view = child<QTableView>(w, QStringLiteral("grdRecords"));
    QVERIFY(view);
    RecordGridModel* grid = w->grid();
    // These are the grid column indices of colOggetto and colDataReg from gridColumns_data.
    const int oggetto = 8, dataReg = 3;
    QCOMPARE(grid->headerData(oggetto, Qt::Horizontal, RecordGridModel::kNameRole).toString(),
             QStringLiteral("colOggetto"));

    // Clicks the cell and presses F2. A read-only cell opens no visible editor, so the lambda
    // returns false. Otherwise each character is sent as the event's text with an unknown key
    // code, so letters beyond Latin-1 are typed too, and Return commits the edit.
    auto typeInto = [&](int column, const QString& typed) -> bool {
        const QModelIndex index = grid->index(0, column);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible()) return false;
        editor->selectAll();
        for (QChar c : typed) {  // key by key, also for letters beyond Latin-1
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
            QApplication::sendEvent(editor, &release);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    };
    QVERIFY(!typeInto(dataReg, QStringLiteral("01/01/2000")));  // read-only column
    // The grid keeps the blanks around the typed text. The export trims them and writes the
    // character outside the code page as &#257;.
    QVERIFY(typeInto(oggetto, QStringLiteral("  Scritto a mano \u0101  ")));
    // The editor hands its text over when the event loop runs again.
    QTRY_COMPARE(grid->cellText(0, oggetto), QStringLiteral("  Scritto a mano \u0101  "));

    click(w.get(), "cmdEsporta");
    const QByteArray file = fixtures::readFile(exportFile());
    QVERIFY(file.contains(kCellOpen + "Scritto a mano &#257;</td>"));
    // The refused edit left the registration date as it was, and the typed subject replaced the
    // stored one in the file.
    QVERIFY(file.contains(kCellOpen + "05/03/2024</td>"));
    QVERIFY(!file.contains("Preventivo"));

    // The archive holds its record byte for byte as before.
    QCOMPARE(fixtures::readFile(archive()), stored);
}

// Moving from cmdEsci to the logo must leave cmdEsci's hint in place. The grid, the strip and the
// status bar clear the hint.
void MailExportTest::hints_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("hint");
    QTest::newRow("cmdEsporta") << "cmdEsporta" << QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
    QTest::newRow("cmdGuida") << "cmdGuida"
                              << QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
    QTest::newRow("cmdEsci") << "cmdEsci" << QStringLiteral("Esci da questo ambiente di lavoro.");
    QTest::newRow("grid") << "grdRecords" << QString();
    QTest::newRow("strip") << "shpSfondo" << QString();
    QTest::newRow("status bar") << "shpInfo" << QString();
    QTest::newRow("logo leaves it") << "imgLogo" << QStringLiteral("Esci da questo ambiente di lavoro.");
}

void MailExportTest::hints() {
    QFETCH(QString, component);
    QFETCH(QString, hint);
    auto w = showWindow();
    QVERIFY(w);
    auto* panInfo = child<QLabel>(w, QStringLiteral("panInfo"));
    QCOMPARE(panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    // The pointer first rests on cmdEsci, so every row starts with that hint shown.
    QTest::mouseMove(child<QWidget>(w, QStringLiteral("cmdEsci")));
    QWidget* target = child<QWidget>(w, component);
    QVERIFY(target);
    // A table's cells lie in its viewport, so the pointer is moved there instead of onto the
    // view's frame.
    if (auto* view = qobject_cast<QTableView*>(target))
        QTest::mouseMove(view->viewport(), QPoint(20, 20));
    else
        QTest::mouseMove(target, QPoint(3, 3));
    QTRY_COMPARE(panInfo->text(), hint);
}

// open runs the window modally, so ModalDriver acts on it once shown. Escape must not close it;
// cmdEsci must. Afterwards, the form must have no export window left among its children.
void MailExportTest::closesOnlyThroughCmdEsci() {
    bool done = false;
    ModalDriver driver;
    driver.onNext([&](QDialog* shown) {
        auto* w = qobject_cast<TfrmExpProtocollo*>(shown);
        QVERIFY2(w, qPrintable(support::describeWindow(shown)));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        click(w, "cmdEsci");
        done = true;
    });
    TfrmExpProtocollo::open(m_ctx, m_form.get());
    QVERIFY(done);
    QVERIFY(m_form->findChildren<TfrmExpProtocollo*>().isEmpty());
}

TESSARIN_TEST_MAIN(MailExportTest)
#include "tst_mailexport.moc"
