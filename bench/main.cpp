// tessarin_bench: times search, to-do lists, load-back, the export grid and
// writer, the mail summary and the start-up on generated archives, each
// against the machine's limit (the faster of reading the same archive file
// sequentially on one thread and in the slices a search reads, page cache
// warm), a cold search against a cold read (root only), and the memory of
// the grid and of a search listing all.
//
//   tessarin_bench [--data DIR] [--sizes 10000,100000,1000000] [--runs 5]
//                  [--registers mail,deeds,otherdocs] [--no-startup] [--no-memory] [--no-cold]
//                  [--ops search,todo,loadback,export,summary] [--verbose] [--markdown FILE]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <exception>

#include "bench/Children.h"
#include "bench/Measure.h"
#include "bench/Operations.h"
#include "bench/Report.h"
#include "bench/Workload.h"
#include "common/Clock.h"

namespace {

// Command-line settings with their defaults; parse overwrites only the fields whose flags appear.
struct Options {
    QString data = QStringLiteral("bench-data");
    QVector<qint64> sizes = {10000, 100000, 1000000};
    QVector<benchgen::Register> registers = {benchgen::Register::Mail, benchgen::Register::Deeds,
                                             benchgen::Register::OtherDocs};
    int runs = 5;
    bool startup = true;
    bool memory = true;
    bool cold = true;  // taken only as root
    bool verbose = false;  // every run's time, not only the median
    QString markdown;
    QStringList ops = {"search", "todo", "loadback", "export", "summary"};
    // Names must match exactly as given in --ops, so an unknown name selects no operation.
    bool wants(const char* op) const { return ops.contains(QLatin1String(op)); }
};

// A single stdout stream, created on first use, shared by progress lines and the final report.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

void progress(const QString& text) {
    // Qt::endl flushes, so each progress line shows while the long measurements run.
    out() << "  " << text << Qt::endl;
}

// Walks the arguments from index 1, since index 0 is the program. A flag with a value reads the
// next argument and skips it with ++i. A missing value reads as an empty string through value(),
// so a trailing --sizes clears the sizes and the final check fails. An unknown flag rejects the
// whole line.
bool parse(const QStringList& args, Options* o) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const QString next = args.value(i + 1);
        if (a == QLatin1String("--data")) {
            o->data = next;
            ++i;
        } else if (a == QLatin1String("--sizes")) {
            o->sizes.clear();
            for (const QString& s : next.split(QLatin1Char(','), Qt::SkipEmptyParts)) o->sizes << s.toLongLong();
            ++i;
        } else if (a == QLatin1String("--registers")) {
            o->registers.clear();
            for (const QString& s : next.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                benchgen::Register r;
                // One unknown register name rejects the whole command line.
                if (!benchgen::parseRegister(s, &r)) return false;
                o->registers << r;
            }
            ++i;
        } else if (a == QLatin1String("--runs")) {
            // A missing or non-numeric count reads as 0 and is raised to 1, so at least one run is
            // always taken.
            o->runs = qMax(1, next.toInt());
            ++i;
        } else if (a == QLatin1String("--no-startup")) {
            o->startup = false;
        } else if (a == QLatin1String("--verbose")) {
            o->verbose = true;
        } else if (a == QLatin1String("--no-cold")) {
            o->cold = false;
        } else if (a == QLatin1String("--no-memory")) {
            o->memory = false;
        } else if (a == QLatin1String("--ops")) {
            o->ops = next.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (a == QLatin1String("--markdown")) {
            o->markdown = next;
            ++i;
        } else {
            return false;
        }
    }
    // Empty sizes or registers after the flags is a usage error; runBench relies on sizes having
    // at least one element.
    return !o->sizes.isEmpty() && !o->registers.isEmpty();
}

// Each size has its own folder named by the number, e.g. <data>/100000.
QString sizeFolder(const Options& o, qint64 size) { return QDir(o.data).absoluteFilePath(QString::number(size)); }

