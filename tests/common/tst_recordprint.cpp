// The record-print windows: the sheet design, the values taken from the
// record window on screen, the footer and the closing of the window.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "common/Clock.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/RecordSheet.h"
#include "deeds/TfrmStampaAtto.h"
#include "mail/TfrmStampaProtocollo.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "support/ExportFixtures.h"
#include "support/FakePrompter.h"
#include "support/PdfReportPrinter.h"

namespace {
const RegisterDescription& registerNamed(const QString& name) {
    return name == "mail" ? mailRegister() : name == "deeds" ? deedsRegister() : otherDocsRegister();
}

std::unique_ptr<RecordPrintWindow> printWindow(const QString& name, AppContext& ctx) {
    if (name == "mail") return std::make_unique<TfrmStampaProtocollo>(ctx);
    if (name == "deeds") return std::make_unique<TfrmStampaAtto>(ctx);
    return std::make_unique<TfrmStampaAltri>(ctx);
}

// Distinct values: "Valore 01", "Valore 02", ... by edit, with blanks around.
QString valueFor(int i) {
    return QStringLiteral("  Valore %1 ").arg(i, 2, 10, QLatin1Char('0'));
}

// The sheet rows, top to bottom: the label printed and the edits whose values
// the row shows.
using Rows = QList<QPair<QString, QStringList>>;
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
    void formatRowJoinsTwoEdits_data();
    void formatRowJoinsTwoEdits();
    void annullaClosesWithoutPrinting();

private:
    QWidget* form(const QString& name) { return m_ctx.windows.window(registerNamed(name).recordWindow); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdfReportPrinter> m_printer;
    FakePrompter m_prompter;
    AppContext m_ctx;
    std::vector<std::unique_ptr<QWidget>> m_forms;
};

void RecordPrintTest::initTestCase() {
    formats::setDateSeparator(QLatin1Char('/'));
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    m_ctx.prompter = &m_prompter;
    for (const RegisterDescription* reg : {&mailRegister(), &deedsRegister(), &otherDocsRegister()}) {
        m_forms.emplace_back(fixtures::recordForm(*reg));
        m_ctx.windows.add(reg->recordWindow, m_forms.back().get());
    }
}

void RecordPrintTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.programFolder = m_dir->path();
    m_printer = std::make_unique<PdfReportPrinter>(m_dir->filePath(QStringLiteral("sheet.pdf")));
    m_ctx.printer = m_printer.get();
    for (auto& f : m_forms)
        for (QLineEdit* e : f->findChildren<QLineEdit*>()) e->clear();
}

void RecordPrintTest::cleanup() {
    m_dir.reset();
}

void RecordPrintTest::design_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("reportName");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("title");
    QTest::newRow("mail") << "mail"
                          << "Scheda Protocollo" << 16 << "con i dati immessi nei campi di testo."
                          << "SCHEDA PROTOCOLLO DOCUMENTO";
    QTest::newRow("deeds") << "deeds"
                           << "Scheda Atto" << 25 << "con i dati immessi dall'utente."
                           << "SCHEDA RIASSUNTIVA DELL'ATTO O SCRITTURA";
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
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Stampa scheda corrente"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblInfo03"))->text(), line3);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblInfo07"))->text(), QStringLiteral("l'operazione."));
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("btnStampa"))->text(), QStringLiteral("Stampa"));

    const Report& sheet = w->repDocumento();
    QCOMPARE(sheet.name, reportName);
    QCOMPARE(sheet.page.orientation, QPageLayout::Portrait);
    QCOMPARE(sheet.page.size, QPageSize::A4);
    QCOMPARE(sheet.find(QStringLiteral("titArcataSup"))->text(), title);
    const ReportObject* footer = sheet.find(QStringLiteral("txtCalce"));
    QCOMPARE(footer->text(), QStringLiteral("Data e ora stampa"));
    QCOMPARE(footer->geometry, QRectF(2, 9 + 5.0 * rows, 185.8, 4.2));
    QCOMPARE(sheet.find(QStringLiteral("linColonna"))->geometry.bottom(), 6.6 + 5.0 * rows);
    QCOMPARE(sheetRows(reg).size(), rows);
    QCOMPARE(sheet.find(QStringLiteral("txtNote"))->geometry, QRectF(44, 2.5 + 5.0 * rows, 144, 3.5));
    QVERIFY(!sheet.find(QStringLiteral("txtNote"))->wordWrap);
}

