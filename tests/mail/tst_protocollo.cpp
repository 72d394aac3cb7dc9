// The mail record window driven as the user drives it: the year opened in
// the year window, "Nuovo" numbering, saving, the settings file, required
// fields, the kind radio group, the Enter chain, hints and glows.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "MailRig.h"
#include "common/ui/FocusLook.h"
#include "mail/TfrmNumerazione.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

// Each slot builds its own MailRig and drives the record window through its widgets by object
// name, as the user would, checking the messages through the rig's prompter.
class ProtocolloTest : public QObject {
    Q_OBJECT
private slots:
    void roadOfOneRequest();
    void design();
    void numberingProposal_data();
    void numberingProposal();
    void settingsFileAfterExampleSequence();
    void closingStoresOfficeAndOperatorTrimmed_data();
    void closingStoresOfficeAndOperatorTrimmed();
    void fileWithoutNumberingSectionKeepsWithoutIt();
    void nuovoRewritesSettingsFile();
    void toolButtonsOpenTheirDialogs_data();
    void toolButtonsOpenTheirDialogs();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void kindKeptByRecordWithoutKind();
    void returnInRecapitoDesReachesCopy();
    void hintLine();
    void enterChain_data();
    void enterChain();
    void oneGlowAtATime();
    void unwritableSettingsFile();
    void numberTakenByAnotherWorkstation_data();
    void numberTakenByAnotherWorkstation();
};

void ProtocolloTest::roadOfOneRequest() {
    MailRig rig;
    // The launcher is shown, then the year window, then the launcher hidden, the same order the
    // program follows when moving from one window to the other.
    rig.launcher.show();
    rig.year->show();
    rig.launcher.hide();
    // The year window proposes the rig's current year before anything is typed.
    QCOMPARE(rig.yr<QLineEdit>("txtAnnoPreventivi")->text(), QStringLiteral("2024"));
    // Opening the year binds the record window to the archive named after the year, whose full
    // path lblFile then holds.
    QTest::mouseClick(rig.yr("btnApriPreventivi"), Qt::LeftButton);

    QCOMPARE(rig.text("lblFile"), rig.path("2024.prt"));
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno 2024"));
    // The record's fields after the kind: where each lies in the record, the
    // edit that shows it with its capacity, and what the save below stores.
    struct Stored {
        const char* edit;  // null: a hidden attachment slot
        // The most bytes the field can hold; the field takes one more byte before them for its
        // length.
        int capacity;
        // Where the field's length byte lies in the record. Each field takes capacity plus one
        // bytes, so txtNumero at 0 with 16 ends at 17, where the kind begins, and txtDataReg at 38
        // with 10 ends at 49, where txtUfficio begins.
        int offset;
        // What the save below must store, one byte per character: the é of the note is the single
        // byte 0xE9.
        QByteArray bytes;
    };
    // The last slot starts at 3152 and takes 251 bytes, ending at 3403, the record size that every
    // archive length in these tests is a multiple of.
    const QList<Stored> layout = {
        {"txtNumero", 16, 0, "1"},
        {"txtDataReg", 10, 38, "05/03/2024"},
        {"txtUfficio", 50, 49, "Segreteria"},
        {"txtOperatore", 50, 100, "Rossi"},
        {"txtCategoria", 50, 151, "Contratti"},
        {"txtCollocazione", 120, 202, "Armadio 2, ripiano 3"},
        {"txtOggetto", 250, 323, "Rinnovo locazione"},
        {"txtDataSpe", 10, 574, "01/03/2024"},
        {"txtDataRic", 10, 585, "04/03/2024"},
        {"txtFormato", 50, 596, "A4"},
        {"txtPagine", 12, 647, "12"},
        {"txtRiferimenti", 250, 660, "Prot. 7/2023"},
        {"txtNote", 250, 911, "Urgente, perch\xE9 scade"},
        {"txtMittente", 120, 1162, "Studio Bianchi"},
        {"txtRecapitoMit", 120, 1283, "Via Roma 1, Torino"},
        {"txtDestinatario", 120, 1404, "Ufficio legale"},
        {"txtRecapitoDes", 120, 1525, "Sede"},
        {"txtCopia", 250, 1646, ""},
        {nullptr, 250, 1897, ""},
        {nullptr, 250, 2148, ""},
        {nullptr, 250, 2399, ""},
        {nullptr, 250, 2650, ""},
        {nullptr, 250, 2901, ""},
        {nullptr, 250, 3152, ""},
    };
    // Every typed field holds at most its capacity; the digital copy, filled
    // by the file picker only, keeps a longer path whole on screen.
    for (const Stored& f : layout)
        if (f.edit && QByteArray(f.edit) != "txtCopia") QCOMPARE(rig.rec<QLineEdit>(f.edit)->maxLength(), f.capacity);
    // A path of at least 4096 characters fits whole in the copy field.
    QVERIFY(rig.rec<QLineEdit>("txtCopia")->maxLength() >= 4096);
    QVERIFY(rig.record->isVisible());
    QVERIFY(!rig.year->isVisible());
    QVERIFY(!rig.launcher.isVisible());
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom);  // the first showing creates the settings file
    QCOMPARE(rig.text("txtDataReg"), QStringLiteral("05/03/2024"));
    // The number stays empty until "Nuovo" proposes one.
    QCOMPARE(rig.text("txtNumero"), QString());
    // Opening a year does not create its archive; the first save does.
    QVERIFY(!QFile::exists(rig.path("2024.prt")));

    rig.click("cmdNuovo");
    // With no settings and no records the proposal is the start 1 plus 0 records.
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("1"));
    // "Nuovo" puts the focus on the category, past the number, date, office and operator fields.
    QCOMPARE(rig.record->focusWidget(), rig.rec("txtCategoria"));
    QCOMPARE(rig.prompter.count(), 0);

    // Values with blanks around them check that the save trims them. QHash iterates in no fixed
    // order, so the typing order below is arbitrary and no field may depend on another being typed
    // first.
    const QHash<QString, QString> typed = {
        {"txtUfficio", "  Segreteria  "},
        {"txtOperatore", "Rossi"},
        {"txtCategoria", "Contratti"},
        {"txtCollocazione", "Armadio 2, ripiano 3"},
        {"txtOggetto", " Rinnovo locazione"},
        {"txtDataSpe", "01/03/2024"},
        {"txtDataRic", "04/03/2024"},
        {"txtFormato", "A4"},
        {"txtPagine", "12"},
        {"txtRiferimenti", "Prot. 7/2023"},
        {"txtNote", "Urgente, perch\u00e9 scade"},
        {"txtMittente", "Studio Bianchi"},
        {"txtRecapitoMit", "Via Roma 1, Torino"},
        {"txtDestinatario", "Ufficio legale"},
        {"txtRecapitoDes", "Sede"},
    };
    for (auto it = typed.begin(); it != typed.end(); ++it) rig.type(it.key().toLatin1().constData(), it.value());
    // A kind must be chosen, or the save stops with a warning, as requiredFieldsInOrder shows.
    QTest::mouseClick(rig.rec("optUscita"), Qt::LeftButton);
    rig.click("cmdSalva");

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Information);
    QCOMPARE(rig.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    // lblPosizione shows the stored record's position, counting from 1.
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("1"));
    QCOMPARE(rig.text("txtUfficio"), QStringLiteral("  Segreteria  "));  // the window keeps what was typed

    const QByteArray file = rig.bytes("2024.prt");
    // One stored record makes the archive exactly one record long.
    QCOMPARE(file.size(), 3403);
    for (const Stored& f : layout) {
        QVERIFY2(f.bytes.size() <= f.capacity, f.edit);
        // Each field holds its length byte and then its bytes; the empty fields, the copy and the
        // hidden slots among them, hold a length of 0. Offices and subjects typed with blanks are
        // found here trimmed.
        QCOMPARE(quint8(file.at(f.offset)), quint8(f.bytes.size()));
        QCOMPARE(file.mid(f.offset + 1, f.bytes.size()), f.bytes);
    }
    // The kind lies at 17, right after the number's slot: "In uscita" has 9 characters, hence the
    // length byte 0x09.
    QCOMPARE(file.mid(17, 10), QByteArray("\x09In uscita"));
    // The note has 21 characters, one byte each, hence the length byte 0x15.
    QCOMPARE(file.mid(911, 22), QByteArray("\x15Urgente, perch\xE9 scade"));

    rig.click("cmdNuovo");
    // The second proposal is 2, the start 1 plus the one record now stored.
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("2"));
    // "Nuovo" keeps the office, clears the record's own fields, the position and the kind.
    QCOMPARE(rig.text("txtUfficio"), QStringLiteral("  Segreteria  "));
    QCOMPARE(rig.text("txtCategoria"), QString());
    QCOMPARE(rig.text("lblPosizione"), QString());
    QVERIFY(!rig.rec<QRadioButton>("optUscita")->isChecked());
    QCOMPARE(rig.prompter.count(), 1);
}