// Generates the archives that are missing or not of the expected length.
void ensureArchives(const Options& o, qint64 size) {
    QDir().mkpath(sizeFolder(o, size));
    // All three archives are made for every size, not only the registers chosen with --registers.
    for (benchgen::Register r : {benchgen::Register::Mail, benchgen::Register::Deeds, benchgen::Register::OtherDocs}) {
        const QString path = QDir(sizeFolder(o, size)).filePath(benchgen::archiveFileName(r));
        // The same length rule as tessarin_generate: a file of exactly size × record size bytes is
        // reused. Anything else, including a missing file, is rebuilt with the default seed.
        if (QFileInfo(path).size() == size * benchgen::description(r).recordSize) continue;
        progress(QStringLiteral("generating %1 (%2 records)").arg(path).arg(size));
        benchgen::generate(r, size, path);
    }
}

// Two decimals below 10 ms, one from 10 up: 3.456 gives "3.46", 123.44 gives "123.4".
QString ms(double v) { return QString::number(v, 'f', v < 10 ? 2 : 1); }
QString ratio(double v) { return QString::number(v, 'f', 2) + QLatin1Char('x'); }

// The largest allowed median as a multiple of the limit, and whether it is checked at this size.
struct Target {
    double maxRatio = 0;  // 0: no target
    bool applies = false;
};

// Targets are chosen by the row's label, so changing a label in runBench changes its target. Every
// search row and the to-do list must stay within 2× the limit from 100000 records up. Grid fill +
// writer must stay within 4× at every size. The cold search must stay within 1.2× of the cold read
// from 100000 records up.
Target timeTarget(const QString& operation, qint64 size) {
    const bool large = size >= 100000;
    if (operation.startsWith(QLatin1String("search")) || operation == QLatin1String("to-do list"))
        return {2.0, large};
    if (operation == QLatin1String("grid fill + writer")) return {4.0, true};
    if (operation == QLatin1String("cold: search, no criterion")) return {1.2, large};
    return {};
}

// Set from the options at the start of runBench, so addTimeRow can print every run without taking
// the options.
bool g_verbose = false;

// Appends one time row: the median of the runs, its ratio to limitMs and a verdict. Any run
// problem counts as a miss whatever the target. Example: a median of 180 ms against a 100 ms limit
// under a 2.0 target gives "1.80x" and "ok (<= 2.00x)". At 210 ms the verdict is MISSED and misses
// grows by one.
void addTimeRow(Table& t, const QString& operation, benchgen::Register r, qint64 size, const ops::Runs& runs,
                double limitMs, int* misses) {
    const double m = measure::median(runs.ms);
    if (g_verbose) {
        QStringList each;
        for (double v : runs.ms) each << ms(v);
        progress(QStringLiteral("%1, %2: %3 ms").arg(operation, benchgen::name(r), each.join(QStringLiteral(", "))));
    }
    const Target target = timeTarget(operation, size);
    QString verdict;
    if (!runs.problem.isEmpty()) {
        verdict = QStringLiteral("FAILED: ") + runs.problem;
        ++*misses;
    } else if (target.maxRatio > 0 && target.applies) {
        const bool ok = m <= target.maxRatio * limitMs;
        verdict = (ok ? QStringLiteral("ok (<= ") : QStringLiteral("MISSED (<= ")) + ratio(target.maxRatio) + ')';
        if (!ok) ++*misses;
    }
    // The seven columns are read by position in overview (0 operation, 1 register, 2 records, 3
    // ms, 4 ratio, 6 verdict). A negative items count leaves its cell empty.
    t.rows << QStringList{operation, benchgen::name(r), sizeLabel(size), ms(m), ratio(m / limitMs),
                          runs.items >= 0 ? QString::number(runs.items) : QString(), verdict};
}

