#pragma once
#include <QLineEdit>
#include <QStringList>

#include "support/Child.h"

// What the attachments dialog `d` shows in its three slots, in order: path 1,
// description 1, path 2, and so on.
inline QStringList dialogSlots(const QWidget* d) {
    QStringList out;
    for (int n = 1; n <= 3; ++n)
        out << child<QLineEdit>(d, QStringLiteral("txtFile0%1").arg(n))->text()
            << child<QLineEdit>(d, QStringLiteral("txtDesc0%1").arg(n))->text();
    return out;
}
