// Search and lists without windows: the matching rule, list lines, the
// order of a list, the scans over real archives, load-back and find in list.
#include <QtTest>

#include <QTemporaryDir>

#include "common/Archive.h"
#include "common/Record.h"
#include "common/RecordSearch.h"
#include "support/ArchiveRecords.h"

namespace {

using fixtures::appendRecord;
using fixtures::Fields;

// Turns a map from criterion edit names to typed texts into one text per criterion of the
// register, in the register's own order, which is the form search::Matcher takes. An edit missing
// from the map gets an empty string from QHash::value, so a test names only the edits it cares
// about and every other criterion stays blank.
QStringList criteriaTexts(const RegisterDescription& reg, const QHash<QString, QString>& byEdit) {
    QStringList texts;
    for (const Criterion& c : reg.criteria) texts << byEdit.value(c.edit);
    return texts;
}

}  // namespace

// QtTest runs the slots in the order they are declared. A slot ending in _data fills the table of
// rows that the slot of the same name reads with QFETCH, and that slot runs once per row.
class RecordSearchTest : public QObject {
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
    void blankCriteriaTakeNoPart();
    void listLine_data();
    void listLine();
    void sortOrder_data();
    void sortOrder();
    void searchListsEqualLinesSeparately();
    void todoFlag();
    void largeArchiveListsInFileOrder();
    void loadBackHandsOverEveryEqualRecord();
    void scansCreateMissingArchive();
    void scanFailureIsAnArchiveError();
    void findInList_data();
    void findInList();
};

// Each row pairs a criterion typed into the deeds' txtAtto edit with the text stored in its Atto
// field, and says whether the record is listed. Taken together the rows pin down the rule: the
// criterion may stand anywhere inside the field, ASCII capitals fold to match either case, blanks
// in the criterion are kept and must be found, and letters outside A to Z are compared as they
// are.
void RecordSearchTest::matching_data() {
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("listed");
    QTest::newRow("word inside") << "locazione"
                                 << "Contratto di locazione" << true;
    QTest::newRow("capitals fold") << "CONTRATTO"
                                   << "Contratto di locazione" << true;
    // The leading blank is not trimmed. It is matched by the blank that stands before the inner
    // word. In the next row the word opens the field with nothing before it, so that row is not
    // listed.
    QTest::newRow("leading blank before inner word") << " locazione"
                                                     << "Contratto di locazione" << true;
    QTest::newRow("leading blank, field begins with the word") << " contratto"
                                                               << "Contratto di locazione" << false;
    // The field ends right after the word, so the blank typed after it finds nothing to match.
    QTest::newRow("trailing blank counts") << "locazione "
                                           << "Contratto di locazione" << false;
    // Only A to Z fold. An accented capital in the criterion does not meet the accented small
    // letter stored. In the next row the small accented letter matches itself, and only the ASCII
    // capitals after it fold.
    QTest::newRow("accented capital not folded") << "\u00c0TTO"
                                                 << "\u00e0tto notarile" << false;
    QTest::newRow("accented small letter as stored") << "\u00e0TTO"
                                                     << "\u00e0tto notarile" << true;
    QTest::newRow("number inside a longer number") << "12"
                                                   << "112" << true;
    // Folding reaches both ends of A to Z; the characters just outside them
    // (@ before A, [ after Z) are no capitals.
    QTest::newRow("capital Z in the field") << "pizza"
                                            << "PIZZA" << true;
    QTest::newRow("capital A in the field") << "abete"
                                            << "ABETE" << true;
    // Worked codes: '@' is 64, and '`' is 96, which is 64 plus the 32 that separates A from a.
    // Likewise '[' is 91 and '{' is 123. A fold reaching one step past either end of A to Z would
    // list these two rows.
    QTest::newRow("@ is no capital of `") << "`"
                                          << "@" << false;
    QTest::newRow("[ is no capital of {") << "{"
                                          << "[" << false;
    // A character that the archive's code page cannot hold is stored as "?",
    // but typed into a criterion it occurs in no field.
    QTest::newRow("criterion outside the code page") << QStringLiteral("\u4e2d") << "a?b" << false;
    QTest::newRow("not in field") << "vendita"
                                  << "Contratto di locazione" << false;
}

