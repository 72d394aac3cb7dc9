#pragma once
#include <QString>
#include <QStringList>

// The mail register's help topic, shown by the year window and the record
// window alike.
namespace mailhelp {
QString title();
QStringList paragraphs();
}  // namespace mailhelp
