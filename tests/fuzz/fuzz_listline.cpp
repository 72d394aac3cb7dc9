// List lines built from arbitrary records of the three registers, their
// order, find in list and the load-back of a chosen line: fixed-width
// columns whatever the fields hold, a sort that is a true order, and a
// load-back that hands over every record giving the chosen line.
#include <QList>

#include "FuzzSupport.h"
#include "common/Record.h"
#include "common/RecordSearch.h"
#include "common/RegisterDescription.h"
#include "common/Text.h"

namespace {

// The selector picks the register by its remainder modulo 3, so every byte value reaches one of
// the three: 5 gives 2 and the other-documents register, 9 gives 0 and the mail register.
const RegisterDescription& registerFor(uint8_t selector) {
    switch (selector % 3) {
    case 0: return mailRegister();
    case 1: return deedsRegister();
    default: return otherDocsRegister();
    }
}

// A record either from raw bytes (a damaged file) or from typed texts in the
// fields the list line and the criteria use.
QByteArray makeRecord(const RegisterDescription& reg, fuzz::Input& in, bool raw) {
    // Raw mode hands Record exactly one record's worth of input bytes, so any byte pattern a
    // damaged archive could hold reaches the list-line builder.
    if (raw) return Record(reg, in.bytes(size_t(reg.recordSize))).bytes();
    Record r(reg);
    // Only the fields that make up the list line are set, each to 0 to 39 typed characters; every
    // other field stays as a fresh Record leaves it.
    for (const ListColumn& c : reg.listLine) r.setText(c.field, in.text(in.byte() % 40));
    return r.bytes();
}

// Walks the line with a cursor: each column's prefix must stand at the cursor, then its field
// follows. Example with prefix "|", width 4: field "ab" must read "|ab  " and field "abcdef" must
// read "|abcd".
void checkLine(const RegisterDescription& reg, const QByteArray& record, const QString& line) {
    const Record r(reg, record);
    qsizetype at = 0;
    for (const ListColumn& c : reg.listLine) {
        FUZZ_CHECK(line.mid(at, c.prefix.size()) == c.prefix, "every separator stands at its place");
        at += c.prefix.size();
        const QString value = r.text(c.field);
        // A negative width marks a column that takes the rest of the line, so the cursor jumps to
        // the line's end.
        if (c.width < 0) {
            FUZZ_CHECK(line.mid(at) == value, "the last column is the trimmed field");
            at = line.size();
        } else {
            const QString column = line.mid(at, c.width);
            FUZZ_CHECK(column.size() == c.width, "a column is exactly its width");
            // Padding with a full width of blanks and then cutting to the width gives the expected
            // column for short and long fields alike.
            FUZZ_CHECK(column == (value + QString(c.width, QLatin1Char(' '))).left(c.width),
                       "a column is the field padded and cut");
            at += c.width;
        }
    }
    // Holds only if the columns and separators account for every character of the line.
    FUZZ_CHECK(at == line.size(), "nothing after the last column");
}

// Sorting both lists by plain QString order and comparing them proves the sorted list is a
// permutation of the input. The pairwise checks then test the comparison itself; count is at most
// 8, so there are at most 64 pairs.
void checkOrder(const QStringList& unsorted, const QStringList& sorted) {
    FUZZ_CHECK(sorted.size() == unsorted.size(), "sorting keeps every line");
    QStringList a = unsorted, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    FUZZ_CHECK(a == b, "sorting keeps every line as it was");
    // Checking neighbours is enough, because each pair of adjacent lines must not be out of order.
    for (int i = 0; i + 1 < sorted.size(); ++i)
        FUZZ_CHECK(!search::lineLess(sorted[i + 1], sorted[i]), "the list stands in ascending order");
    for (const QString& x : unsorted) {
        FUZZ_CHECK(!search::lineLess(x, x), "no line sorts before itself");
        for (const QString& y : unsorted) {
            const int xy = text::compareFoldedAZ(x, y);
            FUZZ_CHECK(xy == -text::compareFoldedAZ(y, x), "the comparison is antisymmetric");
            // Two lines compare equal exactly when upperAZ makes them the same text, so "abc" and
            // "ABC" are equal, and "abc" sorts before "abcd" by the prefix rule.
            FUZZ_CHECK((xy == 0) == (text::upperAZ(x) == text::upperAZ(y)), "only a to z fold");
            if (y.startsWith(x) && y.size() > x.size()) FUZZ_CHECK(xy < 0, "a prefix comes first");
        }
    }
}

void checkFind(const QStringList& lines, fuzz::Input& in) {
    // Seeding the remembered text with a slice of the first line lets a typed text sometimes equal
    // it, which reaches the repeated-text path.
    QString remembered = in.byte() & 1 ? QString() : text::lowerAZ(lines.value(0).mid(3, 4));
    // The start selection runs from -1 to 254, so it may be none or past the end of the list. The
    // range check after the call requires findInList to bring the selection back inside the list.
    int selected = int(in.byte()) - 1;
    for (int round = 0; round < 3; ++round) {
        const QString typed = in.text(in.byte() % 8);
        const QString before = remembered;
        const search::FindResult r = search::findInList(lines, selected, typed, remembered);
        // After every call the remembered text is the lowered typed text, including when the typed
        // text is empty.
        FUZZ_CHECK(remembered == text::lowerAZ(typed), "the find text is remembered");
        if (lines.isEmpty()) {
            FUZZ_CHECK(!r.found, "an empty list has nothing to find");
            continue;
        }
        FUZZ_CHECK(r.selection >= 0 && r.selection < lines.size(), "the selection stays inside the list");
        const QString s = text::lowerAZ(typed);
        if (r.found) {
            FUZZ_CHECK(!s.isEmpty() && text::lowerAZ(lines[r.selection]).contains(s), "a found line holds the text");
            // The rule that the first holding line is chosen is checked only when the text differs
            // from the one remembered before the call; a repeated text may land on a later line.
            if (s != before)
                for (int i = 0; i < r.selection; ++i)
                    FUZZ_CHECK(!text::lowerAZ(lines[i]).contains(s), "a new text finds its first line");
        } else {
            // An empty text that finds nothing is accepted; a non-empty text that finds nothing
            // must occur in no line.
            for (const QString& l : lines)
                FUZZ_CHECK(s.isEmpty() || !text::lowerAZ(l).contains(s), "nothing found means no line holds it");
        }
        // Each round starts from the previous round's selection, so repeated searches move along
        // the list.
        selected = r.selection;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    const RegisterDescription& reg = registerFor(mode);
    // One byte drives three choices. For example, mode 157 gives 157 % 3 = 1 (deeds register); 157
    // >> 2 = 39, and 39 % 8 = 7, so there are 8 records; bit 7 is set, so every record is raw.
    const int count = 1 + (mode >> 2) % 8;

    QByteArray archiveBytes;
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const QByteArray record = makeRecord(reg, in, mode & 0x80);
        const QString line = search::listLine(reg, record.constData());
        checkLine(reg, record, line);
        lines << line;
        // The records are laid end to end, so record i sits at offset i * recordSize; the criteria
        // check below slices the records back out at these offsets.
        archiveBytes += record;
    }

    QStringList sorted = lines;
    search::sortLines(sorted);
    checkOrder(lines, sorted);
    // Find in list runs on the sorted list, as the user sees it.
    checkFind(sorted, in);

    // The load-back of a chosen line hands over every record giving it, in
    // file order.
    const int chosen = in.byte() % count;
    const QString path = fuzz::scratchPath(QStringLiteral("list.pro"));
    fuzz::writeFile(path, archiveBytes);
    QList<qint64> loaded;
    // The callback runs once for each record the load-back hands over, and each of those records
    // must rebuild the chosen line.
    search::findLoadBack(reg, path, lines[chosen], [&](const search::Found& found) {
        loaded << found.position;
        FUZZ_CHECK(text::trim(search::listLine(reg, found.record)) == text::trim(lines[chosen]),
                   "a loaded record gives the chosen line");
    });
    QList<qint64> equal;
    for (int i = 0; i < count; ++i)
        if (text::trim(lines[i]) == text::trim(lines[chosen])) equal << i + 1;
    FUZZ_CHECK(loaded == equal, "every record with the chosen line is loaded, in file order");

    // The search with criteria typed by the user.
    QStringList criteria;
    // Each criterion is randomly left empty or given a short typed text; search::isActive decides
    // which criteria constrain the search.
    for (int i = 0; i < reg.criteria.size(); ++i) criteria << (in.byte() & 1 ? in.text(in.byte() % 6) : QString());
    const search::Matcher matcher(reg, criteria);
    QStringList listed;
    search::searchArchive(reg, path, matcher, listed);
    int expected = 0;
    for (int i = 0; i < count; ++i) {
        const Record r(reg, archiveBytes.mid(i * reg.recordSize, reg.recordSize));
        bool all = true;
        for (int c = 0; c < reg.criteria.size(); ++c)
            if (search::isActive(criteria[c]))
                all = all && text::lowerAZ(r.text(reg.criteria[c].field)).contains(text::lowerAZ(criteria[c]));
        expected += all ? 1 : 0;
    }
    // Only the number of listed lines is compared, not which records they came from.
    FUZZ_CHECK(listed.size() == expected, "a record is listed when every active criterion occurs in its field");
    return 0;
}
