/*
 * Keeps an export or summary grid as a table model whose stored cells are trimmed Windows-1252
 * bytes, not strings. Each fill parses a record's exported fields, and placeRecord appends their
 * bytes to a text part while recording where the row starts and where each cell ends. storedCell
 * uses those offsets to find a cell again for cellText and the export sources. Typed edits live in
 * m_typed and take precedence over stored text when read. fillFromArchive and fillMatching wrap
 * each refill in one model reset, and large archives go through fillInSlices, whose threads each
 * write only their own rows and text part.
 */
#include "common/RecordGridModel.h"

#include <QVarLengthArray>
#include <climits>
#include <cstring>
#include <exception>

#include "common/Archive.h"
#include "common/RecordScan.h"
#include "common/Text.h"

namespace {
// Shown above column 0; kNumberName is what kNameRole reports for the same column.
const QString kNumberHeader = QStringLiteral("N.");
const QString kNumberName = QStringLiteral("colNum");

// The stored text of a field, trimmed, still in Windows-1252. Trimming the
// bytes is trimming the text: the code page keeps the codes 0 to 32.
QByteArrayView fieldBytes(const char* record, const FieldDef& f) {
    // The byte at the field's offset is the stored length and the text follows it; a length above
    // the capacity is cut to the capacity. For example, length byte 7, capacity 5 and bytes "  AB
    // " give 5 bytes, trimmed to "AB".
    const char* start = record + f.offset + 1;
    qsizetype length = qMin(int(static_cast<unsigned char>(record[f.offset])), f.capacity);
    while (length > 0 && static_cast<unsigned char>(start[0]) <= 32) {
        ++start;
        --length;
    }
    while (length > 0 && static_cast<unsigned char>(start[length - 1]) <= 32) --length;
    return QByteArrayView(start, length);
}
}  // namespace

// Resolves each grid column to its record field once, so placeRecord can index fields directly;
// the summed capacities bound a row's bytes, which must fit the two-byte cell ends.
RecordGridModel::RecordGridModel(const RegisterDescription& reg, QObject* parent)
    : QAbstractTableModel(parent), m_reg(&reg) {
    int rowCapacity = 0;
    for (const GridColumn& c : reg.columns) {
        const int index = reg.fieldIndex(c.field);
        Q_ASSERT(index >= 0);
        m_fieldIndex.append(index);
        rowCapacity += reg.fields.at(index).capacity;
    }
    // Cells end within their row at two-byte offsets.
    Q_ASSERT(rowCapacity <= 0xFFFF);
}

int RecordGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int RecordGridModel::columnCount(const QModelIndex& parent) const {
    // One more than the register's columns, for the running number in column 0.
    return parent.isValid() ? 0 : int(m_reg->columns.size()) + 1;
}

QString RecordGridModel::cellText(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= columnCount()) return QString();
    // Only filled rows are numbered; rows from m_filled up to m_rows, such as the design rows of a
    // grid never filled, stay blank.
    if (column == 0) return row < m_filled ? QString::number(row + 1) : QString();
    // The typed lookup comes before the filled check, so text typed into a blank row still shows.
    // For example, with 4 grid columns, row 3 column 2 has the key 3 * 4 + 2 = 14.
    const auto typed = m_typed.constFind(qint64(row) * columnCount() + column);
    if (typed != m_typed.constEnd()) return *typed;
    if (row >= m_filled) return QString();
    // storedCell counts exported columns from 0, one less than the grid column.
    const QByteArrayView stored = storedCell(row, column - 1);
    return text::fromCp1252(stored.data(), int(stored.size()));
}

QByteArrayView RecordGridModel::storedCell(int row, int column) const {
    // A cell begins where the previous cell of its row ended. With ends 2, 2, 5, cell 1 is empty
    // (2 to 2) and cell 2 spans 2 to 5.
    const qsizetype cell = qsizetype(row) * m_fieldIndex.size() + column;
    const qsizetype from = column == 0 ? 0 : m_cellEnds.at(cell - 1);
    const qsizetype start = m_rowStarts.at(row);
    // The row start is decoded into its part and its offset. For example, (2 << 48) | 100 gives
    // part 2 and offset 100 within it.
    const char* text = m_text[size_t(start >> kPartShift)].constData() + (start & ((qsizetype(1) << kPartShift) - 1));
    return QByteArrayView(text + from, m_cellEnds.at(cell) - from);
}

