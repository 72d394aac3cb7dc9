/*
 * Spells out the deeds record window in full as a RecordWindowSpec. It sets the background and
 * tool-bar shapes with their colours, the 26 edits, the tool buttons, the Enter chain, the status
 * hints and the places of the digital-copy buttons and the flag check box. Small helpers (edit,
 * dateField and the rect, picture and tool lambdas) fill the spec structs from compact arguments.
 * attiWindowSpec gathers the results into one spec. Geometry is in window pixels.
 */
#include "deeds/AttiWindowSpec.h"

#include "common/Messages.h"

namespace {

using Edit = RecordWindowSpec::Edit;
using Shape = RecordWindowSpec::Shape;
using Tool = RecordWindowSpec::Tool;

// The height of every edit this file builds.
constexpr int kEditHeight = 22;

// Turns left, top and width into a rectangle of height kEditHeight. Every other Edit member keeps
// its default.
Edit edit(const char* name, const QString& caption, int left, int top, int width) {
    Edit e;
    e.name = QLatin1String(name);
    e.caption = caption;
    e.geometry = QRect(left, top, width, kEditHeight);
    return e;
}

// Fixes the width at 150, centres the text and stores the tag. For example, txtDataReg at 816 ends
// at 966, the right edge of its row.
Edit dateField(const char* name, const QString& caption, int left, int top, const char* tag) {
    Edit e = edit(name, caption, left, top, 150);
    e.centred = true;
    e.pickerTag = QLatin1String(tag);
    return e;
}

QVector<Edit> edits() {
    // txtNote's caption sits to its left, in the 40 px before x = 68. The copy field starts at 76,
    // past icoCopia (34 + 34 = 68). It ends at 772, just before the clear button at 776.
    Edit note = edit("txtNote", QStringLiteral("Note:"), 68, 530, 898);
    note.captionLeft = true;
    Edit copy = edit("txtCopia", QStringLiteral("Copia digitale atto o scrittura:"), 76, 599, 696);
    copy.focusLook = false;  // the digital-copy field keeps the platform's look
    // Rows step by 48 px from top 110, with 10 px between fields in a row. txtNote and the copy
    // field come last in the list.
    return {
        edit("txtAtto", QStringLiteral("Atto o scrittura:"), 236, 110, 490),
        edit("txtTipologia", QStringLiteral("Tipologia:"), 736, 110, 230),
        edit("txtLuogo", QStringLiteral("Luogo stipula:"), 236, 158, 210),
        dateField("txtDataSti", QStringLiteral("Data stipula:"), 456, 158, "datasti"),
        edit("txtUfficio", QStringLiteral("Ufficio territoriale:"), 616, 158, 190),
        dateField("txtDataReg", QStringLiteral("Data registrazione:"), 816, 158, "datareg_atto"),
        edit("txtCodice", QStringLiteral("Codice identificativo:"), 236, 206, 370),
        edit("txtDurata", QStringLiteral("Durata:"), 616, 206, 190),
        dateField("txtDataSca", QStringLiteral("Data scadenza:"), 816, 206, "datasca_atto"),
        edit("txtOggetto", QStringLiteral("Oggetto:"), 28, 254, 938),
        edit("txtPrimo", QStringLiteral("Primo firmatario:"), 28, 302, 266),
        edit("txtDataNasc01", QStringLiteral("Data di nascita:"), 304, 302, 150),
        edit("txtLuogoNasc01", QStringLiteral("Luogo di nascita:"), 464, 302, 262),
        edit("txtCodFisc01", QStringLiteral("Codice fiscale:"), 736, 302, 203),
        edit("txtSecondo", QStringLiteral("Secondo firmatario:"), 28, 350, 266),
        edit("txtDataNasc02", QStringLiteral("Data di nascita:"), 304, 350, 150),
        edit("txtLuogoNasc02", QStringLiteral("Luogo di nascita:"), 464, 350, 262),
        edit("txtCodFisc02", QStringLiteral("Codice fiscale:"), 736, 350, 203),
        edit("txtSoggetti", QStringLiteral("Altri soggetti interessati:"), 28, 398, 938),
        edit("txtImporto", QStringLiteral("Importo concordato:"), 28, 446, 160),
        edit("txtCauzione", QStringLiteral("Cauzione:"), 198, 446, 160),
        edit("txtModalita", QStringLiteral("Modalit\u00e0 di pagamento:"), 368, 446, 598),
        edit("txtPagine", QStringLiteral("N. pagine:"), 28, 494, 160),
        edit("txtAllegati", QStringLiteral("Allegati:"), 198, 494, 592),
        note,
        copy,
    };
}

QVector<Shape> shapes() {
    const QColor white(Qt::white);
    // The alpha byte FF makes the colour opaque.
    const QColor steel = QColor::fromRgba(0xFFB0C4DE);
    // A default QColor is invalid. shpCopia uses it as its outline colour.
    const QColor none;
    // Sets only a name, geometry, fill and outline, leaving the icon empty.
    auto rect = [](const char* name, QRect g, QColor fill, QColor outline) {
        Shape s;
        s.name = QLatin1String(name);
        s.geometry = g;
        s.fill = fill;
        s.outline = outline;
        return s;
    };
    // Sets only a name, geometry, icon name and background flag. The icon name is one of the
    // toolicons drawings.
    auto picture = [](const char* name, QRect g, const char* icon, bool background) {
        Shape s;
        s.name = QLatin1String(name);
        s.geometry = g;
        s.icon = QLatin1String(icon);
        s.background = background;
        return s;
    };
    // The six tool-bar groups share top 12 and height 64, with 8 px between them. For example, 16
    // + 220 = 236 and +8 gives 244; 244 + 80 + 8 = 332; 332 + 80 + 8 = 420. shpEsci ends at 850 +
    // 128 = 978, the body's right edge. The copy strip starts at 568, 4 px below the body (84 +
    // 480 = 564).
    return {
        rect("shpContainer", QRect(8, 4, 979, 684), QColor::fromRgba(0xFFF5F8FC), steel),
        rect("shpBody", QRect(16, 84, 962, 480), QColor::fromRgba(0xFFE6EEF7), steel),
        // The six white groups of the tool bar.
        rect("shpNuovo", QRect(16, 12, 220, 64), white, steel),
        rect("shpStampa", QRect(244, 12, 80, 64), white, steel),
        rect("shpAnteprima", QRect(332, 12, 80, 64), white, steel),
        rect("shpRecord", QRect(420, 12, 298, 64), white, steel),
        rect("shpRiepiloghi", QRect(726, 12, 116, 64), white, steel),
        rect("shpEsci", QRect(850, 12, 128, 64), white, steel),
        // The digital-copy strip.
        rect("bkgCopia", QRect(16, 568, 962, 68), QColor::fromRgba(0xFFD6DCE1), white),
        rect("shpCopia", QRect(24, 574, 946, 56), white, none),
        picture("icoCopia", QRect(34, 592, 34, 34), "copia", true),
        picture("icoDaRegistrare", QRect(822, 493, 22, 22), "daregistrare", true),
        // Decoration only: hovering over it leaves the status text alone.
        picture("icoDiploma", QRect(28, 92, 196, 136), "diploma", false),
    };
}

QVector<Tool> tools() {
    // Buttons default to 48×48 at top 20, which is 8 px inside the tool-bar groups starting at 12.
    auto tool = [](const char* name, const char* icon, const QString& hint, int left, int width = 48) {
        return Tool{QLatin1String(name), QLatin1String(icon), hint, QRect(left, 20, width, 48)};
    };
    // A single hint shared by both tax-code check buttons.
    const QString checkHint = QStringLiteral("Controlla il codice fiscale.");
    // Each button sits 8 px inside its group, and 4 px separate neighbours (24, 76, 128, 180).
    // cmdFile runs from 252 to 316, inside the group at 244 to 324. cmdIndietro ends at 528, and
    // cmdAvanti starts at 610, leaving room for the position label.
    return {
        tool("cmdNuovo", "nuovo", QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda."), 24),
        tool("cmdDuplica", "duplica",
             QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati "
                            "correnti."),
             76),
        tool("cmdSalva", "salva", QStringLiteral("Salva la scheda corrente in archivio."), 128),
        tool("cmdTrova", "trova", QStringLiteral("Trova una scheda in archivio."), 180),
        tool("cmdFile", "file", QStringLiteral("Allega file alla scheda corrente."), 252, 64),
        tool("cmdStampa", "stampa", QStringLiteral("Stampa la scheda corrente."), 340, 64),
        tool("cmdPrimo", "primo", QStringLiteral("Visualizza la prima scheda in archivio."), 428),
        tool("cmdIndietro", "indietro", QStringLiteral("Visualizza la scheda precedente in archivio."), 480),
        tool("cmdAvanti", "avanti", QStringLiteral("Visualizza la scheda successiva in archivio."), 610),
        tool("cmdUltimo", "ultimo", QStringLiteral("Visualizza l'ultima scheda in archivio."), 662),
        tool("cmdEsporta", "esporta",
             QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."), 734),
        tool("cmdDaRegistrare", "daregistrare",
             QStringLiteral("Visualizza il riepilogo degli atti non ancora registrati."), 786),
        tool("cmdGuida", "guida", QStringLiteral("Visualizza la guida in linea."), 866),
        tool("cmdEsci", "esci", QStringLiteral("Esci da questa schermata di lavoro."), 918),
        // The check buttons beside the signatories' tax codes; the same hint
        // also when the field holds a VAT number.
        Tool{QStringLiteral("btnCodFisc01"), QStringLiteral("codfisc"), checkHint, QRect(944, 302, 22, 22)},
        Tool{QStringLiteral("btnCodFisc02"), QStringLiteral("codfisc"), checkHint, QRect(944, 350, 22, 22)},
    };
}

// Four runs, each ending where a picker-bound date field or the digital copy
// takes Return as its own key: the signing date, the registration date, the
// expiry date and the copy. The check box between the enclosures and the
// notes is passed over.
QVector<QPair<QString, QString>> enterChain() {
    // A run ends at a field that takes Return itself: one of the three picker-bound date fields or
    // the copy field.
    const QStringList runs[] = {
        {"txtAtto", "txtTipologia", "txtLuogo", "txtDataSti"},
        {"txtUfficio", "txtDataReg"},
        {"txtCodice", "txtDurata", "txtDataSca"},
        {"txtOggetto", "txtPrimo", "txtDataNasc01", "txtLuogoNasc01", "txtCodFisc01", "txtSecondo", "txtDataNasc02",
         "txtLuogoNasc02", "txtCodFisc02", "txtSoggetti", "txtImporto", "txtCauzione", "txtModalita", "txtPagine",
         "txtAllegati", "txtNote", "txtCopia"},
    };
    // Pairs link each field to the next one in its run and never cross runs. The runs of 4, 2, 3
    // and 17 fields give 3 + 1 + 2 + 16 = 22 pairs. The last field of a run gets no successor. A
    // run of one field would add nothing.
    QVector<QPair<QString, QString>> chain;
    for (const QStringList& run : runs)
        for (int i = 0; i + 1 < run.size(); ++i) chain.append({run.at(i), run.at(i + 1)});
    return chain;
}

// Shown in this order in the help viewer, one string per paragraph.
QStringList helpParagraphs() {
    return {
        QStringLiteral(
            "Rere z Adiriridu \u00e8 uno schedario per qualsiasi documento di rilevanza giuridica, come le scritture "
            "private, le dichiarazioni sottoscritte, i contratti di locazione o i contratti di compravendita di beni "
            "mobili e immobili."),
        QStringLiteral(
            "Ogni scheda pu\u00f2 contenere: il nome dell'atto, la tipologia, il luogo e la data di stipula, "
            "l'ufficio territoriale presso il quale \u00e8 stato registrato e la data di registrazione, il codice "
            "identificativo del contratto, la durata, la data di scadenza e l'oggetto, i dati anagrafici dei "
            "firmatari e degli altri soggetti interessati, l'importo concordato, la cauzione versata a titolo di "
            "caparra, le modalit\u00e0 di pagamento, il numero di pagine, gli allegati e le eventuali note."),
        QStringLiteral(
            "Per creare una nuova scheda premere il pulsante Nuovo, compilare i campi e fare clic su Salva. Il nome "
            "dell'atto, la data di stipula e il cognome e nome del primo firmatario sono dati obbligatori."),
        QStringLiteral(
            "Per modificare una scheda gi\u00e0 archiviata \u00e8 sufficiente richiamarla con la funzione di ricerca "
            "o con le frecce di scorrimento, apportare le modifiche desiderate e premere Salva."),
        QStringLiteral("Alla scheda si pu\u00f2 allegare la copia digitale dell'atto acquisita con lo scanner: premere "
                       "Sfoglia, scegliere il file e quindi salvare la nuova scheda o aggiornare quella esistente."),
        QStringLiteral(
            "Il pulsante Duplica serve a creare una scheda molto simile a una gi\u00e0 archiviata: richiamare la "
            "vecchia scheda, premere Duplica, modificare i campi che cambiano e fare clic su Salva."),
        QStringLiteral(
            "Il pulsante per allegare i file permette di collegare alla scheda file di qualsiasi tipo contenenti "
            "documenti ai quali l'atto fa riferimento."),
        QStringLiteral("La casella Da registrare indica un atto ancora in attesa di registrazione presso gli uffici "
                       "dell'Agenzia delle Entrate; il pulsante con l'icona del timbro elenca tutti gli atti ancora da "
                       "registrare."),
        QStringLiteral(
            "Il pulsante Trova cerca le schede in archivio usando uno o pi\u00f9 campi come filtri, ad esempio tutti "
            "gli atti di una certa tipologia, quelli firmati da una determinata persona o quelli con determinate "
            "note."),
        QStringLiteral(
            "Ogni scheda pu\u00f2 essere stampata su carta e l'intero archivio pu\u00f2 essere esportato in un file "
            "di Microsoft Excel."),
    };
}

}  // namespace

RecordWindowSpec attiWindowSpec() {
    // Builds a fresh spec on each call.
    RecordWindowSpec spec;
    // The leading space is part of the caption as written.
    spec.caption = QStringLiteral(" Tessarin - Rere z Adiriridu");
    spec.helpTitle = QStringLiteral("Applicazione Rere z Adiriridu.");
    spec.helpParagraphs = helpParagraphs();
    // Applies to every edit except the copy field, whose focusLook is set to false.
    spec.focusLook = RecordWindowSpec::FocusLook::StyleBackground;
    spec.shapes = shapes();
    spec.edits = edits();
    spec.enterChain = enterChain();
    spec.tools = tools();
    // Fills the gap between cmdIndietro (ending at 528) and cmdAvanti (at 610). Its top of 32 with
    // height 24 puts its middle at y = 44, the same as the buttons' middle (20 + 24).
    spec.positionLabel = QRect(532, 32, 74, 24);
    // Keyed by object name. The three picker-bound dates share one date-picker hint.
    spec.hints = {
        {QStringLiteral("txtDataSti"), msg::kDatePickerHint},
        {QStringLiteral("txtDataReg"), msg::kDatePickerHint},
        {QStringLiteral("txtDataSca"), msg::kDatePickerHint},
        {QStringLiteral("chkDaRegistrare"),
         QStringLiteral("Spunta questa casella per indicare che l'atto non \u00e8 stato ancora registrato.")},
        {QStringLiteral("btnCancella"), QStringLiteral("Cancella il percorso del file allegato alla scheda corrente.")},
        {QStringLiteral("btnSfoglia"), QStringLiteral("Seleziona il file da allegare alla scheda corrente.")},
        {QStringLiteral("btnApri"), QStringLiteral("Apri il file allegato alla scheda corrente.")},
    };
    // The large emblem and the status strip leave the status text as it is.
    spec.neither = {QStringLiteral("icoDiploma"), QStringLiteral("shpInfo")};
    spec.clearButton = QStringLiteral("btnCancella");
    // The 22-high clear button shares the copy field's top, 599. Browse (804 to 882) and open (888
    // to 966) follow with 6 px gaps and end at the row's right edge, 966.
    spec.clearGeometry = QRect(776, 599, 22, 22);
    spec.browseGeometry = QRect(804, 595, 78, 26);
    spec.openGeometry = QRect(888, 595, 78, 26);
    spec.flagText = QStringLiteral("Da registrare");
    // The same place as the flag picture's row: the picture ends at 844, and the box starts at
    // 848.
    spec.flagGeometry = QRect(848, 488, 120, 30);
    return spec;
}
