/*
 * Describes the other-documents register in one RegisterDescription: its archive file and record
 * type, the record's field layout, the required fields, and what the search list, to-do list,
 * printed sheet and spreadsheet export show. build() fills every part in one pass.
 * otherDocsRegister() keeps the result in a function-local static, so the first call builds it and
 * every later call returns the same object. The windows in otherdocs take their register, file
 * names, tag and component names from this description.
 */
#include "common/RegisterDescription.h"

// The other-documents register: Altri_Documenti.pro, TSchedaAltri records.
namespace {

RegisterDescription build() {
    RegisterDescription r;
    r.tag = "altri";
    r.recordType = "TSchedaAltri";
    r.archiveFile = "Altri_Documenti.pro";
    r.recordWindow = "frmAltri";
    const FieldRole E = FieldRole::Edit, L = FieldRole::HiddenLabel;
    // Each entry gives the field name, a length, a third number that is 0 throughout, the
    // component that shows it and its role. layoutFields turns the list into the field layout and
    // stores the record size through the pointer. The list holds 29 fields: 22 edits, the two-long
    // yes/no flag DaCompletare, and six hidden labels for three files and three descriptions.
    r.fields = layoutFields({
        {"Documento", 120, 0, "txtDocumento", E},
        {"Protocollo", 30, 0, "txtProtocollo", E},
        {"Produttore", 50, 0, "txtProduttore", E},
        {"IndirizzoPro", 120, 0, "txtIndirizzoPro", E},
        {"DataPro", 10, 0, "txtDataPro", E},
        {"Destinatario", 50, 0, "txtDestinatario", E},
        {"IndirizzoDes", 120, 0, "txtIndirizzoDes", E},
        {"DataDes", 10, 0, "txtDataDes", E},
        {"Oggetto", 250, 0, "txtOggetto", E},
        {"Tipo", 50, 0, "txtTipo", E},
        {"Classificazione", 50, 0, "txtClassificazione", E},
        {"Fascicolo", 120, 0, "txtFascicolo", E},
        {"Formato", 50, 0, "txtFormato", E},
        {"Pagine", 30, 0, "txtPagine", E},
        {"Allegati", 250, 0, "txtAllegati", E},
        {"Riferimenti", 250, 0, "txtRiferimenti", E},
        {"Livello", 50, 0, "txtLivello", E},
        {"Software", 50, 0, "txtSoftware", E},
        {"Luogo", 50, 0, "txtLuogo", E},
        {"Soggetti", 250, 0, "txtSoggetti", E},
        {"Note", 250, 0, "txtNote", E},
        {"Copia", 250, 0, "txtCopia", E},
        {"DaCompletare", 2, 0, "chkDaCompletare", FieldRole::YesNoFlag},
        {"File01", 250, 0, "lblFile01", L},
        {"File02", 250, 0, "lblFile02", L},
        {"File03", 250, 0, "lblFile03", L},
        {"Desc01", 250, 0, "lblDesc01", L},
        {"Desc02", 250, 0, "lblDesc02", L},
        {"Desc03", 250, 0, "lblDesc03", L},
    }, &r.recordSize);
    // The same component as the DaCompletare field, the only yes/no flag in the list.
    r.flagComponent = "chkDaCompletare";
    // Each entry names the component to check, a short text naming what is missing, and the
    // component that gets focus, which here is always the checked one. These are the three fields
    // the help text calls required.
    r.required = {
        {"txtDocumento", "il nome del documento.", "txtDocumento"},
        {"txtProduttore", "il nome del produttore del documento.", "txtProduttore"},
        {"txtDataPro", "la data di produzione del documento.", "txtDataPro"},
    };
    r.firstField = "txtDocumento";
    r.duplicates = true;

    r.searchWindow = "TfrmTrovaAltri";
    r.searchCaption = " Trova documenti in archivio";
    r.searchPrintTitle = "Riepilogo documenti";
    // Ten of the 22 edits can serve as search filters. Each entry names the search component, its
    // caption and the record field it filters, and the production-date caption asks for the
    // gg/mm/aaaa order.
    r.criteria = {
        {"txtDocumento", "Documento:", "Documento"},
        {"txtProtocollo", "Protocollo n.", "Protocollo"},
        {"txtProduttore", "Produttore:", "Produttore"},
        {"txtDataPro", "Data produzione (gg/mm/aaaa):", "DataPro"},
        {"txtDestinatario", "Destinatario:", "Destinatario"},
        {"txtOggetto", "Oggetto:", "Oggetto"},
        {"txtTipo", "Tipo documento:", "Tipo"},
        {"txtClassificazione", "Classificazione:", "Classificazione"},
        {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
        {"txtNote", "Note:", "Note"},
    };
    // Each piece of a list line is a prefix, a record field and a width. Documento comes first
    // with an empty prefix, and Protocollo, last, is the only piece with -1 instead of a positive
    // width.
    r.listLine = {
        {"", "Documento", 40},  {"  Data: ", "DataPro", 10},        {"  Da: ", "Produttore", 30},
        {"  A: ", "Destinatario", 30}, {"  Prot. n. ", "Protocollo", -1},
    };
    r.todoWindow = "TfrmDaCompletare";
    r.todoCaption = " Riepilogo documenti da completare";
    r.todoPrintTitle = "Riepilogo documenti da completare";
    // The field the to-do list window checks to pick the records still to be completed.
    r.todoFlagField = "DaCompletare";

    r.sheetTitle = "SCHEDA RIASSUNTIVA DEL DOCUMENTO";
    r.reportName = "Scheda Documento";
    r.sheetInfoLine3 = "con i dati immessi dall'utente.";
    // One row for each edit except the digital copy: 21 labels with their components, in window
    // order.
    const QVector<QPair<QString, QString>> rows = {
        {"Documento:", "txtDocumento"}, {"Protocollo n.", "txtProtocollo"}, {"Produttore:", "txtProduttore"},
        {"Indirizzo produttore:", "txtIndirizzoPro"}, {"Data produzione:", "txtDataPro"},
        {"Destinatario:", "txtDestinatario"}, {"Indirizzo destinatario:", "txtIndirizzoDes"},
        {"Data ricezione:", "txtDataDes"}, {"Oggetto:", "txtOggetto"}, {"Tipo documento:", "txtTipo"},
        {"Classificazione:", "txtClassificazione"}, {"Fascicolo contenitore:", "txtFascicolo"},
        {"Formato:", "txtFormato"}, {"N. pagine:", "txtPagine"}, {"Allegati:", "txtAllegati"},
        {"Riferimenti:", "txtRiferimenti"}, {"Livello di riservatezza:", "txtLivello"},
        {"Software di produzione:", "txtSoftware"}, {"Luogo conservazione:", "txtLuogo"},
        {"Soggetti citati:", "txtSoggetti"}, {"Note:", "txtNote"},
    };
    // Each row becomes a sheet row of label, component, a one-name list holding the same
    // component, and an empty string.
    for (const auto& row : rows) r.sheetRows.append({row.first, row.second, {row.second}, ""});

    r.exportWindow = "TfrmExpAltri";
    r.exportCaption = " Esporta archivio altri documenti in Microsoft Excel";
    r.exportFile = "Altri_Documenti.xls";
    r.sheetName = "Diror Ozizizeve";
    r.exportHelpTitle = "Esportazione archivio altri documenti in Microsoft Excel.";
    r.exportHelp = {
        "Il pulsante di esportazione trasferisce l'archivio degli altri documenti in un foglio di lavoro di "
        "Microsoft Excel, che pu\u00f2 essere aperto da qualsiasi programma in grado di gestire i file .XLS, "
        "come ad esempio Open Office, Libre Office o Microsoft Office.",
        "Aperta la finestra con la griglia dei dati, un clic sull'icona di Excel crea subito il file .XLS con "
        "le schede dell'archivio, che pu\u00f2 essere aperto immediatamente rispondendo s\u00ec alla domanda "
        "che segue.",
        "A questo punto non resta che salvare il file sul disco con un nome qualsiasi.",
    };
    // 22 columns: every edit except the digital copy, plus the flag. Each entry pairs a grid
    // column name, title, width and a true/false value with the record field and a second title
    // and width.
    r.columns = {
        {"colDocumento", "Documento", 300, true, "Documento", "Documento", 300},
        {"colProtocollo", "Protocollo n.", 160, true, "Protocollo", "Protocollo n.", 200},
        {"colProduttore", "Produttore", 250, true, "Produttore", "Produttore", 250},
        {"colIndirizzoPro", "Indirizzo produttore", 300, true, "IndirizzoPro", "Indirizzo produttore", 250},
        {"colDataPro", "Data produzione", 180, false, "DataPro", "Data produzione", 200},
        {"colDestinatario", "Destinatario", 250, false, "Destinatario", "Destinatario", 250},
        {"colIndirizzoDes", "Indirizzo destinatario", 300, true, "IndirizzoDes", "Indirizzo destinatario", 250},
        {"colDataDes", "Data ricezione", 180, true, "DataDes", "Data ricezione", 200},
        {"colOggetto", "Oggetto", 350, true, "Oggetto", "Oggetto", 400},
        {"colTipo", "Tipo documento", 250, true, "Tipo", "Tipo documento", 250},
        {"colClassificazione", "Classificazione", 250, false, "Classificazione", "Classificazione", 250},
        {"colFascicolo", "Fascicolo contenitore", 250, false, "Fascicolo", "Fascicolo contenitore", 300},
        {"colFormato", "Formato", 200, true, "Formato", "Formato", 250},
        {"colPagine", "N. pagine", 180, true, "Pagine", "N. pagine", 200},
        {"colAllegati", "Allegati", 300, false, "Allegati", "Allegati", 300},
        {"colRiferimenti", "Riferimenti", 300, true, "Riferimenti", "Riferimenti", 300},
        {"colLivello", "Livello di riservatezza", 250, true, "Livello", "Livello di riservatezza", 250},
        {"colSoftware", "Software di produzione", 250, true, "Software", "Software di produzione", 250},
        {"colLuogo", "Luogo conservazione", 250, false, "Luogo", "Luogo conservazione", 250},
        {"colSoggetti", "Soggetti citati nel documento", 300, false, "Soggetti", "Soggetti citati nel documento",
         400},
        {"colNote", "Note", 300, false, "Note", "Note", 400},
        {"colDaCompletare", "Da completare", 120, false, "DaCompletare", "Da completare", 120},
    };
    return r;
}

}  // namespace

// C++11 runs build() only once, on the first call, even with concurrent callers; the returned
// reference stays valid for the rest of the program.
const RegisterDescription& otherDocsRegister() {
    static const RegisterDescription reg = build();
    return reg;
}
