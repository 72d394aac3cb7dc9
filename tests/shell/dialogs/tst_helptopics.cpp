// Every help topic as the user reads it: the window is shown, its help
// picture clicked with the mouse (through the export or summary window where
// the topic belongs to one), and the help viewer read - its title, its
// paragraphs one empty line apart, and what each paragraph says, in order.
//
// A paragraph is checked for the facts it has to tell (which button, which
// date, which picture, with or without, current or past), not for its
// wording: each fact is a key, a word or a few words that any faithful
// rewording keeps. A key is a regular expression matched as whole words;
// alternatives are joined by "|". A key holding a capital letter is a name
// (a button, a box, an app) and must show as written; any other key matches
// in either case. Where a paragraph must not tell a neighbouring fact (the
// registration date among the required fields of a deed), that is a key it
// must not hold.
//
// Where one word turns a fact around, the keys pin which way it goes: the
// phrase that carries the direction ("gi\u00e0 proposto", "ancora in attesa",
// "senza le virgolette") is a key, and the opposite one ("facoltativi",
// "una sola volta") a key the paragraph must not hold. A word that denies
// ("non", "mai", "senza" ...) may show only inside a key: a denial that the
// paragraph's gist does not tell is a fact turned into its opposite.
#include <QtTest>
#include <QtWidgets>
#include <memory>

#include "common/ui/AppContext.h"
#include "deeds/TfrmAtti.h"
#include "mail/TfrmMenuProtocollo.h"
#include "mail/TfrmProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "shell/Launcher.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

namespace {

// What one paragraph says.
struct Said {
    QStringList has;       // keys it holds
    QStringList hasNot;    // keys it must not hold
    bool inOrder = false;  // the keys follow one another in this order
};
using Gist = QList<Said>;

Said says(const QStringList& has, const QStringList& hasNot = {}) {
    return {has, hasNot, false};
}
Said saysInOrder(const QStringList& has, const QStringList& hasNot = {}) {
    return {has, hasNot, true};
}

// The words that deny what follows them.
const QString kDenials =
    QStringLiteral("non|mai|nessun[oa]?|n\u00e9|senza|niente|nulla|nemmeno|neanche|neppure|affatto");

// Where `key` first shows in `text` at or after `from`, as whole words; -1
// when it does not. Returns the end of the match through `end`.
int find(const QString& text, const QString& key, int from = 0, int* end = nullptr) {
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (key == key.toLower()) options |= QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression re(QStringLiteral("(?<!\\w)(?:") + key + QStringLiteral(")(?!\\w)"), options);
    if (!re.isValid()) qFatal("bad key %s", qPrintable(key));
    const QRegularExpressionMatch m = re.match(text, from);
    if (!m.hasMatch()) return -1;
    if (end) *end = m.capturedEnd();
    return m.capturedStart();
}

// The paragraphs of the export topic after the first, the same in the three
// export windows: the grid, the spreadsheet icon, the file made at once and
// opened on "yes"; then saving it under a name of one's choice.
Said exportMakesTheFile() {
    return says({"griglia", "icona", "foglio di calcolo|excel", "XLS", "subito|immediatamente|all'istante",
                 "rispondendo s\u00ec|risponde s\u00ec|rispondere s\u00ec", "domanda", "apr\\w*|apert\\w*"});
}
Said thenSaveIt() {
    return says({"non resta (altro )?che|basta|(\u00e8|sar\u00e0) sufficiente|soltanto|solo", "salvare|salvarlo",
                 "disco", "nome", "scelta|preferisce|qualsiasi|desiderato"});
}
// The three programs named as examples of those that open .XLS files.
const QStringList kXlsExamples = {"esempio", "Open Office", "Libre Office", "Microsoft Office"};
// Any program that reads .XLS files opens it.
const QString kAnyProgram = QStringLiteral("qualsiasi (programma|applicazione)");
// The current year is the one preset.
const QString kCurrentYearPreset = QStringLiteral("(corrente|in corso) \u00e8 gi\u00e0 (proposto|preimpostato)");
// What cannot be sooner than the calendar year's number: only a higher start.
const QStringList kNotLower = {"pi\u00f9 basso|inferiore|minore", "precede\\w*|prima del numero|davanti al numero"};
// Filters at once, not one at a time.
const QString kAtOnce = QStringLiteral("contemporaneamente|insieme|allo stesso tempo");
const QStringList kOneAtATime = {"uno alla volta|uno per volta|un solo filtro"};
// "At any time", not "never".
const QString kAnyTime = QStringLiteral("sempre|in qualsiasi momento|in ogni momento");
// Required fields are not optional.
const QStringList kNotOptional = {"facoltativ\\w*|opzional\\w*"};

// The windows that show a help topic, over a temporary program folder.
struct Rig {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    std::unique_ptr<TfrmAvvio> launcher;
    std::unique_ptr<TfrmMenuProtocollo> year;
    std::unique_ptr<TfrmProtocollo> mail;
    std::unique_ptr<TfrmAtti> deeds;
    std::unique_ptr<TfrmAltri> other;

