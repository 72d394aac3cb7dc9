// The record-print windows: the sheet design, the values taken from the
// record window on screen, the footer and the closing of the window.
#include <QtTest>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "common/ui/RecordSheet.h"
#include "deeds/TfrmStampaAtto.h"
#include "mail/TfrmStampaProtocollo.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "platform/Fonts.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExportFixtures.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "support/PdfReportPrinter.h"
#include "support/Pixels.h"
#include "support/WindowGuard.h"

namespace {
// Any name other than "mail" or "deeds", including the "otherdocs" used by the data rows, falls
// through to the other-documents register.
const RegisterDescription& registerNamed(const QString& name) {
    return name == "mail" ? mailRegister() : name == "deeds" ? deedsRegister() : otherDocsRegister();
}

// Same fallback as registerNamed: an unknown name builds a TfrmStampaAltri, so "otherdocs" reaches
// it without its own branch.
std::unique_ptr<RecordPrintWindow> printWindow(const QString& name, AppContext& ctx) {
    if (name == "mail") return std::make_unique<TfrmStampaProtocollo>(ctx);
    if (name == "deeds") return std::make_unique<TfrmStampaAtto>(ctx);
    return std::make_unique<TfrmStampaAltri>(ctx);
}

// Distinct values: "Valore 01", "Valore 02", ... by edit, with blanks around.
QString valueFor(int i) {
    // The number is zero-padded to two digits and wrapped in two leading blanks and one trailing
    // blank, e.g. 7 gives "  Valore 07 "; the tests expect the sheet to show "Valore 07" with the
    // blanks dropped.
    return QStringLiteral("  Valore %1 ").arg(i, 2, 10, QLatin1Char('0'));
}

// Gives every edit of a record window its own value, valueFor(n) for the
// n-th edit; returns each edit's n by name.
QHash<QString, int> fillEveryEdit(QWidget* window) {
    // Numbers start at 1 and follow findChildren order; the map's size before each insert is the
    // next number.
    QHash<QString, int> numberOf;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // A repeated object name would overwrite its entry, so only the last edit with that name
        // keeps a number in the map.
        numberOf.insert(e->objectName(), numberOf.size() + 1);
        // Looked up right after the insert, so each edit's text always matches the number recorded
        // under its name.
        e->setText(valueFor(numberOf.value(e->objectName())));
    }
    return numberOf;
}