// The time table with the registers side by side: one row per operation
// and size, each cell "median ms (ratio)".
Table overview(const Table& times, const QVector<benchgen::Register>& registers) {
    // The header grows below to operation, records, one column per register, then target, matching
    // the cells built for each row.
    Table t{QStringLiteral("Median ms and ratio to the limit (the faster read of the same archive; cold rows: "
                           "to the cold read)"),
            {"operation", "records"},
            {},
            {}};
    for (benchgen::Register r : registers) t.header << benchgen::name(r);
    t.header << QStringLiteral("target");
    QStringList keys;
    QHash<QString, QStringList> rows;
    // Rows are merged by operation and size label. keys keeps the first-seen order, which the
    // QHash does not.
    for (const QStringList& row : times.rows) {
        const QString key = row.at(0) + QLatin1Char('|') + row.at(2);
        if (!rows.contains(key)) {
            keys << key;
            QStringList fresh{row.at(0), row.at(2)};
            // One empty cell per register, plus the target cell last.
            for (int i = 0; i < registers.size() + 1; ++i) fresh << QString();
            rows.insert(key, fresh);
        }
        QStringList& out = rows[key];
        // Column 1 of a time row holds the register name. Its median and ratio go to that
        // register's column as e.g. "12.50 (1.80x)".
        for (int i = 0; i < registers.size(); ++i)
            if (benchgen::name(registers.at(i)) == row.at(1))
                out[2 + i] = row.at(3) + QStringLiteral(" (") + row.at(4) + QLatin1Char(')');
        // One verdict per row: a miss or failure of any register wins.
        QString& verdict = out.last();
        const QString v = row.value(6);
        // An empty or ok verdict is replaced by any later non-empty one. A MISSED or FAILED
        // verdict is never replaced.
        if (!v.isEmpty() && (verdict.isEmpty() || verdict.startsWith(QLatin1String("ok")))) verdict = v;
    }
    for (const QString& key : keys) t.rows << rows.value(key);
    return t;
}

// The memory rows of one archive, each measured in a fresh process.
void measureMemory(BenchFolder& folder, benchgen::Register r, qint64 size, Table& memory, int* misses) {
    progress(benchgen::name(r) + QStringLiteral(": memory"));
    for (const QString& kind : {QStringLiteral("grid-memory"), QStringLiteral("search-memory")}) {
        QString error;
        // Each kind runs in its own child process, given the kind, the register name and the
        // program folder. An error gives a FAILED row with empty number cells.
        const child::Values v = child::run({kind, benchgen::name(r), folder.context().programFolder}, &error);
        const bool isGrid = kind == QLatin1String("grid-memory");
        const QString what = isGrid ? QStringLiteral("grid fill") : QStringLiteral("search listing all");
        if (!error.isEmpty()) {
            memory.rows << QStringList{what, benchgen::name(r), sizeLabel(size), QString(), QString(),
                                       QString(), QString(), QStringLiteral("FAILED: ") + error};
            ++*misses;
            continue;
        }
        const double text = v.value(QStringLiteral("text_bytes"));
        const double peak = v.value(QStringLiteral("peak_delta"));
        // The grid is judged at every size, the search listing only from 1000000 records up.
        const bool applies = isGrid || size >= 1000000;
        QString verdict;
        if (applies) {
            // The peak may be at most three times the text: 10 MB of text allows a 30 MB peak
            // growth.
            const bool ok = peak <= 3 * text;
            verdict = ok ? QStringLiteral("ok (<= 3.00x)") : QStringLiteral("MISSED (<= 3.00x)");
            if (!ok) ++*misses;
        }
        memory.rows << QStringList{what, benchgen::name(r), sizeLabel(size),
                                   measure::megabytes(qint64(text)), measure::megabytes(qint64(peak)),
                                   ratio(peak / qMax(1.0, text)),
                                   measure::megabytes(qint64(v.value(QStringLiteral("kept_delta")))), verdict};
    }
}

