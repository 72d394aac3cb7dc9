// The record window cycle on a small form: browsing rules, save, required
// fields, the kind control, duplicate and archive failures.
#include <QtTest>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/RecordCycle.h"
#include "support/FakePrompter.h"

namespace {

// The least a record window offers the cycle: texts and check states by
// component name, and the last component focused.
class TestForm : public RecordForm {
public:
    // Text of each component by name; components never set read back as an empty string, which the
    // tests compare against QString().
    QHash<QString, QString> texts;
    // Check state of each option or check box by name; components never set read back as
    // unchecked.
    QHash<QString, bool> checks;
    // Only the most recent focus call is kept, so a test sees where the cycle left the cursor, not
    // every step it took.
    QString focused;

    QString text(const QString& c) const override { return texts.value(c); }
    void setText(const QString& c, const QString& v) override { texts[c] = v; }
    bool isChecked(const QString& c) const override { return checks.value(c); }
    void setChecked(const QString& c, bool on) override { checks[c] = on; }
    void focus(const QString& c) override { focused = c; }
};

// Any name other than "mail" or "deeds" selects the other-documents register, which is how
// "otherdocs" reaches it.
const RegisterDescription& registerNamed(const QString& name) {
    return name == "mail" ? mailRegister() : name == "deeds" ? deedsRegister() : otherDocsRegister();
}

// Expected message texts, compared in full against what the prompter recorded, so a change to a
// single character or to the line breaks fails the tests.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
const QString kNumberTaken = QStringLiteral(
    "Attenzione: nel frattempo il numero di protocollo proposto \u00e8 stato assegnato da un'altra postazione di "
    "lavoro.\n\r\n\rE' stato proposto un nuovo numero: premere Salva per inserire la scheda in archivio.");

// One record window over an archive in a fresh folder. Every message also
// notes whether the archive was still open when it was shown.
struct Harness {
    // The register and folder come first because path is built from dir in the initializer list.
    // The cycle reads the archive path through a callback, so it never holds a copy of its own.
    explicit Harness(const QString& regName, const QString& file = QStringLiteral("archive.pro"))
        : reg(registerNamed(regName)), path(dir.filePath(file)), cycle(reg, form, prompter, [this] { return path; }) {
        // The flag latches: once any message is shown while the archive file is open, it stays
        // true for the rest of the test.
        prompter.onShown = [this](const FakePrompter::Shown&) { openAtMessage = openAtMessage || archiveOpen(); };
    }

