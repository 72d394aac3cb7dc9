/*
 * Renders a Table as aligned plain text for the terminal or as a Markdown table, and shortens
 * record counts to labels. plain() measures every column over the header and all rows before
 * writing anything, so every line lines up. markdown() needs no widths and writes the cells as
 * they are.
 */
#include "bench/Report.h"

#include <QStringList>
#include <algorithm>

QString Table::plain() const {
    QVector<int> widths(header.size(), 0);
    auto measureRow = [&](const QStringList& row) {
        // Columns beyond the header's count are neither measured nor printed.
        for (int c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], int(row.at(c).size()));
    };
    measureRow(header);
    for (const QStringList& row : rows) measureRow(row);
    auto line = [&](const QStringList& row) {
        QString out;
        for (int c = 0; c < widths.size(); ++c) {
            const QString cell = row.value(c);
            // Text columns to the left, figures to the right.
            const bool figure = !cell.isEmpty() && (cell.at(0).isDigit() || cell.at(0) == QLatin1Char('-'));
            out += (figure ? cell.rightJustified(widths[c]) : cell.leftJustified(widths[c])) + QStringLiteral("  ");
        }
        // trimmed() drops the padding and the two-space gap after the last column, and also any
        // leading spaces of a right-justified first column.
        return out.trimmed() + QLatin1Char('\n');
    };
    QString out = title + QLatin1Char('\n') + line(header);
    int total = 0;
    for (int w : widths) total += w + 2;
    // The rule spans all widths plus their gaps, minus the last gap: widths 4 and 6 give 6 + 8 - 2
    // = 12 dashes.
    out += QString(total - 2, QLatin1Char('-')) + QLatin1Char('\n');
    for (const QStringList& row : rows) out += line(row);
    for (const QString& n : notes) out += n + QLatin1Char('\n');
    return out;
}

QString Table::markdown() const {
    QString out = QStringLiteral("**") + title + QStringLiteral("**\n\n| ") + header.join(QStringLiteral(" | ")) +
                  QStringLiteral(" |\n|");
    // One "---|" per header column, as Markdown needs to recognise the table.
    for (int c = 0; c < header.size(); ++c) out += QStringLiteral("---|");
    out += QLatin1Char('\n');
    for (const QStringList& row : rows) out += QStringLiteral("| ") + row.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
    if (!notes.isEmpty()) out += QLatin1Char('\n') + notes.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return out + QLatin1Char('\n');
}

QString sizeLabel(qint64 records) {
    // Only exact multiples are shortened: 2000000 gives "2M", 1500000 gives "1500k", and 1500
    // stays "1500".
    if (records >= 1000000 && records % 1000000 == 0) return QString::number(records / 1000000) + QLatin1Char('M');
    if (records >= 1000 && records % 1000 == 0) return QString::number(records / 1000) + QLatin1Char('k');
    return QString::number(records);
}
