#pragma once
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

#include "bench/generate/ArchiveGenerator.h"

// Measurements that need a process of their own: the peak memory of one
// operation, and the program's start-up from the first instruction on. The
// parent runs this same executable with "--child" and reads key=value lines.
namespace child {

// In the child. Start-up creates its own application object, so it runs
// before any other; `sinceMain` started at the top of main().
int startup(int argc, char** argv, const QElapsedTimer& sinceMain);
// In the child, with the application object made: "search-memory" or
// "grid-memory", a register name and a program folder.
int memory(const QStringList& args);

// In the parent.
using Values = QHash<QString, double>;
Values run(const QStringList& args, QString* error);

}  // namespace child