// Before a year is opened the window bears its design caption and the
// numbering labels their design texts. Once shown: the three kinds of mail
// form one group that a click sets, and the digital copy's two buttons.
void ProtocolloTest::design() {
    MailRig rig;
    // Checked before any year is opened, while the caption holds no year.
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo"));
    QCOMPARE(rig.text("lblInizio"), QStringLiteral("1"));
    QCOMPARE(rig.text("lblSolare"), QStringLiteral("ANNO"));
    // These labels hold their values while hidden.
    for (const char* hidden : {"lblFile", "lblInizio", "lblSolare"}) QVERIFY2(rig.rec(hidden)->isHidden(), hidden);
    rig.openYear("2024");
    QVERIFY(QTest::qWaitForWindowExposed(rig.record.get()));

    const QList<QPair<const char*, QString>> kinds = {
        {"optEntrata", "In entrata"}, {"optUscita", "In uscita"}, {"optInterna", "Interna"}};
    for (const auto& [name, caption] : kinds) {
        auto* b = rig.rec<QRadioButton>(name);
        QVERIFY2(b && b->isVisible(), name);
        QCOMPARE(b->text(), caption);
        QVERIFY(!b->isChecked());
    }
    // After each click only the clicked button is checked, so the three buttons form one exclusive
    // group.
    for (const auto& kind : kinds) {
        QTest::mouseClick(rig.rec(kind.first), Qt::LeftButton);
        for (const auto& other : kinds)
            QVERIFY2(rig.rec<QRadioButton>(other.first)->isChecked() == (qstrcmp(other.first, kind.first) == 0),
                     other.first);
    }

    QCOMPARE(rig.rec<QPushButton>("btnSfoglia")->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(rig.rec<QPushButton>("btnApri")->text(), QStringLiteral("Apri"));
    QVERIFY(rig.rec("btnSfoglia")->isEnabled());
    // "Apri" starts disabled while "Sfoglia..." is enabled.
    QVERIFY(!rig.rec("btnApri")->isEnabled());

    QCOMPARE(rig.prompter.count(), 0);
}

// "Nuovo" proposes the start number plus the records of the open year
// archive, followed by "/" and today's year only when the setting is "Sì"
// exactly; a start number that is not a whole number proposes nothing and
// reports the archive access failure, after the window was cleared.
void ProtocolloTest::numberingProposal_data() {
    QTest::addColumn<QString>("year");       // archive opened
    QTest::addColumn<int>("records");        // already in it
    QTest::addColumn<QByteArray>("start");   // Inizio; absent when null
    QTest::addColumn<QByteArray>("suffix");  // Indicazione Anno Solare, UTF-8
    QTest::addColumn<QString>("proposed");   // empty: the failure
    // The UTF-8 spelling of "Sì", the only one that adds the year suffix; the rows below try other
    // spellings.
    const QByteArray si("S\xC3\xAC");
    // 100 plus 7 records gives 107, followed by the slash and today's year.
    QTest::newRow("start 100, suffix, this year") << "2024" << 7 << QByteArray("100") << si << "107/2024";
    // An older year archive still takes its suffix from today's year.
    QTest::newRow("suffix is today's year") << "2023" << 7 << QByteArray("100") << si << "107/2024";
    QTest::newRow("no settings") << "2024" << 0 << QByteArray() << QByteArray() << "1";
    QTest::newRow("start 1, No") << "2024" << 9 << QByteArray("1") << QByteArray("No") << "10";
    QTest::newRow("lower-case s\u00ec") << "2024" << 2 << QByteArray("5") << QByteArray("s\xC3\xAC") << "7";
    QTest::newRow("upper-case S\u00cc") << "2024" << 2 << QByteArray("5") << QByteArray("S\xC3\x8C") << "7";
    QTest::newRow("Si without accent") << "2024" << 2 << QByteArray("5") << QByteArray("Si") << "7";
    QTest::newRow("yes in English") << "2024" << 0 << QByteArray("5") << QByteArray("Yes") << "5";
    // A start of 0 is taken as it stands: 0 plus 3 records gives 3.
    QTest::newRow("start 0") << "2024" << 3 << QByteArray("0") << QByteArray("No") << "3";
    // Leading zeros are read away: 7 plus 3 gives 10, then the year suffix.
    QTest::newRow("start 007") << "2024" << 3 << QByteArray("007") << si << "10/2024";
    // An empty start counts as 1: 1 plus 3 gives 4.
    QTest::newRow("start empty") << "2024" << 3 << QByteArray("") << QByteArray("No") << "4";
    // Unlike the numbering window, "Nuovo" does not round a decimal comma: a start that is no
    // whole number gives the failure.
    QTest::newRow("start 2,5") << "2024" << 3 << QByteArray("2,5") << QByteArray("No") << "";
    QTest::newRow("start 2.5") << "2024" << 3 << QByteArray("2.5") << si << "";
    QTest::newRow("start letters") << "2024" << 0 << QByteArray("uno") << QByteArray("No") << "";
    // -2 plus 3 records gives 1.
    QTest::newRow("start -2, as a pasted -3 leaves it") << "2024" << 3 << QByteArray("-2") << QByteArray("No") << "1";
    // The largest 32-bit int is still accepted with no records; one more is refused on the next
    // row.
    QTest::newRow("largest whole number") << "2024" << 0 << QByteArray("2147483647") << QByteArray("No")
                                          << "2147483647";
    QTest::newRow("beyond the whole numbers") << "2024" << 0 << QByteArray("2147483648") << QByteArray("No") << "";
    QTest::newRow("start 12a") << "2024" << 0 << QByteArray("12a") << QByteArray("No") << "";
}

void ProtocolloTest::numberingProposal() {
    QFETCH(QString, year);
    QFETCH(int, records);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, suffix);
    QFETCH(QString, proposed);
    MailRig rig;
    QByteArray settings = kBom;
    // A null column leaves its line out, and with both null the section is left out entirely.
    if (!start.isNull() || !suffix.isNull()) {
        settings += "[Numerazione Protocollo]\n";
        if (!start.isNull()) settings += "Inizio=" + start + "\n";
        if (!suffix.isNull()) settings += "Indicazione Anno Solare=" + suffix + "\n";
        settings += "\n";
    }
    rig.write("Brenvale.ini", settings);
    // The archive holds the given count of zero-filled records, so only its length tells how many
    // records there are.
    rig.write(year + ".prt", QByteArray(records * 3403, '\0'));
    rig.openYear(year);
    rig.type("txtCategoria", "Lettere");
    // Text typed before "Nuovo" shows that it clears the category and replaces the number.
    rig.type("txtNumero", "99");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), proposed);
    QCOMPARE(rig.text("txtCategoria"), QString());
    // The registration date is reset to the rig's today on every path, the failure included.
    QCOMPARE(rig.text("txtDataReg"), QStringLiteral("05/03/2024"));
    // On failure the window is already cleared when the single archive access error appears, and
    // no proposal is shown.
    if (proposed.isEmpty()) {
        QCOMPARE(rig.prompter.count(), 1);
        QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Error);
        QCOMPARE(rig.prompter.last().text, expected::kArchiveAccess);
        return;
    }
    QCOMPARE(rig.prompter.count(), 0);
    QCOMPARE(rig.record->focusWidget(), rig.rec("txtCategoria"));
    rig.click("cmdNuovo");  // nothing saved: the same proposal again
    QCOMPARE(rig.text("txtNumero"), proposed);
    QCOMPARE(rig.prompter.count(), 0);
}

