// The date-interval summary window: the checks and their messages, the
// listing by registration date and what its export writes.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <memory>

#include "common/Clock.h"
#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "mail/TfrmRiepProtocollo.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExportFixtures.h"
#include "support/FakePrompter.h"
#include "support/GridTyping.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

using Kind = FakePrompter::Kind;

namespace {
// Closing sentence of every "does not exist" notice; checks_data appends it after the "\n\r\n\r"
// separator.
const QString kValid =
    QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");

// Builds one record's field values. Oggetto is derived from the number, so listing can check
// column 8 against "Oggetto " plus the Numero it finds in column 1.
fixtures::Values mail(const QString& numero, const QString& dataReg) {
    return {{"Numero", numero}, {"Tipologia", "In entrata"}, {"DataReg", dataReg}, {"Oggetto", "Oggetto " + numero}};
}
}  // namespace

// Qt Test runs each private slot in turn. init and cleanup wrap every slot, and every data row, so
// each gets a fresh folder, a freshly written archive and a new window.
class SummaryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opening();
    void intervalBand();
    void gridColumns_data();
    void gridColumns();
    void checks_data();
    void checks();
    void listing_data();
    void listing();
    void emptyArchiveLeavesGrid();
    void nothingInIntervalExportsHeaderOnly();

private:
    // The archive file that init fills and that lblFile on m_form points the window at.
    QString archive() const { return m_ctx.path(QStringLiteral("2024.prt")); }
    // Selecting all and deleting before typing makes the text replace what the edit holds, such as
    // txtDataFine's opening "05/03/2024", instead of being added to it.
    void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void click(const char* name) {
        QTest::mouseClick(child<PictureButton>(m_window, QLatin1String(name)), Qt::LeftButton);
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(m_window, QLatin1String(name)); }
    // One string per grid row as "N.:Numero", taken from columns 0 and 1. This matches the row
    // format in listing_data.
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < m_window->grid()->rowCount(); ++r)
            out << m_window->grid()->cellText(r, 0) + ":" + m_window->grid()->cellText(r, 1);
        return out;
    }

    // Recreated in init, so each test writes its archive into an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Records the prompts the window raises in place of showing them; tests read their count, kind
    // and text.
    FakePrompter m_prompter;
    AppContext m_ctx;
    // Record form registered as "frmProtocollo". Its lblFile text is the archive path the window
    // lists from, so changing that label switches the archive (see emptyArchiveLeavesGrid).
    std::unique_ptr<QWidget> m_form;
    // Declared after m_ctx, so it is destroyed first. It is also reset explicitly in cleanup.
    std::unique_ptr<TfrmRiepProtocollo> m_window;
};

// Runs once for the whole run. The clock is frozen at 5 March 2024, 10:00, which is why
// txtDataFine opens holding "05/03/2024", and dates are written with '/'.
void SummaryTest::initTestCase() {
    formats::setDateSeparator(QLatin1Char('/'));
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    m_form.reset(fixtures::recordForm(mailRegister()));
    m_ctx.windows.add(QStringLiteral("frmProtocollo"), m_form.get());
}

// Six records go into the archive. 3/2024 carries 31/02/2024, a date that does not exist. 6/2024
// carries the unpadded "6/3/2024", which listing expects to be read as 6 March. The prompter is
// cleared before the window is built, so counts cover only what the test itself does. Waiting for
// activation is needed before the focus checks can pass.
void SummaryTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.programFolder = m_dir->path();
    child<QLabel>(m_form, QStringLiteral("lblFile"))->setText(archive());
    fixtures::appendRecords(archive(), mailRegister(),
                            {mail("1/2024", "05/03/2024"), mail("2/2024", "06/03/2024"), mail("3/2024", "31/02/2024"),
                             mail("4/2024", "06/03/2024"), mail("5/2024", "07/03/2024"), mail("6/2024", "6/3/2024")});
    m_prompter.clear();
    m_window = std::make_unique<TfrmRiepProtocollo>(m_ctx);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The window goes before the temporary folder, so it is gone before its files are removed.
void SummaryTest::cleanup() {
    m_window.reset();
    m_dir.reset();
}