// Runs one row two ways: search::Matcher over the raw record bytes as the archive holds them, and
// search::occurs over the two texts. Both must give the row's answer, so the byte rule and the
// text rule are held to the same result.
void RecordSearchTest::matching() {
    QFETCH(QString, criterion);
    QFETCH(QString, stored);
    QFETCH(bool, listed);
    const RegisterDescription& reg = deedsRegister();
    Record r(reg);
    r.setText(QStringLiteral("Atto"), stored);
    const search::Matcher matcher(reg, criteriaTexts(reg, {{QStringLiteral("txtAtto"), criterion}}));
    // Every row's criterion holds a character other than a blank, so exactly one criterion is
    // active. A criterion of blanks only would not count, as blankCriteriaTakeNoPart shows.
    QCOMPARE(matcher.activeCount(), 1);
    QCOMPARE(matcher.matches(r.bytes().constData()), listed);
    QCOMPARE(search::occurs(criterion, stored), listed);
}

// A criterion holding only blanks or tabs is not active, and with no active criterion every record
// is listed. When a blank-only criterion stands beside a real one, the real one alone decides.
void RecordSearchTest::blankCriteriaTakeNoPart() {
    const RegisterDescription& reg = deedsRegister();
    Record r(reg);
    r.setText(QStringLiteral("Atto"), QStringLiteral("Comodato"));
    r.setText(QStringLiteral("Primo"), QStringLiteral("Rossi"));

    // No edit is named, so every criterion text is empty.
    const search::Matcher none(reg, criteriaTexts(reg, {}));
    QCOMPARE(none.activeCount(), 0);
    QVERIFY(none.matches(r.bytes().constData()));

    // Three spaces and a single tab both count as blank, so neither criterion is active.
    const search::Matcher blanks(reg, criteriaTexts(reg, {{QStringLiteral("txtAtto"), QStringLiteral("   ")},
                                                          {QStringLiteral("txtNote"), QStringLiteral("\t")}}));
    QCOMPARE(blanks.activeCount(), 0);
    QVERIFY(blanks.matches(r.bytes().constData()));

    // Blanks in one criterion, a word in another: only the word decides.
    const search::Matcher mixed(reg, criteriaTexts(reg, {{QStringLiteral("txtAtto"), QStringLiteral("  ")},
                                                         {QStringLiteral("txtPrimo"), QStringLiteral("ross")}}));
    // "ross" is found in "Rossi" because the capital R folds. If the blank criterion on txtAtto
    // were active, it would need blanks in "Comodato", which has none, and the record would be
    // dropped.
    QCOMPARE(mixed.activeCount(), 1);
    QVERIFY(mixed.matches(r.bytes().constData()));
    const search::Matcher other(reg, criteriaTexts(reg, {{QStringLiteral("txtAtto"), QStringLiteral("  ")},
                                                         {QStringLiteral("txtPrimo"), QStringLiteral("verdi")}}));
    // The same blank criterion beside a word that is absent from the field: the record is dropped,
    // so the blank criterion adds no match of its own.
    QVERIFY(!other.matches(r.bytes().constData()));
}

