// The other-documents record window's cycle: save, required fields, flag,
// duplicate, browsing and reopening, driven through the real window.
#include <QDialog>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include "otherdocs/AltriWindowFixture.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

using Kind = FakePrompter::Kind;
// Lets FakePrompter::Kind be held in a QVariant.
Q_DECLARE_METATYPE(FakePrompter::Kind)

namespace {
// Size in bytes of one stored record; an archive of n records is n times this long, as the save
// and duplicate tests check with two and three records.
constexpr int kRecordSize = 3991;

// Writes a field the way the archive stores it: a length byte at offset, then the text from offset
// + 1. Replacing exactly text.size() bytes keeps the buffer at its full record size, so
// put(expected, 0, "Lettera") sets byte 0 to 7 and bytes 1 to 7 to the letters. The length goes
// into a single char, so the texts given here stay short.
void put(QByteArray& bytes, int offset, const QByteArray& text) {
    bytes[offset] = char(text.size());
    bytes.replace(offset + 1, text.size(), text);
}

// Builds record n for writeArchive: numbered texts, a production date "0n/01/2024" and an Oggetto
// of 22 + 200 characters for n = 1, longer than its edit shows. The flag text defaults to "No",
// the stored form of an unchecked box.
QHash<QString, QString> doc(int n, const QString& flag = QStringLiteral("No")) {
    return {{QStringLiteral("Documento"), QStringLiteral("Documento %1").arg(n)},
            {QStringLiteral("Produttore"), QStringLiteral("Produttore %1").arg(n)},
            {QStringLiteral("DataPro"), QStringLiteral("0%1/01/2024").arg(n)},
            {QStringLiteral("Oggetto"),
             QStringLiteral("Inizio dell'oggetto %1 ").arg(n) + QString(200, QLatin1Char('x'))},
            {QStringLiteral("DaCompletare"), flag}};
}
}  // namespace

// Each slot builds its own AltriWindowFixture, so the prompter counts and archive checks in one
// case see only what that case did.
class TestAltriRecord : public QObject {
    Q_OBJECT
private slots:
    void windowCaptionFieldsAndCaptions();
    void toolButtonsOpenTheirDialogs_data();
    void toolButtonsOpenTheirDialogs();
    void firstSaveIntoEmptyArchive();
    void savingTwiceAppendsThenOverwrites();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void flagBytes_data();
    void flagBytes();
    void flagNeitherYesNorNoLeavesTheBox_data();
    void flagNeitherYesNorNoLeavesTheBox();
    void duplicateOfNewRecordOnlyWarns();
    void duplicateOfStoredRecord();
    void browse_data();
    void browse();
    void reopeningShowsBlankRecord();
};

