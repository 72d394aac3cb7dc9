#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The windows created at start-up, by instance name ("frmProtocollo"). The
// dialogs that hand a result back write into these single instances.
class WindowRegistry {
public:
    void add(const QString& instanceName, QWidget* window) {
        m_windows.insert(instanceName, window);
        m_order.append(instanceName);
    }
    QWidget* window(const QString& instanceName) const { return m_windows.value(instanceName).data(); }
    template <typename T>
    T* get(const QString& instanceName) const {
        return qobject_cast<T*>(window(instanceName));
    }
    const QStringList& creationOrder() const { return m_order; }

private:
    QHash<QString, QPointer<QWidget>> m_windows;
    QStringList m_order;
};
