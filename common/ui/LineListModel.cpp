/*
 * Serves a LineStore to Qt views. Replacing the store resets the whole model, and there is one row
 * per stored line. Every row can report one shared size.
 */
#include "common/ui/LineListModel.h"

void LineListModel::setLines(LineStore lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LineListModel::setItemSize(const QSize& size) {
    m_itemSize = size;
    // An empty list is skipped because index(0) to index(-1) would be no valid range. Only the
    // size role changes, so the text is not fetched again.
    if (!m_lines.isEmpty()) emit dataChanged(index(0), index(m_lines.size() - 1), {Qt::SizeHintRole});
}

int LineListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_lines.size(); }

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size()) return QVariant();
    if (role == Qt::DisplayRole) return m_lines.line(index.row());
    if (role == Qt::SizeHintRole && m_itemSize.isValid()) return m_itemSize;
    return QVariant();
}