// Showing creates the file, closing stores office and operator trimmed, the
// numbering window adds its section; the record window then shows the
// office and operator again.
void ProtocolloTest::settingsFileAfterExampleSequence() {
    MailRig rig;
    rig.openYear("2024");
    // Showing the record window created the file holding only the byte-order mark.
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom);
    rig.type("txtUfficio", " Segreteria ");
    rig.type("txtOperatore", "Rossi");
    // "Esci" hides the record window, shows the launcher and writes the office section with the
    // values trimmed.
    rig.click("cmdEsci");
    QVERIFY(!rig.record->isVisible());
    QVERIFY(rig.launcher.isVisible());
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom + "[Ormanza]\nUfficio=Segreteria\nOperatore=Rossi\n\n");

    rig.openYear("2024");
    // Reopening reads the stored values back into the record window.
    QCOMPARE(rig.text("txtUfficio"), QStringLiteral("Segreteria"));
    QCOMPARE(rig.text("txtOperatore"), QStringLiteral("Rossi"));

    bool applied = false;
    ModalDriver driver;
    // The driver runs this callback when the next modal dialog shows, so the clicks happen while
    // its exec() runs; applied is read after the click returns, showing the dialog closed through
    // "Applica e chiudi".
    driver.onNext([&](QDialog* shown) {
        auto* dialog = qobject_cast<TfrmNumerazione*>(shown);
        QVERIFY2(dialog, qPrintable(support::describeWindow(shown)));
        // lblMemory holds the caller tag the record window passed.
        QCOMPARE(child<QLabel>(dialog, "lblMemory")->text(), QStringLiteral("protocollo"));
        auto* start = child<QLineEdit>(dialog, "txtInizio");
        QCOMPARE(start->text(), QStringLiteral("1"));
        start->selectAll();
        QTest::keyClicks(start, "5");
        QTest::mouseClick(child<QCheckBox>(dialog, "chkTipo"), Qt::LeftButton);
        QTest::mouseClick(child<QWidget>(dialog, "btnApplica"), Qt::LeftButton);
        applied = !dialog->isVisible();
    });
    rig.click("cmdNumerazione");
    QVERIFY(applied);
    QCOMPARE(rig.bytes("Brenvale.ini"),
             kBom +
                 "[Ormanza]\nUfficio=Segreteria\nOperatore=Rossi\n\n"
                 "[Numerazione Protocollo]\nInizio=5\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    rig.click("cmdNuovo");
    // Start 5 plus an empty archive, with "Sì", gives 5 followed by the year.
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("5/2024"));
}