// At opening the start is empty, the end is today's fixed date and focus is on the start. The grid
// shows ten empty rows, and the info label sits at 14,555 inside its 908x32 frame at 8,546.
void SummaryTest::opening() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Riepilogo protocollo per intervallo di tempo"));
    QCOMPARE(edit("txtDataInizio")->text(), QString());
    QCOMPARE(edit("txtDataFine")->text(), QStringLiteral("05/03/2024"));
    QCOMPARE(edit("txtDataInizio")->maxLength(), 10);
    QCOMPARE(edit("txtDataFine")->maxLength(), 10);
    QTRY_VERIFY(edit("txtDataInizio")->hasFocus());
    QCOMPARE(m_window->grid()->rowCount(), 10);
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("panInfo"))->text(),
             QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo."));
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("panInfo"))->pos(), QPoint(14, 555));
    QCOMPARE(child<QWidget>(m_window, QStringLiteral("shpInfo"))->geometry(), QRect(8, 546, 908, 32));

    // The grid's rows are 21 high, every other one on another background.
    auto* view = child<QTableView>(m_window, QStringLiteral("grdRecords"));
    QCOMPARE(view->rowHeight(0), 21);
    QCOMPARE(view->rowHeight(9), 21);
    // Samples the middle of column 2, ten pixels into each row. Rows 0 and 1 must differ and rows
    // 0 and 2 must match, which is the alternation the comment above describes.
    const QImage rows = view->viewport()->grab().toImage();
    const int x = view->columnViewportPosition(2) + view->columnWidth(2) / 2;
    QVERIFY(rows.pixel(x, view->rowViewportPosition(0) + 10) != rows.pixel(x, view->rowViewportPosition(1) + 10));
    QCOMPARE(rows.pixel(x, view->rowViewportPosition(0) + 10), rows.pixel(x, view->rowViewportPosition(2) + 10));

    // The four pictures are clicked under a pointing hand; cmdEsci closes.
    for (const char* name : {"cmdTrova", "cmdEsporta", "cmdGuida", "cmdEsci"}) {
        auto* picture = child<PictureButton>(m_window, QLatin1String(name));
        QVERIFY2(picture && picture->isVisible(), name);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    }
    // Closing by cmdEsci only hides the window, with no prompt raised.
    click("cmdEsci");
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_prompter.count(), 0);
}

// The interval band: its blue, its captions, and the two date edits centred,
// 120 wide, accepting ten characters.
void SummaryTest::intervalBand() {
    // The window must be exposed before grab() returns painted pixels. The corners of the 544x48
    // band, and points next to them, must all show the band colour.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget* band = child<QWidget>(m_window, QStringLiteral("sfoSez01"));
    QVERIFY(band);
    QCOMPARE(band->size(), QSize(544, 48));
    const QImage image = band->grab().toImage();
    for (const QPoint& at : {QPoint(0, 0), QPoint(3, 3), QPoint(543, 47), QPoint(540, 2)})
        QCOMPARE(QColor(image.pixel(at)), QColor(0xA1, 0xBA, 0xEA));
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("lblCampo001"))->text(),
             QStringLiteral("Protocollati dalla data:"));
    QCOMPARE(child<QLabel>(m_window, QStringLiteral("Label1"))->text(), QStringLiteral("alla data:"));
    for (const char* name : {"txtDataInizio", "txtDataFine"}) {
        QLineEdit* e = edit(name);
        // Masking keeps only the horizontal bits, so the vertical alignment is not compared.
        QCOMPARE(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(e->width(), 120);
        QCOMPARE(e->maxLength(), 10);
        QVERIFY(band->isAncestorOf(e));
    }
}