    // Scans this process's open descriptors under /proc/self/fd for a link to the archive's
    // canonical path. When the file does not exist the canonical path is empty, so the answer is
    // false.
    bool archiveOpen() const {
        const QString target = QFileInfo(path).canonicalFilePath();
        for (const QFileInfo& fd :
             QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (!target.isEmpty() && fd.symLinkTarget() == target) return true;
        return false;
    }

    // Appends records whose every edit holds "R<n> <component>" (cut to the
    // capacity) and whose kind or flag holds the given text.
    void seed(int n, const QString& kind = QString()) {
        // Each call opens its own handle on the archive and appends after whatever is already
        // stored.
        Archive archive(path, reg.recordSize);
        for (int i = 1; i <= n; ++i) {
            Record rec(reg);
            // Edits and hidden labels get the numbered text; kind and flag fields get the given
            // text. For example, record 2 stores "R2 txtNote" in its notes field.
            for (const FieldDef& f : reg.fields)
                rec.setText(f, f.role == FieldRole::Edit || f.role == FieldRole::HiddenLabel
                                   ? QStringLiteral("R%1 %2").arg(i).arg(f.component)
                                   : kind);
            archive.append(rec.bytes());
        }
    }

    // Positions are 1-based, as shown in lblPosizione, while seek takes a 0-based index, so
    // position 5 is seek(4).
    Record stored(qint64 position) const {
        Archive archive(path, reg.recordSize);
        archive.seek(position - 1);
        return Record(reg, archive.read());
    }
    // Opens a fresh handle each time, so the count includes records appended through any other
    // handle.
    qint64 count() const { return Archive(path, reg.recordSize).count(); }

    // Another workstation appends records numbered "<tag>1", "<tag>2"... with
    // an archive handle of its own.
    void appendOthers(const QString& tag, int n) {
        // A separate handle stands for another workstation, so the cycle's own view of the archive
        // must notice these appends on its own.
        Archive other(path, reg.recordSize);
        for (int i = 1; i <= n; ++i) {
            Record rec(reg);
            // Only the first field, the register's number, is filled, so storedNumbers can tell
            // these records apart from the cycle's.
            rec.setText(reg.fields.first(), tag + QString::number(i));
            other.append(rec.bytes());
        }
        other.close();
    }
    // Lists the first field of every record in file order. The tests use it to check that nothing
    // was written, or that exactly one number was added at the end.
    QStringList storedNumbers() const {
        QStringList numbers;
        for (qint64 p = 1; p <= count(); ++p) numbers << stored(p).text(reg.fields.first());
        return numbers;
    }

    const RegisterDescription& reg;
    QTemporaryDir dir;
    QString path;
    TestForm form;
    FakePrompter prompter;
    RecordCycle cycle;
    // Read by tests that require every message to be shown only after the archive has been closed.
    bool openAtMessage = false;
};

// Fills every required text with its own component name, so all checks pass until a test blanks
// one. For mail, checking optUscita also satisfies the kind.
void fillRequired(TestForm& form, const QString& regName) {
    if (regName == "mail") {
        for (const char* c : {"txtNumero", "txtDataReg", "txtCategoria", "txtOggetto"}) form.texts[c] = c;
        form.checks["optUscita"] = true;
    } else if (regName == "deeds") {
        for (const char* c : {"txtAtto", "txtDataSti", "txtPrimo"}) form.texts[c] = c;
    } else {
        for (const char* c : {"txtDocumento", "txtProduttore", "txtDataPro"}) form.texts[c] = c;
    }
}

}  // namespace

// Each slot named X_data supplies the rows that QtTest runs through the slot X of the same name.
class RecordCycleTest : public QObject {
    Q_OBJECT
private slots:
    void navigation_data();
    void navigation();
    void saveAppendsThenOverwrites();
    void requiredFields_data();
    void requiredFields();
    void fillKindControl_data();
    void fillKindControl();
    void duplicateNewRecordOnlyWarns();
    void duplicateStoredRecord();
    void leadingBlanksStoredTrimmed();
    void archiveFailure_data();
    void archiveFailure();
    void newBlankRecord_data();
    void newBlankRecord();
    void mailRecordBytes();
    void proposalTakenMeanwhile_data();
    void proposalTakenMeanwhile();
    void proposalTakenAgainBeforeSavingAgain();
    void storedRecordOverwrittenAfterGrowth();
};

namespace {
// The numbering rule of the tests: start 100 plus the record count.
QString hundredPlus(qint64 count) {
    // Example: with two records already stored, the proposed number is "102".
    return QString::number(100 + count);
}
}  // namespace

// The position strings are what lblPosizione holds before the button. " 3 " shows that blanks
// around a position are ignored, and "7" is a position beyond the last record.
void RecordCycleTest::navigation_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("newPosition");
    QTest::addColumn<int>("loaded");  // record shown afterwards, 0 when nothing was loaded
    QTest::addColumn<bool>("emptyInfo");

    // At position 1, previous does nothing at all, so even an empty archive shows no message.
    QTest::newRow("previous at 1, empty archive") << 0 << "1"
                                                  << "previous"
                                                  << "1" << 0 << false;
    QTest::newRow("previous at 1") << 3 << "1"
                                   << "previous"
                                   << "1" << 0 << false;
    QTest::newRow("previous, blank position") << 3 << ""
                                              << "previous"
                                              << "1" << 1 << false;
    QTest::newRow("previous from 3") << 3 << " 3 "
                                     << "previous"
                                     << "2" << 2 << false;
    // With a blank position, any move into an empty archive shows the empty-archive notice and
    // leaves the position blank.
    QTest::newRow("previous, empty archive") << 0 << ""
                                             << "previous"
                                             << "" << 0 << true;
    QTest::newRow("next, blank position") << 3 << ""
                                          << "next"
                                          << "1" << 1 << false;
    QTest::newRow("next from 2") << 3 << "2"
                                 << "next"
                                 << "3" << 3 << false;
    QTest::newRow("next on the last") << 3 << "3"
                                      << "next"
                                      << "3" << 0 << false;
    // Next from a position past the last record leaves both the position and the screen as they
    // are, with no message.
    QTest::newRow("next past the last") << 3 << "7"
                                        << "next"
                                        << "7" << 0 << false;
    QTest::newRow("next, empty archive") << 0 << "2"
                                         << "next"
                                         << "" << 0 << true;
    QTest::newRow("first of one") << 1 << ""
                                  << "first"
                                  << "1" << 1 << false;
    QTest::newRow("last of one") << 1 << ""
                                 << "last"
                                 << "1" << 1 << false;
    QTest::newRow("first from 3") << 3 << "3"
                                  << "first"
                                  << "1" << 1 << false;
    QTest::newRow("last from 1") << 3 << "1"
                                 << "last"
                                 << "3" << 3 << false;
    // First into an empty archive keeps the position that was shown, while previous, next and last
    // leave it blank.
    QTest::newRow("first, empty archive") << 0 << "4"
                                          << "first"
                                          << "4" << 0 << true;
    QTest::newRow("last, empty archive") << 0 << ""
                                         << "last"
                                         << "" << 0 << true;
}

