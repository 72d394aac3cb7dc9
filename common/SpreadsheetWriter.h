#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

// The spreadsheet export file: an HTML table with the markup that spreadsheet
// programs read as a worksheet, in Windows-1252, written without line breaks.
namespace spreadsheet {

struct Column {
    QString header;  // header text written into the file
    int width = 0;   // width attribute of the header cell
};

// Text of the cell at row `row`, exported column `column` (both from 0).
using CellSource = std::function<QString(int row, int column)>;
// Receives one encoded piece of the file; false stops the writing.
using Sink = std::function<bool(const QByteArray& piece)>;

// Cell and header texts go through this: the markup characters become
// character references, and so does every character Windows-1252 cannot
// hold, so no value is lost or turned into markup.
QString escape(const QString& text);

class Writer {
public:
    Writer(QString sheetName, QVector<Column> columns);

    // Builds the pieces one after the other and hands each to the sink before
    // building the next; every row of the table is a piece of its own. Cells
    // are trimmed. False when the sink refused a piece.
    bool write(int rowCount, const CellSource& cell, const Sink& sink) const;

    // The whole file content at once.
    QByteArray content(int rowCount, const CellSource& cell) const;

    // Creates the file or empties it, writes every piece straight through to
    // the file and closes it. False when creating, writing or closing failed;
    // the pieces written before a failure stay, and the file is never left
    // open.
    bool writeFile(const QString& path, int rowCount, const CellSource& cell) const;

private:
    QString m_sheetName;
    QVector<Column> m_columns;
};

}  // namespace spreadsheet