void TestAltriRecord::windowCaptionFieldsAndCaptions() {
    AltriWindowFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral(" Tessarin - Diror Ozizizeve"));
    QVERIFY(f.startedMaximised);
    // Each pair gives the suffix shared by an edit ("txt" + suffix) and its caption label ("tit" +
    // suffix), then the caption text expected.
    const QVector<QPair<QString, QString>> captions = {
        {"Documento", "Documento:"},
        {"Protocollo", "Protocollo n."},
        {"Produttore", "Produttore:"},
        {"IndirizzoPro", "Indirizzo produttore:"},
        {"DataPro", "Data produzione:"},
        {"Destinatario", "Destinatario:"},
        {"IndirizzoDes", "Indirizzo destinatario:"},
        {"DataDes", "Data ricezione:"},
        {"Oggetto", "Oggetto:"},
        {"Tipo", "Tipo documento:"},
        {"Classificazione", "Classificazione:"},
        {"Fascicolo", "Fascicolo contenitore del documento:"},
        {"Formato", "Formato:"},
        {"Pagine", "N. pagine:"},
        {"Allegati", "Allegati:"},
        {"Riferimenti", "Riferimenti:"},
        {"Livello", "Livello di riservatezza:"},
        {"Software", "Software di produzione del documento:"},
        {"Luogo", "Luogo conservazione originale cartaceo:"},
        {"Soggetti", "Soggetti citati nel documento:"},
        {"Note", "Note:"},
        {"Copia", "Copia digitale documento:"},
    };
    // Maximum lengths in the same order as the captions, one per pair; the entry for Copia is not
    // compared, because that edit must hold longer paths.
    const QVector<int> capacities = {120, 30, 50, 120, 10,  50, 120, 10, 250, 50,  50,
                                     120, 50, 30, 250, 250, 50, 50,  50, 250, 250, 250};
    for (int i = 0; i < captions.size(); ++i) {
        QLineEdit* e = child<QLineEdit>(f.window, QStringLiteral("txt") + captions.at(i).first);
        // The suffix in the failure message names the edit that was not found.
        QVERIFY2(e, qPrintable(captions.at(i).first));
        if (e->objectName() == QLatin1String("txtCopia"))  // filled by the file picker; kept whole on screen
            QVERIFY(e->maxLength() >= 4096);
        else
            QCOMPARE(e->maxLength(), capacities.at(i));
        QCOMPARE(child<QLabel>(f.window, QStringLiteral("tit") + captions.at(i).first)->text(), captions.at(i).second);
    }
    // The copy and both date edits refuse typing; the tests fill them through window->setText
    // instead.
    QVERIFY(f.edit("txtCopia")->isReadOnly());
    QVERIFY(f.edit("txtDataPro")->isReadOnly());
    QVERIFY(f.edit("txtDataDes")->isReadOnly());
    QCOMPARE(f.get<QAbstractButton>("chkDaCompletare")->text(), QStringLiteral("Da completare"));
    QCOMPARE(f.get<QAbstractButton>("btnSfoglia")->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(f.get<QAbstractButton>("btnApri")->text(), QStringLiteral("Apri"));
    // With the copy edit empty the open button starts disabled; duplicating a stored record brings
    // it back to this state.
    QVERIFY(!f.get("btnApri")->isEnabled());
    // The three file and three description slot labels stay hidden on a new record.
    for (const char* hidden : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY(!f.get(hidden)->isVisible());
    QCOMPARE(QApplication::focusWidget(), f.get("txtDocumento"));  // a new record starts in the document name
}

void TestAltriRecord::toolButtonsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    // An empty tag also passes for a dialog without lblMemory, since shownTag then stays empty.
    QTest::addColumn<QString>("tag");  // what the dialog's lblMemory holds, if it has one
    QTest::newRow("search") << "cmdTrova"
                            << "TfrmTrovaAltri"
                            << "altri";
    QTest::newRow("to complete") << "cmdDaCompletare"
                                 << "TfrmDaCompletare"
                                 << "";
    QTest::newRow("sheet") << "cmdStampa"
                           << "TfrmStampaAltri"
                           << "";
    QTest::newRow("export") << "cmdEsporta"
                            << "TfrmExpAltri"
                            << "";
    QTest::newRow("attachments") << "cmdFile"
                                 << "TfrmAllegaCartella"
                                 << "altri";
}

void TestAltriRecord::toolButtonsOpenTheirDialogs() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, tag);
    AltriWindowFixture f;
    // A path with blanks around it in the second file slot: the attachments dialog must receive it
    // trimmed, and the label itself must stay untouched.
    f.window->setText(QStringLiteral("lblFile02"), QStringLiteral("  /archivio/allegato.pdf "));
    QString shownClass, shownTag, slotTwo;
    QWidget* shownParent = nullptr;
    ModalDriver driver;
    // The callback runs on the next dialog shown and copies out its class, parent, memory label
    // and second path before done() closes it.
    driver.onNext([&](QDialog* shown) {
        shownClass = QString::fromLatin1(shown->metaObject()->className());
        shownParent = shown->parentWidget();
        if (auto* memory = shown->findChild<QLabel*>(QStringLiteral("lblMemory"))) shownTag = memory->text();
        if (auto* path = shown->findChild<QLineEdit*>(QStringLiteral("txtFile02"))) slotTwo = path->text();
        // Some dialogs close only through their own buttons: end the modal run directly.
        shown->done(QDialog::Rejected);
    });
    // The comparisons below rely on the click returning only after the callback has ended the
    // dialog.
    f.click(button.toLatin1().constData());
    QCOMPARE(shownClass, dialog);
    QCOMPARE(shownParent, f.window.get());  // owned by the record window
    QCOMPARE(shownTag, tag);
    if (button == QLatin1String("cmdFile")) QCOMPARE(slotTwo, QStringLiteral("/archivio/allegato.pdf"));
    // No modal dialog may remain open once the click returns.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.window->text(QStringLiteral("lblFile02")), QStringLiteral("  /archivio/allegato.pdf "));
}