void RecordCycleTest::navigation() {
    QFETCH(int, records);
    QFETCH(QString, position);
    QFETCH(QString, op);
    QFETCH(QString, newPosition);
    QFETCH(int, loaded);
    QFETCH(bool, emptyInfo);

    Harness h("otherdocs");
    // Seeding with the yes value means a loaded record checks chkDaCompletare. The form starts
    // unchecked, so the check box tells whether anything was loaded.
    h.seed(records, field::kYes);
    // Texts that should survive when nothing is loaded. Any load replaces them with the record's
    // "R<n> <component>".
    h.form.texts = {{"lblPosizione", position}, {"txtDocumento", "on screen"}, {"lblDesc03", "on screen"}};

    if (op == "first")
        h.cycle.first();
    else if (op == "previous")
        h.cycle.previous();
    else if (op == "next")
        h.cycle.next();
    else
        h.cycle.last();

    // The expected position comes from the table, where an empty string means the position was
    // cleared.
    QCOMPARE(h.form.texts.value("lblPosizione"), newPosition);
    const QString shown = loaded ? QStringLiteral("R%1 ").arg(loaded) : QString();
    QCOMPARE(h.form.texts.value("txtDocumento"), loaded ? shown + "txtDocumento" : "on screen");
    QCOMPARE(h.form.texts.value("lblDesc03"), loaded ? shown + "lblDesc03" : "on screen");
    QCOMPARE(h.form.checks.value("chkDaCompletare"), loaded != 0);
    QCOMPARE(h.prompter.count(), emptyInfo ? 1 : 0);
    if (emptyInfo) {
        QCOMPARE(kindName(h.prompter.last().kind), "Information");
        QCOMPARE(h.prompter.last().text, kEmpty);
        // The empty-archive notice must appear after the archive has been closed again.
        QVERIFY(!h.openAtMessage);
    }
    QVERIFY(QFileInfo(h.path).isFile());  // every button opens the archive, creating it
    // The cycle closes the archive before returning, whatever the button did.
    QVERIFY(!h.archiveOpen());
}

void RecordCycleTest::saveAppendsThenOverwrites() {
    Harness h("deeds");
    // Four stored records, so the first save of an unpositioned form must append as record 5.
    h.seed(4, field::kNo);
    fillRequired(h.form, "deeds");
    h.form.texts["txtNote"] = "prima";
    h.form.checks["chkDaRegistrare"] = true;

    // A blank position means a new record: it is appended, and its position is written back to
    // lblPosizione.
    h.cycle.save();
    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(kindName(h.prompter.last().kind), "Information");
    QCOMPARE(h.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("5"));
    QCOMPARE(h.count(), 5);
    QCOMPARE(h.stored(5).text("Note"), QStringLiteral("prima"));
    QCOMPARE(h.stored(5).text("DaRegistrare"), QStringLiteral("S\u00ec"));

    h.form.texts["txtNote"] = "seconda";
    h.form.checks["chkDaRegistrare"] = false;
    // With lblPosizione now "5", the same button overwrites record 5 and shows a different
    // message. The record count stays at 5.
    h.cycle.save();
    QCOMPARE(h.prompter.count(), 2);
    QCOMPARE(kindName(h.prompter.last().kind), "Information");
    QCOMPARE(h.prompter.last().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("5"));
    QCOMPARE(h.count(), 5);
    QCOMPARE(h.stored(5).text("Note"), QStringLiteral("seconda"));
    QCOMPARE(h.stored(5).text("DaRegistrare"), QStringLiteral("No"));
    // The neighbouring record keeps its seeded text, so the overwrite touched only its own slot.
    QCOMPARE(h.stored(4).text("Note"), QStringLiteral("R4 txtNote"));
    QVERIFY(!h.openAtMessage);
}

