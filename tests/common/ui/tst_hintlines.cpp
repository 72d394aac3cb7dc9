// The status hint line of every window that has one, as one table: the three
// record windows, the three export windows and the date-interval summary.
// Real mouse moves go over each component: one with a hint shows its own
// text, whole; one of the window's background clears the line; every other
// component (the plain edits, the mail kind's radio buttons, the decorative
// pictures, a visible glow, the status text itself) leaves the line as it was,
// a hint or nothing. Before any move, each window shows its status line as
// designed: the coloured bar, the white status text on it and its first text;
// the export and summary windows stand on their grey frame.

// Mouse moves go through the window as the windowing system sends them, so
// they reach whatever lies under the pointer, also beyond the small screen
// of the offscreen platform.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "platform/Fonts.h"
#include "shell/Startup.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/FakePrompter.h"
#include "support/Pixels.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

const QString kClears = QStringLiteral("<clears>");
const QString kKeeps = QStringLiteral("<keeps>");
const QPoint kCentre(-1, -1);

const QStringList kRecordWindows = {"frmProtocollo", "frmAtti", "frmAltri"};
const QStringList kExportWindows = {"frmExpProtocollo", "frmExpAtti", "frmExpAltri"};

// The exit picture's hint, put on the line before each move.
QString exitHint(const QString& window) {
    return kRecordWindows.contains(window) ? QStringLiteral("Esci da questa schermata di lavoro.")
                                           : QStringLiteral("Esci da questo ambiente di lavoro.");
}

struct Row {
    QString component;  // "window": the window itself
    QString expected;   // the hint, kClears or kKeeps
    QPoint at = kCentre;
    bool copy = true;  // a digital copy on screen, so that "Apri" is enabled
};

void addRows(const QString& window, const QList<Row>& rows) {
    for (const Row& r : rows)
        QTest::addRow("%s %s%s", qPrintable(window), qPrintable(r.component), r.copy ? "" : " (disabled)")
            << window << r.component << r.at << r.expected << r.copy;
}

// The tool bar of a record window; the rows that differ by register are given.
QList<Row> recordTools(const QString& nuovo, const QString& esporta) {
    return {
        {"cmdNuovo", nuovo},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", esporta},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
    };
}

// The digital-copy strip of every record window.
QList<Row> copyStrip(const QString& clearButton) {
    return {
        {clearButton, "Cancella il percorso del file allegato alla scheda corrente."},
        {"btnSfoglia", "Seleziona il file da allegare alla scheda corrente."},
        {"btnApri", "Apri il file allegato alla scheda corrente."},
        // Disabled, it takes no mouse input: the strip beneath it counts.
        {"btnApri", kClears, kCentre, false},
        {"txtCopia", kKeeps},
    };
}

QList<Row> keeping(const QStringList& components, QPoint at = kCentre) {
    QList<Row> rows;
    for (const QString& c : components) rows.append({c, kKeeps, at});
    return rows;
}

QList<Row> clearing(const QStringList& components, QPoint at) {
    QList<Row> rows;
    for (const QString& c : components) rows.append({c, kClears, at});
    return rows;
}