QString RecordGridModel::columnName(int column) const {
    if (column == 0) return kNumberName;
    return column > 0 && column <= m_reg->columns.size() ? m_reg->columns.at(column - 1).name : QString();
}

bool RecordGridModel::isReadOnly(int column) const {
    // Column 0 and out-of-range columns count as read-only, so flags never makes the number column
    // editable.
    if (column <= 0 || column > m_reg->columns.size()) return true;
    return m_reg->columns.at(column - 1).readOnly;
}

QVariant RecordGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cellText(index.row(), index.column());
    return QVariant();
}

bool RecordGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || isReadOnly(index.column())) return false;
    // Uses the same key as cellText; the stored bytes are left untouched.
    m_typed.insert(qint64(index.row()) * columnCount() + index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags RecordGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isReadOnly(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return QVariant();
    if (role == Qt::DisplayRole) return section == 0 ? kNumberHeader : m_reg->columns.at(section - 1).header;
    if (role == kNameRole) return columnName(section);
    return QVariant();
}

// Leaves one empty part 0 for appendRecord and sets m_rows so that the requested number of blank
// rows shows before any is filled.
void RecordGridModel::clearRows(int rowCount) {
    m_text.clear();
    m_text.resize(1);
    m_rowStarts.clear();
    m_rowStarts.reserve(rowCount);
    m_cellEnds.clear();
    m_cellEnds.reserve(qsizetype(rowCount) * m_fieldIndex.size());
    m_typed.clear();
    m_rows = rowCount;
    m_filled = 0;
}

void RecordGridModel::appendRecord(const char* record) {
    // Makes room for the row's start and cell ends, which placeRecord expects to exist, and puts
    // the row's text in part 0.
    m_rowStarts.resize(m_filled + 1);
    m_cellEnds.resize(qsizetype(m_filled + 1) * m_fieldIndex.size());
    placeRecord(record, 0, m_filled);
    ++m_filled;
    // After clearRows(0), as in fillMatching, each appended record adds a row.
    if (m_rows < m_filled) m_rows = m_filled;
}

void RecordGridModel::placeRecord(const char* record, int part, qsizetype row) {
    // A million records make tens of millions of cells: the row's cells are
    // measured first, then copied into place with one resize for the row.
    const qsizetype columns = m_fieldIndex.size();
    QVarLengthArray<QByteArrayView, 32> values(columns);
    qsizetype length = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        values[c] = fieldBytes(record, m_reg->fields.at(m_fieldIndex.at(c)));
        length += values[c].size();
    }
    BulkArray<char>& partText = m_text[size_t(part)];
    const qsizetype rowStart = partText.size();
    // The part index goes in the high bits and the offset in the low 48 bits, which storedCell
    // decodes.
    m_rowStarts[row] = (qsizetype(part) << kPartShift) | rowStart;
    partText.resize(rowStart + length);
    char* text = partText.data() + rowStart;
    quint16* ends = m_cellEnds.data() + row * columns;
    qsizetype at = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        // Empty views are skipped; each end is the running total of the row's bytes, which fits a
        // quint16 by the constructor's assert.
        if (!values[c].isEmpty()) std::memcpy(text + at, values[c].data(), size_t(values[c].size()));
        at += values[c].size();
        ends[c] = quint16(at);
    }
}

void RecordGridModel::fillInSlices(const Archive& archive, int rows, int slices) {
    // Each slice's rows keep their places in the grid, their text in a part
    // of their own; the rows count up to the first slice that failed.
    m_text.resize(size_t(slices));
    // Room for every row is made before the threads start, so each thread writes only its own
    // rows' entries and its own part, and nothing is resized while they run.
    m_rowStarts.resize(rows);
    m_cellEnds.resize(qsizetype(rows) * m_fieldIndex.size());
    // Each slice counts into its own entry, so the threads share no counter.
    std::vector<qint64> placed(size_t(slices), 0);
    scan::runSlices(slices, [&](int s) {
        // runSlices requires that the work not throw, so a failure is caught inside the slice.
        try {
            archive.scanRange(scan::sliceStart(rows, s, slices), scan::sliceStart(rows, s + 1, slices),
                              [&](qint64 index, const char* record) {
                                  placeRecord(record, s, index);
                                  ++placed[size_t(s)];
                                  return true;
                              });
        } catch (const std::exception&) {
            // The slice ends here; the rows after it stay empty.
        }
    });
    qint64 filled = 0;
    int s = 0;
    // Sums slice counts through the first short slice. For example, 100 rows in 4 slices start at
    // 0, 25, 50 and 75; if slice 1 placed 10 rows, filled is 25 + 10 = 35 and the loop stops at s
    // = 1.
    for (; s < slices; ++s) {
        filled += placed[size_t(s)];
        if (placed[size_t(s)] < scan::sliceStart(rows, s + 1, slices) - scan::sliceStart(rows, s, slices)) break;
    }
    // Parts after the short slice are freed, while its own part keeps the rows it placed.
    for (++s; s < slices; ++s) m_text[size_t(s)].clear();
    m_filled = int(filled);
    // Entries past the filled rows are dropped; m_rows stays at the count set by clearRows, so the
    // rest show blank.
    m_rowStarts.resize(m_filled);
    m_cellEnds.resize(qsizetype(m_filled) * m_fieldIndex.size());
}