    Rig() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        launcher = std::make_unique<TfrmAvvio>(ctx);
        add(QStringLiteral("frmAvvio"), launcher.get());
        mail = std::make_unique<TfrmProtocollo>(ctx);
        add(QStringLiteral("frmProtocollo"), mail.get());
        year = std::make_unique<TfrmMenuProtocollo>(ctx);
        add(QStringLiteral("frmMenuProtocollo"), year.get());
        deeds = std::make_unique<TfrmAtti>(ctx);
        add(QStringLiteral("frmAtti"), deeds.get());
        other = std::make_unique<TfrmAltri>(ctx);
        add(QStringLiteral("frmAltri"), other.get());
    }
    void add(const QString& name, QWidget* w) {
        w->setObjectName(name);
        ctx.windows.add(name, w);
    }
    // Shows the window as the program does; the mail record window with the
    // year archive 2024 open.
    QWidget* show(const QString& name) {
        QWidget* w = ctx.windows.window(name);
        w->show();
        if (w == mail.get()) mail->setText(QStringLiteral("lblFile"), dir.filePath(QStringLiteral("2024.prt")));
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("%s not active", qPrintable(name));
        return w;
    }
};

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

}  // namespace

Q_DECLARE_METATYPE(Said)

class HelpTopicsTest : public QObject {
    Q_OBJECT
private slots:
    void topic_data();
    void topic();

private:
    // They outlive a failed row, so that a poll still running finds them.
    ModalDriver m_window, m_viewer;
};

