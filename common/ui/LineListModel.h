#pragma once
#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

#include "common/LineStore.h"

// The lines of a result list or register list, one item each. The lines are
// kept compact and made into text only for the items a view asks for, and
// all items share one size, so a list of a million lines stays small and
// quick.
class LineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setLines(LineStore lines);
    void clear() { setLines(LineStore()); }
    const LineStore& store() const { return m_lines; }
    QString line(int row) const { return m_lines.line(row); }
    QStringList lines() const { return m_lines.toStringList(); }

    // The size every item reports (an invalid size: the view's own measure).
    void setItemSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    LineStore m_lines;
    QSize m_itemSize;
};
