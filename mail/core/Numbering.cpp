/*
 * Provides the pure helpers behind protocol numbering: reading the stored start number, forming
 * the proposed number text, and validating year names and turning them into archive file names.
 */
#include "mail/core/Numbering.h"

#include <limits>

namespace numbering {

bool parseWholeNumber(const QString& text, qint64* value) {
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // A lone sign or empty text is not a number.
    if (i >= text.size()) return false;
    qint64 n = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        n = n * 10 + (c.unicode() - '0');
        // Stops once past 2147483648, so n never overflows; that one extra value lets
        // "-2147483648" through, and the check below rejects it when positive.
        if (n > qint64(std::numeric_limits<qint32>::max()) + 1) return false;
    }
    if (negative) n = -n;
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return false;
    *value = n;
    return true;
}

QString proposedNumber(qint64 number, bool yearSuffix, const QDate& today) {
    QString text = QString::number(number);
    // For example 57 with the suffix on and a 2024 date gives "57/2024"; years are zero-padded to
    // four digits.
    if (yearSuffix) text += QLatin1Char('/') + QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
    return text;
}

bool isYearName(const QString& trimmedYear) {
    if (trimmedYear.isEmpty()) return false;
    // Only ASCII digits count, so signs, spaces and path characters are refused.
    for (QChar c : trimmedYear)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString archiveFileName(const QString& trimmedYear) {
    return trimmedYear + QStringLiteral(".prt");
}

}  // namespace numbering