// Each row gives a register key, field values to set, and the exact list line expected. The col
// helper pads a text with blanks to w characters, or cuts it to w, as QString::leftJustified does
// with truncate set. That is how the fixed-width columns are built here.
void RecordSearchTest::listLine_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<Fields>("values");
    QTest::addColumn<QString>("line");
    auto col = [](const char* s, int w) { return QString::fromUtf8(s).leftJustified(w, QLatin1Char(' '), true); };
    // Mail line: the number is padded to 14, the subject is cut to 35 characters, and the sender
    // loses its outer blanks and is padded to 24. The recipient, last on the line, is trimmed and
    // left unpadded.
    QTest::newRow("mail") << "mail"
                          << Fields{{"Numero", "12"},
                                    {"DataReg", "05/03/2024"},
                                    {"Tipologia", "In entrata"},
                                    {"Oggetto", "Richiesta di documenti per la pratica edilizia n. 4"},
                                    {"Mittente", "  Comune di Treviso  "},
                                    {"Destinatario", " Studio Bianchi "}}
                          << "Prot. n. " + col("12", 14) + "  Data: 05/03/2024  Posta: In entrata  " +
                                 "Richiesta di documenti per la prati  Da: " + col("Comune di Treviso", 24) +
                                 "  A: Studio Bianchi";
    // Deeds line: an act of 45 letters is cut to 40. The second signer, left empty, still fills
    // its 28-column slot with blanks. The line ends after the expiry caption because no expiry is
    // set.
    QTest::newRow("deeds, name cut, no expiry")
        << "deeds"
        << Fields{{"Atto", QString(45, QLatin1Char('a'))}, {"DataSti", "01/02/2023"}, {"Primo", "Rossi Mario"}}
        << QString(40, QLatin1Char('a')) + "  Data: 01/02/2023  Firma 1: " + col("Rossi Mario", 28) +
               "  Firma 2: " + QString(28, QLatin1Char(' ')) + "  Scad. ";
    // Other-documents line: the document is padded to 40, and the producer and recipient to 30
    // each. The protocol number, last, is trimmed of its blanks and not padded.
    QTest::newRow("other documents") << "otherdocs"
                                     << Fields{{"Documento", "Circolare"},
                                               {"DataPro", "10/10/2014"},
                                               {"Produttore", "Ufficio tecnico"},
                                               {"Destinatario", "Tutti"},
                                               {"Protocollo", " 77/B "}}
                                     << col("Circolare", 40) + "  Data: 10/10/2014  Da: " + col("Ufficio tecnico", 30) +
                                            "  A: " + col("Tutti", 30) + "  Prot. n. 77/B";
    // Every column is empty except the recipient, so this row shows the fixed width of the mail
    // line's leading part, which listLine checks again.
    QTest::newRow("mail line length") << "mail" << Fields{{"Destinatario", "x"}}
                                      << "Prot. n. " + col("", 14) + "  Data: " + col("", 10) +
                                             "  Posta: " + col("", 10) + "  " + col("", 35) + "  Da: " + col("", 24) +
                                             "  A: x";
}

void RecordSearchTest::listLine() {
    QFETCH(QString, reg);
    QFETCH(Fields, values);
    QFETCH(QString, line);
    // Any key other than "mail" or "deeds" selects the other-documents register.
    const RegisterDescription& r = reg == "mail"    ? mailRegister()
                                   : reg == "deeds" ? deedsRegister()
                                                    : otherDocsRegister();
    Record rec(r);
    for (const auto& v : values) rec.setText(v.first, v.second);
    QCOMPARE(search::listLine(r, rec), line);
    // Worked width of the mail line before the recipient: 9 ("Prot. n. ") + 14 + 8 ("  Data: ") +
    // 10 + 9 ("  Posta: ") + 10 + 2 + 35 + 6 ("  Da: ") + 24 + 5 ("  A: ") = 132. Only the
    // recipient's text follows.
    if (reg == "mail") QCOMPARE(line.size(), 132 + rec.text(QStringLiteral("Destinatario")).size());
}

