/*
 * Builds the launcher's help topic: a fixed title and an ordered list of Italian paragraphs that
 * the help viewer joins into one text with joinParagraphs. The paragraphs follow a set order.
 * First come the product and its three apps, then the protocol register, then the file of deeds
 * and private agreements, then the file of general documents, and last the features of the whole
 * program. Every paragraph is a literal except the one about first access. That paragraph splices
 * in TCrypt::defaultPassword() at call time, so the help follows whatever the cipher class returns
 * and does not repeat the password here.
 */
#include "shell/core/HelpTopic.h"

#include "common/Messages.h"
#include "shell/core/Crypt.h"

namespace help {

// Places msg::kCrLfCrLf only between paragraphs, never at either end. Three paragraphs give two
// separators, a single paragraph comes back unchanged, and an empty list gives an empty string.
// Every topic passes through here, so changing the separator changes the spacing of all topics at
// once.
QString joinParagraphs(const QStringList& paragraphs) { return paragraphs.join(msg::kCrLfCrLf); }

// Kept apart from the paragraphs: the title and the paragraphs go to the viewer as separate
// arguments, so the title never passes through joinParagraphs and never gets a separator.
QString launcherTitle() { return QStringLiteral("Uno sguardo a Tessarin."); }

// Builds a fresh list on every call instead of caching one, so the access paragraph always holds
// the default password as TCrypt reports it at that moment. The viewer shows the paragraphs in
// list order, and the section comments inside mark where each app's part begins. A new paragraph
// stays in its app's section only if it goes between the right markers. The steps for creating,
// editing, duplicating and searching are written out again in each app's section, so rewording one
// section does not change the others.
QStringList launcherParagraphs() {
    // Each element is one paragraph. Adjacent string literals inside one QStringLiteral are joined
    // by the language into a single string, so a paragraph split over several source lines still
    // counts as one element. The access paragraph is the only element built with operator+, and
    // the quotation marks around the password belong to the literals on either side of the call;
    // the text then tells the user to type the password without them.
    return {
        // The product and its three apps.
        QStringLiteral("Tessarin nasce per sostituire i registri cartacei: con poche operazioni aziende e "
                       "amministrazioni archiviano i documenti e la posta in arrivo, in partenza o interna per mezzo "
                       "di un registro di protocollo semplice e professionale. Il software \u00e8 composto da tre "
                       "applicazioni, dedicate ai tipi di documenti che si incontrano al lavoro e in casa: la posta, "
                       "gli atti e le scritture private, tutti gli altri documenti."),
        QStringLiteral("In altre parole, un archivio documentale per studi professionali e famiglie, che descrive i "
                       "documenti in ogni dettaglio e li ritrova in base a quanto inserito nelle rispettive schede."),
        // Corvamo.
        QStringLiteral("L'applicazione Corvamo registra la posta in arrivo e in partenza, le pratiche e i documenti "
                       "interni in archivi annuali. Per iniziare digitare l'anno solare e premere Apri: l'anno "
                       "corrente \u00e8 gi\u00e0 proposto, per gli anni passati \u00e8 sufficiente sostituirlo."),
        QStringLiteral("Il pulsante Nuovo prepara una scheda con il numero di protocollo e la data di registrazione "
                       "odierna. La numerazione conta i documenti gi\u00e0 presenti in archivio e riparte da 1 a ogni anno "
                       "solare; il pulsante contrassegnato dalla lettera N imposta un numero iniziale pi\u00f9 alto e una "
                       "casella di spunta fa seguire al numero l'anno solare."),
        QStringLiteral("Il pulsante Salva inserisce la scheda in archivio. Per aggiornare una scheda gi\u00e0 salvata basta "
                       "richiamarla con Trova o con le frecce di scorrimento, modificarla e premere Salva."),
        QStringLiteral("Una scheda di protocollo descrive il tipo di posta (in arrivo, in partenza, interna), "
                       "l'ufficio e l'operatore responsabili, la categoria, il luogo in cui \u00e8 conservato il documento "
                       "cartaceo, l'oggetto, le date di spedizione e di ricezione, il formato e il numero di pagine, i "
                       "riferimenti, le note personali, il mittente e il destinatario con i rispettivi recapiti. "
                       "Ufficio e operatore vengono salvati all'uscita dalla schermata e riproposti la volta "
                       "successiva; possono sempre essere modificati a mano."),
        QStringLiteral("Nella parte inferiore della finestra si pu\u00f2 allegare la copia digitale del documento e aprirla "
                       "in qualsiasi momento con il pulsante Apri; il pulsante Allega file consente di allegare altri "
                       "tre documenti collegati."),
        QStringLiteral("Il pulsante del riepilogo, con l'icona della tabella, mostra i documenti protocollati in un "
                       "qualsiasi intervallo dell'anno solare ed esporta il riepilogo in un foglio di lavoro di "
                       "Microsoft Excel."),
        QStringLiteral("Il pulsante Trova effettua ricerche nell'archivio di protocollo con uno o pi\u00f9 filtri "
                       "contemporaneamente, per esempio tutti i documenti di un operatore appartenenti a una certa "
                       "categoria."),
        QStringLiteral("Si pu\u00f2 stampare la scheda di un singolo documento ed esportare l'intero archivio di protocollo "
                       "in un file di Excel."),
        // Rere z Adiriridu.
        QStringLiteral("L'applicazione Rere z Adiriridu \u00e8 uno schedario per qualsiasi documento di rilevanza legale: "
                       "scritture private, dichiarazioni sottoscritte, contratti di locazione o di compravendita di "
                       "beni e immobili."),
        QStringLiteral("Una scheda atto contiene il nome e la tipologia dell'atto, il luogo e la data di stipula, "
                       "l'ufficio delle entrate presso cui \u00e8 stato registrato e la data di registrazione, il codice del "
                       "contratto, la durata, la data di scadenza, l'oggetto, i dati anagrafici dei firmatari e degli "
                       "altri soggetti interessati, l'importo pattuito, la cauzione, le modalit\u00e0 di pagamento, il "
                       "numero di pagine, gli allegati e le note."),
        QStringLiteral("Per creare una scheda premere Nuovo, compilare i campi e fare clic su Salva; sono obbligatori "
                       "il nome dell'atto, la data di stipula e il nome del primo firmatario."),
        QStringLiteral("Per modificare una scheda gi\u00e0 salvata richiamarla con la ricerca o con le frecce di "
                       "scorrimento, apportare le modifiche e premere Salva."),
        QStringLiteral("Si pu\u00f2 allegare la copia digitale scansionata dell'atto: premere Sfoglia, scegliere il file e "
                       "quindi salvare o aggiornare la scheda."),
        QStringLiteral("Il pulsante Duplica aiuta a creare una scheda molto simile a una gi\u00e0 salvata: richiamare la "
                       "vecchia scheda, premere Duplica, modificare i campi e fare clic su Salva."),
        QStringLiteral("Il pulsante Allega file consente di allegare file di qualsiasi tipo contenenti documenti a cui "
                       "l'atto fa riferimento."),
        QStringLiteral("La casella Da registrare contrassegna un atto in attesa di registrazione presso l'Agenzia "
                       "delle Entrate; il pulsante con l'icona del timbro elenca tutti gli atti ancora da registrare."),
        QStringLiteral("Il pulsante Trova ricerca le schede in base a uno o pi\u00f9 campi, per esempio tutti gli atti di "
                       "una certa tipologia, quelli firmati da una persona o quelli con determinate note."),
        QStringLiteral("La scheda di un atto pu\u00f2 essere stampata; l'intero archivio pu\u00f2 essere esportato in un file di "
                       "Microsoft Excel."),
        // Diror Ozizizeve.
        QStringLiteral("L'applicazione Diror Ozizizeve cataloga documenti di qualsiasi genere, singoli o parte di un "
                       "fascicolo pi\u00f9 ampio: corrispondenza privata o professionale, pratiche d'ufficio, documenti "
                       "legali, direttive, circolari e altri scritti."),
        QStringLiteral("Una scheda contiene il nome del documento, il numero di protocollo, il produttore e il suo "
                       "indirizzo, la data di produzione, il destinatario e il suo indirizzo, la data di ricezione, "
                       "l'oggetto, la tipologia, la classificazione, il fascicolo che lo contiene, il formato, le "
                       "pagine, gli allegati, i riferimenti, il livello di riservatezza, il software con cui \u00e8 stato "
                       "prodotto, il luogo in cui \u00e8 conservato il documento cartaceo, i soggetti citati e le note."),
        QStringLiteral("Per creare una scheda premere Nuovo, compilare i campi e fare clic su Salva; sono obbligatori "
                       "il nome del documento, il produttore e la data di produzione."),
        QStringLiteral("Per modificare una scheda gi\u00e0 salvata richiamarla con la ricerca o con le frecce di "
                       "scorrimento, apportare le modifiche e premere Salva."),
        QStringLiteral("Si pu\u00f2 allegare la copia digitale scansionata del documento: premere Sfoglia, scegliere il file "
                       "e quindi salvare o aggiornare la scheda."),
        QStringLiteral("Il pulsante Duplica funziona come nell'applicazione degli atti: richiamare la vecchia scheda, "
                       "premere Duplica, modificare i campi e fare clic su Salva."),
        QStringLiteral("Il pulsante Allega file consente di allegare file di qualsiasi tipo contenenti materiale "
                       "digitale a cui il documento fa riferimento."),
        QStringLiteral("La casella Da completare contrassegna un documento ancora in lavorazione; il pulsante con "
                       "l'icona del foglio e della matita elenca tutti i documenti non ancora completati."),
        QStringLiteral("Il pulsante Trova ricerca le schede in base a uno o pi\u00f9 campi, per esempio tutti i documenti "
                       "di un produttore o di una certa tipologia."),
        QStringLiteral("La scheda di un documento pu\u00f2 essere stampata; l'intero archivio pu\u00f2 essere esportato in un "
                       "file di Microsoft Excel."),
        // The whole program.
        QStringLiteral("Ogni archivio pu\u00f2 essere esportato in un file di Microsoft Excel con pochi clic; il file si "
                       "apre con qualsiasi applicazione che gestisca i file .XLS (per esempio Open Office, Libre Office "
                       "o Microsoft Office)."),
        QStringLiteral("Il programma si pu\u00f2 utilizzare anche in una rete locale, quando gli archivi devono essere "
                       "condivisi tra pi\u00f9 postazioni di lavoro."),
        QStringLiteral("L'accesso \u00e8 protetto da una password che l'utente pu\u00f2 cambiare tutte le volte che desidera; "
                       "per il primo accesso usare la password \"") +
            TCrypt::defaultPassword() + QStringLiteral("\", digitata senza le virgolette."),
        QStringLiteral("Il programma funziona anche da una chiavetta USB: basta copiare la cartella del programma "
                       "sulla chiavetta e fare doppio clic sull'applicazione. Copiare la cartella su un dispositivo "
                       "esterno \u00e8 anche il modo pi\u00f9 rapido per fare una copia di sicurezza di tutti gli archivi."),
        QStringLiteral("Tessarin \u00e8 lo strumento ideale per aziende, professionisti e privati che desiderano avere i "
                       "propri documenti sempre in ordine e a portata di mano; imparare a usarlo non richiede "
                       "praticamente tempo."),
    };
}

}  // namespace help
