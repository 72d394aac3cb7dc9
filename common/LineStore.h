#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/BulkArray.h"

namespace scan {
class LineBuilder;
}

// The lines of a result list or register list, kept the way the archive
// keeps text: one Windows-1252 byte per character, every line in one block.
// A list of a million records then takes little more room than its text, and
// sorting moves line numbers instead of strings.
class LineStore {
public:
    int size() const { return int(m_ends.size()); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    void clear();

    // Adds a line at the end of the list (after the last line in list order).
    void append(QByteArrayView bytes);
    void append(const scan::LineBuilder& builder, const char* record);
    // Adds the other store's lines at the end, in its list order.
    void append(const LineStore& other);

    // Line i in list order.
    QByteArrayView bytes(int i) const;
    QString line(int i) const;
    QStringList toStringList() const;
    qint64 textBytes() const { return m_text.size(); }

    // Puts the lines in list order: a to z folded to A to Z, every other
    // character by its code, a line that begins a longer one first; equal
    // lines keep the order in which they came.
    void sort();

private:
    qsizetype start(quint32 stored) const { return stored == 0 ? 0 : m_ends.at(stored - 1); }
    void endLine();

    BulkArray<char> m_text;
    BulkArray<qsizetype> m_ends;  // where each line ends, in the order the lines came
    BulkArray<quint32> m_order;   // the list order as stored line numbers; empty while unsorted
};
