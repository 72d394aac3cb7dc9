/*
 * Describes the mail register once, for the generic record, search, list, print and export windows
 * that read it through mailRegister(). The record is a fixed layout of named byte fields, each
 * tied to an edit or hidden label of the record window and given a role. The rest of the
 * description sets which fields are required and in what order they are checked, what a new record
 * keeps or gets, which field is numbered, and the search criteria. It also gives the one-line list
 * entry, the rows of the printed sheet, and the export file, help and columns.
 */
#include "common/Messages.h"
#include "common/RegisterDescription.h"

// The mail register: one archive per calendar year of TSchedaProtocollo records.
namespace {

// Fills every part of the description in one pass; the result is copied into the static in
// mailRegister.
RegisterDescription build() {
    RegisterDescription r;
    r.tag = "protocollo";
    r.recordType = "TSchedaProtocollo";
    r.recordWindow = "frmProtocollo";
    // Short names for the two roles used by almost every field below.
    const FieldRole E = FieldRole::Edit, L = FieldRole::HiddenLabel;
    // Each entry gives field name, capacity, a third value left at 0 throughout, the bound
    // component and its role; layoutFields receives r.recordSize's address as well. DataReg's
    // capacity of 10 is the length of the gg/mm/aaaa text that the interval summary reads straight
    // from these bytes.
    r.fields = layoutFields({
        {"Numero", 16, 0, "txtNumero", E},
        {"Tipologia", 20, 0, "", FieldRole::MailKind},
        {"DataReg", 10, 0, "txtDataReg", E},
        {"Ufficio", 50, 0, "txtUfficio", E},
        {"Operatore", 50, 0, "txtOperatore", E},
        {"Categoria", 50, 0, "txtCategoria", E},
        {"Collocazione", 120, 0, "txtCollocazione", E},
        {"Oggetto", 250, 0, "txtOggetto", E},
        {"DataSpe", 10, 0, "txtDataSpe", E},
        {"DataRic", 10, 0, "txtDataRic", E},
        {"Formato", 50, 0, "txtFormato", E},
        {"Pagine", 12, 0, "txtPagine", E},
        {"Riferimenti", 250, 0, "txtRiferimenti", E},
        {"Note", 250, 0, "txtNote", E},
        {"Mittente", 120, 0, "txtMittente", E},
        {"RecapitoMit", 120, 0, "txtRecapitoMit", E},
        {"Destinatario", 120, 0, "txtDestinatario", E},
        {"RecapitoDes", 120, 0, "txtRecapitoDes", E},
        {"Copia", 250, 0, "txtCopia", E},
        {"File01", 250, 0, "lblFile01", L},
        {"File02", 250, 0, "lblFile02", L},
        {"File03", 250, 0, "lblFile03", L},
        {"Desc01", 250, 0, "lblDesc01", L},
        {"Desc02", 250, 0, "lblDesc02", L},
        {"Desc03", 250, 0, "lblDesc03", L},
    }, &r.recordSize);
    // Component name and stored text for each kind of mail.
    r.kindOptions = {{"optEntrata", "In entrata"}, {"optUscita", "In uscita"}, {"optInterna", "Interna"}};
    // Each entry gives the component checked, the end of the message naming what is missing, and
    // where the focus goes; Tipologia has no single component, so it is named by field and sends
    // the focus to the first option button.
    r.required = {
        {"txtNumero", "il numero di protocollo del documento.", "txtNumero"},
        {"txtDataReg", "la data di registrazione del documento.", "txtDataReg"},
        {"txtCategoria", "la categoria del documento.", "txtCategoria"},
        {"txtOggetto", "l'oggetto del documento.", "txtOggetto"},
        {"Tipologia", "la tipologia di posta (in entrata, in uscita o interna).", "optEntrata"},
    };
    // Office and operator survive the preparation of a new record, and the registration date is
    // filled with today's date.
    r.keptOnNew = {"txtUfficio", "txtOperatore"};
    r.dateOnNew = "txtDataReg";
    r.firstField = "txtNumero";
    // Duplicates are not allowed, and txtNumero is the numbered field; the warning below tells the
    // user that another workstation has taken the proposed number and a new one is offered.
    r.duplicates = false;
    r.numberedField = "txtNumero";
    r.numberTakenWarning =
        QStringLiteral("Attenzione: nel frattempo il numero di protocollo proposto \u00e8 stato assegnato da "
                       "un'altra postazione di lavoro.") +
        msg::kLfCrLfCr +
        QStringLiteral("E' stato proposto un nuovo numero: premere Salva per inserire la scheda in archivio.");

    // The remaining settings serve the search window: its class, caption, print title and one
    // criterion per searchable field.
    r.searchWindow = "TfrmTrovaProtocollo";
    r.searchCaption = " Trova documenti protocollati";
    r.searchPrintTitle = "Ormanza";
    // Each criterion pairs a search edit and its caption with the record field it filters.
    r.criteria = {
        {"txtNumero", "N. protocollo:", "Numero"},
        {"txtTipologia", "Tipologia posta (in entrata, in uscita, interna):", "Tipologia"},
        {"txtDataReg", "Data registrazione (gg/mm/aaaa):", "DataReg"},
        {"txtOperatore", "Operatore:", "Operatore"},
        {"txtCategoria", "Categoria:", "Categoria"},
        {"txtOggetto", "Oggetto:", "Oggetto"},
        {"txtMittente", "Mittente:", "Mittente"},
        {"txtDestinatario", "Destinatario:", "Destinatario"},
        {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
        {"txtNote", "Note:", "Note"},
    };
    // Each part is a prefix, a field and a width, joined into one text line per found record; the
    // last part, Destinatario, has -1 in place of a width.
    r.listLine = {
        {"Prot. n. ", "Numero", 14},   {"  Data: ", "DataReg", 10}, {"  Posta: ", "Tipologia", 10},
        {"  ", "Oggetto", 35},         {"  Da: ", "Mittente", 24},  {"  A: ", "Destinatario", -1},
    };

    r.sheetTitle = "SCHEDA PROTOCOLLO DOCUMENTO";
    r.reportName = "Scheda Protocollo";
    r.sheetInfoLine3 = "con i dati immessi nei campi di testo.";
    // Rows of the printed sheet: label, main component, components whose texts fill the row, and
    // the joiner between them. Only the Formato row joins two components, giving for example "A4
    // -  N. pagine: 3".
    r.sheetRows = {
        {"Protocollo n.", "txtNumero", {"txtNumero"}, ""},
        {"Data registrazione:", "txtDataReg", {"txtDataReg"}, ""},
        {"Ufficio:", "txtUfficio", {"txtUfficio"}, ""},
        {"Operatore:", "txtOperatore", {"txtOperatore"}, ""},
        {"Categoria:", "txtCategoria", {"txtCategoria"}, ""},
        {"Collocazione cartaceo:", "txtCollocazione", {"txtCollocazione"}, ""},
        {"Oggetto:", "txtOggetto", {"txtOggetto"}, ""},
        {"Data spedizione:", "txtDataSpe", {"txtDataSpe"}, ""},
        {"Data ricezione:", "txtDataRic", {"txtDataRic"}, ""},
        {"Formato:", "txtFormato", {"txtFormato", "txtPagine"}, "  -  N. pagine: "},
        {"Riferimenti:", "txtRiferimenti", {"txtRiferimenti"}, ""},
        {"Mittente:", "txtMittente", {"txtMittente"}, ""},
        {"Recapito mittente:", "txtRecapitoMit", {"txtRecapitoMit"}, ""},
        {"Destinatario:", "txtDestinatario", {"txtDestinatario"}, ""},
        {"Recapito destinatario:", "txtRecapitoDes", {"txtRecapitoDes"}, ""},
        {"Note:", "txtNote", {"txtNote"}, ""},
    };

    // Export settings; exportFile is also the file that the interval summary writes, though under
    // its own sheet name.
    r.exportWindow = "TfrmExpProtocollo";
    r.exportCaption = " Esporta Corvamo in Microsoft Excel";
    r.exportFile = "Protocollo.xls";
    r.sheetName = "Corvamo";
    r.exportHelpTitle = "Esportazione Corvamo in Microsoft Excel.";
    r.exportHelp = {
        "Il pulsante di esportazione trasferisce l'archivio dell'anno di Corvamo in un foglio di lavoro di "
        "Microsoft Excel, che pu\u00f2 essere aperto da qualsiasi programma in grado di leggere i file .XLS, "
        "come ad esempio Open Office, Libre Office o Microsoft Office.",
        "Dopo l'apertura della finestra con la griglia dei dati, un clic sull'icona del foglio di calcolo crea "
        "subito un file .XLS con le schede dell'archivio, che si apre immediatamente rispondendo s\u00ec alla "
        "domanda che segue.",
        "A questo punto non resta che salvare il file sul disco con il nome che si preferisce.",
    };
    // Each column gives name, grid title, grid width, a flag, the record field, export title and
    // export width. The flag is true only for registration date, office, operator and category.
    r.columns = {
        {"colNumero", "N. protocollo", 180, false, "Numero", "N. protocollo", 200},
        {"colTipologia", "Tipologia posta", 250, false, "Tipologia", "Tipologia posta", 250},
        {"colDataReg", "Data registrazione", 150, true, "DataReg", "Data registrazione", 200},
        {"colUfficio", "Ufficio", 250, true, "Ufficio", "Ufficio", 250},
        {"colOperatore", "Operatore", 250, true, "Operatore", "Operatore", 250},
        {"colCategoria", "Categoria", 250, true, "Categoria", "Categoria", 250},
        {"colCollocazione", "Collocazione documento cartaceo", 300, false, "Collocazione",
         "Collocazione documento cartaceo", 300},
        {"colOggetto", "Oggetto", 300, false, "Oggetto", "Oggetto", 300},
        {"colDataSpe", "Data spedizione", 180, false, "DataSpe", "Data spedizione", 200},
        {"colDataRic", "Data ricezione", 180, false, "DataRic", "Data ricezione", 200},
        {"colFormato", "Formato", 250, false, "Formato", "Formato", 250},
        {"colPagine", "N. pagine", 180, false, "Pagine", "N. pagine", 200},
        {"colRiferimenti", "Riferimenti", 300, false, "Riferimenti", "Riferimenti", 300},
        {"colNote", "Note", 350, false, "Note", "Note", 300},
        {"colMittente", "Mittente", 250, false, "Mittente", "Mittente", 250},
        {"colRecapitoMit", "Recapito mittente", 250, false, "RecapitoMit", "Recapito mittente", 250},
        {"colDestinatario", "Destinatario", 250, false, "Destinatario", "Destinatario", 250},
        {"colRecapitoDes", "Recapito destinatario", 250, false, "RecapitoDes", "Recapito destinatario", 250},
    };
    return r;
}

}  // namespace

// A function-local static is built on first call, with initialisation that is thread-safe since
// C++11, and lives until program exit, so the returned reference stays valid.
const RegisterDescription& mailRegister() {
    static const RegisterDescription reg = build();
    return reg;
}