void RecordGridModel::fillFromArchive(const QString& path) {
    // Pairs endResetModel with beginResetModel even when an exception follows the reset; a failure
    // before it, such as in the Archive constructor, leaves the grid unchanged.
    bool resetting = false;
    try {
        Archive archive(path, m_reg->recordSize);
        const qint64 count = archive.count();
        if (count == 0) {
            archive.close();
            return;
        }
        beginResetModel();
        resetting = true;
        // The count is capped at INT_MAX because model rows are int.
        const int rows = int(qMin<qint64>(count, INT_MAX));
        clearRows(rows);
        const int slices = scan::sliceCount(rows, m_reg->recordSize);
        if (slices > 1) {
            fillInSlices(archive, rows, slices);
        } else {
            archive.scan([this](qint64, const char* record) {
                // Stops appending once the row count fixed by clearRows is reached.
                if (m_filled >= m_rows) return false;
                appendRecord(record);
                return true;
            });
        }
        archive.close();
    } catch (const std::exception&) {
        // Silent by design: the window opens with what could be read.
    }
    if (resetting) endResetModel();
}

bool RecordGridModel::fillMatching(const QString& path, const std::function<bool(const char*)>& accept) {
    bool resetting = false;
    try {
        Archive archive(path, m_reg->recordSize);
        if (archive.count() == 0) {
            archive.close();
            return false;
        }
        beginResetModel();
        resetting = true;
        // Starts from zero rows; each accepted record adds one through appendRecord.
        clearRows(0);
        archive.scan([&](qint64, const char* record) {
            // Guards the int row count from overflowing.
            if (m_filled == INT_MAX) return false;
            if (accept(record)) appendRecord(record);
            return true;
        });
        archive.close();
    } catch (const std::exception&) {
        // Silent by design: the rows listed so far stay.
    }
    if (resetting) endResetModel();
    // True once the reset began, even if reading failed afterwards.
    return resetting;
}

QVector<spreadsheet::Column> RecordGridModel::exportColumns() const {
    QVector<spreadsheet::Column> out;
    for (const GridColumn& c : m_reg->columns) out.append({c.exportHeader, c.exportWidth});
    return out;
}

spreadsheet::CellSource RecordGridModel::exportCells() const {
    // Adds 1 to skip the number column; the text comes through cellText, so typed cells are
    // included.
    return [this](int row, int column) { return cellText(row, column + 1); };
}

spreadsheet::EncodedCellSource RecordGridModel::exportEncodedCells() const {
    return [this](int row, int column, BulkArray<char>& out) {
        const int gridColumn = column + 1;
        // The hash lookup is skipped when nothing was typed, the usual case for a large grid.
        if (!m_typed.isEmpty()) {
            const auto typed = m_typed.constFind(qint64(row) * columnCount() + gridColumn);
            if (typed != m_typed.constEnd()) {
                // Typed cells are trimmed here; stored cells were already trimmed by fieldBytes.
                spreadsheet::appendEscaped(out, text::trim(*typed));
                return;
            }
        }
        // The bounds are checked after the typed lookup, so text typed into an unfilled row is
        // still exported.
        if (row < 0 || row >= m_filled || column < 0 || column >= m_fieldIndex.size()) return;
        // Stored cells are trimmed already and in the code page.
        spreadsheet::appendEscaped(out, storedCell(row, column));
    };
}