void TestAltriRecord::firstSaveIntoEmptyArchive() {
    AltriWindowFixture f;
    // Blanks around the name check that the record stores the text trimmed while the edit keeps it
    // as typed.
    f.type("txtDocumento", QStringLiteral("  Lettera "));
    f.type("txtProduttore", QStringLiteral("Comune di Brenvale"));
    f.window->setText(QStringLiteral("txtDataPro"), QStringLiteral("05/03/2024"));
    f.type("txtSoggetti", QStringLiteral("Mario Rossi"));
    f.click("cmdSalva");

    // Exactly one prompt, the insertion message, with no warning before it.
    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, Kind::Information);
    QCOMPARE(f.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    // Saving into an empty archive makes this record the first.
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.edit("txtDocumento")->text(), QStringLiteral("  Lettera "));  // the edit keeps what was typed

    // Expected record: all zeros except the filled fields written with put. Offsets follow the
    // capacity table read as one length byte plus the capacity per field: Documento at 0,
    // Protocollo at 0 + 121, Produttore at 121 + 31 = 152, DataPro at 152 + 51 + 121 = 324; going
    // on the same way, Soggetti lands at 1729 and the flag at 2482.
    QByteArray expected(kRecordSize, '\0');
    put(expected, 0, "Lettera");
    put(expected, 152, "Comune di Brenvale");
    put(expected, 324, "05/03/2024");
    put(expected, 1729, "Mario Rossi");
    // An unchecked box is stored as "No".
    put(expected, 2482, "No");
    QCOMPARE(f.archiveBytes(), expected);
}

void TestAltriRecord::savingTwiceAppendsThenOverwrites() {
    AltriWindowFixture f;
    // Two records are already stored, so the first save must append as the third.
    f.writeArchive({doc(1), doc(2)});
    // Snapshot of the first two records, to prove the later save leaves them alone.
    const QByteArray before = f.archiveBytes();
    f.fillRequired(QStringLiteral("Primo"));
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("3"));
    QCOMPARE(f.archiveBytes().size(), 3 * kRecordSize);

    // The position still reads 3, so this save writes over record 3 rather than appending.
    f.edit("txtDocumento")->clear();
    f.type("txtDocumento", QStringLiteral("Secondo"));
    f.click("cmdSalva");
    // Two prompts in all: the insertion message, then the modification message.
    QCOMPARE(f.prompter.count(), 2);
    QCOMPARE(f.prompter.last().kind, Kind::Information);
    QCOMPARE(f.prompter.last().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(f.position(), QStringLiteral("3"));
    const QByteArray after = f.archiveBytes();
    QCOMPARE(after.size(), 3 * kRecordSize);
    // The bytes before record 3 are unchanged.
    QCOMPARE(after.left(2 * kRecordSize), before);
    // Record 3 now starts with the length 7 followed by "Secondo".
    QCOMPARE(after.mid(2 * kRecordSize, 8), QByteArray("\x07Secondo"));
}

// Rows check that the required fields are tested in the order document, producer, date, with only
// the first missing one reported; a field of blanks counts as missing.
void TestAltriRecord::requiredFieldsInOrder_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("producer");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focused");
    const QString prefix = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
    const QString w1 = prefix + QStringLiteral("il nome del documento.");
    const QString w2 = prefix + QStringLiteral("il nome del produttore del documento.");
    const QString w3 = prefix + QStringLiteral("la data di produzione del documento.");
    // With everything blank only the document warning appears, so the check stops at the first
    // missing field.
    QTest::newRow("all blank") << ""
                               << ""
                               << "" << w1 << "txtDocumento";
    QTest::newRow("document of blanks") << "   "
                                        << "Ente"
                                        << "01/01/2024" << w1 << "txtDocumento";
    QTest::newRow("producer missing") << "Doc"
                                      << ""
                                      << "" << w2 << "txtProduttore";
    QTest::newRow("producer of blanks") << "Doc"
                                        << "  "
                                        << "01/01/2024" << w2 << "txtProduttore";
    QTest::newRow("date missing") << "Doc"
                                  << "Ente"
                                  << "" << w3 << "txtDataPro";
}

