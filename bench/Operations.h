#pragma once
#include <QString>
#include <QVector>

#include "bench/Workload.h"

// The measured operations, each through the windows and cores the program
// uses. Every run starts from a fresh window; only the operation is timed.
namespace ops {

struct Runs {
    QVector<double> ms;
    qint64 items = -1;  // lines listed, rows filled or bytes written by the last run
    QString problem;    // set when a run did not do what it should
};

// The machine's limit for one archive: the faster of reading it from the
// first byte to the last on one thread and reading it in the slices a search
// reads, one thread each; page cache warm.
struct LimitRuns {
    Runs oneThread;  // the faster of two buffer sizes
    Runs slices;
    int sliceCount = 1;
    const Runs& fastest() const;
};
LimitRuns limit(const QString& archivePath, int recordSize, int runs);
// The search window's Cerca with the given criteria texts (one per criterion).
Runs search(BenchFolder& folder, benchgen::Register r, const QStringList& criteria, int runs);
// Creating a to-do list window that builds its list (deeds and other documents).
Runs todoList(BenchFolder& folder, benchgen::Register r, int runs);
// A double click on the last line of a search that listed every record.
Runs loadBackLastLine(BenchFolder& folder, benchgen::Register r, int runs);
// The export window's grid fill and the spreadsheet writer over that grid.
struct ExportRuns {
    Runs fill, writer, both;
    Runs writeLimit;  // writing the export file's bytes to a new file, nothing else
};
// Every timed write follows a grid fill, with no earlier export file left
// and written-back data settled (sync); the writer and the bare write take
// turns, `runs` times each.
ExportRuns exportGrid(BenchFolder& folder, benchgen::Register r, int runs);
// A cold start: the page cache dropped before each run of a sequential read
// of the archive on one thread and of a search listing everything, in turns.
// Empty runs when the cache cannot be dropped (not root).
struct ColdRuns {
    Runs read, search;
};
ColdRuns coldStart(BenchFolder& folder, benchgen::Register r, int runs);
// The mail summary over the whole year.
Runs yearSummary(BenchFolder& folder, int runs);

}  // namespace ops