void RecordCycleTest::requiredFields_data() {
    QTest::addColumn<QString>("reg");
    // An entry "name:value" sets that text to value. A bare name empties it, and a name starting
    // with opt clears that option.
    QTest::addColumn<QStringList>("blank");  // required components emptied (or blanks only)
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString p = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
    // Fields are checked in a fixed order and only the first missing one is reported and focused.
    QTest::newRow("mail, two blank: the first")
        << "mail" << QStringList{"txtDataReg", "txtOggetto"} << p + "la data di registrazione del documento."
        << "txtDataReg";
    // A text made only of spaces and a tab counts as missing.
    QTest::newRow("mail, number of blanks")
        << "mail" << QStringList{"txtNumero:   \t"} << p + "il numero di protocollo del documento."
        << "txtNumero";
    // The category is reported before the missing kind, so text fields are checked before the
    // options.
    QTest::newRow("mail, category") << "mail" << QStringList{"txtCategoria", "optUscita"}
                                    << p + "la categoria del documento."
                                    << "txtCategoria";
    QTest::newRow("mail, subject") << "mail" << QStringList{"txtOggetto: "} << p + "l'oggetto del documento."
                                   << "txtOggetto";
    // When no kind option is checked, focus goes to the first option, optEntrata.
    QTest::newRow("mail, kind") << "mail" << QStringList{"optUscita"}
                                << p + "la tipologia di posta (in entrata, in uscita o interna)."
                                << "optEntrata";
    QTest::newRow("deeds, all three") << "deeds" << QStringList{"txtAtto", "txtDataSti", "txtPrimo"}
                                      << p + "il nome dell'atto o scrittura."
                                      << "txtAtto";
    QTest::newRow("deeds, date") << "deeds" << QStringList{"txtDataSti", "txtPrimo"}
                                 << p + "la data di stipula dell'atto o scrittura."
                                 << "txtDataSti";
    QTest::newRow("deeds, signatory") << "deeds" << QStringList{"txtPrimo:  "}
                                      << p + "il nome del primo firmatario dell'atto o scrittura."
                                      << "txtPrimo";
    QTest::newRow("other, name of blanks")
        << "otherdocs" << QStringList{"txtDocumento:    "} << p + "il nome del documento."
        << "txtDocumento";
    QTest::newRow("other, producer") << "otherdocs" << QStringList{"txtProduttore", "txtDataPro"}
                                     << p + "il nome del produttore del documento."
                                     << "txtProduttore";
    QTest::newRow("other, date") << "otherdocs" << QStringList{"txtDataPro"}
                                 << p + "la data di produzione del documento."
                                 << "txtDataPro";
}

void RecordCycleTest::requiredFields() {
    QFETCH(QString, reg);
    QFETCH(QStringList, blank);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    Harness h(reg);
    fillRequired(h.form, reg);
    for (const QString& b : blank) {
        if (b.startsWith("opt"))
            h.form.checks[b] = false;
        else
            h.form.texts[b.section(':', 0, 0)] = b.section(':', 1);
    }
    h.cycle.save();
    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(kindName(h.prompter.last().kind), "Warning");
    QCOMPARE(h.prompter.last().text, message);
    QCOMPARE(h.form.focused, focus);
    // The position stays unset because nothing was stored.
    QCOMPARE(h.form.texts.value("lblPosizione"), QString());
    QVERIFY(!QFileInfo::exists(h.path));  // nothing opened, nothing written
}

void RecordCycleTest::fillKindControl_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("checkedBefore");
    QTest::addColumn<QStringList>("checkedAfter");

    // The option checked before loading, used to see whether loading replaced the choice or left
    // it alone.
    const QStringList uscita = {"optUscita"};
    // A stored kind that matches an option's text exactly checks that option and clears the
    // others.
    QTest::newRow("mail kind matches") << "mail"
                                       << "Interna" << uscita << QStringList{"optInterna"};
    // A kind differing only in case matches no option, so the previous choice stays.
    QTest::newRow("mail kind lower case") << "mail"
                                          << "interna" << uscita << uscita;
    QTest::newRow("mail kind empty") << "mail"
                                     << "" << uscita << uscita;
    QTest::newRow("mail kind, none before") << "mail"
                                            << "In entrata" << QStringList() << QStringList{"optEntrata"};
    QTest::newRow("flag yes") << "deeds" << QStringLiteral("S\u00ec") << QStringList()
                              << QStringList{"chkDaRegistrare"};
    QTest::newRow("flag no") << "deeds"
                             << "No" << QStringList{"chkDaRegistrare"} << QStringList();
    QTest::newRow("flag empty, was checked") << "deeds"
                                             << "" << QStringList{"chkDaRegistrare"} << QStringList{"chkDaRegistrare"};
    QTest::newRow("flag empty, was clear") << "otherdocs"
                                           << "" << QStringList() << QStringList();
    QTest::newRow("flag 'si'") << "otherdocs"
                               << "si" << QStringList{"chkDaCompletare"} << QStringList{"chkDaCompletare"};
}

void RecordCycleTest::fillKindControl() {
    QFETCH(QString, reg);
    QFETCH(QString, stored);
    QFETCH(QStringList, checkedBefore);
    QFETCH(QStringList, checkedAfter);

    Harness h(reg);
    // One record whose kind or flag field holds the stored text, and whose other fields are
    // numbered.
    h.seed(1, stored);
    // All five controls are set, even those the register lacks, so the test also proves loading
    // leaves foreign controls alone.
    const QStringList controls = {"optEntrata", "optUscita", "optInterna", "chkDaRegistrare", "chkDaCompletare"};
    for (const QString& c : controls) h.form.checks[c] = checkedBefore.contains(c);
    h.cycle.first();
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("1"));
    for (const QString& c : controls) QCOMPARE(h.form.checks.value(c), checkedAfter.contains(c));
}