void TestAltriRecord::requiredFieldsInOrder() {
    QFETCH(QString, document);
    QFETCH(QString, producer);
    QFETCH(QString, date);
    QFETCH(QString, warning);
    QFETCH(QString, focused);
    AltriWindowFixture f;
    f.type("txtDocumento", document);
    f.type("txtProduttore", producer);
    f.window->setText(QStringLiteral("txtDataPro"), date);
    // Focus starts elsewhere so the check must move it to the missing field.
    f.get("txtNote")->setFocus();
    f.click("cmdSalva");

    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, Kind::Warning);
    QCOMPARE(f.prompter.last().text, warning);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QVERIFY(!QFile::exists(f.archivePath()));  // nothing opened, nothing written
    // The position label stays empty because nothing was stored.
    QCOMPARE(f.position(), QString());
}

void TestAltriRecord::flagBytes_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("bytes");
    // Both rows hold a length byte of 2 followed by the two bytes of the flag text found at offset
    // 2482.
    QTest::newRow("checked") << true << QByteArray("\x02\x53\xEC");
    QTest::newRow("unchecked") << false << QByteArray("\x02\x4E\x6F");
}

void TestAltriRecord::flagBytes() {
    QFETCH(bool, checked);
    QFETCH(QByteArray, bytes);
    AltriWindowFixture f;
    f.fillRequired();
    // fillRequired leaves the box unchecked, so one click checks it.
    if (checked) f.clickFlag();
    QCOMPARE(f.flag(), checked);
    f.click("cmdSalva");
    // Three bytes at the flag offset: the length and the two characters.
    QCOMPARE(f.archiveBytes().mid(2482, 3), bytes);

    // Loading it back sets the box as stored.
    f.click("cmdNuovo");
    QVERIFY(!f.flag());
    f.click("cmdPrimo");
    QCOMPARE(f.flag(), checked);
}

void TestAltriRecord::flagNeitherYesNorNoLeavesTheBox_data() {
    QTest::addColumn<QString>("firstFlag");
    QTest::addColumn<QString>("secondFlag");
    // The first record sets the box; the second record's flag matches neither stored form exactly,
    // so loading it must leave the box as the first left it. Rows cover an empty text, a
    // lower-case variant and "Si" without the accent.
    QTest::newRow("checked, then empty") << QStringLiteral("S\u00ec") << QString();
    QTest::newRow("checked, then lower case") << QStringLiteral("S\u00ec") << QStringLiteral("s\u00ec");
    QTest::newRow("unchecked, then other") << QStringLiteral("No") << QStringLiteral("Si");
}

void TestAltriRecord::flagNeitherYesNorNoLeavesTheBox() {
    QFETCH(QString, firstFlag);
    QFETCH(QString, secondFlag);
    AltriWindowFixture f;
    f.writeArchive({doc(1, firstFlag), doc(2, secondFlag)});
    f.click("cmdPrimo");
    // first is true only for the exact accented text of the first two rows, false for "No".
    const bool first = firstFlag == QStringLiteral("S\u00ec");
    QCOMPARE(f.flag(), first);
    f.click("cmdAvanti");
    QCOMPARE(f.position(), QStringLiteral("2"));
    // The second record did load, so the unchanged box comes from the flag rule and not from a
    // failed move.
    QCOMPARE(f.edit("txtDocumento")->text(), QStringLiteral("Documento 2"));
    QCOMPARE(f.flag(), first);
}

// A record never saved has no position, so duplicating it only warns and leaves everything on
// screen as it was.
void TestAltriRecord::duplicateOfNewRecordOnlyWarns() {
    AltriWindowFixture f;
    f.fillRequired();
    f.window->setText(QStringLiteral("txtCopia"), QStringLiteral("/doc/scan.pdf"));
    f.window->setText(QStringLiteral("lblFile01"), QStringLiteral("/doc/a.txt"));
    // Copy, slot label and checked box are set so the test can prove that none of them is cleared.
    f.clickFlag();
    f.click("cmdDuplica");

    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, Kind::Warning);
    QCOMPARE(f.prompter.last().text, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire "
                                                    "soltanto dopo che questa \u00e8 stata inserita in archivio."));
    QCOMPARE(f.edit("txtCopia")->text(), QStringLiteral("/doc/scan.pdf"));
    QCOMPARE(f.get<QLabel>("lblFile01")->text(), QStringLiteral("/doc/a.txt"));
    QVERIFY(f.flag());
    QVERIFY(!QFile::exists(f.archivePath()));
}