// The grid's columns: those of the mail export window, with their headers,
// widths and read-only marks; a cell of a column not marked read-only takes
// what the user types, here in the first of the ten rows shown at opening.
void SummaryTest::gridColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("readOnly");
    // Each entry's position is its model column index, since the loop below passes c as "column".
    // Nineteen entries match the columnCount checked in gridColumns.
    const QList<std::tuple<const char*, const char*, int, bool>> columns = {
        {"colNum", "N.", 60, true},
        {"colNumero", "N. protocollo", 180, false},
        {"colTipologia", "Tipologia posta", 250, false},
        {"colDataReg", "Data registrazione", 150, true},
        {"colUfficio", "Ufficio", 250, true},
        {"colOperatore", "Operatore", 250, true},
        {"colCategoria", "Categoria", 250, true},
        {"colCollocazione", "Collocazione documento cartaceo", 300, false},
        {"colOggetto", "Oggetto", 300, false},
        {"colDataSpe", "Data spedizione", 180, false},
        {"colDataRic", "Data ricezione", 180, false},
        {"colFormato", "Formato", 250, false},
        {"colPagine", "N. pagine", 180, false},
        {"colRiferimenti", "Riferimenti", 300, false},
        {"colNote", "Note", 350, false},
        {"colMittente", "Mittente", 250, false},
        {"colRecapitoMit", "Recapito mittente", 250, false},
        {"colDestinatario", "Destinatario", 250, false},
        {"colRecapitoDes", "Recapito destinatario", 250, false},
    };
    for (int c = 0; c < columns.size(); ++c) {
        const auto& [name, header, width, readOnly] = columns[c];
        QTest::newRow(name) << c << QString::fromLatin1(name) << QString::fromLatin1(header) << width << readOnly;
    }
}

// typeIntoCell reports whether the cell took the edit. A read-only cell must refuse it and stay
// empty. QTRY_COMPARE waits in case the typed text reaches the model only after the editor
// commits.
void SummaryTest::gridColumns() {
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, header);
    QFETCH(int, width);
    QFETCH(bool, readOnly);
    RecordGridModel* grid = m_window->grid();
    auto* view = child<QTableView>(m_window, QStringLiteral("grdRecords"));
    QVERIFY(view);
    QCOMPARE(grid->columnCount(), 19);
    QCOMPARE(grid->headerData(column, Qt::Horizontal, RecordGridModel::kNameRole).toString(), name);
    QCOMPARE(grid->headerData(column, Qt::Horizontal).toString(), header);
    QCOMPARE(view->columnWidth(column), width);
    QCOMPARE(grids::typeIntoCell(view, 0, column, QStringLiteral("Zq 9")), !readOnly);
    QTRY_COMPARE(grid->cellText(0, column), readOnly ? QString() : QStringLiteral("Zq 9"));
}

