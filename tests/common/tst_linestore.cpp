// The compact list store and the byte-level scans give exactly what the
// text-level rules give: list lines, list order (stable), the matching rule
// and find in list, on chosen cases and on many generated ones.
#include <QtTest>

#include <QRandomGenerator>

#include "common/LineStore.h"
#include "common/Record.h"
#include "common/RecordScan.h"
#include "common/RecordSearch.h"
#include "common/Text.h"

namespace {

// Characters that make the order and the folding interesting: both cases,
// blanks, digits, accented letters and the code page's own characters
// above 0x7F (the euro sign sorts after every Latin-1 letter).
const QString kAlphabet = QStringLiteral("aAbBzZ 0/9.-\u00e0\u00c0\u00e8\u00ec\u20ac\u0152\u00ff~");

// The length is drawn from 0 to maxLength inclusive, so an empty string is possible, and with
// maxLength 0 it is certain; every character comes from kAlphabet.
QString randomText(QRandomGenerator& random, int maxLength) {
    QString s;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i) s += kAlphabet.at(random.bounded(int(kAlphabet.size())));
    return s;
}

// Each line is encoded to Windows-1252 before it is stored, so the store holds code page bytes and
// toStringList has to decode them back.
LineStore storeOf(const QStringList& lines) {
    LineStore store;
    for (const QString& l : lines) store.append(QByteArrayView(text::toCp1252(l)));
    return store;
}

// Takes the list by value and sorts the copy with search::sortLines, the text-level order that the
// store's own sort must reproduce.
QStringList referenceSorted(QStringList lines) {
    search::sortLines(lines);
    return lines;
}

// 0 gives the mail register, 1 the deeds register, and any other index the other documents
// register.
const RegisterDescription& registerAt(int i) {
    return i == 0 ? mailRegister() : i == 1 ? deedsRegister() : otherDocsRegister();
}

}  // namespace

class LineStoreTest : public QObject {
    Q_OBJECT
private slots:
    void sortOrder_data();
    void sortOrder();
    void sortOrderOfGeneratedLines();
    void sortOrderOfManyLinesSharingLongBeginnings();
    void appendAfterSortAddsAtTheEnd();
    void linesComeBackAsStored();
    void lineBuilderGivesTheListLine();
    void matcherFollowsTheMatchingRule();
    void findInListOverTheStore();
};

// Each row is a list whose sorted order is checked against the text-level sort, so every row is
// also a worked example of that order.
void LineStoreTest::sortOrder_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("letters fold, prefix first")
        << QStringList{"beta", "Alpha", "alpha", "ALPHA", "alph", "al", "b", ""};
    QTest::newRow("other characters by code")
        << QStringList{"\u20ac 5", "\u00e0 tre", "z", "Z", "~", "\u00c0 uno", "0", " "};
    QTest::newRow("equal beginnings longer than a round")
        << QStringList{"Prot. n. 10/2024        Data", "Prot. n. 1/2024         Data",
                       "Prot. n. 100/2024       Data", "prot. N. 1/2024         data",
                       "Prot. n. 1/2024         Data", "Prot. n. 1/2024         Dat"};
    // These four lines are equal once case is folded, so a stable sort must leave them in their
    // input order.
    QTest::newRow("equal lines that differ only in case keep their order")
        << QStringList{"Locazione abitativa - Via Roma 1", "LOCAZIONE ABITATIVA - VIA ROMA 1",
                       "locazione abitativa - via roma 1", "Locazione abitativa - Via Roma 1"};
}

void LineStoreTest::sortOrder() {
    QFETCH(QStringList, lines);
    LineStore store = storeOf(lines);
    store.sort();
    QCOMPARE(store.toStringList(), referenceSorted(lines));
}

// The fixed seed makes every round repeatable. Beginnings reach at most 3, 12, 21, 30 and 39
// characters (3 + 9 * i), and each of the 400 lines adds up to 6 random ones.
void LineStoreTest::sortOrderOfGeneratedLines() {
    QRandomGenerator random(20240101);
    for (int round = 0; round < 20; ++round) {
        // Shared beginnings of several lengths, so runs of equal keys go
        // several rounds deep.
        QStringList beginnings;
        for (int i = 0; i < 5; ++i) beginnings << randomText(random, 3 + 9 * i);
        QStringList lines;
        for (int i = 0; i < 400; ++i) lines << beginnings.at(random.bounded(5)) + randomText(random, 6);
        LineStore store = storeOf(lines);
        store.sort();
        QCOMPARE(store.toStringList(), referenceSorted(lines));
    }
}

void LineStoreTest::sortOrderOfManyLinesSharingLongBeginnings() {
    // Enough lines for the text to be laid out anew during the sort, most of
    // them sharing thirty places or more, with lines equal but for case.
    QRandomGenerator random(99);
    QStringList beginnings;
    // randomText(random, 0) is always empty, so the beginnings are runs of 30, 37, 44, 51, 58 and
    // 65 copies of the letters a to f.
    for (int i = 0; i < 6; ++i) beginnings << randomText(random, 0) + QString(30 + 7 * i, QChar('a' + i));
    QStringList lines;
    for (int i = 0; i < 70000; ++i) {
        QString line = beginnings.at(random.bounded(6)) + randomText(random, 3);
        // About one line in four goes through text::upperAZ, which gives lines that differ from
        // others only in case.
        if (random.bounded(4) == 0) line = text::upperAZ(line);
        lines << line;
    }
    LineStore store = storeOf(lines);
    const LineStore unsorted = store;  // megabytes of text: a copy keeps its own
    store.sort();
    QCOMPARE(store.toStringList(), referenceSorted(lines));
    // The copy taken before the sort must still hold the lines in their original order, so sorting
    // one store leaves the other unchanged.
    QCOMPARE(unsorted.toStringList(), lines);
}