// Each row gives the lines before and after search::sortLines. Lines are ordered by character code
// after letters are folded. Lines that compare equal keep their input order, as "A" before "a" and
// "aB" before "Ab" show.
void RecordSearchTest::sortOrder_data() {
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("case folds, equal lines keep their order")
        << QStringList{"b", "aB", "A", "Ab", "a"} << QStringList{"A", "a", "aB", "Ab", "b"};
    // This order holds only if small letters compare as their capitals. "ab" compares as "AB", so
    // it comes before "Z" (90), and "Z" comes before "[" (91), "_" (95) and "~" (126). Folding to
    // small letters would put "z" (122) after "[" and "_" instead. Among "a b", "a-b", "a.b" and
    // "ab" the second character decides: blank 32, '-' 45, '.' 46, then 'B' 66.
    QTest::newRow("punctuation by its code") << QStringList{"ab", "a-b", "a b", "Z", "[x", "_x", "~", "a.b"}
                                             << QStringList{"a b", "a-b", "a.b", "ab", "Z", "[x", "_x", "~"};
    // A line that is a prefix of another comes first, and the two equal "ab" lines stay together.
    // The line opening with an accented letter, whose code lies above every ASCII character, comes
    // last.
    QTest::newRow("prefix first, accented letters after ASCII")
        << QStringList{"\u00e0b", "abc", "ab", "abd", "ab"} << QStringList{"ab", "ab", "abc", "abd", "\u00e0b"};
}

void RecordSearchTest::sortOrder() {
    QFETCH(QStringList, input);
    QFETCH(QStringList, sorted);
    // sortLines reorders the list in place.
    search::sortLines(input);
    QCOMPARE(input, sorted);
}

// The two Locazione records differ only in their notes, which the list line does not show, so
// their lines are equal. The scan lists both of them rather than merging them into one.
void RecordSearchTest::searchListsEqualLinesSeparately() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Atti.pro"));
    const RegisterDescription& reg = deedsRegister();
    appendRecord(path, reg, {{"Atto", "Locazione"}, {"Note", "prima"}});
    appendRecord(path, reg, {{"Atto", "Vendita"}});
    appendRecord(path, reg, {{"Atto", "Locazione"}, {"Note", "seconda"}});
    QStringList lines;
    // "loc" reaches both Locazione records through folding, and does not reach Vendita.
    search::searchArchive(reg, path, search::Matcher(reg, criteriaTexts(reg, {{"txtAtto", "loc"}})), lines);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], lines[1]);
    lines.clear();
    // With no criterion active, every record in the file is listed.
    search::searchArchive(reg, path, search::Matcher(reg, criteriaTexts(reg, {})), lines);
    QCOMPARE(lines.size(), 3);
}

// Of the seven flag texts, the to-complete scan takes only the records whose flag equals the first
// text exactly, which are records 0 and 6. "No", the empty flag, and the same word with other
// capitals or accents are all left out.
void RecordSearchTest::todoFlag() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Altri_Documenti.pro"));
    const RegisterDescription& reg = otherDocsRegister();
    const QStringList flags = {"S\u00ec", "No", "", "si", "S\u00cc", "Si", "S\u00ec"};
    for (int i = 0; i < flags.size(); ++i)
        appendRecord(path, reg, {{"Documento", QStringLiteral("Doc %1").arg(i)}, {"DaCompletare", flags[i]}});
    QStringList lines;
    // The register description supplies the field that holds the flag, so the scan reads that
    // field.
    search::todoArchive(reg, path, reg.todoFlagField, lines);
    QCOMPARE(lines.size(), 2);
    // The document column is padded to 40, so each line has a blank right after the name. The two
    // names show which records were kept, and that they come in file order.
    QVERIFY(lines[0].startsWith(QStringLiteral("Doc 0 ")));
    QVERIFY(lines[1].startsWith(QStringLiteral("Doc 6 ")));
}

