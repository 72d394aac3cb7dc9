#pragma once
#include <QDate>
#include <QString>

// The protocol numbering of new mail records and the year names of the
// archives it counts.
namespace numbering {

// Reads a whole number written in decimal (an optional sign and digits, in
// the range of a 32-bit integer), as the start number stored in the settings.
bool parseWholeNumber(const QString& text, qint64* value);

// The proposal for a new record: the number in decimal, followed by "/" and
// the four-digit year of `today` when the year suffix is on.
QString proposedNumber(qint64 number, bool yearSuffix, const QDate& today);

// A year that may name an archive: one or more digits and nothing else, so
// that the archive name never leaves the program folder.
bool isYearName(const QString& trimmedYear);

// The year archive's file name for a year name: "2024" -> "2024.prt".
QString archiveFileName(const QString& trimmedYear);

}  // namespace numbering
