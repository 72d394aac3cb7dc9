// The compact list store against the plain list of strings: the same lines
// built from the same records, the same order after a sort (also for lists
// long enough to be sorted by places, with long shared beginnings), the same
// finds, and lines added after a sort going to the end.
#include <algorithm>

#include "FuzzSupport.h"
#include "common/LineStore.h"
#include "common/Record.h"
#include "common/RecordScan.h"
#include "common/RecordSearch.h"
#include "common/RegisterDescription.h"
#include "common/Text.h"

namespace {

const RegisterDescription& registerFor(uint8_t selector) {
    switch (selector % 3) {
    case 0: return mailRegister();
    case 1: return deedsRegister();
    default: return otherDocsRegister();
    }
}

void checkSame(const LineStore& store, const QStringList& lines, const char* what) {
    FUZZ_CHECK(store.size() == lines.size(), what);
    for (int i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(store.line(i) == lines[i], what);
        FUZZ_CHECK(QByteArray(store.bytes(i).data(), store.bytes(i).size()) == text::toCp1252(lines[i]), what);
    }
}

void sortBoth(LineStore& store, QStringList& lines) {
    store.sort();
    search::sortLines(lines);
    checkSame(store, lines, "the store sorts as the list of strings");
}

// Lines from records: raw bytes (a damaged file) through both builders.
void fromRecords(fuzz::Input& in) {
    const RegisterDescription& reg = registerFor(in.byte());
    const scan::LineBuilder builder(reg);
    LineStore store;
    QStringList lines;
    const int count = 1 + in.byte() % 6;
    for (int i = 0; i < count; ++i) {
        Record r(reg);
        if (in.byte() & 1) {
            r = Record(reg, in.bytes(size_t(reg.recordSize)));
        } else {
            for (const ListColumn& c : reg.listLine) r.setText(c.field, in.text(in.byte() % 60));
        }
        store.append(builder, r.bytes().constData());
        lines << search::listLine(reg, r);
    }
    checkSame(store, lines, "the store's line is the record's list line");
    sortBoth(store, lines);
}

// Many lines made of a few pieces, so that a list passes the size at which
// it is sorted by places and many lines share long beginnings.
void fromPieces(fuzz::Input& in) {
    QVector<QByteArray> pieces;
    const int count = 1 + in.byte() % 24;
    for (int i = 0; i < count; ++i) {
        QByteArray p = in.bytes(in.byte() % 24);
        // Long shared beginnings: a piece may repeat itself past one key.
        if (!p.isEmpty() && (in.byte() & 3) == 0) p = p.repeated(1 + 40 / p.size());
        pieces << p;
    }
    LineStore store;
    QStringList lines;
    const bool pairs = in.byte() & 1;
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < (pairs ? count : 1); ++b) {
            const QByteArray line = pairs ? pieces[a] + pieces[b] : pieces[a];
            store.append(line);
            lines << text::fromCp1252(line);
        }
    checkSame(store, lines, "the store keeps the lines as they came");
    sortBoth(store, lines);

    // Lines added after a sort stand at the end until the next sort.
    const int extra = in.byte() % 4;
    for (int i = 0; i < extra; ++i) {
        const QByteArray line = pieces[in.byte() % count] + in.bytes(3);
        store.append(line);
        lines << text::fromCp1252(line);
    }
    checkSame(store, lines, "lines added after a sort go to the end");
    sortBoth(store, lines);

    // Find in list gives the same answers on both.
    QString rememberedStore, rememberedLines;
    int selStore = int(in.byte() % (lines.size() + 1)) - 1, selLines = selStore;
    for (int round = 0; round < 3 && in.left() > 0; ++round) {
        const QString typed = in.text(in.byte() % 6);
        const search::FindResult a = search::findInList(store, selStore, typed, rememberedStore);
        const search::FindResult b = search::findInList(lines, selLines, typed, rememberedLines);
        FUZZ_CHECK(a.found == b.found && a.selection == b.selection, "find in list agrees on both lists");
        FUZZ_CHECK(rememberedStore == rememberedLines, "both remember the same find text");
        selStore = a.selection;
        selLines = b.selection;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    if (in.byte() & 1)
        fromRecords(in);
    else
        fromPieces(in);
    return 0;
}
