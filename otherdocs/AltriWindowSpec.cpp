/*
 * Builds the full description of the other-documents record window as one RecordWindowSpec: the
 * drawn background shapes, the 22 edits, the Enter chain, the 14 tools, the hints, and the
 * placement of the digital-copy buttons and the flag check box. Small helpers (edit, dateField and
 * the lambdas inside shapes() and tools()) fill one element each, so each coordinate is written
 * once per element. altriWindowSpec() calls each builder once and fills the spec; it keeps no
 * state between calls. The edit, tool and hint names are the same component names the
 * other-documents register uses.
 */
#include "otherdocs/AltriWindowSpec.h"

#include "common/Messages.h"

namespace {

using Edit = RecordWindowSpec::Edit;
using Shape = RecordWindowSpec::Shape;
using Tool = RecordWindowSpec::Tool;

// Every edit built here has this height; in the digital-copy row the 22-pixel clear button at 776
// matches it.
constexpr int kEditHeight = 22;

// The name's bytes are read as Latin-1. All other members of Edit keep their defaults, and callers
// change them afterwards, as edits() does for the notes and copy fields.
Edit edit(const char* name, const QString& caption, int left, int top, int width) {
    Edit e;
    e.name = QLatin1String(name);
    e.caption = caption;
    e.geometry = QRect(left, top, width, kEditHeight);
    return e;
}

// Date fields are always 150 wide, centred, and carry a picker tag; placing one at x = 816 ends it
// at 966, the right edge shared by every row.
Edit dateField(const char* name, const QString& caption, int left, int top, const char* tag) {
    Edit e = edit(name, caption, left, top, 150);
    e.centred = true;
    e.pickerTag = QLatin1String(tag);
    return e;
}

QVector<Edit> edits() {
    // The notes edit starts at 68 with its caption to its left, and 68 + 898 = 966 keeps it on the
    // common right edge.
    Edit note = edit("txtNote", QStringLiteral("Note:"), 68, 530, 898);
    note.captionLeft = true;
    // The copy edit stops at 76 + 696 = 772, leaving room for the clear, browse and open buttons
    // placed in altriWindowSpec() from x = 776 to 966.
    Edit copy = edit("txtCopia", QStringLiteral("Copia digitale documento:"), 76, 599, 696);
    copy.focusLook = false;  // the digital-copy field keeps the platform's look
    return {
        edit("txtDocumento", QStringLiteral("Documento:"), 236, 110, 520),
        edit("txtProtocollo", QStringLiteral("Protocollo n."), 766, 110, 200),
        edit("txtProduttore", QStringLiteral("Produttore:"), 236, 158, 230),
        edit("txtIndirizzoPro", QStringLiteral("Indirizzo produttore:"), 476, 158, 330),
        dateField("txtDataPro", QStringLiteral("Data produzione:"), 816, 158, "datapro"),
        edit("txtDestinatario", QStringLiteral("Destinatario:"), 236, 206, 230),
        edit("txtIndirizzoDes", QStringLiteral("Indirizzo destinatario:"), 476, 206, 330),
        dateField("txtDataDes", QStringLiteral("Data ricezione:"), 816, 206, "datades"),
        edit("txtOggetto", QStringLiteral("Oggetto:"), 28, 254, 938),
        edit("txtTipo", QStringLiteral("Tipo documento:"), 28, 302, 300),
        edit("txtClassificazione", QStringLiteral("Classificazione:"), 338, 302, 300),
        edit("txtFascicolo", QStringLiteral("Fascicolo contenitore del documento:"), 648, 302, 318),
        edit("txtFormato", QStringLiteral("Formato:"), 28, 350, 300),
        edit("txtPagine", QStringLiteral("N. pagine:"), 338, 350, 130),
        edit("txtAllegati", QStringLiteral("Allegati:"), 478, 350, 488),
        edit("txtRiferimenti", QStringLiteral("Riferimenti:"), 28, 398, 938),
        edit("txtLivello", QStringLiteral("Livello di riservatezza:"), 28, 446, 260),
        edit("txtSoftware", QStringLiteral("Software di produzione del documento:"), 298, 446, 330),
        edit("txtLuogo", QStringLiteral("Luogo conservazione originale cartaceo:"), 638, 446, 328),
        edit("txtSoggetti", QStringLiteral("Soggetti citati nel documento:"), 28, 494, 938),
        note,
        copy,
    };
}

// Each lambda fills only the members it names and leaves the rest of Shape at its defaults. `none`
// is a default-constructed QColor, which Qt treats as invalid; it is the outline of the inner copy
// box.
QVector<Shape> shapes() {
    const QColor white(Qt::white);
    const QColor steel = QColor::fromRgba(0xFFB0C4DE);
    const QColor none;
    auto rect = [](const char* name, QRect g, QColor fill, QColor outline) {
        Shape s;
        s.name = QLatin1String(name);
        s.geometry = g;
        s.fill = fill;
        s.outline = outline;
        return s;
    };
    auto picture = [](const char* name, QRect g, const char* icon, bool background) {
        Shape s;
        s.name = QLatin1String(name);
        s.geometry = g;
        s.icon = QLatin1String(icon);
        s.background = background;
        return s;
    };
    // The container (8 to 987 by 4 to 688) frames everything, and the body (16 to 978 by 84 to
    // 564) holds the edits. Each tool-bar group spans y = 12 to 76 and leaves 8 pixels of margin
    // around its tools. For example, shpNuovo runs 16 to 236 around the tools at 24, 76, 128 and
    // 180, the last ending at 228. shpCopia sits 8 pixels in from the sides of bkgCopia and 6 from
    // its top and bottom (574 − 568, 636 − 630).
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
        picture("icoDaCompletare", QRect(262, 472, 20, 20), "dacompletare", true),
        // Decoration only: hovering over it leaves the status text alone.
        picture("icoDiploma", QRect(28, 92, 196, 136), "diploma", false),
    };
}