void mailRows() {
    QList<Row> rows = recordTools(QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."),
                                  QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."));
    rows << Row{"cmdRiepilogo", "Visualizza il riepilogo dei documenti protocollati in un intervallo di tempo."}
         << Row{"cmdNumerazione", "Imposta il numero iniziale per la numerazione del protocollo."}
         << Row{"txtDataReg", expected::kDatePickerHint};
    rows << copyStrip(QStringLiteral("imgCancella01"));
    rows << Row{"window", kClears, QPoint(5, 5)} << Row{"panContainer", kClears, QPoint(2, 2)};
    rows << clearing({"shpContainer", "shpPulsanti01", "shpPulsanti02", "shpPulsanti03", "shpPulsanti04",
                      "shpPulsanti05", "shpPulsanti06", "shpBody", "bkgTipo", "shpSez05", "shpInfo"},
                     QPoint(3, 3));
    rows << clearing({"bkgSez01", "bkgSez02", "bkgSez03", "bkgSez04"}, QPoint(3, 40));
    rows << clearing({"sfoSez01", "sfoSez02", "sfoSez03", "sfoSez04"}, QPoint(60, 13));
    rows << Row{"panTipo", kClears, QPoint(352, 26)}              // beside and below the radio buttons
         << Row{"icoCopia", kClears} << Row{"titNote", kClears};  // a caption over a section
    rows << keeping({"txtNumero",      "txtUfficio", "txtOperatore", "txtCategoria",   "txtCollocazione",
                     "txtOggetto",     "txtDataSpe", "txtDataRic",   "txtFormato",     "txtPagine",
                     "txtRiferimenti", "txtNote",    "txtMittente",  "txtRecapitoMit", "txtDestinatario",
                     "txtRecapitoDes", "optEntrata", "optUscita",    "optInterna",     "panInfo",
                     "lblPosizione",   "icoTipo",    "icoBuste",     "icoDocumento",   "icoMittente",
                     "icoDestinatario"});
    rows << Row{"effNote", kKeeps, QPoint(1, 1)};  // the band of the visible glow
    addRows("frmProtocollo", rows);
}

// What the deeds and the other-documents windows share beyond the tool bar.
QList<Row> flagWindowRows(const QString& flagPicture) {
    QList<Row> rows = copyStrip(QStringLiteral("btnCancella"));
    rows << Row{"window", kClears, QPoint(5, 5)} << Row{"panContainer", kClears, QPoint(2, 2)};
    rows << clearing({"shpContainer", "shpBody", "shpNuovo", "shpStampa", "shpAnteprima", "shpRecord", "shpRiepiloghi",
                      "shpEsci", "bkgCopia", "shpCopia"},
                     QPoint(3, 3));
    rows << Row{"icoCopia", kClears} << Row{flagPicture, kClears} << Row{"lblPosizione", kClears};
    rows << keeping({"icoDiploma", "panInfo"}) << Row{"shpInfo", kKeeps, QPoint(3, 3)};
    return rows;
}

void deedsRows() {
    const QString picker = expected::kDatePickerHint;
    QList<Row> rows = recordTools(QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda."),
                                  QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."));
    rows << Row{"cmdDuplica",
                "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."}
         << Row{"cmdDaRegistrare", "Visualizza il riepilogo degli atti non ancora registrati."}
         << Row{"txtDataSti", picker} << Row{"txtDataReg", picker} << Row{"txtDataSca", picker}
         << Row{"btnCodFisc01", "Controlla il codice fiscale."} << Row{"btnCodFisc02", "Controlla il codice fiscale."}
         << Row{"chkDaRegistrare", "Spunta questa casella per indicare che l'atto non \u00e8 stato ancora registrato."};
    rows << flagWindowRows(QStringLiteral("icoDaRegistrare")) << Row{"titAtto", kClears};
    rows << keeping({"txtAtto",      "txtTipologia", "txtLuogo",      "txtUfficio",     "txtCodice",
                     "txtDurata",    "txtOggetto",   "txtPrimo",      "txtDataNasc01",  "txtLuogoNasc01",
                     "txtCodFisc01", "txtSecondo",   "txtDataNasc02", "txtLuogoNasc02", "txtCodFisc02",
                     "txtSoggetti",  "txtImporto",   "txtCauzione",   "txtModalita",    "txtPagine",
                     "txtAllegati",  "txtNote"});
    addRows("frmAtti", rows);
}

void otherDocumentsRows() {
    const QString picker = expected::kDatePickerHint;
    QList<Row> rows = recordTools(QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda."),
                                  QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."));
    rows << Row{"cmdDuplica",
                "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."}
         << Row{"cmdDaCompletare", "Visualizza il riepilogo dei documenti non ancora completati."}
         << Row{"txtDataPro", picker} << Row{"txtDataDes", picker}
         << Row{"chkDaCompletare",
                "Spunta questa casella per indicare che il documento deve ancora essere completato."};
    rows << flagWindowRows(QStringLiteral("icoDaCompletare")) << Row{"titDocumento", kClears}
         << Row{"titNote", kClears} << Row{"titCopia", kClears};
    rows << keeping({"txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDestinatario",
                     "txtIndirizzoDes", "txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo", "txtFormato",
                     "txtPagine", "txtAllegati", "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo",
                     "txtSoggetti", "txtNote"});
    addRows("frmAltri", rows);
}

// The frame the export windows and the summary share.
QList<Row> exportFrameRows() {
    return {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
        {"window", kClears, QPoint(3, 3)},
        {"panContainer", kClears, QPoint(2, 2)},
        {"shpSfondo", kClears, QPoint(3, 3)},
        {"shpInfo", kClears, QPoint(3, 3)},
        {"grdRecords", kClears},
        {"grdRecords", kClears, QPoint(30, 5)},  // its header
        {"panInfo", kKeeps},
        {"icoHand", kKeeps},
    };
}

void exportRows() {
    for (const QString& window : kExportWindows) addRows(window, exportFrameRows() << Row{"imgLogo", kKeeps});
}

void summaryRows() {
    const QString date = QStringLiteral("Indica una data nel formato gg/mm/aaa.");
    QList<Row> rows = exportFrameRows();
    rows << Row{"txtDataInizio", date} << Row{"txtDataFine", date}
         << Row{"cmdTrova", "Visualizza il riepilogo dei documenti protocollati nell'intervallo di tempo selezionato."}
         << Row{"sfoSez01", kClears, QPoint(3, 3)} << Row{"lblCampo001", kClears} << Row{"Label1", kClears}
         << Row{"icoBuste", kKeeps};
    addRows("frmRiepProtocollo", rows);
}

}  // namespace

class HintLinesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void statusLine_data();
    void statusLine();
    void exportFrame_data();
    void exportFrame();
    void hover_data();
    void hover();

private:
    QWidget* shown(const QString& name);

    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void HintLinesTest::initTestCase() {
    fonts::installSubstitutions();
    createProgramWindows(m_ctx, m_dir.path(), &m_prompter);
}

void HintLinesTest::cleanupTestCase() {
    deleteProgramWindows(m_ctx);
}

// The window shown as its opener shows it; a record window is given room
// around its central panel, so that the window itself lies under the pointer
// there.
QWidget* HintLinesTest::shown(const QString& name) {
    QWidget* w = m_ctx.windows.window(name);
    if (!w) qFatal("no window %s", qPrintable(name));
    if (!w->isVisible()) {
        if (kRecordWindows.contains(name)) {
            w->setWindowState(Qt::WindowNoState);
            w->setGeometry(0, 0, 1035, 732);
        }
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
    }
    return w;
}

// Run before any move: the status text still shows its design text.
void HintLinesTest::statusLine_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("bar");  // shpInfo inside the central panel
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<bool>("outlined");  // a white outline
    QTest::addColumn<QPoint>("text");    // where panInfo stands in the panel
    QTest::addColumn<QString>("design");
    for (const QString& w : kRecordWindows)
        QTest::newRow(qPrintable(w)) << w << QRect(16, 642, 962, 32) << QRgb(0xFF3030DD) << true << QPoint(22, 650)
                                     << "Pronto per archiviare una nuova scheda...";
    for (const QString& w : kExportWindows)
        QTest::newRow(qPrintable(w)) << w << QRect(8, 493, 821, 32) << QRgb(0xFF6A5ACD) << false << QPoint(14, 499)
                                     << "Esportazione archivio in Microsoft Excel.";
    QTest::newRow("frmRiepProtocollo") << "frmRiepProtocollo" << QRect(8, 546, 908, 32) << QRgb(0xFF6A5ACD) << false
                                       << QPoint(14, 555)
                                       << "Riepilogo documenti protocollati in un intervallo di tempo.";
}

void HintLinesTest::statusLine() {
    QFETCH(QString, window);
    QFETCH(QRect, bar);
    QFETCH(QRgb, fill);
    QFETCH(bool, outlined);
    QFETCH(QPoint, text);
    QFETCH(QString, design);
    QWidget* w = shown(window);
    QWidget* panel = child(w, QStringLiteral("panContainer"));
    QWidget* shpInfo = child(w, QStringLiteral("shpInfo"));
    auto* info = child<QLabel>(w, QStringLiteral("panInfo"));
    QCOMPARE(shpInfo->parentWidget(), panel);
    QCOMPARE(shpInfo->geometry(), bar);
    QCOMPARE(info->parentWidget(), panel);
    QCOMPARE(info->pos(), text);
    QCOMPARE(info->text(), design);
    QCOMPARE(info->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(info->font().pointSizeF(), 12.0);
    QVERIFY(!info->wordWrap());
    QVERIFY(info->width() >= info->fontMetrics().horizontalAdvance(design));
    QVERIFY(info->height() < 2 * info->fontMetrics().lineSpacing());  // one line

    // What the window shows there: the bar's colour, its outline, white type on it.
    const QRect onWindow(panel->mapTo(w, bar.topLeft()), bar.size());
    const QImage image = w->grab(onWindow).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(image.pixel(bar.width() - 4, bar.height() / 2)), QColor::fromRgb(fill));
    QCOMPARE(QColor(image.pixel(bar.width() - 4, 2)), QColor::fromRgb(fill));
    if (outlined) {
        QCOMPARE(QColor(image.pixel(bar.width() - 4, 0)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(0, bar.height() / 2)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(bar.width() - 1, bar.height() / 2)), QColor(Qt::white));
    }
    const QRect type(info->geometry().topLeft() - bar.topLeft(), info->size());
    const int white = pixels::countOf(image, 0xFFFFFFFF, type);
    QVERIFY2(white > 40, qPrintable(QString::number(white)));
}

// The grey frame of the export windows and of the summary: the client area,
// the centred panel, the white strip along its top and the grid.
void HintLinesTest::exportFrame_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<QSize>("grid");
    for (const QString& w : kExportWindows)
        QTest::newRow(qPrintable(w)) << w << QSize(862, 560) << QSize(837, 533) << QSize(821, 65) << QSize(821, 409);
    QTest::newRow("frmRiepProtocollo") << "frmRiepProtocollo" << QSize(953, 620) << QSize(924, 588) << QSize(908, 65)
                                       << QSize(908, 457);
}