// "kind" is a FakePrompter::Kind value, or -1 when the search must pass silently. "focus" names
// the widget expected to hold focus after the click. The rows show the order of the checks: start
// blank, end blank, start exists, end exists, then end not before start. Blanks-only counts as
// missing, and surrounding spaces are trimmed before the date is quoted in a message; " 31/2/2024"
// is quoted as "31/2/2024".
void SummaryTest::checks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("kind");  // -1: no message
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    const QString startMissing = QStringLiteral(
        "Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di inizio intervallo.");
    const QString endMissing = QStringLiteral(
        "Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di fine intervallo.");
    QTest::newRow("both blank") << ""
                                << "  " << int(Kind::Warning) << startMissing << "txtDataInizio";
    QTest::newRow("end blank") << "06/03/2024"
                               << " " << int(Kind::Warning) << endMissing << "txtDataFine";
    QTest::newRow("start does not exist")
        << " 31/2/2024"
        << "06/03/2024" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data 31/2/2024 di inizio intervallo non esiste.") +
               QStringLiteral("\n\r\n\r") + kValid
        << "txtDataInizio";
    QTest::newRow("start 31/02/2024") << "31/02/2024"
                                      << "06/03/2024" << int(Kind::Notice)
                                      << QStringLiteral(
                                             "Attenzione: la data 31/02/2024 di inizio intervallo non esiste.") +
                                             QStringLiteral("\n\r\n\r") + kValid
                                      << "txtDataInizio";
    QTest::newRow("start with a one-digit year")
        << "5/3/4"
        << "06/03/2024" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data 5/3/4 di inizio intervallo non esiste.") + QStringLiteral("\n\r\n\r") + kValid
        << "txtDataInizio";
    QTest::newRow("end with a three-digit year")
        << "01/03/2024"
        << "06/03/024" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data 06/03/024 di fine intervallo non esiste.") + QStringLiteral("\n\r\n\r") + kValid
        << "txtDataFine";
    QTest::newRow("end not a date") << "01/03/2024"
                                    << "2024-03-06" << int(Kind::Notice)
                                    << QStringLiteral("Attenzione: la data 2024-03-06 di fine intervallo non esiste.") +
                                           QStringLiteral("\n\r\n\r") + kValid
                                    << "txtDataFine";
    // Order failure: the trailing space on the end is trimmed in the message. Focus is left on the
    // grid, where checks() put it, not moved to an edit.
    QTest::newRow("end before start")
        << "06/03/2024"
        << "05/03/2024 " << int(Kind::Notice)
        << QStringLiteral(
               "Attenzione: la data di fine intervallo (05/03/2024) non pu\u00f2 essere anteriore a quella di "
               "inizio intervallo (06/03/2024).") +
               QStringLiteral("\n\r\n\r") +
               QStringLiteral(
                   "Per poter visualizzare il riepilogo \u00e8 necessario indicare un intervallo di tempo "
                   "valido.")
        << "grdRecords";
    // Two dates wrong at once: the first check in order speaks, for every
    // pair of neighbouring checks and for the start before the end.
    QTest::newRow("start blank, end does not exist")
        << "   "
        << "31/04/2024" << int(Kind::Warning) << startMissing << "txtDataInizio";
    QTest::newRow("start blank, end not a date") << ""
                                                 << "domani" << int(Kind::Warning) << startMissing << "txtDataInizio";
    QTest::newRow("start does not exist, end blank") << "31/02/2024"
                                                     << "" << int(Kind::Warning) << endMissing << "txtDataFine";
    QTest::newRow("start not a date, end blanks only") << "ieri"
                                                       << "   " << int(Kind::Warning) << endMissing << "txtDataFine";
    QTest::newRow("both do not exist")
        << "31/02/2024"
        << "31/04/2024" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data 31/02/2024 di inizio intervallo non esiste.") +
               QStringLiteral("\n\r\n\r") + kValid
        << "txtDataInizio";
    QTest::newRow("both not dates")
        << " ieri "
        << "domani" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data ieri di inizio intervallo non esiste.") + QStringLiteral("\n\r\n\r") +
               kValid
        << "txtDataInizio";
    QTest::newRow("start does not exist, end earlier in the year")
        << "30/02/2024"
        << "01/01/2024" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data 30/02/2024 di inizio intervallo non esiste.") +
               QStringLiteral("\n\r\n\r") + kValid
        << "txtDataInizio";
    QTest::newRow("end does not exist, start late in the year")
        << "31/12/2024"
        << "31/04/2024" << int(Kind::Notice)
        << QStringLiteral("Attenzione: la data 31/04/2024 di fine intervallo non esiste.") +
               QStringLiteral("\n\r\n\r") + kValid
        << "txtDataFine";
    // Equal ends pass and list the three 6 March records (2, 4 and 6), as checks() verifies.
    QTest::newRow("equal dates pass") << "06/03/2024"
                                      << "06/03/2024" << -1 << QString() << "grdRecords";
}

// Focus is put on the grid before the click. A start or end edit that has focus afterwards must
// therefore have been given it by the window. A failed check leaves the ten opening rows
// untouched.
void SummaryTest::checks() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    type(edit("txtDataInizio"), start);
    type(edit("txtDataFine"), end);
    auto* grid = child<QTableView>(m_window, QStringLiteral("grdRecords"));
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    click("cmdTrova");
    if (kind < 0) {
        QCOMPARE(m_prompter.count(), 0);
        QCOMPARE(m_window->grid()->rowCount(), 3);
    } else {
        QCOMPARE(m_prompter.count(), 1);
        QCOMPARE(int(m_prompter.last().kind), kind);
        QCOMPARE(m_prompter.last().text, text);
        QCOMPARE(m_window->grid()->rowCount(), 10);  // unchanged
    }
    QTRY_VERIFY(child<QWidget>(m_window, focus)->hasFocus());
}