// Every tool is 48 high at y = 20, 8 pixels below the top of its group, and 48 wide unless a width
// is given. The file and print tools take 64 to fill their 80-pixel groups, for example 252 + 64 =
// 316 inside 244 to 324, and the exit group holds cmdGuida at 866 to 914 and cmdEsci at 918 to
// 966.
QVector<Tool> tools() {
    auto tool = [](const char* name, const char* icon, const QString& hint, int left, int width = 48) {
        return Tool{QLatin1String(name), QLatin1String(icon), hint, QRect(left, 20, width, 48)};
    };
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
        tool("cmdDaCompletare", "dacompletare",
             QStringLiteral("Visualizza il riepilogo dei documenti non ancora completati."), 786),
        tool("cmdGuida", "guida", QStringLiteral("Visualizza la guida in linea."), 866),
        tool("cmdEsci", "esci", QStringLiteral("Esci da questa schermata di lavoro."), 918),
    };
}

// Three runs: the producer's row ends at its date field, the addressee's row
// at its date field, and the rest of the record at the digital copy. The
// check box between the subjects and the notes is passed over.
QVector<QPair<QString, QString>> enterChain() {
    // Each inner list is one run, in the order Enter visits it.
    const QStringList runs[] = {
        {"txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro"},
        {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
        {"txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo", "txtFormato", "txtPagine", "txtAllegati",
         "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo", "txtSoggetti", "txtNote", "txtCopia"},
    };
    QVector<QPair<QString, QString>> chain;
    // Each run of n names adds n − 1 pairs of (current, next), so the runs of 5, 3 and 14 names
    // give 4 + 2 + 13 = 19 pairs. No pair leads from the end of one run into the next, and a run
    // of a single name would add none.
    for (const QStringList& run : runs)
        for (int i = 0; i + 1 < run.size(); ++i) chain.append({run.at(i), run.at(i + 1)});
    return chain;
}

// The same ten paragraphs as in AltriWindowPlan.cpp; the third lists the register's required
// fields, so the texts change together with them.
QStringList helpParagraphs() {
    return {
        QStringLiteral(
            "Diror Ozizizeve \u00e8 un archivio nel quale catalogare documenti di qualsiasi genere, singoli o "
            "appartenenti a un fascicolo pi\u00f9 ampio, come la corrispondenza privata o professionale, le pratiche "
            "d'ufficio, gli atti legali, le direttive e le circolari."),
        QStringLiteral(
            "Ogni scheda pu\u00f2 contenere: il nome del documento, il numero di protocollo, il produttore, "
            "l'indirizzo del produttore, la data di produzione, il destinatario, l'indirizzo del destinatario, la "
            "data di ricezione, l'oggetto, il tipo di documento, la classificazione, il fascicolo contenitore del "
            "documento, il formato, il numero di pagine, gli allegati, i riferimenti ad altri documenti, il livello "
            "di riservatezza, il software di produzione del documento, il luogo di conservazione dell'originale "
            "cartaceo, i soggetti citati nel documento e le note aggiuntive."),
        QStringLiteral(
            "Per creare una nuova scheda premere il pulsante Nuovo, compilare i campi e fare clic su Salva. Il nome "
            "del documento, il produttore e la data di produzione sono dati obbligatori."),
        QStringLiteral(
            "Per modificare una scheda gi\u00e0 archiviata \u00e8 sufficiente richiamarla con la funzione di ricerca "
            "o con le frecce di scorrimento, apportare le modifiche desiderate e premere Salva."),
        QStringLiteral(
            "Alla scheda si pu\u00f2 allegare la copia digitale del documento acquisita con lo scanner: premere "
            "Sfoglia, scegliere il file e quindi salvare la nuova scheda o aggiornare quella esistente."),
        QStringLiteral(
            "Il pulsante Duplica serve a registrare un documento molto simile a uno gi\u00e0 archiviato: richiamare "
            "la vecchia scheda, premere Duplica, modificare i campi che cambiano e fare clic su Salva."),
        QStringLiteral(
            "Il pulsante per allegare i file permette di collegare alla scheda file di qualsiasi tipo contenenti "
            "materiale digitale a cui il documento fa riferimento."),
        QStringLiteral(
            "La casella Da completare indica che il documento \u00e8 ancora in lavorazione; l'elenco dei documenti "
            "non ancora completati si apre con il pulsante che mostra un foglio con una matita."),
        QStringLiteral(
            "Il pulsante Trova cerca le schede in archivio usando uno o pi\u00f9 campi come filtri, ad esempio tutti "
            "i documenti di un certo produttore o di un certo tipo."),
        QStringLiteral(
            "Ogni scheda pu\u00f2 essere stampata su carta e l'intero archivio pu\u00f2 essere esportato in un file "
            "di Microsoft Excel."),
    };
}

}  // namespace

