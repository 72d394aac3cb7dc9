/*
 * Rounds numbers and turns a typed start number for protocol numbering into a whole decimal text.
 * Text that is empty, unreadable or out of range falls back to "1".
 */
#include "mail/core/Rounder.h"

#include <QRegularExpression>
#include <cmath>

#include "common/Clock.h"
#include "common/Text.h"

double Rounder(double x, int d) {
    double f = 1;
    for (int i = 0; i < d; ++i) f *= 10;
    // For example Rounder(1.236, 2): f = 100, 123.6 + 0.5 = 124.1, truncated to 124, giving 1.24.
    // A d of 0 or less leaves f at 1.
    return std::trunc(x * f + 0.5) / f;
}

namespace {

// A number as the short decimal format writes it: optional sign, digits,
// and a fraction after the decimal separator.
bool readDecimal(const QString& text, double* value) {
    const QString sep = QRegularExpression::escape(QString(formats::decimalSeparator()));
    const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:%1(\\d*))?$").arg(sep));
    const QRegularExpressionMatch m = re.match(text);
    // Text with neither whole nor fraction digits, such as a lone sign or separator, is refused.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0)) return false;
    bool ok = false;
    const double v = QString(m.captured(2) + QLatin1Char('.') + m.captured(3) + QLatin1Char('0')).toDouble(&ok);
    if (!ok) return false;
    *value = m.captured(1) == QLatin1String("-") ? -v : v;
    return true;
}

}  // namespace

QString normaliseStartNumber(const QString& text) {
    const QString t = text::trim(text);
    if (t.isEmpty()) return QStringLiteral("1");
    double x = 0;
    if (!readDecimal(t, &x)) return QStringLiteral("1");
    const double r = Rounder(x, 0);
    // Magnitudes at or past 1e15 fall back to "1", which keeps the qint64 conversion in range.
    if (std::fabs(r) >= 1e15) return QStringLiteral("1");
    return QString::number(static_cast<qint64>(r));
}