// The sheet rows, top to bottom: the label printed and the edits whose values
// the row shows.
using Rows = QList<QPair<QString, QStringList>>;
// Rows are compared by position, not by label, because labels repeat (the deeds sheet has "Data di
// nascita:" twice). Only the mail "Formato:" row lists two edits. The counts are 16, 25 and 21,
// which design checks against its data.
Rows sheetRows(const QString& reg) {
    if (reg == "mail")
        return {{"Protocollo n.", {"txtNumero"}},
                {"Data registrazione:", {"txtDataReg"}},
                {"Ufficio:", {"txtUfficio"}},
                {"Operatore:", {"txtOperatore"}},
                {"Categoria:", {"txtCategoria"}},
                {"Collocazione cartaceo:", {"txtCollocazione"}},
                {"Oggetto:", {"txtOggetto"}},
                {"Data spedizione:", {"txtDataSpe"}},
                {"Data ricezione:", {"txtDataRic"}},
                {"Formato:", {"txtFormato", "txtPagine"}},
                {"Riferimenti:", {"txtRiferimenti"}},
                {"Mittente:", {"txtMittente"}},
                {"Recapito mittente:", {"txtRecapitoMit"}},
                {"Destinatario:", {"txtDestinatario"}},
                {"Recapito destinatario:", {"txtRecapitoDes"}},
                {"Note:", {"txtNote"}}};
    // Deeds rows: the two signatories each get the same four-row block, with edits suffixed 01 and
    // 02.
    if (reg == "deeds")
        return {{"Atto o scrittura:", {"txtAtto"}},
                {"Tipologia:", {"txtTipologia"}},
                {"Luogo stipula:", {"txtLuogo"}},
                {"Data stipula:", {"txtDataSti"}},
                {"Ufficio territoriale:", {"txtUfficio"}},
                {"Data registrazione:", {"txtDataReg"}},
                {"Codice identificativo:", {"txtCodice"}},
                {"Durata:", {"txtDurata"}},
                {"Data scadenza:", {"txtDataSca"}},
                {"Oggetto:", {"txtOggetto"}},
                {"Primo firmatario:", {"txtPrimo"}},
                {"Data di nascita:", {"txtDataNasc01"}},
                {"Luogo di nascita:", {"txtLuogoNasc01"}},
                {"Codice fiscale:", {"txtCodFisc01"}},
                {"Secondo firmatario:", {"txtSecondo"}},
                {"Data di nascita:", {"txtDataNasc02"}},
                {"Luogo di nascita:", {"txtLuogoNasc02"}},
                {"Codice fiscale:", {"txtCodFisc02"}},
                {"Altri soggetti interessati:", {"txtSoggetti"}},
                {"Importo:", {"txtImporto"}},
                {"Cauzione:", {"txtCauzione"}},
                {QStringLiteral("Modalit\u00e0 di pagamento:"), {"txtModalita"}},
                {"N. pagine:", {"txtPagine"}},
                {"Allegati:", {"txtAllegati"}},
                {"Note:", {"txtNote"}}};
    // Any register name that is neither mail nor deeds gets the other-documents rows.
    return {{"Documento:", {"txtDocumento"}},
            {"Protocollo n.", {"txtProtocollo"}},
            {"Produttore:", {"txtProduttore"}},
            {"Indirizzo produttore:", {"txtIndirizzoPro"}},
            {"Data produzione:", {"txtDataPro"}},
            {"Destinatario:", {"txtDestinatario"}},
            {"Indirizzo destinatario:", {"txtIndirizzoDes"}},
            {"Data ricezione:", {"txtDataDes"}},
            {"Oggetto:", {"txtOggetto"}},
            {"Tipo documento:", {"txtTipo"}},
            {"Classificazione:", {"txtClassificazione"}},
            {"Fascicolo contenitore:", {"txtFascicolo"}},
            {"Formato:", {"txtFormato"}},
            {"N. pagine:", {"txtPagine"}},
            {"Allegati:", {"txtAllegati"}},
            {"Riferimenti:", {"txtRiferimenti"}},
            {"Livello di riservatezza:", {"txtLivello"}},
            {"Software di produzione:", {"txtSoftware"}},
            {"Luogo conservazione:", {"txtLuogo"}},
            {"Soggetti citati:", {"txtSoggetti"}},
            {"Note:", {"txtNote"}}};
}
}  // namespace

// The three record forms are built once in initTestCase and registered in m_ctx. Each test then
// gets a fresh temporary folder and PDF printer, and the record edits are cleared so values do not
// carry over.
class RecordPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void design_data();
    void design();
    void printsValuesOnScreen_data();
    void printsValuesOnScreen();
    void sheetLayout_data();
    void sheetLayout();
    void formatRowJoinsTwoEdits_data();
    void formatRowJoinsTwoEdits();
    void annullaClosesWithoutPrinting();
    void opensModallyOnTheRecordWindow_data();
    void opensModallyOnTheRecordWindow();

private:
    // Looks up the record window registered under the register's recordWindow key, i.e. one of the
    // forms built in initTestCase.
    QWidget* form(const QString& name) { return m_ctx.windows.window(registerNamed(name).recordWindow); }

    // Recreated in init for each test; the printer's sheet.pdf and the program folder both live
    // inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdfReportPrinter> m_printer;
    // Its address is handed to m_ctx.prompter, so it must live as long as the context.
    FakePrompter m_prompter;
    AppContext m_ctx;
    // Owns the record forms; m_ctx.windows holds only raw pointers to them, taken with get().
    std::vector<std::unique_ptr<QWidget>> m_forms;
    // Handles the next modal dialog through the callback given to onNext; used by
    // opensModallyOnTheRecordWindow.
    ModalDriver m_driver;
};