void RecordPrintTest::printsValuesOnScreen_data() {
    design_data();
}

// Every row's label, as the sheet prints it, beside the value on screen of its
// edit, the rows in their order from the top.
void RecordPrintTest::printsValuesOnScreen() {
    QFETCH(QString, reg);
    QFETCH(int, rows);
    QFETCH(QString, title);
    QHash<QString, int> numberOf;
    for (QLineEdit* e : form(reg)->findChildren<QLineEdit*>()) {
        numberOf.insert(e->objectName(), numberOf.size() + 1);
        e->setText(valueFor(numberOf.value(e->objectName())));
    }
    auto w = printWindow(reg, m_ctx);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(m_printer->prints(), 1);
    QCOMPARE(m_printer->lastPageCount(), 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));

    QStringList lines;
    for (const QString& l : pdfText(m_printer->path()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) lines << l.simplified();
    QCOMPARE(lines.size(), rows + 2);  // title, the rows, footer
    QCOMPARE(lines.first(), title);
    const Rows expected = sheetRows(reg);
    for (int i = 0; i < expected.size(); ++i) {
        QStringList values;
        for (const QString& edit : expected[i].second) {
            QVERIFY2(numberOf.contains(edit), qPrintable(edit));
            values << text::trim(valueFor(numberOf.value(edit)));
        }
        const QString value = values.join(QStringLiteral(" - N. pagine: "));  // the mail format row
        QCOMPARE(lines[i + 1], expected[i].first + QLatin1Char(' ') + value);
    }
    QCOMPARE(lines.last(), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 14:07:09"));
}

void RecordPrintTest::formatRowJoinsTwoEdits_data() {
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("pagine");
    QTest::addColumn<QString>("printed");
    QTest::newRow("both") << " A4 "
                          << "3 "
                          << "A4  -  N. pagine: 3";
    QTest::newRow("both empty") << ""
                                << "  "
                                << "  -  N. pagine: ";
}

void RecordPrintTest::formatRowJoinsTwoEdits() {
    QFETCH(QString, formato);
    QFETCH(QString, pagine);
    QFETCH(QString, printed);
    form("mail")->findChild<QLineEdit*>(QStringLiteral("txtFormato"))->setText(formato);
    form("mail")->findChild<QLineEdit*>(QStringLiteral("txtPagine"))->setText(pagine);
    form("mail")->findChild<QLineEdit*>(QStringLiteral("txtOggetto"))->setText(QStringLiteral("Mai salvato"));

    // What the sheet receives, exactly, and what reaches the paper.
    Report sheet = recordsheet::design(mailRegister());
    recordsheet::fill(
        sheet, mailRegister(), [&](const QString& edit) { return form("mail")->findChild<QLineEdit*>(edit)->text(); },
        clock_::now());
    QCOMPARE(sheet.find(QStringLiteral("txtFormato"))->text(), printed);
    QCOMPARE(sheet.find(QStringLiteral("txtPagine")), nullptr);

    TfrmStampaProtocollo w(m_ctx);
    w.show();
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    const QString pdf = pdfText(m_printer->path());
    const QString pattern = QRegularExpression::escape(text::trim(printed)).replace(QStringLiteral("\\ \\ "), "\\s+");
    QVERIFY2(QRegularExpression(QStringLiteral("Formato:\\s+") + pattern).match(pdf).hasMatch(), qPrintable(pdf));
    QVERIFY(pdf.contains(QStringLiteral("Mai salvato")));
}

void RecordPrintTest::annullaClosesWithoutPrinting() {
    TfrmStampaAltri w(m_ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());  // closed only through its buttons
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(m_printer->prints(), 0);
}

QTEST_MAIN(RecordPrintTest)
#include "tst_recordprint.moc"
