/*
 * Describes the deeds record window by filling a FlagWindowValues set and passing it to
 * flagWindowPlan together with deedsRegister(). The values are: the title, the help text, the edit
 * layout, the digital-copy caption, the Enter runs, the flag check box with its picture and
 * summary tool, and the two tax-code check buttons. Positions are window coordinates, given as
 * left, top and width.
 */
#include "deeds/AttiWindowPlan.h"

#include "common/ui/FlagWindowPlan.h"

namespace {

using recordplan::centredEdit;
using recordplan::dateField;
using recordplan::edit;

// Rows sit 48 px apart, at tops 110, 158, 206 and so on, and fields in a row leave 10 px gaps. For
// example, txtAtto ends at 236 + 490 = 726, and txtTipologia starts at 736. Rows end at x = 966
// (736 + 230, 816 + 150, 28 + 938). The last argument of each dateField is that field's tag.
QVector<RecordWindowPlan::Edit> edits() {
    return {
        edit("txtAtto", QStringLiteral("Atto o scrittura:"), 236, 110, 490),
        edit("txtTipologia", QStringLiteral("Tipologia:"), 736, 110, 230),
        edit("txtLuogo", QStringLiteral("Luogo stipula:"), 236, 158, 210),
        dateField("txtDataSti", QStringLiteral("Data stipula:"), 456, 158, 150, "datasti"),
        edit("txtUfficio", QStringLiteral("Ufficio territoriale:"), 616, 158, 190),
        dateField("txtDataReg", QStringLiteral("Data registrazione:"), 816, 158, 150, "datareg_atto"),
        edit("txtCodice", QStringLiteral("Codice identificativo:"), 236, 206, 370),
        edit("txtDurata", QStringLiteral("Durata:"), 616, 206, 190),
        dateField("txtDataSca", QStringLiteral("Data scadenza:"), 816, 206, 150, "datasca_atto"),
        edit("txtOggetto", QStringLiteral("Oggetto:"), 28, 254, 938),
        edit("txtPrimo", QStringLiteral("Primo firmatario:"), 28, 302, 266),
        // The birth dates are typed freely, centred like the picker-bound dates.
        centredEdit("txtDataNasc01", QStringLiteral("Data di nascita:"), 304, 302, 150),
        edit("txtLuogoNasc01", QStringLiteral("Luogo di nascita:"), 464, 302, 262),
        edit("txtCodFisc01", QStringLiteral("Codice fiscale:"), 736, 302, 203),
        edit("txtSecondo", QStringLiteral("Secondo firmatario:"), 28, 350, 266),
        centredEdit("txtDataNasc02", QStringLiteral("Data di nascita:"), 304, 350, 150),
        edit("txtLuogoNasc02", QStringLiteral("Luogo di nascita:"), 464, 350, 262),
        edit("txtCodFisc02", QStringLiteral("Codice fiscale:"), 736, 350, 203),
        edit("txtSoggetti", QStringLiteral("Altri soggetti interessati:"), 28, 398, 938),
        edit("txtImporto", QStringLiteral("Importo concordato:"), 28, 446, 160),
        edit("txtCauzione", QStringLiteral("Cauzione:"), 198, 446, 160),
        edit("txtModalita", QStringLiteral("Modalit\u00e0 di pagamento:"), 368, 446, 598),
        edit("txtPagine", QStringLiteral("N. pagine:"), 28, 494, 160),
        edit("txtAllegati", QStringLiteral("Allegati:"), 198, 494, 592),
    };
}

// Four runs, each ending where a picker-bound date field or the digital copy
// takes Return as its own key: the signing date, the registration date, the
// expiry date and the copy. The check box between the enclosures and the
// notes is passed over.
QVector<QStringList> enterRuns() {
    // Enter moves along a list in order. The field that ends a list handles Return itself, and the
    // next list starts at the field after it. txtAllegati is followed directly by txtNote, so the
    // flag check box is never stopped on.
    return {
        {"txtAtto", "txtTipologia", "txtLuogo", "txtDataSti"},
        {"txtUfficio", "txtDataReg"},
        {"txtCodice", "txtDurata", "txtDataSca"},
        {"txtOggetto", "txtPrimo", "txtDataNasc01", "txtLuogoNasc01", "txtCodFisc01", "txtSecondo", "txtDataNasc02",
         "txtLuogoNasc02", "txtCodFisc02", "txtSoggetti", "txtImporto", "txtCauzione", "txtModalita", "txtPagine",
         "txtAllegati", "txtNote", "txtCopia"},
    };
}

// The check buttons beside the signatories' tax codes; the same hint also
// when the field holds a VAT number.
QVector<RecordWindowPlan::Tool> checkButtons() {
    // Each button sits 5 px right of its tax-code field (736 + 203 = 939), at the same top as that
    // field's row.
    const QString hint = QStringLiteral("Controlla il codice fiscale.");
    return {
        {QStringLiteral("btnCodFisc01"), QStringLiteral("codfisc"), hint, QRect(944, 302, 22, 22)},
        {QStringLiteral("btnCodFisc02"), QStringLiteral("codfisc"), hint, QRect(944, 350, 22, 22)},
    };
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

RecordWindowPlan attiWindowPlan() {
    // Builds a fresh set on each call.
    FlagWindowValues v;
    v.title = QStringLiteral("Rere z Adiriridu");
    v.helpParagraphs = helpParagraphs();
    v.edits = edits();
    v.copyCaption = QStringLiteral("Copia digitale atto o scrittura:");
    v.enterRuns = enterRuns();
    v.flagText = QStringLiteral("Da registrare");
    // Placed in the txtPagine and txtAllegati row, right of txtAllegati, which ends at 198 + 592 =
    // 790. The picture occupies 822 to 844, and the box starts at 848.
    v.flagGeometry = QRect(848, 488, 120, 30);
    v.flagHint = QStringLiteral("Spunta questa casella per indicare che l'atto non \u00e8 stato ancora registrato.");
    // flagPicture names the picture widget. flagIcon names the toolicons drawing it shows.
    // flagTool is the tool-bar button that lists the records still to register.
    v.flagPicture = QStringLiteral("icoDaRegistrare");
    v.flagPictureGeometry = QRect(822, 493, 22, 22);
    v.flagIcon = QStringLiteral("daregistrare");
    v.flagTool = QStringLiteral("cmdDaRegistrare");
    v.flagToolHint = QStringLiteral("Visualizza il riepilogo degli atti non ancora registrati.");
    v.extraTools = checkButtons();
    // The check buttons go in as extra tools next to the window's standard tools.
    return flagWindowPlan(deedsRegister(), v);
}