void RecordCycleTest::duplicateNewRecordOnlyWarns() {
    Harness h("deeds");
    fillRequired(h.form, "deeds");
    h.form.texts["txtCopia"] = "/doc/copia.pdf";
    h.form.texts["lblFile01"] = "/doc/a.pdf";
    // A position of blanks only still counts as a record not yet stored.
    h.form.texts["lblPosizione"] = "  ";
    h.form.checks["chkDaRegistrare"] = true;
    // A snapshot of every text, so the test can prove the refused duplicate changed nothing on
    // screen.
    const auto texts = h.form.texts;

    h.cycle.duplicate();
    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(kindName(h.prompter.last().kind), "Warning");
    QCOMPARE(h.prompter.last().text,
             QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa "
                            "\u00e8 stata inserita in archivio."));
    QCOMPARE(h.form.texts, texts);
    QVERIFY(h.form.checks.value("chkDaRegistrare"));
    // Refusing happens before the archive is opened, so no file is created.
    QVERIFY(!QFileInfo::exists(h.path));
}

void RecordCycleTest::duplicateStoredRecord() {
    Harness h("otherdocs");
    h.seed(3, field::kYes);
    h.form.texts["lblPosizione"] = "2";
    // Loads record 3, whose yes flag checks chkDaCompletare. That box is what the duplicate must
    // then clear.
    h.cycle.next();
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("3"));
    QVERIFY(h.form.checks.value("chkDaCompletare"));
    // Raw bytes of the source record, compared after the copy is saved to show it was not
    // overwritten.
    const QByteArray original = h.stored(3).bytes();

    h.cycle.duplicate();
    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(kindName(h.prompter.last().kind), "Information");
    QCOMPARE(h.prompter.last().text,
             QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                            "Al termine premere Salva per inserire la scheda in archivio."));
    QCOMPARE(h.form.focused, QStringLiteral("txtDocumento"));
    QVERIFY(!h.form.checks.value("chkDaCompletare"));
    int compared = 0;
    for (const FieldDef& f : h.reg.fields) {
        // The duplicate empties the copy field and every hidden label, and keeps the other texts
        // as loaded.
        const bool cleared = f.component == "txtCopia" || f.role == FieldRole::HiddenLabel;
        if (f.role == FieldRole::YesNoFlag) continue;
        // Seeded texts were cut to each field's capacity, so the expected on-screen text is cut
        // the same way.
        QCOMPARE(h.form.texts.value(f.component), cleared ? QString() : QString("R3 " + f.component).left(f.capacity));
        ++compared;
    }
    QCOMPARE(compared, 28);  // the 29 fields but the flag
    // Clearing the position turns the screen into a new record, so the next save appends instead
    // of overwriting record 3.
    QCOMPARE(h.form.texts.value("lblPosizione"), QString());
    QCOMPARE(h.count(), 3);

    h.cycle.save();
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("4"));
    QCOMPARE(h.count(), 4);
    // The original is byte for byte the same after the copy was appended.
    QVERIFY(h.stored(3).bytes() == original);
    const Record copy = h.stored(4);
    QCOMPARE(copy.text("Documento"), QStringLiteral("R3 txtDocumento"));
    QCOMPARE(copy.text("Copia"), QString());
    // The cleared flag was saved as No.
    QCOMPARE(copy.text("DaCompletare"), QStringLiteral("No"));
    QCOMPARE(copy.text("File01"), QString());
}

void RecordCycleTest::leadingBlanksStoredTrimmed() {
    Harness h("otherdocs");
    fillRequired(h.form, "otherdocs");
    h.form.texts["txtDocumento"] = "   Lettera al comune  ";
    h.cycle.save();
    // Saving trims only what is stored; the edit keeps its blanks.
    QCOMPARE(h.form.texts.value("txtDocumento"), QStringLiteral("   Lettera al comune  "));
    // The first byte is the length: 0x11 is 17, the length of the trimmed text. The first 18 bytes
    // are that length byte plus the 17 characters.
    QCOMPARE(h.stored(1).bytes().left(18), QByteArray("\x11Lettera al comune"));

    h.cycle.first();
    // Loading the record back shows the trimmed text.
    QCOMPARE(h.form.texts.value("txtDocumento"), QStringLiteral("Lettera al comune"));
}

void RecordCycleTest::archiveFailure_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("positionAfter");

    // Save and the four moves report the access failure as an error and leave the position at "2".
    QTest::newRow("save") << "save"
                          << "Error"
                          << "2";
    QTest::newRow("first") << "first"
                           << "Error"
                           << "2";
    QTest::newRow("previous") << "previous"
                              << "Error"
                              << "2";
    QTest::newRow("next") << "next"
                          << "Error"
                          << "2";
    QTest::newRow("last") << "last"
                          << "Error"
                          << "2";
    // Duplicate reports the same text as a warning, and its position is cleared before the archive
    // is tried.
    QTest::newRow("duplicate") << "duplicate"
                               << "Warning"
                               << "";
}

