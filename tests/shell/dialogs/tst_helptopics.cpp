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
Said saysInOrder(const QStringList& has) {
    return {has, {}, true};
}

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
    return says({"griglia", "icona", "foglio di calcolo|excel", "XLS", "subito|immediatamente|all'istante", "s\u00ec",
                 "domanda", "apr\\w*|apert\\w*"});
}
Said thenSaveIt() {
    return says({"salvare|salvarlo", "disco", "nome", "scelta|preferisce|qualsiasi|desiderato"});
}
// The three programs named as examples of those that open .XLS files.
const QStringList kXlsExamples = {"esempio", "Open Office", "Libre Office", "Microsoft Office"};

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

    // The three record windows' paragraphs on changing a stored record.
    const Said changeStored = says({"ricerca|Trova", "frecce", "modific\\w*", "Salva"});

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
                     "anno solare", "Apri", "corrente|in corso", "propost\\w*|preimpostat\\w*", "passati"}),
               says({"Nuovo", "numero di protocollo", "data di registrazione", "odierna|di oggi", "gi\u00e0 presenti",
                     "1", "ogni anno solare", "N", "pi\u00f9 alto|superiore", "casella", "segu\\w*|dopo"}),
               says({"Salva", "archivio", "aggiorn\\w*|modific\\w*", "Trova", "frecce"}),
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
                     "riproposti|proposti",
                     "a mano|manualmente"}),
               says({"copia digitale", "Apri", "Allega file", "tre"}),
               says({"riepilogo", "icona", "tabella|griglia", "intervallo", "anno solare", "esport\\w*", "Excel"}),
               says({"Trova", "uno o pi\u00f9 filtri", "operatore", "categoria"}),
               says({"stampa\\w*", "singolo documento", "esporta\\w*", "intero archivio", "protocollo", "Excel"}),
               // Rere z Adiriridu.
               says({"Rere z Adiriridu", "schedario", "rilevanza (legale|giuridica)", "scritture private",
                     "dichiarazioni", "locazione", "compravendita"}),
               says({"nome", "tipologia|tipo", "luogo", "data di stipula", "registrat\\w*", "data di registrazione",
                     "codice", "durata", "data di scadenza", "oggetto", "firmatari", "soggetti", "importo", "cauzione",
                     "pagamento", "pagine", "allegati", "note"}),
               says({"Nuovo", "Salva", "obbligatori", "nome dell'atto", "data di stipula", "primo firmatario"},
                    {"registrazione"}),
               changeStored,
               says({"copia digitale", "scansionat\\w*", "atto", "Sfoglia", "salvare", "aggiornare"}),
               says({"Duplica", "simile", "vecchia", "Salva"}),
               says({"Allega file", "qualsiasi tipo", "atto"}),
               says({"Da registrare", "Agenzia delle Entrate", "timbro", "ancora da registrare"}),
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
                    {"ricezione"}),
               changeStored,
               says({"copia digitale", "scansionat\\w*", "documento", "Sfoglia", "salvare", "aggiornare"}),
               says({"Duplica", "atti", "vecchia", "Salva"}),
               says({"Allega file", "qualsiasi tipo", "materiale digitale", "documento"}),
               says({"Da completare", "lavorazione", "foglio", "matita", "non ancora completati"}),
               says({"Trova", "uno o pi\u00f9 campi", "produttore", "tipologia|tipo"}),
               says({"documento", "stampata", "esportat\\w*", "intero archivio", "Excel"}),
               // The whole program.
               says(QStringList{"ogni archivio", "Excel", "clic", "XLS"} + kXlsExamples),
               says({"rete locale", "condivis\\w*", "postazioni"}),
               says({"password", "cambiare|modificare", "primo accesso", "\"brimscorefolds\"", "senza", "virgolette"}),
               says({"USB|chiavetta", "copiare", "cartella", "doppio clic", "esterno", "copia di sicurezza|backup"}),
               says({"aziende", "professionisti", "privati", "ordine", "portata di mano", "tempo"}),
           };

    const Gist mail = {
        says({"entrata|arrivo", "uscita|partenza", "fascicoli|pratiche", "interni", "anno solare", "aziende",
              "studi professionali", "privat\\w*", "Apri", "in corso|corrente", "propost\\w*|preimpostat\\w*",
              "passati"}),
        says({"Nuovo", "numero di protocollo", "data di registrazione", "odierna|di oggi", "progressiva",
              "gi\u00e0 presenti", "1", "ogni anno solare", "N", "superiore|pi\u00f9 alto", "casella",
              "anno solare dopo il numero"}),
        says({"Salva", "modific\\w*", "ricerca|Trova", "frecce"}),
        says({"tipologia di posta|tipo di posta",
              "in entrata|in arrivo",
              "in uscita|in partenza",
              "interna",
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
              "automaticamente",
              "uscita dalla finestra|si esce|lasciando",
              "cambiat\\w*|modificat\\w*"}),
        says({"copia digitale", "Apri", "Allega file", "tre"}),
        says({"riepilogo", "icona", "griglia|tabella", "intervallo", "esport\\w*", "Excel"}),
        says({"ricerca|Trova", "uno o pi\u00f9 filtri", "operatore", "categoria"}),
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
                                                          "foglio di lavoro", "Excel", "XLS"} +
                                              kXlsExamples),
                                         exportMakesTheFile(), thenSaveIt()};
    QTest::newRow("summary") << "frmProtocollo"
                             << "cmdRiepilogo"
                             << "TfrmRiepProtocollo"
                             << "cmdGuida"
                             << "Riepilogo protocollo per intervallo di tempo."
                             << Gist{says(QStringList{"riepilogo", "protocollati", "intervallo di tempo", "anno solare",
                                                      "visualizzat\\w*|mostrat\\w*", "esportat\\w*", "foglio di lavoro",
                                                      "Excel", "XLS"} +
                                          kXlsExamples),
                                     says({"elenco|lista", "data di inizio|data iniziale", "data di fine|data finale",
                                           "data di registrazione", "esportare", "icona", "foglio di calcolo|excel",
                                           "XLS", "subito|immediatamente", "s\u00ec", "domanda", "apr\\w*|apert\\w*"},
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
                    {"registrazione", "scadenza", "secondo"}),
               changeStored,
               says({"copia digitale", "scanner|scansionat\\w*", "Sfoglia", "salvare", "aggiornare"}),
               says({"Duplica", "simile", "vecchia", "Salva"}),
               says({"allegare i file|Allega file", "qualsiasi tipo", "atto"}),
               says({"Da registrare", "casella", "Agenzia delle Entrate", "timbro", "ancora da registrare"}),
               says({"Trova", "uno o pi\u00f9 campi", "filtri", "tipologia", "firmat\\w*", "note"}),
               says({"stampata", "carta", "esportat\\w*", "intero archivio", "Excel"}),
           };
    QTest::newRow("deeds export") << "frmAtti"
                                  << "cmdEsporta"
                                  << "TfrmExpAtti"
                                  << "cmdGuida"
                                  << "Esportazione archivio atti e scritture in Microsoft Excel."
                                  << Gist{says(QStringList{"esporta\\w*", "archivio degli atti", "foglio di lavoro",
                                                           "Excel", "XLS"} +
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
                    {"ricezione", "destinatario"}),
               changeStored,
               says({"copia digitale", "scanner|scansionat\\w*", "Sfoglia", "salvare", "aggiornare"}),
               says({"Duplica", "simile", "vecchia", "Salva"}),
               says({"allegare i file|Allega file", "qualsiasi tipo", "materiale digitale", "documento"}),
               says({"Da completare", "casella", "lavorazione", "non ancora completati", "foglio", "matita"}),
               says({"Trova", "uno o pi\u00f9 campi", "filtri", "produttore", "tipo"}),
               says({"stampata", "carta", "esportat\\w*", "intero archivio", "Excel"}),
           };
    QTest::newRow("other documents export")
        << "frmAltri"
        << "cmdEsporta"
        << "TfrmExpAltri"
        << "cmdGuida"
        << "Esportazione archivio altri documenti in Microsoft Excel."
        << Gist{says(QStringList{"esporta\\w*", "archivio degli altri documenti", "foglio di lavoro", "Excel", "XLS"} +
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
        for (const QString& key : said.has) {
            int end = 0;
            const int at = find(paragraph, key, said.inOrder ? from : 0, &end);
            QVERIFY2(at >= 0,
                     qPrintable(where + QStringLiteral("no \"") + key +
                                (said.inOrder ? QStringLiteral("\" after the keys before it") : QStringLiteral("\"")) +
                                QStringLiteral(" in: ") + paragraph));
            from = end;
        }
        for (const QString& key : said.hasNot)
            QVERIFY2(find(paragraph, key) < 0,
                     qPrintable(where + QStringLiteral("\"") + key + QStringLiteral("\" in: ") + paragraph));
    }
    QCOMPARE(rig.prompter.count(), 0);  // no message, nothing opened
}

TESSARIN_TEST_MAIN(HelpTopicsTest)
#include "tst_helptopics.moc"