// Closing the window, with "Esci" or from the title bar, writes office and
// operator trimmed. Only the file's bytes show it: reading trims too.
void ProtocolloTest::closingStoresOfficeAndOperatorTrimmed_data() {
    QTest::addColumn<QByteArray>("before");  // the settings file before; none when null
    QTest::addColumn<QString>("shownOffice");  // what the showing reads from it
    QTest::addColumn<QString>("shownOperator");
    QTest::addColumn<QString>("office");
    QTest::addColumn<QString>("operatorName");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<QByteArray>("after");
    // Blanks around both values are stripped before writing.
    QTest::newRow("Esci, blanks around both")
        << QByteArray() << QString() << QString() << "  Segreteria  "
        << "   Rossi " << false << kBom + "[Ormanza]\nUfficio=Segreteria\nOperatore=Rossi\n\n";
    QTest::newRow("title bar, blanks around both")
        << QByteArray() << QString() << QString() << " Ufficio legale  "
        << "  Maria Bianchi   " << true << kBom + "[Ormanza]\nUfficio=Ufficio legale\nOperatore=Maria Bianchi\n\n";
    // Values of blanks only are written as empty keys rather than left out.
    QTest::newRow("blanks only") << QByteArray() << QString() << QString() << "   "
                                 << " " << false << kBom + "[Ormanza]\nUfficio=\nOperatore=\n\n";
    // Existing keys are replaced in their own order, operator before office, and the accented
    // values are written as UTF-8.
    QTest::newRow("keys replaced in place, accented")
        << kBom + "[Numerazione Protocollo]\nInizio=3\n\n[Ormanza]\nOperatore=Verdi\nUfficio=Posta\n\n"
        << "Posta"
        << "Verdi"
        << "  Citt\u00e0 "
        << " Nicol\u00f2  " << false
        << kBom + "[Numerazione Protocollo]\nInizio=3\n\n[Ormanza]\nOperatore=Nicol\xC3\xB2\nUfficio=Citt\xC3\xA0\n\n";
    // Names in other letters are the same names: each line is replaced where
    // it stands, the other lines stay, comments and blank lines go.
    QTest::newRow("names in other letters, replaced in place")
        << kBom + "; scritto a mano\n[Numerazione Protocollo]\nInizio=3\n\n[ormanza]\nOPERATORE = Verdi\nnota libera\n"
                  "\n  ufficio=Posta  \nAltro=x\n"
        << "Posta"
        << "Verdi"
        << "Segreteria"
        << "Rossi" << true
        << kBom + "[Numerazione Protocollo]\nInizio=3\n\n[ormanza]\nOperatore=Rossi\nnota libera\nUfficio=Segreteria\n"
                  "Altro=x\n\n";
    // The header keeps its capitals, UFFICIO is rewritten as Ufficio and the missing Operatore is
    // added inside the same section; the Operatore of [Altro] is neither read, hence the empty
    // shownOperator, nor changed.
    QTest::newRow("section in capitals after another")
        << kBom + "[ORMANZA]\nUFFICIO=Posta\n\n[Altro]\nOperatore=Bianchi\n"
        << "Posta" << QString() << "Protocollo"
        << "Rossi" << false << kBom + "[ORMANZA]\nUfficio=Protocollo\nOperatore=Rossi\n\n[Altro]\nOperatore=Bianchi\n\n";
}