// Goes through every size, and every chosen register within it, filling the time and memory
// tables. It then measures start-up and prints everything. Each missed target or failure adds to
// misses, which sets the exit code to 1.
int runBench(const Options& o) {
    g_verbose = o.verbose;
    formats::apply();
    // The generated archives write their dates with a slash.
    formats::setDateSeparator(QLatin1Char('/'));
    // The column order here is the one addTimeRow writes and overview reads by position.
    Table times{QStringLiteral("Time: median of %1 runs, ratio to the limit of the same archive").arg(o.runs),
                {"operation", "register", "records", "median ms", "ratio", "items", "target"},
                {},
                {}};
    Table memory{QStringLiteral("Memory: peak resident growth during the operation (own process)"),
                 {"operation", "register", "records", "text", "peak growth", "ratio", "kept", "target"},
                 {},
                 {}};
    int misses = 0;
    // Once set, the cold start is skipped for every later register and size.
    QString coldSkipped;  // why the cold start was not measured

    for (qint64 size : o.sizes) {
        out() << "== " << sizeLabel(size) << " records" << Qt::endl;
        // The archives must exist at their full length before BenchFolder opens the folder.
        ensureArchives(o, size);
        BenchFolder folder(sizeFolder(o, size));
        for (benchgen::Register r : o.registers) {
            const QString path = folder.archivePath(r);
            // Only the archive measured stays in the page cache.
            for (const QFileInfo& sizeDir : QDir(o.data).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
                for (const QFileInfo& f : QDir(sizeDir.absoluteFilePath()).entryInfoList(QDir::Files))
                    if (f.absoluteFilePath() != QFileInfo(path).absoluteFilePath())
                        measure::dropFromCache(f.absoluteFilePath());
            progress(benchgen::name(r) + QStringLiteral(": limit"));
            const ops::LimitRuns limit = ops::limit(path, benchgen::description(r).recordSize, o.runs);
            // The median of whichever read is faster; it is the denominator of every ratio for
            // this archive except the cold rows.
            const double limitMs = measure::median(limit.fastest().ms);
            // The limit row has ratio 1 by definition, and its items cell shows the bytes read in
            // megabytes.
            times.rows << QStringList{QStringLiteral("limit (the faster read)"), benchgen::name(r), sizeLabel(size),
                                      ms(limitMs), ratio(1), measure::megabytes(limit.fastest().items), QString()};
            ops::Runs oneThread = limit.oneThread, sliced = limit.slices;
            oneThread.items = sliced.items = -1;  // their bytes: those of the limit
            addTimeRow(times, QStringLiteral("read, one thread"), r, size, oneThread, limitMs, &misses);
            addTimeRow(times, QStringLiteral("read in slices, %1 threads").arg(limit.sliceCount), r, size, sliced,
                       limitMs, &misses);
            if (o.wants("search")) {
                progress(benchgen::name(r) + QStringLiteral(": search"));
                addTimeRow(times, QStringLiteral("search, no criterion"), r, size,
                           ops::search(folder, r, QStringList(), o.runs), limitMs, &misses);
                addTimeRow(times, QStringLiteral("search, 3 criteria (~1%)"), r, size,
                           ops::search(folder, r, benchgen::onePercentCriteria(r), o.runs), limitMs, &misses);
            }
            // The to-do list is timed for every register but mail, and the year summary only for
            // mail.
            if (r != benchgen::Register::Mail && o.wants("todo")) {
                progress(benchgen::name(r) + QStringLiteral(": to-do list"));
                addTimeRow(times, QStringLiteral("to-do list"), r, size, ops::todoList(folder, r, o.runs), limitMs,
                           &misses);
            }
            if (o.wants("loadback")) {
                progress(benchgen::name(r) + QStringLiteral(": load-back"));
                addTimeRow(times, QStringLiteral("load-back of the last line"), r, size,
                           ops::loadBackLastLine(folder, r, o.runs), limitMs, &misses);
            }
            if (o.wants("export")) {
                progress(benchgen::name(r) + QStringLiteral(": export"));
                // One call gives four sets of runs, one for each of the rows below.
                const ops::ExportRuns e = ops::exportGrid(folder, r, o.runs);
                addTimeRow(times, QStringLiteral("grid fill"), r, size, e.fill, limitMs, &misses);
                addTimeRow(times, QStringLiteral("writer"), r, size, e.writer, limitMs, &misses);
                addTimeRow(times, QStringLiteral("grid fill + writer"), r, size, e.both, limitMs, &misses);
                addTimeRow(times, QStringLiteral("writing the export's bytes"), r, size, e.writeLimit, limitMs, &misses);
            }
            if (r == benchgen::Register::Mail && o.wants("summary")) {
                progress(benchgen::name(r) + QStringLiteral(": summary"));
                addTimeRow(times, QStringLiteral("summary, whole year"), r, size, ops::yearSummary(folder, o.runs),
                           limitMs, &misses);
            }
            if (o.memory) measureMemory(folder, r, size, memory, &misses);
            if (o.cold && size >= 100000) {
                // Cold start is the last step for a register, so continue skips nothing else.
                if (!coldSkipped.isEmpty()) continue;
                progress(benchgen::name(r) + QStringLiteral(": cold start"));
                const ops::ColdRuns cold = ops::coldStart(folder, r, o.runs);
                // An empty list of cold reads is taken to mean the page cache could not be
                // dropped.
                if (cold.read.ms.isEmpty()) {
                    coldSkipped = QStringLiteral(
                        "Cold start skipped: this process may not drop the page cache (it takes root).");
                    out() << "  " << coldSkipped << Qt::endl;
                    continue;
                }
                const double readMs = measure::median(cold.read.ms);
                times.rows << QStringList{QStringLiteral("cold: read, one thread"), benchgen::name(r),
                                          sizeLabel(size), ms(readMs), ratio(1), measure::megabytes(cold.read.items),
                                          QString()};
                // This ratio is to the cold read of the same archive, not to the warm limit.
                addTimeRow(times, QStringLiteral("cold: search, no criterion"), r, size, cold.search, readMs, &misses);
            }
        }
    }
    memory.notes << QStringLiteral(
        "text: the grid's cells (exported fields, trimmed) or the list's lines, one byte per character as in the "
        "archive; peak growth: VmHWM after minus VmRSS before, the peak reset just before the operation; kept: "
        "VmRSS after minus before.");
    times.notes << QStringLiteral(
        "limit: the faster of reading the archive on one thread from the first byte to the last and reading it in "
        "the slices a search reads, one thread each, page cache warm. Every ratio is to the limit, except the cold "
        "rows: the page cache dropped before each run, the search against the cold read of the same archive on one "
        "thread.");
    times.notes << QStringLiteral(
        "Export: each run fills a fresh grid, then times one write after sync, with nothing of earlier writes "
        "pending: the writer and the bare write of as many bytes from one cached megabyte take turns (grid fill: "
        "the median of both kinds of runs).");
    // The cold note says how it was measured, or why it was skipped.
    if (o.cold) times.notes << (coldSkipped.isEmpty() ? QStringLiteral("Cold start: as root, sync and "
                                                                       "/proc/sys/vm/drop_caches before each run.")
                                                      : coldSkipped);

    Table startup{QStringLiteral("Start-up to the login window: median of runs in fresh processes, interleaved"),
                  {"program folder", "median ms (process)", "median ms (windows)", "archive bytes read",
                   "to-do instances", "target"},
                  {},
                  {}};
    if (o.startup) {
        // parse rejects empty sizes, so max_element points to an element.
        const qint64 biggest = *std::max_element(o.sizes.begin(), o.sizes.end());
        const QString empty = QDir(o.data).absoluteFilePath(QStringLiteral("empty"));
        // The empty folder is rebuilt on every run, with one zero-length archive per register.
        QDir(empty).removeRecursively();
        QDir().mkpath(empty);
        for (benchgen::Register r : {benchgen::Register::Mail, benchgen::Register::Deeds, benchgen::Register::OtherDocs}) {
            QFile f(QDir(empty).filePath(benchgen::archiveFileName(r)));
            // Opening write-only creates the empty file; it is closed when f leaves scope.
            f.open(QIODevice::WriteOnly);
        }
        const QStringList folders = {empty, sizeFolder(o, biggest)};
        const QStringList labels = {QStringLiteral("empty archives"),
                                    QStringLiteral("%1-record archives").arg(sizeLabel(biggest))};
        QVector<double> total[2], windows[2], read[2], todo[2];
        // At least seven measured rounds, so the quartiles below use distinct runs.
        const int runs = qMax(7, o.runs);
        out() << "== start-up" << Qt::endl;
        // One extra round, discarded. Within each round the two folders alternate, so drift over
        // time affects both alike.
        for (int i = 0; i < runs + 1; ++i) {
            for (int f = 0; f < 2; ++f) {
                QString error;
                const child::Values v = child::run({QStringLiteral("startup"), folders[f]}, &error);
                // A failed child counts as a miss even in the warm-up round.
                if (!error.isEmpty()) {
                    out() << error << Qt::endl;
                    ++misses;
                    continue;
                }
                if (i == 0) continue;  // the first round warms the caches of the shared libraries
                total[f] << v.value(QStringLiteral("total_ms"));
                windows[f] << v.value(QStringLiteral("windows_ms"));
                read[f] << v.value(QStringLiteral("read_bytes"));
                todo[f] << v.value(QStringLiteral("todo_instances"));
            }
        }
        const double e = measure::median(total[0]), b = measure::median(total[1]);
        // Within noise: the medians differ by less than the spread of the
        // empty-folder runs, or by less than 5%.
        QVector<double> sorted = total[0];
        std::sort(sorted.begin(), sorted.end());
        // A quartile spread of the empty-folder runs: with 7 runs sorted, indexes 5 (7*3/4) and 1
        // (7/4).
        const double spread = sorted.isEmpty() ? 0 : sorted.at(sorted.size() * 3 / 4) - sorted.at(sorted.size() / 4);
        // Example: with an empty-folder median of 400 ms and a spread of 15 ms, the tolerance is
        // max(15, 20) = 20 ms, so 415 ms with archives still counts as the same.
        const bool same = std::abs(b - e) <= std::max(spread, 0.05 * e);
        // The archive folder may read under one million bytes more than the empty folder.
        const bool noRead = measure::median(read[1]) - measure::median(read[0]) < 1e6;
        if (!same || !noRead) ++misses;
        for (int f = 0; f < 2; ++f) {
            QString verdict;
            // Only the archives row carries the verdict; the empty row is the baseline.
            if (f == 1)
                verdict = QStringLiteral("%1 (%2 ms vs empty; archives %3)")
                              .arg(same ? QStringLiteral("ok") : QStringLiteral("MISSED"))
                              .arg(QString::number(b - e, 'f', 1))
                              .arg(noRead ? QStringLiteral("not read") : QStringLiteral("READ"));
            startup.rows << QStringList{labels[f], ms(measure::median(total[f])), ms(measure::median(windows[f])),
                                        measure::megabytes(qint64(measure::median(read[f]))),
                                        QString::number(measure::median(todo[f])), verdict};
        }
        startup.notes << QStringLiteral(
            "process: from the first instruction of main() to the login window exposed; windows: createWindows() "
            "alone; archive bytes read: bytes read by the process while the windows were created.");
    }

    // Built from the finished time table, so it holds every time row, cold rows included.
    const Table side = overview(times, o.registers);
    const QString plain = side.plain() + QLatin1Char('\n') + times.plain() + QLatin1Char('\n') + (o.memory ? memory.plain() + QLatin1Char('\n') : QString()) +
                          (o.startup ? startup.plain() : QString());
    out() << Qt::endl << plain << Qt::endl
          << (misses ? QStringLiteral("%1 target(s) missed or failed.").arg(misses)
                     : QStringLiteral("Every target holds."))
          << Qt::endl;
    // If the markdown file cannot be opened nothing is written, and the exit code is unchanged.
    if (!o.markdown.isEmpty()) {
        QFile f(o.markdown);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QString md = side.markdown() + times.markdown() + (o.memory ? memory.markdown() : QString()) +
                               (o.startup ? startup.markdown() : QString());
            f.write(md.toUtf8());
        }
    }
    // Exit code 1 when any target missed or any measurement failed.
    return misses ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    // Without a display the windows still open, offscreen, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The start-up child returns before any QApplication exists here, taking the raw arguments and
    // the timer started on entering main.
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "startup") == 0)
        return child::startup(argc, argv, sinceMain);

    QApplication app(argc, argv);
    try {
        // The memory child gets the arguments after "--child".
        if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return child::memory(app.arguments().mid(2));
        Options o;
        if (!parse(app.arguments(), &o)) {
            std::fprintf(stderr,
                         "usage: tessarin_bench [--data DIR] [--sizes 10000,100000,1000000] [--runs 5]\n"
                         "                      [--registers mail,deeds,otherdocs] [--no-startup] [--no-memory] [--no-cold]\n"
                         "                      [--ops search,todo,loadback,export,summary] [--verbose] [--markdown FILE]\n");
            return 2;
        }
        return runBench(o);
    } catch (const std::exception& e) {
        // Exceptions from generation or measurement end with exit code 1; usage errors end with 2.
        std::fprintf(stderr, "tessarin_bench: %s\n", e.what());
        return 1;
    }
}