void RecordPrintTest::initTestCase() {
    // The fixed clock and the '/' date separator produce the footer date and time that
    // printsValuesOnScreen and sheetLayout expect.
    fonts::installSubstitutions();
    formats::setDateSeparator(QLatin1Char('/'));
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    // One form per register, so form(name) finds a window for each of the three data rows.
    for (const RegisterDescription* reg : {&mailRegister(), &deedsRegister(), &otherDocsRegister()}) {
        m_forms.emplace_back(fixtures::recordForm(*reg));
        m_ctx.windows.add(reg->recordWindow, m_forms.back().get());
    }
}

void RecordPrintTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.programFolder = m_dir->path();
    // A new printer per test, so the print count and the PDF read back belong to the current test.
    m_printer = std::make_unique<PdfReportPrinter>(m_dir->filePath(QStringLiteral("sheet.pdf")));
    m_ctx.printer = m_printer.get();
    // The forms persist across tests, so values left by fillEveryEdit or formatRowJoinsTwoEdits
    // are wiped here.
    for (auto& f : m_forms)
        for (QLineEdit* e : f->findChildren<QLineEdit*>()) e->clear();
}

void RecordPrintTest::cleanup() {
    // Deletes the temporary folder and the PDF in it; the printer pointer is replaced in the next
    // init.
    m_dir.reset();
}

void RecordPrintTest::design_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("reportName");
    // Must equal the size of sheetRows for the register, which design checks; the footer and rule
    // positions are derived from it.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("title");
    QTest::newRow("mail") << "mail"
                          << "Scheda Protocollo" << 16 << "con i dati immessi nei campi di testo."
                          << "SCHEDA PROTOCOLLO DOCUMENTO";
    QTest::newRow("deeds") << "deeds"
                           << "Scheda Atto" << 25 << "con i dati immessi dall'utente."
                           << "SCHEDA RIASSUNTIVA DELL'ATTO O SCRITTURA";
    // The tag differs from the value; "otherdocs" reaches the other-documents code through the
    // fallback branches.
    QTest::newRow("other documents") << "otherdocs"
                                     << "Scheda Documento" << 21 << "con i dati immessi dall'utente."
                                     << "SCHEDA RIASSUNTIVA DEL DOCUMENTO";
}