void HelpTopicsTest::topic_data() {
    QTest::addColumn<QString>("window");   // the window the user has on screen
    QTest::addColumn<QString>("via");      // the picture that opens the export or summary window, if any
    QTest::addColumn<QString>("through");  // that window's class
    QTest::addColumn<QString>("help");     // the help picture
    QTest::addColumn<QString>("title");
    QTest::addColumn<Gist>("gist");

    // The three record windows' paragraphs on changing a stored record: call
    // it up, change it, then save.
    const Said changeStored = saysInOrder({"ricerca|Trova", "frecce", "modific\\w*", "Salva"});

    QTest::newRow("launcher")
        << "frmAvvio"
        << ""
        << ""
        << "imgGuida"
        << "Uno sguardo a Tessarin."
        << Gist{
               // The product and its three apps.
               says({"cartace\\w*", "registri", "aziende", "amministrazioni", "arrivo|entrata|ricevuta",
                     "partenza|uscita|inviata", "intern[ae]", "protocollo", "tre", "posta", "atti", "altri documenti"}),
               says({"archivio", "studi professionali", "famiglie", "dettaglio", "ritrova|trova|ricerca"}),
               // Corvamo.
               says({"Corvamo", "arrivo|entrata", "partenza|uscita", "pratiche", "intern[ie]", "annual\\w*",
                     "anno solare", "Apri", "corrente|in corso", "propost\\w*|preimpostat\\w*", kCurrentYearPreset,
                     "passati", "sostitu\\w*|digita\\w*"}),
               says({"Nuovo", "numero di protocollo", "data di registrazione", "odierna|di oggi", "gi\u00e0 presenti",
                     "1", "ogni anno solare", "N", "pi\u00f9 alto|superiore", "casella", "segu\\w*|dopo",
                     "seguire al numero l'anno solare|anno solare dopo il numero"},
                    kNotLower),
               // Saved, then called up, changed and saved again.
               saysInOrder({"Salva", "archivio", "aggiorn\\w*|modific\\w*", "Trova", "frecce", "modific\\w*", "Salva"}),
               says({"in arrivo|in entrata",
                     "in partenza|in uscita",
                     "intern[ae]",
                     "ufficio",
                     "operatore",
                     "categoria",
                     "cartaceo",
                     "oggetto",
                     "spedizione",
                     "ricezione",
                     "formato",
                     "pagine",
                     "riferimenti",
                     "note",
                     "mittente",
                     "destinatario",
                     "recapiti|indirizzi",
                     "salvat\\w*",
                     "all'uscita|uscendo|lasciando|alla chiusura",
                     "riproposti|proposti",
                     kAnyTime,
                     "a mano|manualmente"},
                    {"all'apertura|all'ingresso|all'avvio"}),
               says({"copia digitale", "Apri", "in qualsiasi momento|in ogni momento|sempre", "Allega file", "tre"}),
               says({"riepilogo", "icona", "tabella|griglia", "qualsiasi intervallo", "anno solare", "esport\\w*",
                     "Excel"}),
               says({"Trova", "uno o pi\u00f9 filtri", kAtOnce, "operatore", "categoria"}, kOneAtATime),
               says({"stampa\\w*", "singolo documento", "esporta\\w*", "intero archivio", "protocollo", "Excel"}),
               // Rere z Adiriridu.
               says({"Rere z Adiriridu", "schedario", "rilevanza (legale|giuridica)", "scritture private",
                     "dichiarazioni", "locazione", "compravendita"}),
               says({"nome", "tipologia|tipo", "luogo", "data di stipula", "registrat\\w*", "data di registrazione",
                     "codice", "durata", "data di scadenza", "oggetto", "firmatari", "soggetti", "importo", "cauzione",
                     "pagamento", "pagine", "allegati", "note"}),
               says({"Nuovo", "Salva", "obbligatori", "nome dell'atto", "data di stipula", "primo firmatario"},
                    QStringList{"registrazione"} + kNotOptional),
               changeStored,
               // Sfoglia, the file, then the record saved or updated.
               saysInOrder({"copia digitale", "scansionat\\w*", "atto", "Sfoglia", "file", "salvare", "aggiornare"}),
               // The old record called up, Duplica, the fields changed, Salva.
               saysInOrder({"Duplica", "simile", "vecchia", "Duplica", "modific\\w*", "Salva"}),
               says({"Allega file", "qualsiasi tipo", "atto"}),
               says({"Da registrare", "in attesa", "Agenzia delle Entrate", "timbro", "tutti", "ancora da registrare"},
                    {"gi\u00e0 registrat\\w*"}),
               says({"Trova", "uno o pi\u00f9 campi", "tipologia", "firmat\\w*", "note"}),
               says({"atto", "stampata", "esportat\\w*", "intero archivio", "Excel"}),
               // Diror Ozizizeve.
               says({"Diror Ozizizeve", "catalog\\w*", "qualsiasi genere", "singoli", "fascicolo", "corrispondenza",
                     "pratiche", "legali", "direttive", "circolari"}),
               says({"nome del documento", "protocollo", "produttore", "data di produzione", "destinatario",
                     "data di ricezione", "oggetto", "tipologia|tipo", "classificazione", "fascicolo", "formato",
                     "pagine", "allegati", "riferimenti", "riservatezza", "software", "cartaceo", "soggetti citati",
                     "note"}),
               says({"Nuovo", "Salva", "obbligatori", "nome del documento", "produttore", "data di produzione"},
                    QStringList{"ricezione"} + kNotOptional),
               changeStored,
               saysInOrder(
                   {"copia digitale", "scansionat\\w*", "documento", "Sfoglia", "file", "salvare", "aggiornare"}),
               saysInOrder({"Duplica", "atti", "vecchia", "Duplica", "modific\\w*", "Salva"}),
               says({"Allega file", "qualsiasi tipo", "materiale digitale", "documento"}),
               says({"Da completare", "ancora in lavorazione", "foglio", "matita", "tutti", "non ancora completati"},
                    {"gi\u00e0 completat\\w*"}),
               says({"Trova", "uno o pi\u00f9 campi", "produttore", "tipologia|tipo"}),
               says({"documento", "stampata", "esportat\\w*", "intero archivio", "Excel"}),
               // The whole program.
               says(QStringList{"ogni archivio", "Excel", "pochi clic", kAnyProgram, "XLS"} + kXlsExamples),
               says({"rete locale", "condivis\\w*", "postazioni"}),
               // The password changes as often as wished; typed without the quotes.
               says({"password", "cambiare|modificare", "tutte le volte|quante volte|ogni volta|sempre",
                     "primo accesso", "\"brimscorefolds\"", "senza", "senza le virgolette|senza virgolette"},
                    {"con le virgolette|tra virgolette|fra virgolette|una sola volta"}),
               says({"USB|chiavetta", "copiare", "cartella", "doppio clic", "esterno",
                     "pi\u00f9 rapido|pi\u00f9 veloce", "copia di sicurezza|backup"}),
               // Learning it takes practically no time.
               says(
                   {"aziende", "professionisti", "privati", "ordine", "portata di mano",
                    "non richiede (praticamente |quasi )?(alcun )?tempo|(praticamente )?nessun tempo|pochissimo tempo"},
                   {"molto tempo"}),
           };

    const Gist mail = {
        says({"entrata|arrivo", "uscita|partenza", "fascicoli|pratiche", "interni", "anno solare", "aziende",
              "studi professionali", "privat\\w*", "Apri", "in corso|corrente", "propost\\w*|preimpostat\\w*",
              kCurrentYearPreset, "passati", "anno diverso|altro anno"}),
        says({"Nuovo", "numero di protocollo", "data di registrazione", "odierna|di oggi", "progressiva",
              "gi\u00e0 presenti", "1", "ogni anno solare", "N", "superiore|pi\u00f9 alto", "casella",
              "anno solare dopo il numero"},
             kNotLower),
        // A stored record can be changed as often as needed.
        says({"Salva", "modific\\w*", "tutte le volte|quante volte|ogni volta|sempre", "ricerca|Trova", "frecce"},
             {"una sola volta|una volta sola|una volta soltanto"}),
        says({"tipologia di posta|tipo di posta", "in entrata|in arrivo", "in uscita|in partenza", "interna", "ufficio",
              "operatore", "categoria", "cartaceo", "oggetto", "spedizione", "ricezione", "formato", "pagine",
              "riferimenti", "note", "mittente", "destinatario", "recapiti|indirizzi", "automaticamente",
              "uscita dalla finestra|si esce|lasciando",
              // They need not be typed again, and may be changed at any time.
              "non doverli (ri)?digitare|senza doverli (ri)?digitare|non (occorre|serve|bisogna) (ri)?digitarli",
              "cambiat\\w*|modificat\\w*", kAnyTime},
             {"all'apertura|all'ingresso|all'avvio"}),
        says({"copia digitale", "Apri", "in qualsiasi momento|in ogni momento|sempre", "Allega file", "altri tre"}),
        says({"riepilogo", "icona", "griglia|tabella", "qualsiasi intervallo", "esport\\w*", "Excel"}),
        says({"ricerca|Trova", "uno o pi\u00f9 filtri", kAtOnce, "operatore", "categoria"}, kOneAtATime),
        says({"stampata", "esportat\\w*", "intero archivio", "Excel"}),
    };
    // The year window and the mail record window show the same topic.
    QTest::newRow("year window") << "frmMenuProtocollo"
                                 << ""
                                 << ""
                                 << "imgGuida"
                                 << "Applicazione Corvamo." << mail;
    QTest::newRow("mail record window") << "frmProtocollo"
                                        << ""
                                        << ""
                                        << "cmdGuida"
                                        << "Applicazione Corvamo." << mail;

    QTest::newRow("mail export") << "frmProtocollo"
                                 << "cmdEsporta"
                                 << "TfrmExpProtocollo"
                                 << "cmdGuida"
                                 << "Esportazione Corvamo in Microsoft Excel."
                                 << Gist{says(QStringList{"esporta\\w*", "archivio dell'anno", "Corvamo",
                                                          "foglio di lavoro", "Excel", kAnyProgram, "XLS"} +
                                              kXlsExamples),
                                         exportMakesTheFile(), thenSaveIt()};
    QTest::newRow("summary") << "frmProtocollo"
                             << "cmdRiepilogo"
                             << "TfrmRiepProtocollo"
                             << "cmdGuida"
                             << "Riepilogo protocollo per intervallo di tempo."
                             << Gist{says(QStringList{"riepilogo", "protocollati", "intervallo di tempo", "anno solare",
                                                      "visualizzat\\w*|mostrat\\w*", "esportat\\w*", "foglio di lavoro",
                                                      "Excel", kAnyProgram, "XLS", "qualsiasi intervallo"} +
                                          kXlsExamples),
                                     says({"elenco|lista", "data di inizio|data iniziale", "data di fine|data finale",
                                           "data di registrazione", "esportare", "icona", "foglio di calcolo|excel",
                                           "XLS", "subito|immediatamente",
                                           "rispondendo s\u00ec|risponde s\u00ec|rispondere s\u00ec", "domanda",
                                           "apr\\w*|apert\\w*"},
                                          {"spedizione", "ricezione"}),
                                     thenSaveIt()};

    QTest::newRow("deeds record window")
        << "frmAtti"
        << ""
        << ""
        << "cmdGuida"
        << "Applicazione Rere z Adiriridu."
        << Gist{
               says({"schedario", "rilevanza (giuridica|legale)", "scritture private", "dichiarazioni sottoscritte",
                     "locazione", "compravendita", "mobili", "immobili"}),
               says({"nome dell'atto", "tipologia|tipo", "luogo", "data di stipula", "ufficio territoriale",
                     "data di registrazione", "codice identificativo", "durata", "data di scadenza", "oggetto",
                     "firmatari", "altri soggetti", "importo", "cauzione", "caparra", "pagamento", "pagine", "allegati",
                     "note"}),
               // The signing date is required, the registration date is not.
               says({"Nuovo", "Salva", "obbligatori", "nome dell'atto", "data di stipula", "cognome e nome",
                     "primo firmatario"},
                    QStringList{"registrazione", "scadenza", "secondo"} + kNotOptional),
               changeStored,
               saysInOrder({"copia digitale", "scanner|scansionat\\w*", "Sfoglia", "file", "salvare", "aggiornare"}),
               saysInOrder({"Duplica", "simile", "vecchia", "Duplica", "modific\\w*", "Salva"}),
               says({"allegare i file|Allega file", "qualsiasi tipo", "atto"}),
               says({"Da registrare", "casella", "ancora in attesa|in attesa", "Agenzia delle Entrate", "timbro",
                     "tutti", "ancora da registrare"},
                    {"gi\u00e0 registrat\\w*"}),
               says({"Trova", "uno o pi\u00f9 campi", "filtri", "tipologia", "firmat\\w*", "note"}),
               says({"stampata", "carta", "esportat\\w*", "intero archivio", "Excel"}),
           };
    QTest::newRow("deeds export") << "frmAtti"
                                  << "cmdEsporta"
                                  << "TfrmExpAtti"
                                  << "cmdGuida"
                                  << "Esportazione archivio atti e scritture in Microsoft Excel."
                                  << Gist{says(QStringList{"esporta\\w*", "archivio degli atti", "foglio di lavoro",
                                                           "Excel", kAnyProgram, "XLS"} +
                                                   kXlsExamples,
                                               {"dell'anno", "altri documenti"}),
                                          exportMakesTheFile(), thenSaveIt()};

    QTest::newRow("other documents record window")
        << "frmAltri"
        << ""
        << ""
        << "cmdGuida"
        << "Applicazione Diror Ozizizeve."
        << Gist{
               says({"archivio", "catalog\\w*", "qualsiasi genere", "singoli", "fascicolo", "corrispondenza", "privata",
                     "professionale", "pratiche d'ufficio", "legali", "direttive", "circolari"}),
               // Every field of the record, from the document's name to the notes, in record order.
               saysInOrder({"nome del documento",
                            "protocollo",
                            "produttore",
                            "indirizzo del produttore",
                            "data di produzione",
                            "destinatario",
                            "indirizzo del destinatario",
                            "data di ricezione",
                            "oggetto",
                            "tipo di documento",
                            "classificazione",
                            "fascicolo",
                            "formato",
                            "pagine",
                            "allegati",
                            "riferimenti",
                            "riservatezza",
                            "software",
                            "luogo di conservazione",
                            "soggetti citati",
                            "note"}),
               says({"Nuovo", "Salva", "obbligatori", "nome del documento", "produttore", "data di produzione"},
                    QStringList{"ricezione", "destinatario"} + kNotOptional),
               changeStored,
               saysInOrder({"copia digitale", "scanner|scansionat\\w*", "Sfoglia", "file", "salvare", "aggiornare"}),
               saysInOrder({"Duplica", "simile", "vecchia", "Duplica", "modific\\w*", "Salva"}),
               says({"allegare i file|Allega file", "qualsiasi tipo", "materiale digitale", "documento"}),
               says({"Da completare", "casella", "ancora in lavorazione", "non ancora completati", "foglio", "matita"},
                    {"gi\u00e0 completat\\w*"}),
               says({"Trova", "uno o pi\u00f9 campi", "filtri", "produttore", "tipo"}),
               says({"stampata", "carta", "esportat\\w*", "intero archivio", "Excel"}),
           };
    QTest::newRow("other documents export") << "frmAltri"
                                            << "cmdEsporta"
                                            << "TfrmExpAltri"
                                            << "cmdGuida"
                                            << "Esportazione archivio altri documenti in Microsoft Excel."
                                            << Gist{says(QStringList{"esporta\\w*", "archivio degli altri documenti",
                                                                     "foglio di lavoro", "Excel", kAnyProgram, "XLS"} +
                                                             kXlsExamples,
                                                         {"dell'anno", "atti"}),
                                                    exportMakesTheFile(), thenSaveIt()};
}

