#include "common/RecordSearch.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "common/Archive.h"
#include "common/RecordScan.h"
#include "common/Text.h"

namespace search {

// A criterion is active only if it is non-blank after trimming.
bool isActive(const QString& criterion) {
    return !text::trim(criterion).isEmpty();
}

bool occurs(const QString& criterion, const QString& fieldText) {
    return text::lowerAZ(fieldText).contains(text::lowerAZ(criterion));
}

// Criteria and texts are paired by position, up to the shorter of the two. A text that folds to a
// character outside the code page gets possible = false, so every record fails that test.
Matcher::Matcher(const RegisterDescription& reg, const QStringList& texts) {
    for (int i = 0; i < reg.criteria.size() && i < texts.size(); ++i) {
        if (!isActive(texts[i])) continue;
        Test t{&reg.field(reg.criteria[i].field), QByteArray(), false};
        t.possible = scan::encodeExactly(text::lowerAZ(texts[i]), &t.lowered);
        m_tests.append(t);
    }
}

// All tests must pass; a matcher with no active criterion accepts every record.
bool Matcher::matches(const char* record) const {
    for (const Test& t : m_tests)
        if (!t.possible || !scan::containsFolded(scan::fieldText(record, *t.field), t.lowered)) return false;
    return true;
}

QString leftStr(const QString& s, quint16 n) {
    return s.left(n);
}

// Decodes each field to a string, unlike scan::LineBuilder, which works on the stored bytes.
QString listLine(const RegisterDescription& reg, const char* record) {
    QString line;
    line.reserve(160);
    for (const ListColumn& c : reg.listLine) {
        const FieldDef& f = reg.field(c.field);
        const QString value = field::read(record + f.offset, f.capacity);
        line += c.prefix;
        if (c.width < 0) {
            line += value;
        } else {
            // The column is the value followed by as many blanks as the
            // width, cut to the width.
            line += leftStr(value + QString(c.width, QLatin1Char(' ')), quint16(c.width));
        }
    }
    return line;
}

bool lineLess(const QString& a, const QString& b) {
    return text::compareFoldedAZ(a, b) < 0;
}

// A stable sort keeps equal lines in the order they were scanned.
void sortLines(QStringList& lines) {
    std::stable_sort(lines.begin(), lines.end(), lineLess);
}

namespace {
// Hands the lines of a scan to a caller's list, also those read before a
// failure.
void appendToList(LineStore& scanned, QStringList& lines) {
    for (int i = 0; i < scanned.size(); ++i) lines.append(scanned.line(i));
}
}  // namespace

// Runs the scan into a LineStore, and on failure hands over the lines read before rethrowing.
void searchArchive(const RegisterDescription& reg, const QString& path, const Matcher& matcher, QStringList& lines) {
    LineStore scanned;
    try {
        searchArchive(reg, path, matcher, scanned);
    } catch (...) {
        appendToList(scanned, lines);
        throw;
    }
    appendToList(scanned, lines);
}

namespace {
// A large archive is scanned in slices, each slice into a store of its own.
// The stores are joined in file order, up to and including the first slice
// that failed, so the list is the one a scan from the first record gives,
// after a failure too.
void listAccepted(const RegisterDescription& reg, const QString& path, const std::function<bool(const char*)>& accept,
                  LineStore& lines) {
    // The builder is made once and shared by every slice, as is the accept predicate.
    const scan::LineBuilder builder(reg);
    Archive archive(path, reg.recordSize);
    const qint64 total = archive.count();
    const int slices = scan::sliceCount(total, reg.recordSize);
    // A small archive is read whole on this thread.
    if (slices == 1) {
        archive.scan([&](qint64, const char* record) {
            if (accept(record)) lines.append(builder, record);
            return true;
        });
        archive.close();
        return;
    }

    struct Slice {
        LineStore lines;
        std::exception_ptr failure;
    };
    // Each slice has its own store and failure slot, so the threads share no output; accept and
    // builder may run on several threads at once.
    std::vector<Slice> parts(static_cast<size_t>(slices));
    scan::runSlices(slices, [&](int s) {
        Slice& part = parts[size_t(s)];
        try {
            archive.scanRange(scan::sliceStart(total, s, slices), scan::sliceStart(total, s + 1, slices),
                              [&](qint64, const char* record) {
                                  if (accept(record)) part.lines.append(builder, record);
                                  return true;
                              });
        } catch (...) {
            // The exception is kept rather than thrown, because work passed to runSlices must not
            // throw.
            part.failure = std::current_exception();
        }
    });
    // Joins the stores in slice order, moving the first to avoid a copy. Each failure is rethrown
    // after its own lines are added, so with 3 slices and slice 1 failing, slice 0 and the partial
    // slice 1 are kept while slice 2 is dropped.
    for (Slice& part : parts) {
        if (lines.isEmpty())
            lines = std::move(part.lines);
        else
            lines.append(part.lines);
        if (part.failure) std::rethrow_exception(part.failure);
    }
    archive.close();
}
}  // namespace

void searchArchive(const RegisterDescription& reg, const QString& path, const Matcher& matcher, LineStore& lines) {
    listAccepted(reg, path, [&matcher](const char* record) { return matcher.matches(record); }, lines);
}

void todoArchive(const RegisterDescription& reg, const QString& path, const QString& flagField, QStringList& lines) {
    LineStore scanned;
    try {
        todoArchive(reg, path, flagField, scanned);
    } catch (...) {
        appendToList(scanned, lines);
        throw;
    }
    appendToList(scanned, lines);
}

// Compares the flag field's trimmed bytes exactly with kYes in the code page.
void todoArchive(const RegisterDescription& reg, const QString& path, const QString& flagField, LineStore& lines) {
    const FieldDef& flag = reg.field(flagField);
    const QByteArray yes = text::toCp1252(field::kYes);
    listAccepted(reg, path, [&](const char* record) { return scan::fieldText(record, flag) == yes; }, lines);
}

void findLoadBack(const RegisterDescription& reg, const QString& path, const QString& chosenLine,
                  const std::function<void(const Found&)>& load) {
    // Lines are compared in the archive's code page; a chosen line with a
    // character the code page cannot hold equals no record's line.
    QByteArray wanted;
    // Lines are compared as trimmed code-page bytes, matching how each record's line is built
    // below.
    const bool possible = scan::encodeExactly(text::trim(chosenLine), &wanted);
    const scan::LineBuilder builder(reg);
    BulkArray<char> line;
    Archive archive(path, reg.recordSize);
    archive.scan([&](qint64 index, const char* record) {
        // When the chosen line cannot be encoded, the scan still visits every record but loads
        // none.
        if (!possible) return true;
        line.resize(0);  // keeps the room for the next line
        builder.append(record, line);
        QByteArrayView trimmed(line.constData(), line.size());
        while (!trimmed.isEmpty() && static_cast<unsigned char>(trimmed.front()) <= 32) trimmed = trimmed.sliced(1);
        while (!trimmed.isEmpty() && static_cast<unsigned char>(trimmed.back()) <= 32) trimmed.chop(1);
        // The scan goes on after a hit, so every record with an equal line is loaded; the position
        // is 1-based.
        if (trimmed == wanted) load(Found{Record(reg, QByteArray(record, reg.recordSize)), index + 1});
        return true;
    });
    archive.close();
}

namespace {
// The walk of find in list over any list, given whether line i contains the
// lowered text.
template <typename Contains>
FindResult findNext(int n, int selected, const QString& s, QString& remembered, Contains contains) {
    if (n == 0) return {-1, false};
    if (selected < 0 || selected >= n) selected = 0;
    int hit = -1;
    int start;
    if (s != remembered) {
        start = 0;
        if (contains(0)) hit = 0;
    } else {
        start = selected;
    }
    if (hit < 0) {
        int i = start;
        do {
            i = (i + 1) % n;
            if (contains(i)) {
                hit = i;
                break;
            }
        } while (i != start);
    }
    remembered = s;
    // When nothing is found, the selection stays where it was, after any clamp to 0.
    return hit >= 0 ? FindResult{hit, true} : FindResult{selected, false};
}
}  // namespace

// An empty search text never matches.
FindResult findInList(const QStringList& lines, int selected, const QString& typed, QString& remembered) {
    const QString s = text::lowerAZ(typed);
    return findNext(int(lines.size()), selected, s, remembered,
                    [&](int i) { return !s.isEmpty() && text::lowerAZ(lines[i]).contains(s); });
}

// Searches the stored bytes; text that cannot be encoded in the code page never matches.
FindResult findInList(const LineStore& lines, int selected, const QString& typed, QString& remembered) {
    const QString s = text::lowerAZ(typed);
    QByteArray needle;
    const bool possible = scan::encodeExactly(s, &needle);
    return findNext(lines.size(), selected, s, remembered, [&](int i) {
        return possible && !s.isEmpty() && scan::containsFolded(lines.bytes(i), needle);
    });
}

}  // namespace search