void HintLinesTest::exportFrame() {
    QFETCH(QString, window);
    QFETCH(QSize, client);
    QFETCH(QSize, panel);
    QFETCH(QSize, strip);
    QFETCH(QSize, grid);
    QWidget* w = shown(window);
    QCOMPARE(w->size(), client);
    QWidget* pan = child(w, QStringLiteral("panContainer"));
    QCOMPARE(pan->geometry(),
             QRect(QPoint((client.width() - panel.width()) / 2, (client.height() - panel.height()) / 2), panel));
    QWidget* top = child(w, QStringLiteral("shpSfondo"));
    QCOMPARE(top->geometry(), QRect(QPoint((panel.width() - strip.width()) / 2, 8), strip));
    QCOMPARE(child(w, QStringLiteral("grdRecords"))->size(), grid);

    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(image.pixel(3, 3)), QColor::fromRgb(0xFFEEEDED));  // the window
    QCOMPARE(QColor(image.pixel(w->width() - 3, w->height() - 3)), QColor::fromRgb(0xFFEEEDED));
    const QPoint inStrip = top->mapTo(w, QPoint(strip.width() / 2, strip.height() - 4));
    QCOMPARE(QColor(image.pixel(inStrip)), QColor(Qt::white));
}

void HintLinesTest::hover_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QPoint>("at");  // inside the component; kCentre: its centre
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("copy");
    mailRows();
    deedsRows();
    otherDocumentsRows();
    exportRows();
    summaryRows();
}

