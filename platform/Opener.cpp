/*
 * Picks the platform's opener program and builds its one argument, then starts the opener detached
 * with that single target.
 */
#include "platform/Opener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace opener {

QString program() {
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

QStringList arguments(const QString& target) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // A target with a scheme such as "mailto:" passes unchanged; any other, even "-a.pdf", is
    // resolved against the working directory.
    if (scheme.match(target).hasMatch() && !target.startsWith(QLatin1Char('/'))) return {target};
    return {QFileInfo(target).absoluteFilePath()};
}

void open(const QString& target) { QProcess::startDetached(program(), arguments(target)); }

}  // namespace opener