void TestAltriRecord::duplicateOfStoredRecord() {
    AltriWindowFixture f;
    // Every edit of fields 1 to 21 gets a value (the date fields by code).
    const QStringList edits = {
        "txtDocumento",    "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro",         "txtDestinatario",
        "txtIndirizzoDes", "txtDataDes",    "txtOggetto",    "txtTipo",         "txtClassificazione", "txtFascicolo",
        "txtFormato",      "txtPagine",     "txtAllegati",   "txtRiferimenti",  "txtLivello",         "txtSoftware",
        "txtLuogo",        "txtSoggetti",   "txtNote"};
    // Short values: the date fields hold ten characters.
    auto value = [&edits](const QString& e) { return QStringLiteral("v%1").arg(edits.indexOf(e) + 1); };
    // Each edit gets "v" plus its place in the list, from "v1" to "v21".
    for (const QString& e : edits) f.window->setText(e, value(e));
    f.window->setText(QStringLiteral("txtCopia"), QStringLiteral("/doc/scan.pdf"));
    const QStringList slotLabels = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    // Each slot label holds "v-" plus its own name, so every slot has a distinct value to be
    // cleared.
    for (const QString& s : slotLabels) f.window->setText(s, QStringLiteral("v-") + s);
    f.clickFlag();
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("1"));
    const QByteArray original = f.archiveBytes();
    // Clearing the prompter lets the counts below see only the duplicate's message.
    f.prompter.clear();

    // Focus is moved away to check that duplicating returns it to the document name.
    f.get("txtNote")->setFocus();
    f.click("cmdDuplica");
    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, Kind::Information);
    QCOMPARE(f.prompter.last().text,
             QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                            "Al termine premere Salva per inserire la scheda in archivio."));
    // Fields 1 to 21 survive the duplicate unchanged.
    for (const QString& e : edits) QCOMPARE(f.window->text(e), value(e));
    // The copy, open button, flag, slots and position are reset, so the next save counts as a new
    // record.
    QCOMPARE(f.edit("txtCopia")->text(), QString());
    QVERIFY(!f.get("btnApri")->isEnabled());
    QVERIFY(!f.flag());
    for (const QString& s : slotLabels) QCOMPARE(f.window->text(s), QString());
    QCOMPARE(f.position(), QString());
    QCOMPARE(QApplication::focusWidget(), f.get("txtDocumento"));

    // With no position the save appends: the copy becomes record 2 and record 1 stays as saved.
    f.click("cmdSalva");
    QCOMPARE(f.prompter.last().text, expected::kInserted);
    QCOMPARE(f.position(), QStringLiteral("2"));
    const QByteArray after = f.archiveBytes();
    QCOMPARE(after.size(), 2 * kRecordSize);
    QCOMPARE(after.left(kRecordSize), original);
    // The copy keeps fields 1 to 21 and stores no copy, flag "No" and no slots.
    QCOMPARE(after.mid(kRecordSize, 2231), original.left(2231));
    // Note starts at 1980 and takes 1 + 250 bytes, so the copy field starts at 2231; a zero there
    // is the length byte of an empty copy.
    QCOMPARE(after.at(kRecordSize + 2231), '\0');
    QCOMPARE(after.mid(kRecordSize + 2482, 3), QByteArray("\x02No"));
    // Everything after the flag, 3991 - 2485 = 1506 bytes, is zero in the copy, so no slot text
    // reaches it.
    QCOMPARE(after.mid(kRecordSize + 2485), QByteArray(kRecordSize - 2485, '\0'));
}

