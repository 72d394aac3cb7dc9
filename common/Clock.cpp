#include "common/Clock.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
QDateTime g_fixed;
QChar g_separator;
bool g_applied = false;

QChar localeDateSeparator() {
    const QString fmt = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : fmt)
        if (!c.isLetter() && c != QLatin1Char(' ')) return c;
    return QLatin1Char('/');
}
}  // namespace

namespace clock_ {
QDateTime now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
void setFixed(const QDateTime& moment) { g_fixed = moment; }
}  // namespace clock_

namespace formats {

void apply() { g_applied = true; }

QChar dateSeparator() { return g_separator.isNull() ? localeDateSeparator() : g_separator; }

void setDateSeparator(QChar sep) { g_separator = sep; }

QChar decimalSeparator() { return QLatin1Char(','); }

QString shortDate(const QDate& date) {
    const QChar s = dateSeparator();
    return QStringLiteral("%1%2%3%4%5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(s)
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(s)
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString longTime(const QTime& time) { return QLocale::system().toString(time, QLocale::LongFormat).section(' ', 0, 0); }

QDate parseShortDate(const QString& text) {
    // Day, month and year in this order joined by the separator; one or two
    // digit day and month, a four-digit year (two digits count from 2000).
    const QString sep = QRegularExpression::escape(QString(dateSeparator()));
    static thread_local QString lastSep;
    static thread_local QRegularExpression re;
    if (lastSep != sep) {
        re = QRegularExpression(QStringLiteral("^\\s*(\\d{1,2})%1(\\d{1,2})%1(\\d{4}|\\d{1,2})\\s*$").arg(sep));
        lastSep = sep;
    }
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return QDate();
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) <= 2) year += 2000;
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace formats
