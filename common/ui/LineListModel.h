#pragma once
#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

// The lines of a result list or register list, one item each. All items
// share one size, so a list view of a hundred thousand lines stays quick.
class LineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setLines(QStringList lines);
    void clear() { setLines(QStringList()); }
    const QStringList& lines() const { return m_lines; }

    // The size every item reports (an invalid size: the view's own measure).
    void setItemSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_lines;
    QSize m_itemSize;
};