// "one day": 6 March gives 2, 4 and 6, including the unpadded 6/2024. "whole month": every record
// but 3/2024. "ends included": records on both the 5th and the 7th are listed, and "07/03/24"
// reaches 7 March 2024. "last day": only 5/2024. N. runs 1..5 across 1, 2, 4, 5 and 6, so it
// counts listed rows, not protocol numbers.
void SummaryTest::listing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("rows");  // "N.:Numero"
    // 3/2024 holds a date that does not exist: it is passed over and the
    // listing goes on; the running numbers count the records listed.
    QTest::newRow("one day") << "06/03/2024"
                             << "06/03/2024" << QStringList{"1:2/2024", "2:4/2024", "3:6/2024"};
    QTest::newRow("whole month") << "01/03/2024"
                                 << "31/03/2024"
                                 << QStringList{"1:1/2024", "2:2/2024", "3:4/2024", "4:5/2024", "5:6/2024"};
    QTest::newRow("ends included") << "5/3/2024"
                                   << "07/03/24"
                                   << QStringList{"1:1/2024", "2:2/2024", "3:4/2024", "4:5/2024", "5:6/2024"};
    QTest::newRow("last day") << "07/03/2024"
                              << "31/12/2024" << QStringList{"1:5/2024"};
}

void SummaryTest::listing() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, rows);
    type(edit("txtDataInizio"), start);
    type(edit("txtDataFine"), end);
    // A valid interval must list with no prompt at all.
    click("cmdTrova");
    QCOMPARE(m_prompter.count(), 0);
    QCOMPARE(listed(), rows);
    // Column 8 is colOggetto; the expected subject is rebuilt from the first row's Numero after
    // the colon.
    QCOMPARE(m_window->grid()->cellText(0, 8), QStringLiteral("Oggetto ") + rows.first().section(':', 1));
}

void SummaryTest::emptyArchiveLeavesGrid() {
    // A summary first, then the same window on an empty year: the grid stays.
    type(edit("txtDataInizio"), QStringLiteral("06/03/2024"));
    type(edit("txtDataFine"), QStringLiteral("06/03/2024"));
    click("cmdTrova");
    QCOMPARE(m_window->grid()->rowCount(), 3);
    // Nothing in this test writes 2030.prt, so the second search reads a year with no records.
    child<QLabel>(m_form, QStringLiteral("lblFile"))->setText(m_ctx.path(QStringLiteral("2030.prt")));
    type(edit("txtDataInizio"), QStringLiteral("01/01/2030"));
    type(edit("txtDataFine"), QStringLiteral("31/12/2030"));
    click("cmdTrova");
    // The search on the empty year raises no prompt and leaves the three 6 March rows in place.
    QCOMPARE(m_prompter.count(), 0);
    QCOMPARE(listed(), (QStringList{"1:2/2024", "2:4/2024", "3:6/2024"}));
    // A file exists at the 2030 path after the search, though the test itself never wrote it.
    QVERIFY(QFile::exists(m_ctx.path(QStringLiteral("2030.prt"))));
}

// April holds no records, so the search empties the grid to zero rows.
void SummaryTest::nothingInIntervalExportsHeaderOnly() {
    type(edit("txtDataInizio"), QStringLiteral("01/04/2024"));
    type(edit("txtDataFine"), QStringLiteral("30/04/2024"));
    click("cmdTrova");
    QCOMPARE(m_window->grid()->rowCount(), 0);
    click("cmdEsporta");
    // The search raised nothing, so all three prompts come from the export.
    QCOMPARE(m_prompter.count(), 3);
    const QByteArray file = fixtures::readFile(m_ctx.path(QStringLiteral("Protocollo.xls")));
    QVERIFY(file.contains("<x:Name>Ormanza</x:Name>"));
    // A single table row means only the header line was written, and the file ends with the last
    // column's header and its 250 width.
    QCOMPARE(file.count("<tr>"), 1);
    QVERIFY(file.endsWith("width=250>Recapito destinatario</td></tr></table></body></html>"));
}

TESSARIN_TEST_MAIN(SummaryTest)
#include "tst_summary.moc"