void RecordSearchTest::largeArchiveListsInFileOrder() {
    // Large enough to be read in slices at once; the lines must still come
    // in file order, with a half record left at the end by another
    // workstation ignored.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Atti.pro"));
    const RegisterDescription& reg = deedsRegister();
    QVector<fixtures::Values> records;
    QStringList all, odd, todo;
    // Acts are numbered down from 5999 while the records go up in the file, so a list sorted by
    // its text would come out reversed; the expected lists follow file order instead. Odd records
    // get "dispari" and even ones "pari". Every seventh record, starting from record 0, is flagged
    // to register.
    for (int i = 0; i < 6000; ++i) {
        fixtures::Values v{{"Atto", QStringLiteral("Atto %1").arg(5999 - i)},
                           {"Note", i % 2 ? QStringLiteral("dispari") : QStringLiteral("pari")},
                           {"DaRegistrare", i % 7 ? QStringLiteral("No") : QStringLiteral("S\u00ec")}};
        records << v;
        Record r(reg);
        // The expected line is built with listLine from the same values held in memory. The test
        // therefore checks which records are listed and in what order, not the line format.
        for (auto it = v.begin(); it != v.end(); ++it) r.setText(it.key(), it.value());
        const QString line = search::listLine(reg, r);
        all << line;
        if (i % 2) odd << line;
        if (i % 7 == 0) todo << line;
    }
    fixtures::appendRecords(path, reg, records);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        // This tail is shorter than recordSize. The expected lists hold only the 6000 whole
        // records, so every scan must stop before it.
        f.write(QByteArray(reg.recordSize / 2, 'x'));
    }
    // qint64(16) << 20 is 16,777,216 bytes. The shift binds tighter than >, so this checks that
    // the file is above that size, which with 6000 and a half records needs at least 2796 bytes
    // per record.
    QVERIFY(QFileInfo(path).size() > qint64(16) << 20);

    QStringList lines;
    search::searchArchive(reg, path, search::Matcher(reg, criteriaTexts(reg, {})), lines);
    QCOMPARE(lines, all);
    lines.clear();
    // "DISPARI" folds to find "dispari" in the odd records only. A criterion of "pari" would also
    // list every odd record, since "dispari" contains it.
    search::searchArchive(reg, path, search::Matcher(reg, criteriaTexts(reg, {{"txtNote", "DISPARI"}})), lines);
    QCOMPARE(lines, odd);
    lines.clear();
    // Records 0, 7, … up to 5999 are flagged. Since 5999 is 7 × 857, 858 lines come back, in file
    // order.
    search::todoArchive(reg, path, reg.todoFlagField, lines);
    QCOMPARE(lines, todo);
}

// Only Atto is set on chosen, so its list line equals the line of both Comodato records whatever
// their notes say. findLoadBack hands over each record whose line equals the given one.
void RecordSearchTest::loadBackHandsOverEveryEqualRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Atti.pro"));
    const RegisterDescription& reg = deedsRegister();
    appendRecord(path, reg, {{"Atto", "Comodato"}, {"Note", "primo"}});
    appendRecord(path, reg, {{"Atto", "Locazione"}, {"Note", "secondo"}});
    appendRecord(path, reg, {{"Atto", "Comodato"}, {"Note", "terzo"}});
    appendRecord(path, reg, {{"Atto", "Vendita"}, {"Note", "quarto"}});
    Record chosen(reg);
    chosen.setText(QStringLiteral("Atto"), QStringLiteral("Comodato"));
    // The line as listed ends in blanks after "Scad. "; both sides are trimmed.
    QList<qint64> positions;
    QStringList notes;
    // The callback runs once for each record found, in file order, with its position and the
    // record read back.
    search::findLoadBack(reg, path, search::listLine(reg, chosen), [&](const search::Found& found) {
        positions << found.position;
        notes << found.record.text(QStringLiteral("Note"));
    });
    // Positions count records from 1, so these are the first and third records appended.
    QCOMPARE(positions, (QList<qint64>{1, 3}));
    QCOMPARE(notes, (QStringList{QStringLiteral("primo"), QStringLiteral("terzo")}));

    int none = 0;
    // With a line that no record produces, the callback runs zero times.
    search::findLoadBack(reg, path, QStringLiteral("nessuna riga"), [&](const search::Found&) { ++none; });
    QCOMPARE(none, 0);
}

