#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>
#include <functional>

#include "common/BulkArray.h"
#include "common/RegisterDescription.h"

// Record texts read straight from the archive's bytes, for the scans that
// visit every record of an archive (search, lists, load-back, grids). The
// code page keeps one character per byte and gives the codes 0 to 32 and the
// letters A to Z the same bytes, so trimming, cutting to a width and folding
// A to Z on the bytes is the same as on the decoded text, without making a
// string for every field of every record.
namespace scan {

// The stored text of a field, trimmed, still in Windows-1252. A length byte
// greater than the capacity is read as the capacity.
QByteArrayView fieldText(const char* record, const FieldDef& f);

// Converts to Windows-1252 with no replacement: false when some character
// has no byte in the code page (such a text occurs in no stored field).
bool encodeExactly(const QString& s, QByteArray* out);

// Letters A to Z to a to z, every other byte as it is.
inline char foldAZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// True when `loweredNeedle` (already folded) occurs in `text` folded.
bool containsFolded(QByteArrayView text, QByteArrayView loweredNeedle);

// Archives from 16 MB on are read in slices, one per core (at most eight),
// each slice on a thread of its own: the number of slices for an archive of
// `records` records of `recordSize` bytes (1: read it whole on one thread).
int sliceCount(qint64 records, int recordSize);
// The first record of slice `s` of `slices` over `records` records; slice s
// ends where slice s + 1 begins.
inline qint64 sliceStart(qint64 records, int s, int slices) { return records * s / slices; }
// Runs work(s) for every slice s from 0 to slices - 1 at once, slice 0 on the
// calling thread and each other one on a thread of its own (on the calling
// thread too when no thread can be had), and returns when all are done.
// `work` must not throw.
void runSlices(int slices, const std::function<void(int s)>& work);

// A register's list line built from a record's bytes: each column the field
// trimmed, padded with blanks and cut to its width, the last one trimmed.
class LineBuilder {
public:
    explicit LineBuilder(const RegisterDescription& reg);
    void append(const char* record, BulkArray<char>& out) const;

private:
    struct Column {
        QByteArray prefix;
        const FieldDef* field;
        int width;  // -1 for the last column
    };
    QVector<Column> m_columns;
};

}  // namespace scan
