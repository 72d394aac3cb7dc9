#pragma once
#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QVector>
#include <functional>
#include <vector>

#include "common/BulkArray.h"
#include "common/RegisterDescription.h"
#include "common/SpreadsheetWriter.h"

// The rows of an export or summary grid: column 0 holds the running number
// "N.", the others one exported field each (the register's columns). A grid
// of a large archive must stay small and quick, so the stored texts are kept
// as the archive's Windows-1252 bytes, row after row in one block; what the user
// types into an editable cell is kept beside them and never reaches the
// archive.
class Archive;

class RecordGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kDesignRows = 10;
    static constexpr int kNameRole = Qt::UserRole + 1;  // column name ("colNum", "colNumero", ...)

    explicit RecordGridModel(const RegisterDescription& reg, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const RegisterDescription& description() const { return *m_reg; }
    QString cellText(int row, int column) const;  // column 0 is "N."
    QString columnName(int column) const;
    bool isReadOnly(int column) const;

    // The grid fill of the export windows: one row per record of the archive,
    // in file order. An empty archive leaves the grid as it is. Any failure
    // ends the fill silently; the rows filled before it keep their values,
    // the others stay empty.
    void fillFromArchive(const QString& path);

    // The summary: the rows are replaced by the records that `accept` lets
    // through, numbered from 1 in the order listed. False, with the grid
    // unchanged, when the archive holds no record or cannot be opened; a
    // failure while reading ends the listing silently with the rows so far.
    bool fillMatching(const QString& path, const std::function<bool(const char* record)>& accept);

    // The exported columns and a cell source over the grid as it stands.
    QVector<spreadsheet::Column> exportColumns() const;
    spreadsheet::CellSource exportCells() const;
    // The same cells straight from the stored bytes: what the export writes
    // for a grid of a large archive.
    spreadsheet::EncodedCellSource exportEncodedCells() const;

private:
    // The stored cell of a filled row and exported column (from 0).
    QByteArrayView storedCell(int row, int column) const;
    void clearRows(int rowCount);
    void appendRecord(const char* record);
    // The record's cells as row `row`, whose start and cell ends have their
    // room already, the text at the end of part `part`.
    void placeRecord(const char* record, int part, qsizetype row);
    // Fills the rows from the first record on, slice by slice at once.
    void fillInSlices(const Archive& archive, int rows, int slices);

    const RegisterDescription* m_reg;
    QVector<int> m_fieldIndex;     // record field of each exported column
    // The cells of the filled rows, row after row, in one part, or in one
    // part per slice of the archive after a fill in slices.
    std::vector<BulkArray<char>> m_text;
    // Where each filled row begins: its part above kPartShift, the place
    // within the part below.
    BulkArray<qsizetype> m_rowStarts;
    static constexpr int kPartShift = 48;
    // Where each cell ends, counted from its row's beginning: a row's cells
    // hold at most the capacities of the exported fields, a few thousand
    // bytes, so two bytes a cell are enough.
    BulkArray<quint16> m_cellEnds;
    int m_rows = kDesignRows;
    int m_filled = 0;                // rows filled from the archive, from the first
    QHash<qint64, QString> m_typed;  // typed cells by row * columnCount() + column
};
