#pragma once
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// "Now" for the whole process; tests fix it.
namespace clock_ {
QDateTime now();
inline QDate today() { return now().date(); }
void setFixed(const QDateTime& moment);  // an invalid moment returns to the system clock
}  // namespace clock_

// The process-wide formats: short date "dd/mm/yyyy" joined by the locale's
// date separator, and "," as decimal separator. Creation steps apply them.
namespace formats {
void apply();                         // what a window's creation step does
QChar dateSeparator();                // the locale's unless a test sets one
void setDateSeparator(QChar sep);     // for tests; QChar() returns to the locale's
QChar decimalSeparator();             // ","
QString shortDate(const QDate& date); // dd/mm/yyyy with the separator
// The locale's long time format without its time zone.
QString longTime(const QTime& time, const QLocale& locale = QLocale::system());
// Converts a text typed as a short date; invalid when it is none.
QDate parseShortDate(const QString& text);
inline bool isDate(const QString& text) { return parseShortDate(text).isValid(); }
}  // namespace formats
