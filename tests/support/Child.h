#pragma once
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// A component of a window found by its name. A missing one ends the test
// program at once, naming the component and the window, rather than handing
// the caller a null pointer to crash on.
template <typename T = QWidget>
T* child(const QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c)
        qFatal("missing component %s in %s", qPrintable(name),
               w->objectName().isEmpty() ? w->metaObject()->className() : qPrintable(w->objectName()));
    return c;
}

template <typename T = QWidget>
T* child(const QWidget* w, const char* name) {
    return child<T>(w, QString::fromLatin1(name));
}
