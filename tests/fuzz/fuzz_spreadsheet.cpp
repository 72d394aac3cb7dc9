// The spreadsheet export writer on arbitrary headers, widths and cell texts:
// every piece is handed over in order, the file holds exactly what the pieces
// hold, and no cell text turns into markup or is lost in the code page.
#include <QRegularExpression>

#include "FuzzSupport.h"
#include "common/SpreadsheetWriter.h"
#include "common/Text.h"

namespace {

// Checks three properties of escape: no markup character is left; every & opens a named or numeric
// reference; the result survives a round trip through the code page. For example, the character
// U+0101 must come out as &#257;.
void checkEscaped(const QString& raw) {
    const QString e = spreadsheet::escape(raw);
    FUZZ_CHECK(!e.contains(QLatin1Char('<')) && !e.contains(QLatin1Char('>')) && !e.contains(QLatin1Char('"')),
               "an escaped text holds no markup character");
    static const QRegularExpression entity(QStringLiteral("^&(amp|lt|gt|quot|#[0-9]+);"));
    // The regex is anchored at the start of its input, so it is matched against the text at each &
    // in turn; 12 characters hold even the longest numeric reference, &#1114111;.
    for (qsizetype at = e.indexOf(QLatin1Char('&')); at >= 0; at = e.indexOf(QLatin1Char('&'), at + 1))
        FUZZ_CHECK(entity.match(e.mid(at, 12)).hasMatch(), "every & of an escaped text begins a reference");
    FUZZ_CHECK(text::fromCp1252(text::toCp1252(e)) == e, "an escaped text fits the code page");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    // Sheet names are the registers' own, never typed.
    static const char* const sheets[] = {"Corvamo", "Ormanza", "Rere z Adiriridu", "Diror Ozizizeve"};
    const QString sheetName = QString::fromLatin1(sheets[in.byte() % 4]);
    // Zero columns and zero rows are both possible, so the writer must also produce a header-only
    // table or an empty table.
    const int columnCount = in.byte() % 26;
    const int rowCount = in.byte() % 12;
    QVector<spreadsheet::Column> columns;
    for (int c = 0; c < columnCount; ++c) {
        // The width is read as a signed 16-bit value, so zero and negative widths reach the
        // writer.
        const int width = int(int16_t(in.word()));
        columns.append({in.text(in.byte() % 48), width});
        checkEscaped(columns.last().header);
    }
    QVector<QString> cells;
    for (int i = 0; i < rowCount * columnCount; ++i) {
        cells.append(in.text(in.byte() % 64));
        checkEscaped(cells.last());
    }
    // Cells are stored row by row. With 3 columns, row 1, column 2 is cells[5].
    const auto cell = [&](int r, int c) { return cells.at(r * columnCount + c); };

    const spreadsheet::Writer writer(sheetName, columns);
    QVector<QByteArray> pieces;
    // This sink accepts every piece; the refusing sink further down reuses the same writer.
    const bool whole = writer.write(rowCount, cell, [&](const QByteArray& p) {
        pieces.append(p);
        return true;
    });
    FUZZ_CHECK(whole, "every piece is accepted");
    QByteArray all;
    for (const QByteArray& p : pieces) all += p;
    FUZZ_CHECK(all == writer.content(rowCount, cell), "the content is the pieces in order");
    FUZZ_CHECK(all.startsWith("<html") && all.endsWith("</table></body></html>"), "the file is one document");
    QString typed;
    for (const spreadsheet::Column& c : columns) typed += spreadsheet::escape(c.header);
    for (const QString& c : cells) typed += spreadsheet::escape(text::trim(c));
    // The expected count comes from the escaped headers and trimmed cells, so the writer may add
    // no line breaks of its own, and escape must pass the breaks inside texts through unchanged.
    FUZZ_CHECK(all.count('\n') == typed.count(QLatin1Char('\n')) && all.count('\r') == typed.count(QLatin1Char('\r')),
               "no line breaks but those inside the texts");

    const QString decoded = text::fromCp1252(all);
    // Escaping removes every "<" from the texts, so only the writer's own cells count. For
    // example, 3 columns and 2 rows give 3 × 3 = 9 cells, the header row included.
    FUZZ_CHECK(decoded.count(QStringLiteral("<td")) == columnCount * (rowCount + 1), "one cell per column and row");
    FUZZ_CHECK(decoded.count(QStringLiteral("<tr>")) == rowCount + 1, "one table row per grid row and the header");
    // Each cell is looked up as the end of a tag, then its trimmed, escaped text, then the cell
    // close.
    for (int i = 0; i < cells.size(); ++i)
        FUZZ_CHECK(decoded.contains(QLatin1Char('>') + spreadsheet::escape(text::trim(cells[i])) + QStringLiteral("</td>")),
                   "every cell reaches the file trimmed");

    // A sink that refuses a piece stops the writing there.
    const int refuseAt = pieces.isEmpty() ? 0 : in.byte() % pieces.size();
    int handed = 0;
    // The sink refuses the call numbered refuseAt, counting from 0. If refuseAt is 2, calls 0 and
    // 1 are accepted and call 2 is refused, so write returns false with handed at 3.
    const bool stopped = !writer.write(rowCount, cell, [&](const QByteArray&) { return handed++ != refuseAt; });
    FUZZ_CHECK(stopped && handed == refuseAt + 1, "no piece after a refused one");

    const QString path = fuzz::scratchPath(QStringLiteral("Atti.xls"));
    // The file must hold the same bytes the pieces gave.
    FUZZ_CHECK(writer.writeFile(path, rowCount, cell), "the file is written");
    FUZZ_CHECK(fuzz::readFile(path) == all, "the file holds the content");
    return 0;
}