void ProtocolloTest::closingStoresOfficeAndOperatorTrimmed() {
    QFETCH(QByteArray, before);
    QFETCH(QString, shownOffice);
    QFETCH(QString, shownOperator);
    QFETCH(QString, office);
    QFETCH(QString, operatorName);
    QFETCH(bool, titleBar);
    QFETCH(QByteArray, after);
    MailRig rig;
    // With a null before no file is written, so the showing creates it.
    if (!before.isNull()) rig.write("Brenvale.ini", before);
    rig.openYear("2024");
    QCOMPARE(rig.text("txtUfficio"), shownOffice);
    QCOMPARE(rig.text("txtOperatore"), shownOperator);
    rig.type("txtUfficio", office);
    rig.type("txtOperatore", operatorName);
    // The window keeps the untrimmed text; only the file shows the trimming.
    QCOMPARE(rig.text("txtUfficio"), office);
    QCOMPARE(rig.text("txtOperatore"), operatorName);
    if (titleBar)
        QVERIFY(rig.record->close());
    else
        rig.click("cmdEsci");
    QVERIFY(!rig.record->isVisible());
    QVERIFY(rig.launcher.isVisible());
    QCOMPARE(rig.bytes("Brenvale.ini"), after);
    QCOMPARE(rig.prompter.count(), 0);
}

void ProtocolloTest::fileWithoutNumberingSectionKeepsWithoutIt() {
    MailRig rig;
    const QByteArray settings = kBom + "[Ormanza]\nUfficio=Protocollo\nOperatore=Verdi\n\n";
    rig.write("Brenvale.ini", settings);
    // Three records holding only a number: "Nuovo" proposes 1 plus 3.
    rig.appendRecords("2024.prt", {{{"Numero", "1"}}, {{"Numero", "2"}}, {{"Numero", "3"}}});
    rig.openYear("2024");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("4"));
    // Reading the missing numbering settings does not add their section to the file.
    QCOMPARE(rig.bytes("Brenvale.ini"), settings);
}

// "Nuovo" reads the numbering settings through a settings object, which
// writes the whole file back: a file edited by hand since the window was
// shown comes back in the program's own form.
void ProtocolloTest::nuovoRewritesSettingsFile() {
    MailRig rig;
    rig.openYear("2024");
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom);
    // Written after the showing, with CRLF endings, a comment, blanks around key and value and a
    // blank line inside the section.
    rig.write("Brenvale.ini", "; a mano\r\n[numerazione protocollo]\r\n  INIZIO = 4 \r\n\r\nnota\r\n");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("4"));
    // The rewrite uses LF endings, drops the comment and the inner blank line, trims key and value
    // but keeps their spelling, and ends with a blank line; 4 read from INIZIO plus no records
    // gives 4.
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom + "[numerazione protocollo]\nINIZIO=4\nnota\n\n");
    QCOMPARE(rig.prompter.count(), 0);
}

// Each image of the top bar opens its own window, owned by the record
// window, with the caller tag where the window takes one.
void ProtocolloTest::toolButtonsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("tag");  // what the dialog's lblMemory holds, if it has one
    QTest::newRow("search") << "cmdTrova"
                            << "TfrmTrovaProtocollo"
                            << "protocollo";
    QTest::newRow("summary") << "cmdRiepilogo"
                             << "TfrmRiepProtocollo"
                             << "";
    QTest::newRow("attachments") << "cmdFile"
                                 << "TfrmAllegaCartella"
                                 << "protocollo";
    QTest::newRow("sheet") << "cmdStampa"
                           << "TfrmStampaProtocollo"
                           << "";
    QTest::newRow("export") << "cmdEsporta"
                            << "TfrmExpProtocollo"
                            << "";
    QTest::newRow("numbering") << "cmdNumerazione"
                               << "TfrmNumerazione"
                               << "protocollo";
}

void ProtocolloTest::toolButtonsOpenTheirDialogs() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, tag);
    MailRig rig;
    rig.openYear("2024");
    QString shownClass, shownTag;
    QWidget* shownParent = nullptr;
    ModalDriver driver;
    driver.onNext([&](QDialog* shown) {
        // Each recorded value is checked only after the click returns, since QCOMPARE inside the
        // callback would return from the lambda alone.
        shownClass = QString::fromLatin1(shown->metaObject()->className());
        shownParent = shown->parentWidget();
        if (auto* memory = shown->findChild<QLabel*>(QStringLiteral("lblMemory"))) shownTag = memory->text();
        // Some dialogs close only through their own buttons: end the modal run directly.
        shown->done(QDialog::Rejected);
    });
    rig.click(button.toLatin1().constData());
    QCOMPARE(shownClass, dialog);
    // Each dialog is owned by the record window, not the launcher or the year window.
    QCOMPARE(shownParent, static_cast<QWidget*>(rig.record.get()));
    QCOMPARE(shownTag, tag);
    // No modal dialog is left open after done() ended the run.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(rig.prompter.count(), 0);
}