void RecordCycleTest::archiveFailure() {
    QFETCH(QString, op);
    QFETCH(QString, kind);
    QFETCH(QString, positionAfter);

    Harness h("deeds", "Atti.pro");
    // A directory at the archive's path makes every attempt to open the archive fail.
    QVERIFY(QDir().mkpath(h.path));  // a directory where the archive should be
    fillRequired(h.form, "deeds");
    h.form.texts["lblPosizione"] = "2";
    h.form.texts["txtNote"] = "  on screen";
    h.form.texts["lblDesc01"] = "desc";
    h.form.checks["chkDaRegistrare"] = true;

    if (op == "save")
        h.cycle.save();
    else if (op == "first")
        h.cycle.first();
    else if (op == "previous")
        h.cycle.previous();
    else if (op == "next")
        h.cycle.next();
    else if (op == "last")
        h.cycle.last();
    else
        h.cycle.duplicate();

    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(kindName(h.prompter.last().kind), qPrintable(kind));
    QCOMPARE(h.prompter.last().text, kAccess);
    const QString text = h.prompter.last().text;
    // The four characters before the second sentence must be LF, CR, LF, CR in that order, which
    // the plain comparison alone would not show in its failure message.
    QCOMPARE(text.mid(text.indexOf("Accertarsi") - 4, 4).toLatin1().toHex(' '), QByteArray("0a 0d 0a 0d"));
    QCOMPARE(h.form.texts.value("lblPosizione"), positionAfter);
    // Leading blanks stay, showing that a failed save neither trims nor reloads the screen.
    QCOMPARE(h.form.texts.value("txtNote"), QStringLiteral("  on screen"));
    // A duplicate keeps what it cleared before the archive failed.
    QCOMPARE(h.form.texts.value("lblDesc01"), op == "duplicate" ? QString() : QStringLiteral("desc"));
    // Duplicate clears the flag before it reaches the archive. Every other button leaves it
    // checked.
    QCOMPARE(h.form.checks.value("chkDaRegistrare"), op != "duplicate");
    // Nothing replaced the directory with a file.
    QVERIFY(QFileInfo(h.path).isDir());
}

void RecordCycleTest::newBlankRecord_data() {
    QTest::addColumn<QString>("reg");
    // Texts a blank mail record keeps from the previous one.
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("today");  // edit preset with today's date
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<int>("fields");  // the record's fields shown in an edit or a hidden label

    // The 24 mail fields are the same ones listed in the byte layout of mailRecordBytes.
    QTest::newRow("mail") << "mail" << QStringList{"txtUfficio", "txtOperatore"} << "txtDataReg"
                          << "txtNumero" << QStringList{"optEntrata", "optUscita", "optInterna"} << 24;
    QTest::newRow("deeds") << "deeds" << QStringList() << ""
                           << "txtAtto" << QStringList{"chkDaRegistrare"} << 32;
    QTest::newRow("otherdocs") << "otherdocs" << QStringList() << ""
                               << "txtDocumento" << QStringList{"chkDaCompletare"} << 28;
}

void RecordCycleTest::newBlankRecord() {
    QFETCH(QString, reg);
    QFETCH(QStringList, kept);
    QFETCH(QString, today);
    QFETCH(QString, first);
    QFETCH(QStringList, controls);
    QFETCH(int, fields);

    // A fixed moment and a '/' separator make today's date predictable: the 5 March 2024 setting
    // shows as "05/03/2024", day first.
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    formats::setDateSeparator('/');
    Harness h(reg);
    // Every field starts with old text, so each one must end up cleared, kept or set to today's
    // date.
    for (const FieldDef& f : h.reg.fields) h.form.texts[f.component] = "old " + f.component;
    for (const QString& c : controls) h.form.checks[c] = true;
    h.form.texts["lblPosizione"] = "7";

    h.cycle.newBlankRecord();
    int shown = 0;
    for (const FieldDef& f : h.reg.fields) {
        // Fields without a component, and flags, are not texts on the form, so they are skipped
        // and left out of the count.
        if (f.component.isEmpty() || f.role == FieldRole::YesNoFlag) continue;
        const QString expected = kept.contains(f.component) ? "old " + f.component
                                 : f.component == today     ? QStringLiteral("05/03/2024")
                                                            : QString();
        QCOMPARE(h.form.texts.value(f.component), expected);
        ++shown;
    }
    QCOMPARE(shown, fields);
    // Every option and check box of the register is cleared, even though all were checked before.
    for (const QString& c : controls) QVERIFY2(!h.form.checks.value(c), qPrintable(c));
    QCOMPARE(h.form.texts.value("lblPosizione"), QString());
    QCOMPARE(h.form.focused, first);
    QCOMPARE(h.prompter.count(), 0);
    // A blank record is built on screen only; the archive is never opened.
    QVERIFY(!QFileInfo::exists(h.path));
    // Undoes the two settings made at the start of the test.
    clock_::setFixed(QDateTime());
    formats::setDateSeparator(QChar());
}

