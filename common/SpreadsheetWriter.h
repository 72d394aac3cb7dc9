#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

#include "common/BulkArray.h"

// The spreadsheet export file: an HTML table with the markup that spreadsheet
// programs read as a worksheet, in Windows-1252, written without line breaks.
namespace spreadsheet {

struct Column {
    QString header;  // header text written into the file
    int width = 0;   // width attribute of the header cell
};

// Text of the cell at row `row`, exported column `column` (both from 0).
using CellSource = std::function<QString(int row, int column)>;
// Appends the cell at row `row`, exported column `column` (both from 0) to
// `out` exactly as the file holds it: trimmed, escaped and in Windows-1252.
// Lets a grid that keeps its cells in the code page hand them over without
// making a string of each.
using EncodedCellSource = std::function<void(int row, int column, BulkArray<char>& out)>;
// Receives one encoded piece of the file; false stops the writing.
using Sink = std::function<bool(const QByteArray& piece)>;

// Cell and header texts go through this: the markup characters become
// character references, and so does every character Windows-1252 cannot
// hold, so no value is lost or turned into markup.
QString escape(const QString& text);
// What escape() gives, already in Windows-1252, appended to `out`.
void appendEscaped(BulkArray<char>& out, const QString& text);
// The same for a text that is already in Windows-1252 (every byte of the
// code page stands for a character it can hold: only markup is replaced).
void appendEscaped(BulkArray<char>& out, QByteArrayView cp1252);

// The threads a large file's rows are made on by default: one per core, at
// most eight.
int rowThreads();

class Writer {
public:
    Writer(QString sheetName, QVector<Column> columns);

    // Builds the pieces one after the other and hands each to the sink before
    // building the next; every row of the table is a piece of its own. Cells
    // are trimmed. False when the sink refused a piece.
    bool write(int rowCount, const CellSource& cell, const Sink& sink) const;
    bool write(int rowCount, const EncodedCellSource& cell, const Sink& sink) const;

    // The whole file content at once.
    QByteArray content(int rowCount, const CellSource& cell) const;

    // Creates the file or empties it, writes every piece straight through to
    // the file and closes it; the rows, which together make one piece, reach
    // the file in blocks of about a megabyte, so a large grid costs few
    // system calls. With `threads` above 1, a table of several blocks has
    // the markup of its blocks made on up to `threads - 1` threads at once
    // while this one writes them in order: the file is the same, and the
    // cell source is called from those threads at once. False when creating,
    // writing or closing failed; the pieces written before a failure stay,
    // and the file is never left open.
    bool writeFile(const QString& path, int rowCount, const CellSource& cell) const;
    bool writeFile(const QString& path, int rowCount, const EncodedCellSource& cell, int threads = 1) const;

private:
    // Receives the bytes of one piece (or of a block of rows) without a copy.
    using RawSink = std::function<bool(const char* data, qsizetype size)>;
    // Rows are handed to the sink once at least `rowBlock` bytes of them are
    // waiting (0: every row on its own), and before the closing pieces.
    bool write(int rowCount, const EncodedCellSource& cell, const RawSink& sink, qsizetype rowBlock,
               int threads) const;
    // The markup of rows first to end - 1, appended to `out`.
    void appendRows(int first, int end, const EncodedCellSource& cell, BulkArray<char>& out) const;
    // Every row, in blocks made on `workers` threads and handed to the sink
    // in order from this one.
    bool writeRowsInParallel(int rowCount, const EncodedCellSource& cell, const RawSink& sink, int workers) const;
    QString m_sheetName;
    QVector<Column> m_columns;
};

}  // namespace spreadsheet
