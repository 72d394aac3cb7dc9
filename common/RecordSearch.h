#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/LineStore.h"
#include "common/Record.h"
#include "common/RegisterDescription.h"

// Search and lists shared by the three registers: the matching rule, the
// list line, the order of a list, the scans over an archive, find in list
// and the load-back of a chosen line. Archive failures arrive as ArchiveError.
namespace search {

// A criterion blank after trimming takes no part.
bool isActive(const QString& criterion);
// The criterion as typed (not trimmed), lower-cased, is a substring of the
// lower-cased field. Only A to Z are folded.
bool occurs(const QString& criterion, const QString& fieldText);

// The criteria of one search, ready to test raw records: only the fields
// that an active criterion tests are decoded.
class Matcher {
public:
    // `texts` holds one text per criterion of the register, in its order.
    Matcher(const RegisterDescription& reg, const QStringList& texts);
    int activeCount() const { return m_tests.size(); }
    bool matches(const char* record) const;

private:
    // Tested on the record's bytes: the criterion lower-cased and in the
    // archive's code page; one with a character the code page cannot hold
    // occurs nowhere.
    struct Test {
        const FieldDef* field;
        QByteArray lowered;
        bool possible;
    };
    QVector<Test> m_tests;
};

// The list line of a record: each column trimmed, padded with blanks and cut
// to its width; the last column trimmed only.
QString listLine(const RegisterDescription& reg, const char* record);
inline QString listLine(const RegisterDescription& reg, const Record& record) {
    return listLine(reg, record.bytes().constData());
}
// The first n characters of s, or all of it when shorter.
QString leftStr(const QString& s, quint16 n);

// List order: a to z folded to A to Z, every other character by its code,
// a prefix before its longer line.
bool lineLess(const QString& a, const QString& b);
// Stable: equal lines stay separate, in the order they came.
void sortLines(QStringList& lines);

// Appends to `lines` the line of every record that the matcher accepts, in
// file order. On a failure the lines added so far stay.
void searchArchive(const RegisterDescription& reg, const QString& path, const Matcher& matcher, QStringList& lines);
void searchArchive(const RegisterDescription& reg, const QString& path, const Matcher& matcher, LineStore& lines);
// Appends the line of every record whose flag field, trimmed, is "Sì".
void todoArchive(const RegisterDescription& reg, const QString& path, const QString& flagField, QStringList& lines);
void todoArchive(const RegisterDescription& reg, const QString& path, const QString& flagField, LineStore& lines);

// The records to load back for a chosen line: every one whose line, trimmed,
// equals the chosen line, trimmed, handed to `load` in file order as the scan
// meets it (so when the scan fails, those met before have been handed over).
struct Found {
    Record record;
    qint64 position;  // 1-based
};
void findLoadBack(const RegisterDescription& reg, const QString& path, const QString& chosenLine,
                  const std::function<void(const Found&)>& load);

// Find in list. `selected` is the selected line or -1; `remembered` is the
// window's remembered find text, updated here.
struct FindResult {
    int selection;  // the line to select afterwards (unchanged when nothing was found)
    bool found;
};
FindResult findInList(const QStringList& lines, int selected, const QString& typed, QString& remembered);
FindResult findInList(const LineStore& lines, int selected, const QString& typed, QString& remembered);

}  // namespace search