RecordWindowSpec altriWindowSpec() {
    RecordWindowSpec spec;
    // The caption begins with a space, as do the captions the register gives its other windows.
    spec.caption = QStringLiteral(" Tessarin - Diror Ozizizeve");
    spec.helpTitle = QStringLiteral("Applicazione Diror Ozizizeve.");
    spec.helpParagraphs = helpParagraphs();
    spec.focusLook = RecordWindowSpec::FocusLook::StyleBackground;
    spec.shapes = shapes();
    spec.edits = edits();
    spec.enterChain = enterChain();
    spec.tools = tools();
    // Fills the gap in the record group between cmdIndietro, which ends at 528, and cmdAvanti at
    // 610: 532 to 606 leaves 4 pixels on each side.
    spec.positionLabel = QRect(532, 32, 74, 24);
    // Hints are keyed by component name. The two date fields share the common date-picker text,
    // and the last three entries cover the clear, browse and open buttons of the copy row.
    spec.hints = {
        {QStringLiteral("txtDataPro"), msg::kDatePickerHint},
        {QStringLiteral("txtDataDes"), msg::kDatePickerHint},
        {QStringLiteral("chkDaCompletare"),
         QStringLiteral("Spunta questa casella per indicare che il documento deve ancora essere completato.")},
        {QStringLiteral("btnCancella"), QStringLiteral("Cancella il percorso del file allegato alla scheda corrente.")},
        {QStringLiteral("btnSfoglia"), QStringLiteral("Seleziona il file da allegare alla scheda corrente.")},
        {QStringLiteral("btnApri"), QStringLiteral("Apri il file allegato alla scheda corrente.")},
    };
    // The large emblem and the status strip leave the status text as it is.
    spec.neither = {QStringLiteral("icoDiploma"), QStringLiteral("shpInfo")};
    // The copy row reads left to right: edit 76 to 772, clear 776 to 798, browse 804 to 882 and
    // open 888 to 966. Browse and open are 4 pixels taller but start 4 higher, so all three
    // buttons end at y = 621 (599 + 22, 595 + 26). Only the clear button is named here; browse and
    // open get only their geometry.
    spec.clearButton = QStringLiteral("btnCancella");
    spec.clearGeometry = QRect(776, 599, 22, 22);
    spec.browseGeometry = QRect(804, 595, 78, 26);
    spec.openGeometry = QRect(888, 595, 78, 26);
    // The check box (286 to 436 by 470 to 494) sits right of the icoDaCompletare picture (262 to
    // 282) listed in shapes(), and both are centred on y = 482.
    spec.flagText = QStringLiteral("Da completare");
    spec.flagGeometry = QRect(286, 470, 150, 24);
    return spec;
}
