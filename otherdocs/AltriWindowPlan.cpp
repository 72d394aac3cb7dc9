/*
 * Describes the other-documents record window as data and hands it to the shared flag-window
 * builder. edits() gives the position and width of each edit, enterRuns() gives the groups of
 * edits that Enter walks through, and helpParagraphs() gives the help text. altriWindowPlan()
 * gathers these with the title, the "Da completare" check box, its picture and its tool into one
 * FlagWindowValues. It then passes that, together with the other-documents register, to
 * flagWindowPlan. The edit names are the same component names the register's field list uses for
 * the same window.
 */
#include "otherdocs/AltriWindowPlan.h"

#include "common/ui/FlagWindowPlan.h"

namespace {

using recordplan::dateField;
using recordplan::edit;

// Rows sit 48 pixels apart (tops 110, 158, 206 up to 494) and every row ends at x = 966. For
// example, 236 + 520 = 756 leaves a 10-pixel gap before the protocol edit at 766, whose 200 pixels
// end at 966, and the full-width edits start at 28 with width 938. The two date fields are 150
// wide at x = 816 and carry the picker tag given as their last argument ("datapro", "datades").
QVector<RecordWindowPlan::Edit> edits() {
    return {
        edit("txtDocumento", QStringLiteral("Documento:"), 236, 110, 520),
        edit("txtProtocollo", QStringLiteral("Protocollo n."), 766, 110, 200),
        edit("txtProduttore", QStringLiteral("Produttore:"), 236, 158, 230),
        edit("txtIndirizzoPro", QStringLiteral("Indirizzo produttore:"), 476, 158, 330),
        dateField("txtDataPro", QStringLiteral("Data produzione:"), 816, 158, 150, "datapro"),
        edit("txtDestinatario", QStringLiteral("Destinatario:"), 236, 206, 230),
        edit("txtIndirizzoDes", QStringLiteral("Indirizzo destinatario:"), 476, 206, 330),
        dateField("txtDataDes", QStringLiteral("Data ricezione:"), 816, 206, 150, "datades"),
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
    };
}

// Three runs: the producer's row ends at its date field, the addressee's row
// at its date field, and the rest of the record at the digital copy. The
// check box between the subjects and the notes is passed over.
QVector<QStringList> enterRuns() {
    // Each inner list is one run, in the order Enter visits it. The same three runs appear in
    // enterChain() of AltriWindowSpec.cpp, which turns them into consecutive pairs, so a change to
    // a run here has to be made there too.
    return {
        {"txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro"},
        {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
        {"txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo", "txtFormato", "txtPagine", "txtAllegati",
         "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo", "txtSoggetti", "txtNote", "txtCopia"},
    };
}

// Ten paragraphs, in the order listed. The third names the document, the producer and the
// production date as required, matching the three entries of the register's required list, so both
// change together if the required fields change.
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

// The flag picture (262, 472, 20 × 20) ends at x = 282, 4 pixels left of the check box at 286, and
// both are centred on y = 482 (470 + 24/2 and 472 + 20/2). flagTool names the tool that TfrmAltri
// binds to the list of unfinished records, and flagHint and flagToolHint repeat the texts used in
// AltriWindowSpec.cpp.
RecordWindowPlan altriWindowPlan() {
    FlagWindowValues v;
    v.title = QStringLiteral("Diror Ozizizeve");
    v.helpParagraphs = helpParagraphs();
    v.edits = edits();
    v.copyCaption = QStringLiteral("Copia digitale documento:");
    v.enterRuns = enterRuns();
    v.flagText = QStringLiteral("Da completare");
    v.flagGeometry = QRect(286, 470, 150, 24);
    v.flagHint = QStringLiteral("Spunta questa casella per indicare che il documento deve ancora essere completato.");
    v.flagPicture = QStringLiteral("icoDaCompletare");
    v.flagPictureGeometry = QRect(262, 472, 20, 20);
    v.flagIcon = QStringLiteral("dacompletare");
    v.flagTool = QStringLiteral("cmdDaCompletare");
    v.flagToolHint = QStringLiteral("Visualizza il riepilogo dei documenti non ancora completati.");
    return flagWindowPlan(otherDocsRegister(), v);
}