void ProtocolloTest::requiredFieldsInOrder_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("clearDate");
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<QString>("oggetto");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("focus");

    // The tail shared by the three rows where the number is the first field missing.
    const QString numero = "il numero di protocollo del documento.";
    QTest::newRow("number blank") << "" << false << "C"
                                  << "O"
                                  << "optEntrata" << numero << "txtNumero";
    QTest::newRow("number of blanks") << "   " << false << "C"
                                      << "O"
                                      << "optEntrata" << numero << "txtNumero";
    // With everything missing only the first field in the order, the number, is reported.
    QTest::newRow("two missing: only the first") << "" << true << ""
                                                 << ""
                                                 << "" << numero << "txtNumero";
    QTest::newRow("date emptied") << "5" << true << "C"
                                  << "O"
                                  << "optInterna"
                                  << "la data di registrazione del documento."
                                  << "txtDataReg";
    QTest::newRow("category blank") << "5" << false << " "
                                    << "O"
                                    << "optUscita"
                                    << "la categoria del documento."
                                    << "txtCategoria";
    QTest::newRow("subject blank") << "5" << false << "C"
                                   << "  "
                                   << "optEntrata"
                                   << "l'oggetto del documento."
                                   << "txtOggetto";
    // Two neighbours missing at once: the earlier one in the order speaks.
    QTest::newRow("number and date missing") << "" << true << "C"
                                             << "O"
                                             << "optUscita" << numero << "txtNumero";
    QTest::newRow("date and category missing") << "5" << true << ""
                                               << "O"
                                               << "optEntrata"
                                               << "la data di registrazione del documento."
                                               << "txtDataReg";
    QTest::newRow("category and subject missing") << "5" << false << ""
                                                  << " "
                                                  << "optInterna"
                                                  << "la categoria del documento."
                                                  << "txtCategoria";
    QTest::newRow("subject and kind missing") << "5" << false << "C"
                                              << ""
                                              << ""
                                              << "l'oggetto del documento."
                                              << "txtOggetto";
    QTest::newRow("no kind") << "5" << false << "C"
                             << "O"
                             << ""
                             << "la tipologia di posta (in entrata, in uscita o interna)."
                             << "optEntrata";
}

void ProtocolloTest::requiredFieldsInOrder() {
    QFETCH(QString, numero);
    QFETCH(bool, clearDate);
    QFETCH(QString, categoria);
    QFETCH(QString, oggetto);
    QFETCH(QString, kind);
    QFETCH(QString, tail);
    QFETCH(QString, focus);

    MailRig rig;
    rig.openYear("2024");
    rig.type("txtNumero", numero);
    // A single Backspace is enough to leave the date empty, as the rows expect the date to be
    // missing.
    if (clearDate) QTest::keyClick(rig.rec("txtDataReg"), Qt::Key_Backspace);
    rig.type("txtCategoria", categoria);
    rig.type("txtOggetto", oggetto);
    // An empty kind leaves the radio group unset.
    if (!kind.isEmpty()) QTest::mouseClick(rig.rec(kind.toLatin1().constData()), Qt::LeftButton);
    rig.click("cmdSalva");

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Warning);
    QCOMPARE(rig.prompter.last().text,
             QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ") + tail);
    // The focus lands on the first missing field; a missing kind puts it on optEntrata.
    QCOMPARE(rig.record->focusWidget()->objectName(), focus);
    // Nothing is stored: no archive is created and no position is shown.
    QVERIFY(!QFile::exists(rig.path("2024.prt")));
    QCOMPARE(rig.text("lblPosizione"), QString());
}

void ProtocolloTest::kindKeptByRecordWithoutKind() {
    MailRig rig;
    // Three records: one with "In uscita", one with no kind and one with the lower-case "interna".
    rig.appendRecords("2024.prt", {{{"Numero", "1"}, {"Tipologia", "In uscita"}},
                                   {{"Numero", "2"}, {"Tipologia", ""}},
                                   {{"Numero", "3"}, {"Tipologia", "interna"}}});
    rig.openYear("2024");
    auto checked = [&] {
        QStringList on;
        for (const char* name : {"optEntrata", "optUscita", "optInterna"})
            if (rig.rec<QRadioButton>(name)->isChecked()) on << QLatin1String(name);
        return on;
    };
    // A kind clicked before browsing is replaced by the first record's kind.
    QTest::mouseClick(rig.rec("optEntrata"), Qt::LeftButton);
    rig.click("cmdPrimo");
    QCOMPARE(checked(), QStringList{"optUscita"});
    rig.click("cmdAvanti");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("2"));
    // A record with no kind keeps the group as the previous record left it.
    QCOMPARE(checked(), QStringList{"optUscita"});
    rig.click("cmdAvanti");
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("3"));
    // The lower-case "interna" checks no button, so the group again keeps the earlier kind.
    QCOMPARE(checked(), QStringList{"optUscita"});
    QCOMPARE(rig.prompter.count(), 0);
}

void ProtocolloTest::returnInRecapitoDesReachesCopy() {
    MailRig rig;
    rig.openYear("2024");
    rig.rec("txtRecapitoDes")->setFocus();
    // Return moves the focus on to txtCopia without opening the file picker; that waits for a
    // Return in the copy field itself.
    QTest::keyClick(rig.rec("txtRecapitoDes"), Qt::Key_Return);
    QCOMPARE(rig.record->focusWidget(), rig.rec("txtCopia"));
    QCOMPARE(rig.prompter.count(), 0);

    // The answer is queued before Return, and the prompter hands it back when the picker is asked
    // for.
    rig.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/lettera 1.pdf")});
    QTest::keyClick(rig.rec("txtCopia"), Qt::Key_Return);
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::FilePicker);
    // The picker's title and filter are recorded joined by a bar.
    QCOMPARE(rig.prompter.last().text, QStringLiteral("Selezionare il file da allegare:|Tutti i file (*.*)"));
    QCOMPARE(rig.text("txtCopia"), QStringLiteral("/doc/lettera 1.pdf"));
}