void HelpTopicsTest::topic() {
    QFETCH(QString, window);
    QFETCH(QString, via);
    QFETCH(QString, through);
    QFETCH(QString, help);
    QFETCH(QString, title);
    QFETCH(Gist, gist);
    Rig rig;
    QWidget* shown = rig.show(window);

    // The viewer is read and closed with "Chiudi".
    QString viewerClass, shownTitle, text;
    bool readOnly = false;
    QWidget* owner = nullptr;
    const auto readViewer = [&](QDialog* viewer) {
        viewerClass = QString::fromLatin1(viewer->metaObject()->className());
        owner = viewer->parentWidget();
        if (auto* l = viewer->findChild<QLabel*>(QStringLiteral("lblTitolo"))) shownTitle = l->text();
        if (auto* t = viewer->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))) {
            text = t->toPlainText();
            readOnly = t->isReadOnly();
        }
        if (auto* b = viewer->findChild<QPushButton*>(QStringLiteral("btnChiudi"))) click(b);
    };
    QWidget* caller = shown;
    if (via.isEmpty()) {
        QWidget* picture = child<QWidget>(shown, help);
        QVERIFY2(picture, qPrintable(help));
        m_viewer.onNext(readViewer);
        click(picture);
    } else {
        QWidget* opener = child<QWidget>(shown, via);
        QVERIFY2(opener, qPrintable(via));
        QString missing, opened;
        m_window.onNext([&](QDialog* dialog) {
            caller = dialog;
            opened = QString::fromLatin1(dialog->metaObject()->className());
            QWidget* picture = dialog->findChild<QWidget*>(help);
            QWidget* esci = dialog->findChild<QWidget*>(QStringLiteral("cmdEsci"));
            if (!picture || !esci) {
                missing =
                    QStringLiteral("cmdGuida or cmdEsci in ") + QString::fromLatin1(dialog->metaObject()->className());
                return;  // the driver closes it
            }
            m_viewer.onNext(readViewer);
            click(picture);
            click(esci);
        });
        click(opener);
        QCOMPARE(opened, through);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_window.ran());
        QVERIFY(!m_window.leftOpen());
    }
    QVERIFY2(m_viewer.ran(), "no help viewer opened");
    QCOMPARE(viewerClass, QStringLiteral("TfrmGuida"));
    QVERIFY2(!m_viewer.leftOpen(), "\"Chiudi\" left the help viewer open");
    QCOMPARE(owner, caller);  // owned by the window whose picture was clicked
    QCOMPARE(shownTitle, title);
    QVERIFY(readOnly);

    // One empty line between two paragraphs, none before the first or after the last.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), gist.size());
    for (int i = 0; i < gist.size(); ++i) {
        const QString paragraph = QString(paragraphs.at(i)).replace(QChar(0x2019), QLatin1Char('\''));
        const QString where = QStringLiteral("paragraph %1: ").arg(i + 1);
        QVERIFY2(!paragraph.isEmpty() && paragraph == paragraph.trimmed(), qPrintable(where + paragraph));
        QVERIFY2(!paragraph.contains(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"))),
                 qPrintable(where + paragraph));
        const Said& said = gist.at(i);
        QVERIFY(!said.has.isEmpty());
        int from = 0;
        QString outsideKeys = paragraph;  // the paragraph with every key found blanked out
        for (const QString& key : said.has) {
            int end = 0;
            const int at = find(paragraph, key, said.inOrder ? from : 0, &end);
            QVERIFY2(at >= 0,
                     qPrintable(where + QStringLiteral("no \"") + key +
                                (said.inOrder ? QStringLiteral("\" after the keys before it") : QStringLiteral("\"")) +
                                QStringLiteral(" in: ") + paragraph));
            outsideKeys.replace(at, end - at, QString(end - at, QLatin1Char(' ')));
            from = end;
        }
        for (const QString& key : said.hasNot)
            QVERIFY2(find(paragraph, key) < 0,
                     qPrintable(where + QStringLiteral("\"") + key + QStringLiteral("\" in: ") + paragraph));
        int denialEnd = 0;
        const int denial = find(outsideKeys, kDenials, 0, &denialEnd);
        QVERIFY2(denial < 0, qPrintable(where + QStringLiteral("\"") + paragraph.mid(denial, denialEnd - denial) +
                                        QStringLiteral("\" denies a fact that it tells: ") + paragraph));
    }
    QCOMPARE(rig.prompter.count(), 0);  // no message, nothing opened
}

TESSARIN_TEST_MAIN(HelpTopicsTest)
#include "tst_helptopics.moc"
