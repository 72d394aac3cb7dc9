/*
 * Describes the mail record window as data: boxes and pictures, labelled edit fields, tool buttons
 * with hints, the Return order between fields, and the hidden labels that carry state for the
 * window's code. Each part is built by its own function and gathered by build();
 * protocolloWindowPlan builds the plan once and hands out the same object afterwards. The
 * coordinates are tied together: tool buttons sit inside the bar boxes and field positions fall
 * inside the section boxes.
 */
#include "mail/ProtocolloWindowPlan.h"

#include "common/Messages.h"
#include "mail/core/MailHelp.h"

namespace {

using Edit = RecordWindowPlan::Edit;
using Shape = RecordWindowPlan::Shape;
using Tool = RecordWindowPlan::Tool;
using recordplan::box;
using recordplan::edit;
using recordplan::picture;

// Each tool is a 40-pixel square 22 pixels down, which centres it in the 52-pixel bars that start
// at 16: 16 + (52 - 40) / 2 = 22.
constexpr int kToolTop = 22;
constexpr int kToolSize = 40;

// Two columns of sections: registration and kind on the left, the document
// on the right, sender and addressee below, the digital copy at the bottom.
constexpr int kLeft = 36, kLeftWidth = 446;
constexpr int kRight = 514, kRightWidth = 445;
// Field rows are 50 pixels apart inside the upper sections, which span y 84 to 374; kRow3 holds
// Categoria on the left and the two dates, format and page count on the right.
constexpr int kRow1 = 140, kRow2 = 190, kRow3 = 240, kRow4 = 290, kRow5 = 340;
// Rows of the lower sections, which start at y 386 with their 26-pixel title strip.
constexpr int kRowSender1 = 442, kRowSender2 = 492;

// Left-column fields end at 482 (36 + 446) and right-column fields at 959 (514 + 445); split rows
// keep those edges, e.g. row 1 on the left is 36..226 for the number and 244..482 for the date.
QVector<Edit> edits() {
    Edit number = edit("txtNumero", QStringLiteral("N. protocollo:"), kLeft, kRow1, 190);
    // The number is the one field marked centred, so it is changed on a copy before it goes into
    // the list.
    number.centred = true;
    return {
        number,
        recordplan::dateField("txtDataReg", QStringLiteral("Data registrazione:"), 244, kRow1, 238, "datareg"),
        edit("txtUfficio", QStringLiteral("Ufficio:"), kLeft, kRow2, 218),
        edit("txtOperatore", QStringLiteral("Operatore:"), 266, kRow2, 216),
        edit("txtCategoria", QStringLiteral("Categoria:"), kLeft, kRow3, kLeftWidth),
        edit("txtCollocazione", QStringLiteral("Collocazione documento cartaceo:"), kRight, kRow1, kRightWidth),
        edit("txtOggetto", QStringLiteral("Oggetto:"), kRight, kRow2, kRightWidth),
        edit("txtDataSpe", QStringLiteral("Data spedizione:"), kRight, kRow3, 110),
        edit("txtDataRic", QStringLiteral("Data ricezione:"), 636, kRow3, 110),
        edit("txtFormato", QStringLiteral("Formato:"), 758, kRow3, 120),
        edit("txtPagine", QStringLiteral("N. pagine:"), 890, kRow3, 69),
        edit("txtRiferimenti", QStringLiteral("Riferimenti:"), kRight, kRow4, kRightWidth),
        edit("txtNote", QStringLiteral("Note:"), kRight, kRow5, kRightWidth),
        edit("txtMittente", QStringLiteral("Mittente:"), kLeft, kRowSender1, kLeftWidth),
        edit("txtRecapitoMit", QStringLiteral("Recapito:"), kLeft, kRowSender2, kLeftWidth),
        edit("txtDestinatario", QStringLiteral("Destinatario:"), kRight, kRowSender1, kRightWidth),
        edit("txtRecapitoDes", QStringLiteral("Recapito:"), kRight, kRowSender2, kRightWidth),
        edit("txtCopia", QStringLiteral("Copia digitale documento:"), 92, 576, 602),
    };
}

// Bars 01 to 06 each frame one group of tools; each section has a full box plus a 26-pixel strip
// on the same top edge, and bkgTipo (36..482, 278..362) holds icoTipo and the kind options panel.
QVector<Shape> shapes() {
    const QColor white = QColor::fromRgba(0xFFFFFFFF), bar = QColor::fromRgba(0xFFE6EDF7);
    const QColor barLine = QColor::fromRgba(0xFFA9BCD6), body = QColor::fromRgba(0xFFF3F6FA);
    const QColor section = QColor::fromRgba(0xFFFFFFFF), sectionLine = QColor::fromRgba(0xFFB0C4DE);
    const QColor strip = QColor::fromRgba(0xFF4A7EC8);
    return {
        box("shpContainer", QRect(8, 8, 979, 676), white, QColor::fromRgba(0xFFC8D3E0)),
        box("shpPulsanti01", QRect(16, 16, 104, 52), bar, barLine),
        box("shpPulsanti02", QRect(130, 16, 200, 52), bar, barLine),
        box("shpPulsanti03", QRect(340, 16, 288, 52), bar, barLine),
        box("shpPulsanti04", QRect(638, 16, 104, 52), bar, barLine),
        box("shpPulsanti05", QRect(857, 16, 56, 52), bar, barLine),
        box("shpPulsanti06", QRect(923, 16, 56, 52), bar, barLine),
        box("shpBody", QRect(16, 76, 963, 554), body, barLine),
        box("bkgSez01", QRect(24, 84, 470, 290), section, sectionLine),
        box("bkgSez02", QRect(502, 84, 469, 290), section, sectionLine),
        box("bkgSez03", QRect(24, 386, 470, 140), section, sectionLine),
        box("bkgSez04", QRect(502, 386, 469, 140), section, sectionLine),
        box("sfoSez01", QRect(24, 84, 470, 26), strip, strip),
        box("sfoSez02", QRect(502, 84, 469, 26), strip, strip),
        box("sfoSez03", QRect(24, 386, 470, 26), strip, strip),
        box("sfoSez04", QRect(502, 386, 469, 26), strip, strip),
        box("bkgTipo", QRect(kLeft, 278, kLeftWidth, 84), QColor::fromRgba(0xFFF8F8EC), QColor::fromRgba(0xFFD8D8B8)),
        box("shpSez05", QRect(24, 538, 947, 84), section, sectionLine),
        picture("icoCopia", QRect(36, 560, 44, 44), "copia", true),
        picture("icoBuste", QRect(28, 86, 22, 22), "busta", false),
        picture("icoDocumento", QRect(506, 86, 22, 22), "documento", false),
        picture("icoMittente", QRect(28, 388, 22, 22), "persona", false),
        picture("icoDestinatario", QRect(506, 388, 22, 22), "persona", false),
        picture("icoTipo", QRect(44, 288, 64, 64), "busta", false),
    };
}

// Tools in a group are 48 pixels apart; the gap from 444 to 524 in the third bar is left for the
// position label set in build(), between cmdIndietro (396..436) and cmdAvanti (532..572).
QVector<Tool> tools() {
    auto tool = [](const char* name, const char* icon, const QString& hint, int left) {
        return Tool{QLatin1String(name), QLatin1String(icon), hint, QRect(left, kToolTop, kToolSize, kToolSize)};
    };
    return {
        tool("cmdNuovo", "nuovo", QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."), 24),
        tool("cmdSalva", "salva", QStringLiteral("Salva la scheda corrente in archivio."), 72),
        tool("cmdTrova", "trova", QStringLiteral("Trova una scheda in archivio."), 138),
        tool("cmdRiepilogo", "riepilogo",
             QStringLiteral("Visualizza il riepilogo dei documenti protocollati in un intervallo di tempo."), 186),
        tool("cmdFile", "file", QStringLiteral("Allega file alla scheda corrente."), 234),
        tool("cmdStampa", "stampa", QStringLiteral("Stampa la scheda corrente."), 282),
        tool("cmdPrimo", "primo", QStringLiteral("Visualizza la prima scheda in archivio."), 348),
        tool("cmdIndietro", "indietro", QStringLiteral("Visualizza la scheda precedente in archivio."), 396),
        tool("cmdAvanti", "avanti", QStringLiteral("Visualizza la scheda successiva in archivio."), 532),
        tool("cmdUltimo", "ultimo", QStringLiteral("Visualizza l'ultima scheda in archivio."), 580),
        tool("cmdEsporta", "esporta", QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
             646),
        tool("cmdNumerazione", "numerazione",
             QStringLiteral("Imposta il numero iniziale per la numerazione del protocollo."), 694),
        tool("cmdGuida", "guida", QStringLiteral("Visualizza la guida in linea."), 865),
        tool("cmdEsci", "esci", QStringLiteral("Esci da questa schermata di lavoro."), 931),
    };
}

// Two runs: the number leads to the registration date; from the office on,
// Return goes through the rest of the record to the digital copy.
QVector<QStringList> enterRuns() {
    return {
        {"txtNumero", "txtDataReg"},
        {"txtUfficio", "txtOperatore", "txtCategoria", "txtCollocazione", "txtOggetto", "txtDataSpe", "txtDataRic",
         "txtFormato", "txtPagine", "txtRiferimenti", "txtNote", "txtMittente", "txtRecapitoMit", "txtDestinatario",
         "txtRecapitoDes", "txtCopia"},
    };
}

RecordWindowPlan build() {
    RecordWindowPlan s;
    s.caption = QStringLiteral(" Tessarin - Corvamo");
    s.helpTitle = mailhelp::title();
    s.helpParagraphs = mailhelp::paragraphs();
    s.focusLook = RecordWindowPlan::FocusLook::Glow;
    s.shapes = shapes();
    s.edits = edits();
    s.enterChain = recordplan::chain(enterRuns());
    s.tools = tools();
    s.positionLabel = QRect(444, 28, 80, 28);
    // Tips for controls that are in neither the edit list nor the tool list; the date field gets
    // the shared date-picker hint.
    s.hints = {
        {QStringLiteral("txtDataReg"), msg::kDatePickerHint},
        {QStringLiteral("btnSfoglia"), QStringLiteral("Seleziona il file da allegare alla scheda corrente.")},
        {QStringLiteral("btnApri"), QStringLiteral("Apri il file allegato alla scheda corrente.")},
        {QStringLiteral("imgCancella01"),
         QStringLiteral("Cancella il percorso del file allegato alla scheda corrente.")},
    };
    s.neither = {QStringLiteral("lblPosizione"), QStringLiteral("icoTipo"),     QStringLiteral("icoBuste"),
                 QStringLiteral("icoDocumento"), QStringLiteral("icoMittente"), QStringLiteral("icoDestinatario")};
    s.clearButton = QStringLiteral("imgCancella01");
    // The clear, browse and open buttons continue the digital-copy row: txtCopia ends at 694,
    // clear starts at 702, and open ends at 959, the right edge of the right column.
    s.clearGeometry = QRect(702, 576, 22, 22);
    s.browseGeometry = QRect(734, 574, 110, 26);
    s.openGeometry = QRect(852, 574, 107, 26);
    s.kindPanel = QStringLiteral("panTipo");
    s.kindPanelGeometry = QRect(120, 306, 354, 28);
    // The three options start at x 0 and the last ends at 352, inside the 354-pixel width given to
    // panTipo above.
    s.kindGeometry = {
        {QStringLiteral("optEntrata"), QRect(0, 2, 122, 24)},
        {QStringLiteral("optUscita"), QRect(124, 2, 116, 24)},
        {QStringLiteral("optInterna"), QRect(244, 2, 108, 24)},
    };
    // lblFile holds the archive path written by the year window and read by openYearArchive;
    // lblInizio and lblSolare hold the numbering start and the year-suffix flag that the record
    // window reads from the settings.
    s.hiddenLabels = {QStringLiteral("lblFile"), QStringLiteral("lblInizio"), QStringLiteral("lblSolare")};
    return s;
}

}  // namespace

const RecordWindowPlan& protocolloWindowPlan() {
    // A function-local static: the plan is built on the first call and shared by every later
    // caller.
    static const RecordWindowPlan plan = build();
    return plan;
}