// Hints follow the component under the mouse: a plain edit and panInfo
// leave the line, the background and a caption lying on it clear it.
void ProtocolloTest::hintLine() {
    MailRig rig;
    rig.openYear("2024");
    QVERIFY(QTest::qWaitForWindowExposed(rig.record.get()));
    QLabel* info = rig.rec<QLabel>("panInfo");
    QCOMPARE(info->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // The default point (-1, -1) means the centre of the widget.
    auto moveOnto = [&](const char* name, QPoint at = QPoint(-1, -1)) {
        QWidget* w = rig.rec(name);
        QVERIFY2(w, name);
        QTest::mouseMove(w, at == QPoint(-1, -1) ? w->rect().center() : at);
    };
    const QString saveHint = QStringLiteral("Salva la scheda corrente in archivio.");

    moveOnto("cmdSalva");
    QCOMPARE(info->text(), saveHint);
    // A plain edit has no hint of its own and leaves the last one in place.
    moveOnto("txtNote");
    QCOMPARE(info->text(), saveHint);
    // Activating and focusing txtNote makes its glow effNote visible, so the mouse can be moved
    // onto it.
    rig.record->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.record.get()));
    rig.rec("txtNote")->setFocus();
    moveOnto("effNote", QPoint(1, 1));  // the band of the visible glow
    QCOMPARE(info->text(), saveHint);
    moveOnto("panInfo");
    QCOMPARE(info->text(), saveHint);
    // The body shape is background: it clears the line.
    moveOnto("shpBody", QPoint(3, 3));
    QCOMPARE(info->text(), QString());

    moveOnto("txtDataReg");
    // The date field shows its own hint, the date picker one.
    QCOMPARE(info->text(), expected::kDatePickerHint);
    moveOnto("titNote");
    // A caption lying on the background clears the line like the background itself.
    QCOMPARE(info->text(), QString());

    moveOnto("imgCancella01");
    // Each cancel image carries the hint for clearing an attached file's path.
    QCOMPARE(info->text(), QStringLiteral("Cancella il percorso del file allegato alla scheda corrente."));
    moveOnto("icoMittente");  // a decorative picture that is not background
    QCOMPARE(info->text(), QStringLiteral("Cancella il percorso del file allegato alla scheda corrente."));
    moveOnto("panTipo", QPoint(353, 27));  // beside and below the radio buttons
    QCOMPARE(info->text(), QString());
}

// Wherever the focus goes (code, Tab, Return, mouse) exactly the focused
// edit's glow is visible; none while a radio button has the focus.
// Return moves the focus to the edit's successor, and nothing else happens.
void ProtocolloTest::enterChain_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    const QList<QPair<const char*, const char*>> links = {
        {"txtNumero", "txtDataReg"},           {"txtUfficio", "txtOperatore"},
        {"txtOperatore", "txtCategoria"},      {"txtCategoria", "txtCollocazione"},
        {"txtCollocazione", "txtOggetto"},     {"txtOggetto", "txtDataSpe"},
        {"txtDataSpe", "txtDataRic"},          {"txtDataRic", "txtFormato"},
        {"txtFormato", "txtPagine"},           {"txtPagine", "txtRiferimenti"},
        {"txtRiferimenti", "txtNote"},         {"txtNote", "txtMittente"},
        {"txtMittente", "txtRecapitoMit"},     {"txtRecapitoMit", "txtDestinatario"},
        {"txtDestinatario", "txtRecapitoDes"}, {"txtRecapitoDes", "txtCopia"},
    };
    // Each row is named after the edit Return is pressed in, so a failure names the broken link.
    for (const auto& l : links) QTest::newRow(l.first) << QString::fromLatin1(l.first) << QString::fromLatin1(l.second);
}

void ProtocolloTest::enterChain() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    MailRig rig;
    rig.openYear("2024");
    rig.record->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.record.get()));
    auto* edit = rig.rec<QLineEdit>(from.toLatin1().constData());
    edit->setFocus();
    const QString before = edit->text();
    QTest::keyClick(edit, Qt::Key_Return);
    // Object names are compared rather than pointers, so a failure prints which widget took the
    // focus.
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Return leaves the edit's text as it was.
    QCOMPARE(edit->text(), before);
    QCOMPARE(rig.prompter.count(), 0);
}

void ProtocolloTest::oneGlowAtATime() {
    MailRig rig;
    rig.openYear("2024");
    rig.record->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.record.get()));
    auto visibleGlows = [&] {
        QStringList names;
        // Every GlowRectangle of the record window, hidden or not, is inspected.
        for (GlowRectangle* g : rig.record->findChildren<GlowRectangle*>())
            if (g->isVisible()) names << g->objectName();
        return names;
    };
    // 18 glows, as many as the edits named in the record layout.
    QCOMPARE(rig.record->findChildren<GlowRectangle*>().size(), 18);
    // The new record shown on opening puts its glow on the number.
    QCOMPARE(visibleGlows(), QStringList{"effNumero"});  // the new record's first field

    rig.rec("txtUfficio")->setFocus();
    QCOMPARE(visibleGlows(), QStringList{"effUfficio"});
    // Tab moves the focus along the same order as Return does here.
    QTest::keyClick(rig.rec("txtUfficio"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.rec("txtOperatore"));
    QCOMPARE(visibleGlows(), QStringList{"effOperatore"});
    QTest::keyClick(rig.rec("txtOperatore"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), rig.rec("txtCategoria"));
    QCOMPARE(visibleGlows(), QStringList{"effCategoria"});
    QTest::mouseClick(rig.rec("txtMittente"), Qt::LeftButton);
    QCOMPARE(visibleGlows(), QStringList{"effMittente"});
    // The record window's own focus helper moves the glow like a Tab or a click.
    rig.record->focus("txtCopia");
    QCOMPARE(visibleGlows(), QStringList{"effCopia"});
    rig.rec("optInterna")->setFocus();
    // With a radio button focused no glow is visible.
    QCOMPARE(visibleGlows(), QStringList());
    rig.click("cmdNuovo");
    // "Nuovo" moves the focus, and with it the glow, to the category.
    QCOMPARE(visibleGlows(), QStringList{"effCategoria"});
}

