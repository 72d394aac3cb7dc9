#include "support/Child.h"

#include <QSet>

#include "support/WindowGuard.h"

namespace support {

namespace {

QString nameOf(const QWidget* w) {
    const QString type = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? type : QStringLiteral("%1 \"%2\"").arg(type, w->objectName());
}

}  // namespace

QWidget* missingComponent(const QWidget* window, const QString& name, const char* type, const char* file, int line) {
    QString in = window ? nameOf(window) : QStringLiteral("no window");
    if (window && window->window() != window) in += QStringLiteral(" of ") + nameOf(window->window());
    // Once in each test function and row: a lookup a QTRY_ repeats is named once.
    static QSet<QString> named;
    const QString key = QString::fromLatin1(currentTest()) + QLatin1Char('\n') + in + QLatin1Char('\n') + name;
    if (!named.contains(key)) {
        named.insert(key);
        failTest(QStringLiteral("missing component %1 \"%2\" in %3").arg(QString::fromLatin1(type), name, in), file,
                 line);
    }
    // Never shown and never deleted: a stand-in may be kept by a test to the end.
    static QWidget* const standIns = new QWidget;
    return standIns;
}

}  // namespace support