// A line appended after a sort goes to the end and is not placed in order: "0" would sort first,
// but here it comes last.
void LineStoreTest::appendAfterSortAddsAtTheEnd() {
    LineStore store = storeOf({"b", "a"});
    store.sort();
    store.append(QByteArrayView("0"));
    QCOMPARE(store.toStringList(), (QStringList{"a", "b", "0"}));
}

void LineStoreTest::linesComeBackAsStored() {
    const QStringList lines{"uno", "", "tr\u00e8 \u20ac", "due"};
    const LineStore store = storeOf(lines);
    QCOMPARE(store.size(), 4);
    QCOMPARE(store.toStringList(), lines);
    // In Windows-1252, è is byte 0xE8 and the euro sign is 0x80.
    QCOMPARE(store.bytes(2), QByteArrayView("tr\xe8 \x80"));
    // 3 + 0 + 5 + 3 = 11: the empty line adds nothing, and no byte is counted between lines.
    QCOMPARE(store.textBytes(), qint64(3 + 0 + 5 + 3));
}

// For each of the three registers, every third record is random bytes; the others are built
// through Record, with blanks around each list field. The bytes that LineBuilder appends must
// decode to exactly the text of search::listLine.
void LineStoreTest::lineBuilderGivesTheListLine() {
    QRandomGenerator random(7);
    for (int r = 0; r < 3; ++r) {
        const RegisterDescription& reg = registerAt(r);
        const scan::LineBuilder builder(reg);
        for (int i = 0; i < 300; ++i) {
            QByteArray bytes;
            if (i % 3 == 0) {
                // A damaged record: any bytes, length bytes beyond the capacity included.
                bytes.resize(reg.recordSize);
                for (char& b : bytes) b = char(random.bounded(256));
            } else {
                Record record(reg);
                for (const ListColumn& c : reg.listLine)
                    record.setText(c.field, QStringLiteral("  ") + randomText(random, 60) + QStringLiteral(" "));
                bytes = record.bytes();
            }
            BulkArray<char> line;
            builder.append(bytes.constData(), line);
            QCOMPARE(text::fromCp1252(line.constData(), int(line.size())), search::listLine(reg, bytes.constData()));
        }
    }
}

void LineStoreTest::matcherFollowsTheMatchingRule() {
    QRandomGenerator random(11);
    const RegisterDescription& reg = deedsRegister();
    for (int i = 0; i < 2000; ++i) {
        Record record(reg);
        for (const Criterion& c : reg.criteria) record.setText(c.field, randomText(random, 12));
        QStringList criteria;
        for (int c = 0; c < reg.criteria.size(); ++c) {
            // Picks 0 to 2 give a short text, a character with no byte in the code page, or a
            // blank before one character; picks 3 to 5, half of all draws, leave the criterion
            // empty.
            const int pick = random.bounded(6);
            criteria << (pick == 0   ? randomText(random, 2)
                         : pick == 1 ? QStringLiteral("\u6f22")  // no byte in the code page
                         : pick == 2 ? QStringLiteral(" ") + randomText(random, 1)
                                     : QString());
        }
        // The reference rule: every active criterion must occur in its field, and inactive ones
        // are ignored, so a record with no active criterion matches.
        bool expected = true;
        for (int c = 0; c < reg.criteria.size(); ++c)
            if (search::isActive(criteria[c]))
                expected = expected && search::occurs(criteria[c], record.text(reg.criteria[c].field));
        // The Matcher reads the record's raw bytes rather than its texts, and must give the same
        // answer.
        QCOMPARE(search::Matcher(reg, criteria).matches(record.bytes().constData()), expected);
    }
}

// findInList runs over a QStringList and over a LineStore side by side. Each keeps its own
// selection and remembered text through four clicks, and the two must agree after every click.
void LineStoreTest::findInListOverTheStore() {
    QRandomGenerator random(3);
    for (int round = 0; round < 200; ++round) {
        QStringList lines;
        for (int i = 0, n = random.bounded(6); i < n; ++i) lines << randomText(random, 8);
        const LineStore store = storeOf(lines);
        QString rememberedText, rememberedStore;
        // bounded(-1, 6) gives -1 to 5, so with at most 5 lines the starting selection can lie
        // before the first line or past the last.
        int selectedText = random.bounded(-1, 6), selectedStore = selectedText;
        for (int click = 0; click < 4; ++click) {
            // One search in four is a character with no byte in the code page.
            const QString typed = random.bounded(4) == 0 ? QStringLiteral("\u6f22") : randomText(random, 2);
            const search::FindResult a = search::findInList(lines, selectedText, typed, rememberedText);
            const search::FindResult b = search::findInList(store, selectedStore, typed, rememberedStore);
            QCOMPARE(b.found, a.found);
            QCOMPARE(b.selection, a.selection);
            QCOMPARE(rememberedStore, rememberedText);
            selectedText = a.selection;
            selectedStore = b.selection;
        }
    }
}

QTEST_GUILESS_MAIN(LineStoreTest)
#include "tst_linestore.moc"