// A settings file that cannot be written back: showing reports the failure
// and skips the new record; "Nuovo" reports the archive access failure and
// proposes nothing; closing reports it and leaves the window open.
void ProtocolloTest::unwritableSettingsFile() {
    MailRig rig;
    // A directory in place of the settings file keeps the file from being written back.
    QVERIFY(QDir(rig.dir.path()).mkdir("Brenvale.ini"));
    rig.openYear("2024");
    QVERIFY(rig.record->isVisible());
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::ErrorReport);
    // Because the date is empty, the blank new record was not set up.
    QCOMPARE(rig.text("txtDataReg"), QString());  // the new blank record was skipped

    // Clearing the prompter lets each step below be counted from zero.
    rig.prompter.clear();
    rig.click("cmdNuovo");
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Error);
    QCOMPARE(rig.prompter.last().text, expected::kArchiveAccess);
    QCOMPARE(rig.text("txtNumero"), QString());
    // The failed proposal does not create the archive.
    QVERIFY(!QFile::exists(rig.path("2024.prt")));

    rig.prompter.clear();
    rig.click("cmdEsci");
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::ErrorReport);
    QVERIFY(rig.record->isVisible());
    // The launcher is not shown while the record window stays open.
    QVERIFY(!rig.launcher.isVisible());
}

void ProtocolloTest::numberTakenByAnotherWorkstation_data() {
    QTest::addColumn<QString>("typed");       // typed into txtNumero after "Nuovo"; empty keeps the proposal
    QTest::addColumn<QString>("reproposed");  // empty when the first save stores the record
    QTest::addColumn<QString>("stored");
    // The proposed 103 is taken by then, so the save is refused and 105, the start 100 plus the
    // five records now stored, is proposed; the second save stores it.
    QTest::newRow("proposal kept") << ""
                                   << "105/2024"
                                   << "105/2024";
    // A typed 55 with the year suffix is still free, so the first save stores it.
    QTest::newRow("number typed") << "55/2024"
                                  << ""
                                  << "55/2024";
}

// "Nuovo" proposes 103/2024; another workstation then stores two records.
// The proposal is refused with a warning and the number now next shown; the
// second "Salva" stores the record after the other two.
void ProtocolloTest::numberTakenByAnotherWorkstation() {
    QFETCH(QString, typed);
    QFETCH(QString, reproposed);
    QFETCH(QString, stored);

    MailRig rig;
    rig.write("Brenvale.ini", kBom + "[Numerazione Protocollo]\nInizio=100\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    // Three records already use 100 to 102, so "Nuovo" proposes 103.
    rig.appendRecords("2024.prt", {{{"Numero", "100/2024"}}, {{"Numero", "101/2024"}}, {{"Numero", "102/2024"}}});
    rig.openYear("2024");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("103/2024"));
    if (!typed.isEmpty()) rig.type("txtNumero", typed);
    rig.type("txtCategoria", "Fatture");
    rig.type("txtOggetto", "Fornitura carta");
    QTest::mouseClick(rig.rec("optEntrata"), Qt::LeftButton);

    // Two records appended after the proposal was made, taking 103 and 104.
    rig.appendRecords("2024.prt", {{{"Numero", "103/2024"}, {"Oggetto", "altra postazione"}},
                                   {{"Numero", "104/2024"}, {"Oggetto", "altra postazione"}}});
    const QByteArray others = rig.bytes("2024.prt");
    // Five records now, kept as the bytes a refused save must leave untouched.
    QCOMPARE(others.size(), 5 * 3403);

    rig.click("cmdSalva");
    if (!reproposed.isEmpty()) {
        QCOMPARE(rig.prompter.count(), 1);
        QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Warning);
        QCOMPARE(rig.prompter.last().text, expected::kNumberTaken);
        QCOMPARE(rig.text("txtNumero"), reproposed);
        // After the warning the focus is back on the number, and the rest of the record stays as
        // typed.
        QCOMPARE(rig.record->focusWidget(), rig.rec("txtNumero"));
        QCOMPARE(rig.text("lblPosizione"), QString());
        QCOMPARE(rig.text("txtOggetto"), QStringLiteral("Fornitura carta"));
        QVERIFY(rig.rec<QRadioButton>("optEntrata")->isChecked());
        QCOMPARE(rig.bytes("2024.prt"), others);
        rig.prompter.clear();
        rig.click("cmdSalva");
    }
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Information);
    QCOMPARE(rig.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    // The stored record is the sixth, after the two appended ones.
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("6"));
    const QByteArray file = rig.bytes("2024.prt");
    QCOMPARE(file.size(), 6 * 3403);
    QCOMPARE(file.left(5 * 3403), others);
    const QByteArray number = stored.toLatin1();  // the numbers here are plain ASCII
    // The number's slot holds the length byte followed by the number.
    QCOMPARE(file.mid(5 * 3403, 1 + number.size()), char(number.size()) + number);
    // The subject's slot starts 323 bytes into the record; "Fornitura carta" has 15 characters,
    // hence the length byte 15.
    QCOMPARE(file.mid(5 * 3403 + 323, 16), QByteArray(1, char(15)) + "Fornitura carta");
}

TESSARIN_TEST_MAIN(ProtocolloTest)
#include "tst_protocollo.moc"
