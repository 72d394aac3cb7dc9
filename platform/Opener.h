#pragma once
#include <QString>
#include <QStringList>

// Hands one target to the desktop's opener as a single argument, never
// through a shell, and does not wait for it. A local path is made absolute
// first so that a name beginning with "-" is never read as an option.
namespace opener {
QString program();  // xdg-open on Linux, open on macOS, found on PATH
QStringList arguments(const QString& target);
void open(const QString& target);
}  // namespace opener