void RecordPrintTest::design() {
    QFETCH(QString, reg);
    QFETCH(QString, reportName);
    QFETCH(int, rows);
    QFETCH(QString, line3);
    QFETCH(QString, title);
    auto w = printWindow(reg, m_ctx);
    QCOMPARE(w->windowTitle(), QStringLiteral(" Stampa scheda"));
    QCOMPARE(w->size(), QSize(364, 287));
    QCOMPARE(child<QLabel>(w, QStringLiteral("lblTitolo"))->text(), QStringLiteral("Stampa scheda corrente"));
    const QStringList info = {QStringLiteral("Questa operazione provveder\u00e0 a"),
                              QStringLiteral("stampare la scheda corrente su carta"),
                              line3,
                              QStringLiteral("Premere il pulsante Stampa per"),
                              QStringLiteral("dare avvio alla stampa oppure"),
                              QStringLiteral("premere Annulla per annullare"),
                              QStringLiteral("l'operazione.")};
    // Label names are built from the index, e.g. i = 0 gives "lblInfo01", paired with the first
    // info line.
    for (int i = 0; i < info.size(); ++i)
        QCOMPARE(child<QLabel>(w, QStringLiteral("lblInfo0%1").arg(i + 1))->text(), info[i]);
    // Both buttons must carry their caption and a pointing-hand cursor.
    for (const auto& [name, caption] : {qMakePair(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla")),
                                        qMakePair(QStringLiteral("btnStampa"), QStringLiteral("Stampa"))}) {
        QCOMPARE(child<QPushButton>(w, name)->text(), caption);
        QCOMPARE(child<QPushButton>(w, name)->cursor().shape(), Qt::PointingHandCursor);
    }
    // As drawn: the background from 0xFF7494B3 at the top to white at the
    // bottom, the title in brown.
    w->show();
    // Waiting for exposure lets the window paint before it is grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QImage shot = w->grab().toImage();
    auto close = [](QRgb actual, QRgb expected, int tolerance) {
        return pixels::near(QColor::fromRgb(actual), QColor::fromRgb(expected), tolerance);
    };
    // Column 2 of the top row must match the gradient start within 3 per channel; on failure the
    // actual colour's name is printed.
    QVERIFY2(close(shot.pixel(2, 0), 0x7494B3, 3), qPrintable(QColor(shot.pixel(2, 0)).name()));
    QVERIFY2(close(shot.pixel(2, shot.height() - 1), 0xFFFFFF, 3),
             qPrintable(QColor(shot.pixel(2, shot.height() - 1)).name()));
    const QRect titleArea = child<QLabel>(w, QStringLiteral("lblTitolo"))->geometry();
    // Counts pixels inside the title label's geometry that lie within 12 of brown (A5 2A 2A); more
    // than 50 means the title is drawn in that colour.
    const int brown =
        pixels::count(shot, titleArea, [](const QColor& c) { return pixels::near(c, QColor(0xA5, 0x2A, 0x2A), 12); });
    QVERIFY2(brown > 50, qPrintable(QString::number(brown)));

    const Report& sheet = w->repDocumento();
    QCOMPARE(sheet.name, reportName);
    QCOMPARE(sheet.page.orientation, QPageLayout::Portrait);
    QCOMPARE(sheet.page.size, QPageSize::A4);
    QCOMPARE(sheet.find(QStringLiteral("titArcataSup"))->text(), title);
    const ReportObject* footer = sheet.find(QStringLiteral("txtCalce"));
    QCOMPARE(footer->text(), QStringLiteral("Data e ora stampa"));
    // Rows are 5 mm apart, so for mail (16 rows) the footer top is 9 + 80 = 89, the column rule
    // ends at 86.6 and the Note row, the last one, starts at 82.5.
    QCOMPARE(footer->geometry, QRectF(2, 9 + 5.0 * rows, 185.8, 4.2));
    QCOMPARE(sheet.find(QStringLiteral("linColonna"))->geometry.bottom(), 6.6 + 5.0 * rows);
    QCOMPARE(sheetRows(reg).size(), rows);
    QCOMPARE(sheet.find(QStringLiteral("txtNote"))->geometry, QRectF(44, 2.5 + 5.0 * rows, 144, 3.5));
    QVERIFY(!sheet.find(QStringLiteral("txtNote"))->wordWrap);
}

void RecordPrintTest::printsValuesOnScreen_data() {
    // Reuses design's columns; this test does not fetch line3.
    design_data();
}

// Every row's label, as the sheet prints it, beside the value on screen of its
// edit, the rows in their order from the top.
void RecordPrintTest::printsValuesOnScreen() {
    QFETCH(QString, reg);
    QFETCH(QString, reportName);
    QFETCH(int, rows);
    QFETCH(QString, title);
    // The edits are filled before the print window exists, and the printed values must match them.
    const QHash<QString, int> numberOf = fillEveryEdit(form(reg));
    auto w = printWindow(reg, m_ctx);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // One click on Stampa must print one single-page job, hide the window and end it accepted.
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_printer->prints(), 1);
    QCOMPARE(m_printer->lastPageCount(), 1);
    QCOMPARE(pdfTitle(m_printer->path()), reportName);  // the name of the print job
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));

    QStringList lines;
    // Blank lines are dropped and each line is simplified, so runs of blanks collapse; that is why
    // the expected separator below uses single blanks.
    for (const QString& l : pdfText(m_printer->path()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) lines << l.simplified();
    // For mail: 16 rows plus title and footer gives 18 lines.
    QCOMPARE(lines.size(), rows + 2);  // title, the rows, footer
    QCOMPARE(lines.first(), title);
    const Rows expected = sheetRows(reg);
    for (int i = 0; i < expected.size(); ++i) {
        QStringList values;
        for (const QString& edit : expected[i].second) {
            QVERIFY2(numberOf.contains(edit), qPrintable(edit));
            // Rebuilt without the blanks valueFor adds, since the sheet is expected to print the
            // trimmed value.
            values << QStringLiteral("Valore %1").arg(numberOf.value(edit), 2, 10, QLatin1Char('0'));  // no blanks
        }
        // Only the mail Formato row has two edits; every other row has one value and the join
        // leaves it as is.
        const QString value = values.join(QStringLiteral(" - N. pagine: "));  // the mail format row
        QCOMPARE(lines[i + 1], expected[i].first + QLatin1Char(' ') + value);
    }
    // The time in the locale's long format, without a time zone; the test
    // runs in an Italian and in an English (US) locale.
    const QHash<QString, QString> timeShown = {{QStringLiteral("it_IT"), QStringLiteral("14:07:09")},
                                               {QStringLiteral("en_US"), QStringLiteral("2:07:09 PM")}};
    // A system locale outside the two listed fails the test and reports its name.
    const QString locale = QLocale::system().name();
    QVERIFY2(timeShown.contains(locale), qPrintable(locale));
    QCOMPARE(lines.last(), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore ") + timeShown.value(locale));
}

void RecordPrintTest::sheetLayout_data() {
    // Reuses design's columns; reportName and line3 are not fetched here.
    design_data();
}

// Where the sheet stands on an A4 portrait page, read back from the PDF:
// word boxes in points, shapes as pixels of the page drawn at 10 dots a
// millimetre. Lengths are millimetres from the page's corner: the printable
// area starts 10 in. The title and the footer stand centred on their bars,
// labels at 12, values at 54 beyond the rule at 52, row k framed from
// 12 + 5k down 4.6; type sizes 9 (title), 7 (rows) and 8 (footer).
void RecordPrintTest::sheetLayout() {
    QFETCH(QString, reg);
    QFETCH(int, rows);
    QFETCH(QString, title);
    const QHash<QString, int> numberOf = fillEveryEdit(form(reg));
    auto w = printWindow(reg, m_ctx);
    w->show();
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_printer->prints(), 1);

    QList<QSizeF> pages;
    const QList<PdfWord> words = pdfWords(m_printer->path(), &pages);
    QCOMPARE(pages.size(), 1);
    // The page must be A4, 210 by 297 mm, within half a point on each side.
    QVERIFY2(qAbs(pages[0].width() - mmToPt(210)) < 0.5 && qAbs(pages[0].height() - mmToPt(297)) < 0.5,
             qPrintable(QStringLiteral("page %1 x %2 pt").arg(pages[0].width()).arg(pages[0].height())));
    // The words whose middle lies between two heights, left to right.
    auto wordsIn = [&](double topMm, double bottomMm) {
        QList<PdfWord> out;
        for (const PdfWord& word : words)
            if (word.middle() > mmToPt(topMm) && word.middle() < mmToPt(bottomMm)) out << word;
        std::sort(out.begin(), out.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
        return out;
    };
    // A line of text in Arial of a type size, as wide as the font makes it.
    auto widthAt = [](const QString& text, double points) {
        return textWidthPt(text, QStringLiteral("Arial"), points);
    };
    // The expected centre is the middle of the bar: 10 + 2 + 185.8 / 2 = 104.9 mm. The text's
    // middle sits 2.1 mm below the bar's top, and the span must match the Arial width within 3%.
    auto checkBar = [&](const QList<PdfWord>& line, double topMm, double points, const QString& what) {
        QVERIFY2(!line.isEmpty(), qPrintable(what));
        const double span = line.last().right - line.first().left;
        QVERIFY(nearPt((line.first().left + line.last().right) / 2, mmToPt(10 + 2 + 185.8 / 2), 0.6, what + " centre"));
        QVERIFY(nearPt(line.first().middle(), mmToPt(topMm + 2.1), 1.5, what + " middle"));
        QVERIFY(nearPt(span, widthAt(joinedWords(line), points), 0.03 * span, what + " width"));
    };

    // The title band, 11 to 16.8 mm, sits around the bar that starts at 12.
    const QList<PdfWord> titleLine = wordsIn(11, 16.8);
    QCOMPARE(joinedWords(titleLine), title);
    checkBar(titleLine, 12, 9, QStringLiteral("title"));
    // For mail the footer band is 98 to 103.8 mm and its bar starts at 99 (19 + 80).
    const QList<PdfWord> footerLine = wordsIn(18 + 5.0 * rows, 23.8 + 5.0 * rows);
    QVERIFY2(joinedWords(footerLine).startsWith(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore ")),
             qPrintable(joinedWords(footerLine)));
    checkBar(footerLine, 19 + 5.0 * rows, 8, QStringLiteral("footer"));

    const Rows expected = sheetRows(reg);
    // Row i is read from 12 + 5i, e.g. row 1 from 17 to 21.6 mm; words left of the rule at 52 mm
    // form the label, the rest the value.
    for (int i = 1; i <= rows; ++i) {
        const QString row = QStringLiteral("row %1").arg(i);
        QList<PdfWord> label, value;
        for (const PdfWord& word : wordsIn(12 + 5.0 * i, 16.6 + 5.0 * i))
            (word.left < mmToPt(52) ? label : value) << word;
        QStringList values;
        for (const QString& edit : expected[i - 1].second)
            values << QStringLiteral("Valore %1").arg(numberOf.value(edit), 2, 10, QLatin1Char('0'));
        // Double blanks around the dash. The value text is compared after simplifying, but its
        // expected width is measured on this unsimplified string.
        const QString shown = values.join(QStringLiteral("  -  N. pagine: "));  // the mail format row
        QCOMPARE(joinedWords(label), expected[i - 1].first);
        QCOMPARE(joinedWords(value), shown.simplified());
        QVERIFY(nearPt(label.first().left, mmToPt(12), 0.6, row + " label"));
        QVERIFY(nearPt(value.first().left, mmToPt(54), 0.6, row + " value"));
        // The text middle is expected 1.75 mm below 12.5 + 5i, e.g. 19.25 mm for row 1.
        QVERIFY(nearPt(label.first().middle(), mmToPt(12.5 + 5.0 * i + 1.75), 1.5, row + " label middle"));
        QVERIFY(nearPt(value.first().middle(), mmToPt(12.5 + 5.0 * i + 1.75), 1.5, row + " value middle"));
        // The tolerance is 0.3 pt plus 2% of the expected Arial width at 7 points.
        QVERIFY(nearPt(label.last().right - label.first().left, widthAt(joinedWords(label), 7),
                       0.3 + 0.02 * widthAt(joinedWords(label), 7), row + " label width"));
        QVERIFY(nearPt(value.last().right - value.first().left, widthAt(shown, 7), 0.3 + 0.02 * widthAt(shown, 7),
                       row + " value width"));
    }

    // The shapes, 10 pixels a millimetre.
    const PdfPagePicture page(m_printer->path(), 1);
    QVERIFY(!page.isNull());
    // A dark line crossing the point, from 0.3 mm before it to 0.15 mm after
    // it (the page's drawing stands about 0.14 mm up and left).
    auto lineAcross = [&](double xMm, double yMm, bool vertical) {
        for (double d = -0.3; d <= 0.15 + 1e-9; d += 0.05)
            if (qGray((vertical ? page.at(xMm + d, yMm) : page.at(xMm, yMm + d)).rgb()) < 100) return true;
        qWarning("no line across (%.1f, %.1f) mm", xMm, yMm);
        return false;
    };
    const QRgb white = 0xFFFFFF, steelBlue = 0xB0C4DE, gold = 0xFFD700;
    // The bar's corners are sampled at 11.4 and 198.6 mm and white just outside at 10.6 and 199.4,
    // so the bar spans about 11 to 199 mm.
    for (double y : {11.4, 16.4}) {
        QVERIFY(page.is(11.4, y, steelBlue, "title bar"));
        QVERIFY(page.is(198.6, y, steelBlue, "title bar"));
        QVERIFY(page.is(10.6, y, white, "left of the title bar"));
        QVERIFY(page.is(199.4, y, white, "right of the title bar"));
    }
    QVERIFY(page.is(100, 10.6, white, "above the title bar"));
    // For mail footerTop is 98 mm; its bar is sampled at 98.4 and 103.4, with white at 97.4 and
    // 104.2.
    const double footerTop = 18 + 5.0 * rows;
    for (double y : {footerTop + 0.4, footerTop + 5.4}) {
        QVERIFY(page.is(11.4, y, gold, "footer bar"));
        QVERIFY(page.is(198.6, y, gold, "footer bar"));
        QVERIFY(page.is(10.6, y, white, "left of the footer bar"));
        QVERIFY(page.is(199.4, y, white, "right of the footer bar"));
    }
    QVERIFY(page.is(100, footerTop - 0.6, white, "above the footer bar"));
    QVERIFY(page.is(100, footerTop + 6.2, white, "below the footer bar"));
    // Each row needs a horizontal rule at its top and 4.6 mm lower at x = 150, and vertical rules
    // at 11, 199 and 52 mm at mid height. It must stay white inside the frame and beside the rule.
    for (int i = 1; i <= rows; ++i) {
        const double top = 12 + 5.0 * i, middle = top + 2.3;
        QVERIFY(lineAcross(150, top, false));
        // Light (gray above 200) from 0.2 to 0.8 mm below the top, so the top rule is thin and not
        // doubled.
        for (double y = top + 0.2; y <= top + 0.8; y += 0.1)  // and only there
            QVERIFY2(qGray(page.at(150, y).rgb()) > 200, qPrintable(QStringLiteral("row %1 at %2 mm").arg(i).arg(y)));
        QVERIFY(lineAcross(150, top + 4.6, false));
        QVERIFY(lineAcross(11, middle, true));
        QVERIFY(lineAcross(199, middle, true));
        QVERIFY(lineAcross(52, middle, true));
        QVERIFY(page.is(150, middle, white, "inside a row"));
        QVERIFY(page.is(51, middle, white, "left of the rule"));
        QVERIFY(page.is(53, middle, white, "right of the rule"));
    }
}

void RecordPrintTest::formatRowJoinsTwoEdits_data() {
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("pagine");
    QTest::addColumn<QString>("printed");
    // Each edit is trimmed and the two are joined by "  -  N. pagine: ", so " A4 " and "3 " print
    // as "A4  -  N. pagine: 3".
    QTest::newRow("both") << " A4 "
                          << "3 "
                          << "A4  -  N. pagine: 3";
    // With both edits blank the separator still prints, alone.
    QTest::newRow("both empty") << ""
                                << "  "
                                << "  -  N. pagine: ";
}

void RecordPrintTest::formatRowJoinsTwoEdits() {
    QFETCH(QString, formato);
    QFETCH(QString, pagine);
    QFETCH(QString, printed);
    // Only three edits are set; the rest stay empty, as init left them.
    child<QLineEdit>(form("mail"), QStringLiteral("txtFormato"))->setText(formato);
    child<QLineEdit>(form("mail"), QStringLiteral("txtPagine"))->setText(pagine);
    child<QLineEdit>(form("mail"), QStringLiteral("txtOggetto"))->setText(QStringLiteral("Mai salvato"));

    // What the sheet receives, exactly, and what reaches the paper.
    Report sheet = recordsheet::design(mailRegister());
    recordsheet::fill(
        sheet, mailRegister(), [&](const QString& edit) { return child<QLineEdit>(form("mail"), edit)->text(); },
        clock_::now());
    QCOMPARE(sheet.find(QStringLiteral("txtFormato"))->text(), printed);
    // The pages edit has no object of its own on the sheet; its value goes into txtFormato.
    QCOMPARE(sheet.find(QStringLiteral("txtPagine")), nullptr);

    TfrmStampaProtocollo w(m_ctx);
    w.show();
    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("btnStampa")), Qt::LeftButton);
    const QString pdf = pdfText(m_printer->path());
    const QString pattern = QRegularExpression::escape(printed.trimmed()).replace(QStringLiteral("\\ \\ "), "\\s+");
    QVERIFY2(QRegularExpression(QStringLiteral("Formato:\\s+") + pattern).match(pdf).hasMatch(), qPrintable(pdf));
    // The Oggetto value was only typed on screen, so its presence shows the sheet reads the edits.
    QVERIFY(pdf.contains(QStringLiteral("Mai salvato")));
}