void TestAltriRecord::browse_data() {
    // Columns: records stored, starting text of the position label, button clicked, expected
    // position, and whether the empty-archive message appears.
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("informs");
    QTest::newRow("first") << 3 << "2"
                           << "cmdPrimo"
                           << "1" << false;
    QTest::newRow("first, empty") << 0 << ""
                                  << "cmdPrimo"
                                  << "" << true;
    // At position 1, previous stays there with no prompt and no load, even with an empty archive.
    QTest::newRow("previous at 1") << 3 << "1"
                                   << "cmdIndietro"
                                   << "1" << false;
    QTest::newRow("previous at 1, empty") << 0 << "1"
                                          << "cmdIndietro"
                                          << "1" << false;
    // A blank position with previous or next loads record 1.
    QTest::newRow("previous, blank") << 3 << ""
                                     << "cmdIndietro"
                                     << "1" << false;
    QTest::newRow("previous") << 3 << "3"
                              << "cmdIndietro"
                              << "2" << false;
    QTest::newRow("previous, empty") << 0 << ""
                                     << "cmdIndietro"
                                     << "" << true;
    QTest::newRow("next, blank") << 3 << ""
                                 << "cmdAvanti"
                                 << "1" << false;
    QTest::newRow("next") << 3 << "1"
                          << "cmdAvanti"
                          << "2" << false;
    // Next on the last record keeps position 3 with no prompt.
    QTest::newRow("next on last") << 3 << "3"
                                  << "cmdAvanti"
                                  << "3" << false;
    QTest::newRow("next, empty") << 0 << ""
                                 << "cmdAvanti"
                                 << "" << true;
    // Starting at 2 over an empty archive, next still shows the message and ends with an empty
    // position.
    QTest::newRow("next, empty, position kept") << 0 << "2"
                                                << "cmdAvanti"
                                                << "" << true;
    QTest::newRow("last") << 3 << ""
                          << "cmdUltimo"
                          << "3" << false;
    QTest::newRow("last, empty") << 0 << ""
                                 << "cmdUltimo"
                                 << "" << true;
}

void TestAltriRecord::browse() {
    QFETCH(int, records);
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, position);
    QFETCH(bool, informs);
    AltriWindowFixture f;
    QVector<QHash<QString, QString>> docs;
    for (int i = 1; i <= records; ++i) docs.append(doc(i));
    f.writeArchive(docs);
    // The position label is set directly to the starting value.
    f.window->setText(QStringLiteral("lblPosizione"), start);
    // A marker text in the edit shows whether a record was loaded over it.
    f.window->setText(QStringLiteral("txtDocumento"), QStringLiteral("sullo schermo"));
    f.click(button.toLatin1().constData());

    QCOMPARE(f.position(), position);
    if (informs) {
        QCOMPARE(f.prompter.count(), 1);
        QCOMPARE(f.prompter.last().kind, Kind::Information);
        QCOMPARE(f.prompter.last().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    } else {
        QCOMPARE(f.prompter.count(), 0);
    }
    // A load is assumed whenever the position changed. Example: start "3", cmdIndietro, position
    // "2": the edit must read "Documento 2" and the date "02/01/2024". When the position stays the
    // same or ends empty, the marker must remain.
    const bool loaded = position != start;
    QCOMPARE(f.edit("txtDocumento")->text(), loaded && !position.isEmpty()
                                                 ? QStringLiteral("Documento %1").arg(position)
                                                 : QStringLiteral("sullo schermo"));
    if (loaded && !position.isEmpty()) {
        QCOMPARE(f.edit("txtDataPro")->text(), QStringLiteral("0%1/01/2024").arg(position));
        // A text longer than its edit shows its beginning.
        QLineEdit* oggetto = f.edit("txtOggetto");
        QVERIFY(oggetto->text().startsWith(QStringLiteral("Inizio dell'oggetto %1").arg(position)));
        QCOMPARE(oggetto->cursorPosition(), 0);
    }
}

void TestAltriRecord::reopeningShowsBlankRecord() {
    AltriWindowFixture f;
    QWidget launcher;
    // Registering a launcher under "frmAvvio" gives cmdEsci a window to show, checked after the
    // exit.
    f.ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
    // One record with a checked box, so the reopened window has something to clear.
    f.writeArchive({doc(1, QStringLiteral("S\u00ec"))});
    f.click("cmdPrimo");
    QCOMPARE(f.position(), QStringLiteral("1"));
    QVERIFY(f.flag());

    f.click("cmdEsci");
    QVERIFY(!f.window->isVisible());
    QVERIFY(launcher.isVisible());
    // Showing the window again must give a blank record: no position, empty fields and slots,
    // unchecked box.
    f.window->show();
    QCOMPARE(f.position(), QString());
    QCOMPARE(f.edit("txtDocumento")->text(), QString());
    QCOMPARE(f.edit("txtDataPro")->text(), QString());
    QVERIFY(!f.flag());
    QCOMPARE(f.window->text(QStringLiteral("lblFile01")), QString());
}

TESSARIN_TEST_MAIN(TestAltriRecord)
#include "tst_altrirecord.moc"