void RecordCycleTest::mailRecordBytes() {
    Harness h("mail", "2024.prt");
    // The whole file for one mail record. Each field takes a length byte plus its capacity, so
    // each offset is the previous offset plus capacity plus 1, for example 49 + 50 + 1 = 100. The
    // last field ends at 3152 + 250 + 1 = 3403. Bytes not written by the layout or the kind stay
    // zero.
    QByteArray expected(3403, '\0');
    // Field offsets and capacities as the mail record publishes them.
    const QList<QPair<QString, QPair<int, int>>> layout = {
        {"txtNumero", {0, 16}},           {"txtDataReg", {38, 10}},        {"txtUfficio", {49, 50}},
        {"txtOperatore", {100, 50}},      {"txtCategoria", {151, 50}},     {"txtCollocazione", {202, 120}},
        {"txtOggetto", {323, 250}},       {"txtDataSpe", {574, 10}},       {"txtDataRic", {585, 10}},
        {"txtFormato", {596, 50}},        {"txtPagine", {647, 12}},        {"txtRiferimenti", {660, 250}},
        {"txtNote", {911, 250}},          {"txtMittente", {1162, 120}},    {"txtRecapitoMit", {1283, 120}},
        {"txtDestinatario", {1404, 120}}, {"txtRecapitoDes", {1525, 120}}, {"txtCopia", {1646, 250}},
        {"lblFile01", {1897, 250}},       {"lblFile02", {2148, 250}},      {"lblFile03", {2399, 250}},
        {"lblDesc01", {2650, 250}},       {"lblDesc02", {2901, 250}},      {"lblDesc03", {3152, 250}},
    };
    for (const auto& [component, at] : layout) {
        // Short names fit every field: "<name> \u00e0\u20ac" with blanks around.
        const QString name = component.mid(3);
        // Blanks at both ends test trimming. The two non-ASCII characters test that each is stored
        // as a single byte.
        h.form.texts[component] = QStringLiteral("  %1 \u00e0\u20ac ").arg(name);
        // Expected: the name, one blank, then bytes E0 and 80. The outer blanks are dropped. For
        // txtNumero that is 6 + 3 = 9 bytes, so the length byte is 9.
        QByteArray stored = name.toLatin1() + "\x20\xE0\x80";
        stored = stored.left(at.second);
        expected[at.first] = char(stored.size());
        expected.replace(at.first + 1, stored.size(), stored);
    }
    h.form.texts["txtOggetto"] = QString(300, QChar(0x00e8));  // cut to 250
    expected[323] = char(250);
    expected.replace(324, 250, QByteArray(250, '\xE8'));
    h.form.checks["optUscita"] = true;
    // The checked option is stored at offset 17 as a length byte of 9 followed by its 9-character
    // text.
    expected.replace(17, 10, QByteArray("\x09In uscita"));

    h.cycle.save();
    QCOMPARE(kindName(h.prompter.last().kind), "Information");
    QFile file(h.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), expected.size());
    // Compares byte by byte so a failure names the first differing offset with both values in hex.
    for (int i = 0; i < bytes.size(); ++i)
        QVERIFY2(bytes[i] == expected[i], qPrintable(QStringLiteral("byte %1: %2 instead of %3")
                                                         .arg(i)
                                                         .arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'))
                                                         .arg(quint8(expected[i]), 2, 16, QLatin1Char('0'))));
}

void RecordCycleTest::proposalTakenMeanwhile_data() {
    // true inserts a blank record between the proposal and the save.
    QTest::addColumn<bool>("blankFirst");     // a new blank record after the proposal
    QTest::addColumn<QString>("typed");       // typed into the numbered edit; null keeps the proposal
    QTest::addColumn<int>("meanwhile");       // records another workstation appends before the save
    QTest::addColumn<QString>("reproposed");  // empty when the first save stores the record
    QTest::addColumn<QString>("stored");

    // With two records and no others appending, the proposal "102" is still correct and is stored
    // on the first save.
    QTest::newRow("proposal still current") << false << QString() << 0 << ""
                                            << "102";
    QTest::newRow("taken by one record") << false << QString() << 1 << "103"
                                         << "103";
    // Three records appended by others make the count 5, so the re-proposal is 100 + 5 = 105.
    QTest::newRow("taken by three records") << false << QString() << 3 << "105"
                                            << "105";
    // The proposal with blanks around it is still recognised as the proposal and is refused.
    QTest::newRow("proposal with blanks around") << false << " 102 " << 1 << "103"
                                                 << "103";
    // A number typed over the proposal is stored as typed, with no check against the count.
    QTest::newRow("number typed over") << false << "77" << 1 << ""
                                       << "77";
    // After a blank record the proposal is forgotten, so a typed "102" is saved even though it no
    // longer matches the count.
    QTest::newRow("number typed after a blank record") << true << "102" << 1 << ""
                                                       << "102";
}