void HintLinesTest::hover() {
    QFETCH(QString, window);
    QFETCH(QString, component);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    QFETCH(bool, copy);
    QWidget* w = shown(window);
    if (auto* path = w->findChild<QLineEdit*>(QStringLiteral("txtCopia")))
        path->setText(copy ? QStringLiteral("/archivio/copia digitale.pdf") : QString());
    QWidget* target = component == QLatin1String("window") ? w : child(w, component);
    if (component.startsWith(QLatin1String("eff"))) {
        // A glow shows while its edit has the focus.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        child(w, QStringLiteral("txt") + component.mid(3))->setFocus();
        QVERIFY(target->isVisible());
    }
    QVERIFY2(target->isVisible(), qPrintable(component));
    auto* info = child<QLabel>(w, QStringLiteral("panInfo"));
    QWidget* panel = child(w, QStringLiteral("panContainer"));
    QWidget* exit = child(w, QStringLiteral("cmdEsci"));

    // From the exit picture's hint...
    QTest::mouseMove(exit, exit->rect().center());
    QCOMPARE(info->text(), exitHint(window));
    if (at == kCentre) at = target->rect().center();  // the status text now as wide as that hint
    QVERIFY(target->rect().contains(at + QPoint(1, 1)));
    QTest::mouseMove(target, at);
    const QString afterHint = expected == kKeeps ? exitHint(window) : expected == kClears ? QString() : expected;
    QCOMPARE(info->text(), afterHint);

    // ... and from an empty line.
    QTest::mouseMove(panel, QPoint(2, 2));
    QCOMPARE(info->text(), QString());
    QTest::mouseMove(target, at + QPoint(1, 1));
    const QString afterEmpty = expected == kKeeps || expected == kClears ? QString() : expected;
    QCOMPARE(info->text(), afterEmpty);

    // The status text is sized to its text: a hint shows whole.
    if (!afterEmpty.isEmpty()) {
        QVERIFY(info->isVisible());
        QVERIFY2(info->width() >= info->fontMetrics().horizontalAdvance(afterEmpty),
                 qPrintable(QStringLiteral("%1 wide for %2").arg(info->width()).arg(afterEmpty)));
    }
    QCOMPARE(m_prompter.count(), 0);
}

TESSARIN_TEST_MAIN(HintLinesTest)
#include "tst_hintlines.moc"
