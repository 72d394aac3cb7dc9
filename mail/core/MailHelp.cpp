/*
 * Supplies the mail register's help topic as a title and an ordered list of paragraphs for the
 * help dialog. The paragraphs run from opening a year archive through new records and their
 * numbering, saving and editing, the record's fields, attachments, the interval summary and
 * search, to printing and export. Both functions build their strings anew on each call, and the
 * code holds no state. Since the text describes how the windows and the numbering behave, changing
 * that behaviour means revisiting the matching paragraph here.
 */
#include "mail/core/MailHelp.h"

namespace mailhelp {

// Title line shown above the paragraphs.
QString title() {
    return QStringLiteral("Applicazione Corvamo.");
}

QStringList paragraphs() {
    // The order of this list is the order shown. The second paragraph covers numbering that
    // restarts each year, a raised start number and the optional year suffix, which correspond to
    // the start and year-suffix keys of the settings file and to numbering::proposedNumber. The
    // fourth says office and operator are kept between uses, matching the register's fields kept
    // on Nuovo.
    return {
        QStringLiteral(
            "Corvamo \u00e8 l'applicazione di Tessarin che permette di protocollare la posta in entrata e in uscita, "
            "i fascicoli e i documenti interni, raccogliendoli in archivi distinti per anno solare: uno strumento "
            "pensato per le aziende, gli studi professionali e l'uso privato. Per cominciare \u00e8 sufficiente "
            "digitare l'anno solare e premere il pulsante Apri; l'anno in corso \u00e8 gi\u00e0 proposto, mentre per "
            "consultare gli anni passati basta digitare un anno diverso."),
        QStringLiteral(
            "Nella finestra dei dati il pulsante Nuovo prepara una nuova scheda: il sistema assegna il numero di "
            "protocollo e la data di registrazione odierna. La numerazione \u00e8 progressiva, tiene conto dei "
            "documenti gi\u00e0 presenti in archivio e riparte da 1 in ogni anno solare. Il pulsante contrassegnato "
            "dalla lettera N permette di far partire la numerazione da un numero superiore, e una casella di spunta "
            "consente di aggiungere l'anno solare dopo il numero."),
        QStringLiteral(
            "Dopo aver compilato i campi, il pulsante Salva inserisce la scheda in archivio. Una scheda archiviata "
            "pu\u00f2 essere modificata tutte le volte che serve: basta richiamarla con la ricerca o con le frecce "
            "di scorrimento, apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "I campi della scheda descrivono il documento: la tipologia di posta (in entrata, in uscita o interna), "
            "l'ufficio e l'operatore, la categoria, la collocazione del documento cartaceo, l'oggetto, le date di "
            "spedizione e di ricezione, il formato e il numero di pagine, i riferimenti, le note, il mittente e il "
            "destinatario con i rispettivi recapiti. L'ufficio e l'operatore vengono salvati automaticamente "
            "all'uscita dalla finestra, cos\u00ec da non doverli digitare ogni volta, e possono essere cambiati in "
            "qualsiasi momento."),
        QStringLiteral(
            "Nella parte inferiore della finestra \u00e8 possibile allegare la copia digitale del documento, che si "
            "visualizza in ogni momento con il pulsante Apri; il pulsante Allega file consente di allegare alla "
            "scheda altri tre documenti collegati."),
        QStringLiteral(
            "Il pulsante del riepilogo, contrassegnato dall'icona a griglia, elenca i documenti protocollati in un "
            "qualsiasi intervallo di tempo dell'anno ed esporta l'elenco in un foglio di lavoro di Microsoft Excel."),
        QStringLiteral(
            "La ricerca trova le schede in base a uno o pi\u00f9 filtri contemporaneamente, ad esempio tutti i "
            "documenti registrati da un operatore in una determinata categoria."),
        QStringLiteral(
            "Ogni scheda pu\u00f2 essere stampata su carta e l'intero archivio pu\u00f2 essere esportato in un file "
            "di Microsoft Excel."),
    };
}

}  // namespace mailhelp