// A new record saved with the number proposed before another workstation
// appended is refused and proposed the number now next; saved again, it is
// stored after the others' records, none of which is touched.
void RecordCycleTest::proposalTakenMeanwhile() {
    QFETCH(bool, blankFirst);
    QFETCH(QString, typed);
    QFETCH(int, meanwhile);
    QFETCH(QString, reproposed);
    QFETCH(QString, stored);

    Harness h("mail");
    h.appendOthers("W", 2);
    fillRequired(h.form, "mail");
    // Proposes from a count of 2, which matches the two W records, so the edit shows "102".
    h.cycle.propose(2, hundredPlus);
    QCOMPARE(h.form.texts.value("txtNumero"), QStringLiteral("102"));
    if (blankFirst) {
        h.cycle.newBlankRecord();
        fillRequired(h.form, "mail");
    }
    if (!typed.isNull()) h.form.texts["txtNumero"] = typed;
    h.appendOthers("O", meanwhile);
    // The numbers before the save, used to prove a refused save wrote nothing.
    QStringList before = h.storedNumbers();

    h.cycle.save();
    if (!reproposed.isEmpty()) {
        QCOMPARE(h.prompter.count(), 1);
        QCOMPARE(kindName(h.prompter.last().kind), "Warning");
        QCOMPARE(h.prompter.last().text, kNumberTaken);
        QCOMPARE(h.form.texts.value("txtNumero"), reproposed);
        QCOMPARE(h.form.focused, QStringLiteral("txtNumero"));
        QCOMPARE(h.form.texts.value("lblPosizione"), QString());
        QCOMPARE(h.storedNumbers(), before);  // nothing written
        QVERIFY(!h.openAtMessage);
        h.prompter.clear();
        // The second save uses the re-proposed number, which now matches the count, so it is
        // stored.
        h.cycle.save();
    }
    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(kindName(h.prompter.last().kind), "Information");
    QCOMPARE(h.prompter.last().text, kInserted);
    // Two W records, then the others' records, then this one. With meanwhile = 3 the record lands
    // at position 6.
    QCOMPARE(h.form.texts.value("lblPosizione"), QString::number(3 + meanwhile));
    // The stream operator appends to before, so the record's number must be the only addition, at
    // the end.
    QCOMPARE(h.storedNumbers(), before << stored);
    QCOMPARE(h.stored(3 + meanwhile).text("Categoria"), QStringLiteral("txtCategoria"));
}

// Each refusal proposes from the count found at that save.
void RecordCycleTest::proposalTakenAgainBeforeSavingAgain() {
    Harness h("mail");
    fillRequired(h.form, "mail");
    // Count 0 proposes "100".
    h.cycle.propose(0, hundredPlus);
    h.appendOthers("A", 1);
    // The one A record makes the count 1, so the save is refused and "101" is proposed.
    h.cycle.save();
    QCOMPARE(h.form.texts.value("txtNumero"), QStringLiteral("101"));
    h.appendOthers("B", 2);
    // Two B records make the count 3, so the save is refused again with "103".
    h.cycle.save();
    QCOMPARE(h.form.texts.value("txtNumero"), QStringLiteral("103"));
    // Nobody appended since the last refusal, so "103" is stored at position 4.
    h.cycle.save();
    QCOMPARE(h.prompter.count(), 3);
    QCOMPARE(h.prompter.shown.at(0).text, kNumberTaken);
    QCOMPARE(h.prompter.shown.at(1).text, kNumberTaken);
    QCOMPARE(h.prompter.shown.at(2).text, kInserted);
    QCOMPARE(h.storedNumbers(), (QStringList{"A1", "B1", "B2", "103"}));
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("4"));
}

// Once stored, the record is saved over at its position as always, whatever
// others append afterwards.
void RecordCycleTest::storedRecordOverwrittenAfterGrowth() {
    Harness h("mail");
    fillRequired(h.form, "mail");
    h.cycle.propose(0, hundredPlus);
    // The empty archive matches the proposal "100", so the record is stored at position 1.
    h.cycle.save();
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("1"));
    h.appendOthers("O", 2);
    h.form.texts["txtOggetto"] = QStringLiteral("changed");
    h.prompter.clear();
    // The position is set, so this save overwrites record 1 without checking the proposal against
    // the new count of 3.
    h.cycle.save();
    QCOMPARE(h.prompter.count(), 1);
    QCOMPARE(h.prompter.last().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(h.form.texts.value("lblPosizione"), QStringLiteral("1"));
    // The others' records are untouched, and record 1 keeps its number.
    QCOMPARE(h.storedNumbers(), (QStringList{"100", "O1", "O2"}));
    QCOMPARE(h.stored(1).text("Oggetto"), QStringLiteral("changed"));
}

// Runs the tests under a QCoreApplication, since the form here needs no widgets.
QTEST_GUILESS_MAIN(RecordCycleTest)
#include "tst_recordcycle.moc"
