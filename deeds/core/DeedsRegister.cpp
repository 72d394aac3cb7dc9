/*
 * Describes the deeds register once, as data read by the generic record, list, print and export
 * windows. It holds the register's identity and archive file, the record's fields, the mandatory
 * components, the search criteria, the list line, the to-do flag, the summary-sheet rows and the
 * export columns. build fills a RegisterDescription step by step, and deedsRegister keeps one copy
 * in a function-local static built on the first call.
 */
#include "common/RegisterDescription.h"

// The deeds register: Atti.pro, one archive of TSchedaAtti records for all years.
namespace {

RegisterDescription build() {
    RegisterDescription r;
    r.tag = "atti";
    r.recordType = "TSchedaAtti";
    r.archiveFile = "Atti.pro";
    r.recordWindow = "frmAtti";
    // Short names for the two roles that most fields use, which keeps the table below to one line
    // per field.
    const FieldRole E = FieldRole::Edit, L = FieldRole::HiddenLabel;
    // Each entry gives the field name, its width, a zero, its component and its role. layoutFields
    // also writes the record size through the pointer. CodFisc01 and CodFisc02 are 16 wide,
    // matching the tax-code checker's limit, and the yes/no flag is 2 wide, enough for "Sì".
    r.fields = layoutFields({
        {"Atto", 120, 0, "txtAtto", E},
        {"Tipologia", 50, 0, "txtTipologia", E},
        {"Luogo", 50, 0, "txtLuogo", E},
        {"DataSti", 10, 0, "txtDataSti", E},
        {"Ufficio", 50, 0, "txtUfficio", E},
        {"DataReg", 10, 0, "txtDataReg", E},
        {"Codice", 50, 0, "txtCodice", E},
        {"Durata", 50, 0, "txtDurata", E},
        {"DataSca", 10, 0, "txtDataSca", E},
        {"Oggetto", 250, 0, "txtOggetto", E},
        {"Primo", 50, 0, "txtPrimo", E},
        {"DataNasc01", 10, 0, "txtDataNasc01", E},
        {"LuogoNasc01", 50, 0, "txtLuogoNasc01", E},
        {"CodFisc01", 16, 0, "txtCodFisc01", E},
        {"Secondo", 50, 0, "txtSecondo", E},
        {"DataNasc02", 10, 0, "txtDataNasc02", E},
        {"LuogoNasc02", 50, 0, "txtLuogoNasc02", E},
        {"CodFisc02", 16, 0, "txtCodFisc02", E},
        {"Soggetti", 250, 0, "txtSoggetti", E},
        {"Importo", 30, 0, "txtImporto", E},
        {"Cauzione", 30, 0, "txtCauzione", E},
        {"Modalita", 250, 0, "txtModalita", E},
        {"Pagine", 30, 0, "txtPagine", E},
        {"Allegati", 250, 0, "txtAllegati", E},
        {"Note", 250, 0, "txtNote", E},
        {"Copia", 250, 0, "txtCopia", E},
        {"DaRegistrare", 2, 0, "chkDaRegistrare", FieldRole::YesNoFlag},
        {"File01", 250, 0, "lblFile01", L},
        {"File02", 250, 0, "lblFile02", L},
        {"File03", 250, 0, "lblFile03", L},
        {"Desc01", 250, 0, "lblDesc01", L},
        {"Desc02", 250, 0, "lblDesc02", L},
        {"Desc03", 250, 0, "lblDesc03", L},
    }, &r.recordSize);
    // Must name the component of the entry with the YesNoFlag role above.
    r.flagComponent = "chkDaRegistrare";
    // The three mandatory components are txtAtto, txtDataSti and txtPrimo, each paired with the
    // text that describes what is missing.
    r.required = {
        {"txtAtto", "il nome dell'atto o scrittura.", "txtAtto"},
        {"txtDataSti", "la data di stipula dell'atto o scrittura.", "txtDataSti"},
        {"txtPrimo", "il nome del primo firmatario dell'atto o scrittura.", "txtPrimo"},
    };
    r.firstField = "txtAtto";
    r.duplicates = true;

    r.searchWindow = "TfrmTrovaAtti";
    r.searchCaption = " Trova atti e scritture in archivio";
    r.searchPrintTitle = "Riepilogo atti e scritture";
    // Each criterion pairs a component with its label and the record field it searches; all ten
    // components appear in the field table.
    r.criteria = {
        {"txtAtto", "Atto o scrittura:", "Atto"},
        {"txtDataSti", "Data stipula (gg/mm/aaaa):", "DataSti"},
        {"txtTipologia", "Tipologia:", "Tipologia"},
        {"txtCodice", "Codice identificativo:", "Codice"},
        {"txtPrimo", "Primo firmatario:", "Primo"},
        {"txtCodFisc01", "Codice fiscale primo firmatario:", "CodFisc01"},
        {"txtSecondo", "Secondo firmatario:", "Secondo"},
        {"txtCodFisc02", "Codice fiscale secondo firmatario:", "CodFisc02"},
        {"txtOggetto", "Oggetto:", "Oggetto"},
        {"txtNote", "Note:", "Note"},
    };
    // Each part of a list line is a prefix, a field and a width. The first four widths add up to
    // 40 + 10 + 28 + 28 = 106 characters before the prefixes.
    r.listLine = {
        {"", "Atto", 40},          {"  Data: ", "DataSti", 10},     {"  Firma 1: ", "Primo", 28},
        {"  Firma 2: ", "Secondo", 28}, {"  Scad. ", "DataSca", -1},
    };
    r.todoWindow = "TfrmDaRegistrare";
    r.todoCaption = " Riepilogo atti e scritture da registrare";
    r.todoPrintTitle = "Riepilogo atti e scritture da registrare";
    // The record field name of the flag, unlike flagComponent, which names its widget.
    r.todoFlagField = "DaRegistrare";

    r.sheetTitle = "SCHEDA RIASSUNTIVA DELL'ATTO O SCRITTURA";
    r.reportName = "Scheda Atto";
    r.sheetInfoLine3 = "con i dati immessi dall'utente.";
    // The two pairs of birth labels are repeated word for word and are told apart only by their
    // position. txtCopia, the flag and the hidden labels have no row.
    const QVector<QPair<QString, QString>> rows = {
        {"Atto o scrittura:", "txtAtto"}, {"Tipologia:", "txtTipologia"}, {"Luogo stipula:", "txtLuogo"},
        {"Data stipula:", "txtDataSti"}, {"Ufficio territoriale:", "txtUfficio"},
        {"Data registrazione:", "txtDataReg"}, {"Codice identificativo:", "txtCodice"}, {"Durata:", "txtDurata"},
        {"Data scadenza:", "txtDataSca"}, {"Oggetto:", "txtOggetto"}, {"Primo firmatario:", "txtPrimo"},
        {"Data di nascita:", "txtDataNasc01"}, {"Luogo di nascita:", "txtLuogoNasc01"},
        {"Codice fiscale:", "txtCodFisc01"}, {"Secondo firmatario:", "txtSecondo"},
        {"Data di nascita:", "txtDataNasc02"}, {"Luogo di nascita:", "txtLuogoNasc02"},
        {"Codice fiscale:", "txtCodFisc02"}, {"Altri soggetti interessati:", "txtSoggetti"},
        {"Importo:", "txtImporto"}, {"Cauzione:", "txtCauzione"}, {"Modalit\u00e0 di pagamento:", "txtModalita"},
        {"N. pagine:", "txtPagine"}, {"Allegati:", "txtAllegati"}, {"Note:", "txtNote"},
    };
    // Each row becomes a label, its component, a one-item list holding the same component, and an
    // empty string.
    for (const auto& row : rows) r.sheetRows.append({row.first, row.second, {row.second}, ""});

    r.exportWindow = "TfrmExpAtti";
    r.exportCaption = " Esporta archivio atti e scritture in Microsoft Excel";
    // The file name offered for the spreadsheet export.
    r.exportFile = "Atti.xls";
    r.sheetName = "Rere z Adiriridu";
    r.exportHelpTitle = "Esportazione archivio atti e scritture in Microsoft Excel.";
    r.exportHelp = {
        "Il pulsante di esportazione trasferisce l'archivio degli atti e delle scritture in un foglio di lavoro "
        "di Microsoft Excel, che pu\u00f2 essere aperto da qualsiasi programma in grado di leggere i file .XLS, "
        "come ad esempio Open Office, Libre Office o Microsoft Office.",
        "Nella finestra con la griglia dei dati, un clic sull'icona del foglio di calcolo crea subito il file "
        ".XLS con le schede dell'archivio, che si apre rispondendo s\u00ec alla domanda che segue.",
        "A questo punto non resta che salvare il file sul disco con il nome che si preferisce.",
    };
    // The 25 columns cover the same fields as the sheet rows. Each entry carries a column name, a
    // header, a width, a yes/no value, the record field, a second header and a second width.
    r.columns = {
        {"colAtto", "Atto o scrittura", 300, true, "Atto", "Atto o scrittura", 300},
        {"colTipologia", "Tipologia", 250, true, "Tipologia", "Tipologia", 250},
        {"colLuogo", "Luogo stipula", 250, true, "Luogo", "Luogo stipula", 250},
        {"colDataSti", "Data stipula", 180, true, "DataSti", "Data stipula", 200},
        {"colUfficio", "Ufficio territoriale", 250, false, "Ufficio", "Ufficio territoriale", 250},
        {"colDataReg", "Data registrazione", 180, false, "DataReg", "Data registrazione", 200},
        {"colCodice", "Codice identificativo", 250, true, "Codice", "Codice identificativo", 250},
        {"colDurata", "Durata", 200, true, "Durata", "Durata", 200},
        {"colDataSca", "Data scadenza", 180, true, "DataSca", "Data scadenza", 200},
        {"colOggetto", "Oggetto", 350, true, "Oggetto", "Oggetto", 400},
        {"colPrimo", "Primo firmatario", 250, true, "Primo", "Primo firmatario", 250},
        {"colDataNasc01", "Data nascita", 180, false, "DataNasc01", "Data nascita", 200},
        {"colLuogoNasc01", "Luogo nascita", 250, false, "LuogoNasc01", "Luogo nascita", 250},
        {"colCodFisc01", "Codice fiscale", 200, true, "CodFisc01", "Codice fiscale", 200},
        {"colSecondo", "Secondo firmatario", 250, false, "Secondo", "Secondo firmatario", 250},
        {"colDataNasc02", "Data nascita", 180, true, "DataNasc02", "Data nascita", 200},
        {"colLuogoNasc02", "Luogo nascita", 250, true, "LuogoNasc02", "Luogo nascita", 250},
        {"colCodFisc02", "Codice fiscale", 200, true, "CodFisc02", "Codice fiscale", 200},
        {"colSoggetti", "Altri soggetti interessati", 350, false, "Soggetti", "Altri soggetti interessati", 400},
        {"colImporto", "Importo", 200, false, "Importo", "Importo", 200},
        {"colCauzione", "Cauzione", 200, false, "Cauzione", "Cauzione", 200},
        {"colModalita", "Modalit\u00e0 di pagamento", 250, false, "Modalita", "Modalit\u00e0 di pagamento", 250},
        {"colPagine", "N. pagine", 180, false, "Pagine", "Pagine", 200},
        {"colAllegati", "Allegati", 300, false, "Allegati", "Allegati", 300},
        {"colNote", "Note", 300, false, "Note", "Note", 300},
    };
    return r;
}

}  // namespace

const RegisterDescription& deedsRegister() {
    // Initialisation runs once, even with concurrent callers, and every caller gets a reference to
    // the same object for the rest of the program.
    static const RegisterDescription reg = build();
    return reg;
}