// Each of the three scans gets a path that does not exist. Each finds nothing and leaves an empty
// file at that path.
void RecordSearchTest::scansCreateMissingArchive() {
    QTemporaryDir dir;
    const RegisterDescription& reg = deedsRegister();
    const QString a = dir.filePath(QStringLiteral("a.pro")), b = dir.filePath(QStringLiteral("b.pro")),
                  c = dir.filePath(QStringLiteral("c.pro"));
    QStringList lines;
    search::searchArchive(reg, a, search::Matcher(reg, {}), lines);
    search::todoArchive(reg, b, reg.todoFlagField, lines);
    search::findLoadBack(reg, c, QStringLiteral("x"), [](const search::Found&) {});
    QVERIFY(lines.isEmpty());
    for (const QString& p : {a, b, c}) {
        QVERIFY(QFileInfo(p).isFile());
        QCOMPARE(QFileInfo(p).size(), qint64(0));
    }
}

// When the archive path names a folder, the scan throws ArchiveError, instead of returning an
// empty list as it does for a missing file.
void RecordSearchTest::scanFailureIsAnArchiveError() {
    QTemporaryDir dir;
    const RegisterDescription& reg = deedsRegister();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Atti.pro")));  // a folder where the archive should be
    QStringList lines;
    QVERIFY_THROWS_EXCEPTION(ArchiveError,
                             search::searchArchive(reg, dir.filePath("Atti.pro"), search::Matcher(reg, {}), lines));
}

// Each row gives the list lines, the selected index (-1 for none), the text typed, and the text
// remembered from the previous find, then the expected selection and found flag. If the typed
// text, folded to small letters, differs from the remembered one, the search starts from the first
// line. If it is the same, the search starts after the selection and wraps round to the top.
void RecordSearchTest::findInList_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("found");
    const QStringList l = {"Alfa uno", "Beta", "Gamma", "alfa due", "Delta"};
    QTest::newRow("new text starts at the top") << l << 3 << "alfa"
                                                << "" << 0 << true;
    QTest::newRow("new text, first line lacks it") << l << 4 << "gamma"
                                                   << "alfa" << 2 << true;
    QTest::newRow("same text moves on") << l << 0 << "ALFA"
                                        << "alfa" << 3 << true;
    QTest::newRow("same text wraps to the first") << l << 3 << "alfa"
                                                  << "alfa" << 0 << true;
    // When no other line holds the text, the search wraps back to the selected line itself.
    QTest::newRow("only one line holds it") << l << 1 << "beta"
                                            << "beta" << 1 << true;
    // The text is found nowhere, so the selection stays at 2 and found is false.
    QTest::newRow("found nowhere keeps selection") << l << 2 << "zeta"
                                                   << "" << 2 << false;
    QTest::newRow("found nowhere, same text") << l << 2 << "zeta"
                                              << "zeta" << 2 << false;
    // Empty text with nothing selected gives selection 0, with found false.
    QTest::newRow("empty text, no selection") << l << -1 << ""
                                              << "" << 0 << false;
    QTest::newRow("not trimmed") << l << -1 << " due"
                                 << "" << 3 << true;
}

void RecordSearchTest::findInList() {
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, remembered);
    QFETCH(int, selection);
    QFETCH(bool, found);
    // remembered is passed by reference, and the call updates it.
    const search::FindResult r = search::findInList(lines, selected, typed, remembered);
    QCOMPARE(r.selection, selection);
    QCOMPARE(r.found, found);
    // After every call the remembered text is the typed text in small letters, ready for the next
    // find.
    QCOMPARE(remembered, typed.toLower());
}

QTEST_GUILESS_MAIN(RecordSearchTest)
#include "tst_recordsearch.moc"