void RecordPrintTest::annullaClosesWithoutPrinting() {
    TfrmStampaAltri w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Escape must not close the window.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());  // closed only through its buttons
    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // Neither Escape nor Annulla may start a print.
    QCOMPARE(m_printer->prints(), 0);
}

void RecordPrintTest::opensModallyOnTheRecordWindow_data() {
    QTest::addColumn<QString>("reg");
    QTest::newRow("mail") << "mail";
    QTest::newRow("deeds") << "deeds";
    QTest::newRow("other documents") << "otherdocs";
}

// The record window's print image opens the window modally (the driver meets
// it as the modal window), owned by and centred on the record window, and
// "Annulla" closes it without printing.
void RecordPrintTest::opensModallyOnTheRecordWindow() {
    QFETCH(QString, reg);
    QWidget* owner = form(reg);
    // A known geometry gives the centre the dialog is compared with.
    owner->setGeometry(40, 50, 600, 420);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
    QPoint centre;
    QWidget* parent = nullptr;
    QString caption;
    // Runs when the modal dialog appears. It records owner, caption and centre before Annulla
    // closes it, which lets open return.
    m_driver.onNext([&](QDialog* dialog) {
        parent = dialog->parentWidget();
        caption = dialog->windowTitle();
        centre = dialog->geometry().center();
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    if (reg == "mail")
        TfrmStampaProtocollo::open(m_ctx, owner);
    else if (reg == "deeds")
        TfrmStampaAtto::open(m_ctx, owner);
    else
        TfrmStampaAltri::open(m_ctx, owner);
    // The record forms persist across tests, so the shown owner is hidden again here.
    owner->hide();
    // ran shows a modal dialog was met; leftOpen being false shows none remained.
    QVERIFY(m_driver.ran());
    QVERIFY(!m_driver.leftOpen());
    QCOMPARE(parent, owner);  // owned by the record window
    QCOMPARE(caption, QStringLiteral(" Stampa scheda"));
    // The centres may differ by at most 4 pixels, summed over x and y.
    QVERIFY2((centre - owner->geometry().center()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    QCOMPARE(m_printer->prints(), 0);
}

TESSARIN_TEST_MAIN(RecordPrintTest)
#include "tst_recordprint.moc"
