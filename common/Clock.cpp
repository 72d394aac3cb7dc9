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

// The locale's long time format less its time-zone part: each run of "t"
// outside quotes goes, with the brackets around it and the blanks that
// joined it to the rest ("h:mm:ss AP t" gives "h:mm:ss AP", "t HH:mm:ss"
// gives "HH:mm:ss", "H:mm:ss (t)" gives "H:mm:ss").
QString withoutTimeZone(const QString& format) {
    QString out;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {  // a quoted text, where '' stands for one quote
            qsizetype j = i + 1;
            while (j < n) {
                if (format.at(j) != QLatin1Char('\'')) {
                    ++j;
                } else if (j + 1 < n && format.at(j + 1) == QLatin1Char('\'')) {
                    j += 2;
                } else {
                    break;
                }
            }
            out += format.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c != QLatin1Char('t')) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && format.at(j) == QLatin1Char('t')) ++j;
        if (out.endsWith(QLatin1Char('(')) && j < n && format.at(j) == QLatin1Char(')')) {
            out.chop(1);
            ++j;
        }
        while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
        if (out.isEmpty())
            while (j < n && format.at(j).isSpace()) ++j;
        i = j;
    }
    return out;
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

QString longTime(const QTime& time, const QLocale& locale) {
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QDate parseShortDate(const QString& text) {
    // Day, month and year in this order joined by the separator; one or two
    // digit day and month, a four-digit or two-digit year (two digits count
    // from 2000). A year of one or three digits is no date.
    const QString sep = QRegularExpression::escape(QString(dateSeparator()));
    static thread_local QString lastSep;
    static thread_local QRegularExpression re;
    if (lastSep != sep) {
        re = QRegularExpression(QStringLiteral("^\\s*(\\d{1,2})%1(\\d{1,2})%1(\\d{4}|\\d{2})\\s*$").arg(sep));
        lastSep = sep;
    }
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return QDate();
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2) year += 2000;
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

}  // namespace formats
