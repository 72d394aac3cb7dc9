// tessarin_generate: writes a benchmark archive of realistic records.
//   tessarin_generate [--if-missing] <mail|deeds|otherdocs> <count> <archive path> [seed]
// With --if-missing an archive already holding exactly `count` records is kept.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <exception>

#include "bench/generate/ArchiveGenerator.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // --if-missing is recognised only as the first argument. Removing it keeps the positional
    // indexes below the same whether or not the flag is given.
    const bool ifMissing = args.size() > 1 && args.at(1) == QLatin1String("--if-missing");
    if (ifMissing) args.removeAt(1);
    QTextStream err(stderr);
    benchgen::Register reg;
    bool countOk = false;
    // With fewer than three arguments countOk stays false, so the usage check below rejects the
    // call. A non-numeric or negative count also ends with exit code 2.
    const qint64 count = args.size() > 2 ? args.at(2).toLongLong(&countOk) : 0;
    if (args.size() < 4 || !benchgen::parseRegister(args.at(1), &reg) || !countOk || count < 0) {
        err << "usage: tessarin_generate [--if-missing] <mail|deeds|otherdocs> <count> <archive path> [seed]\n";
        return 2;
    }
    bool seedOk = true;
    // Without a fifth argument seedOk stays true, and the default is the same as generate's own.
    const quint64 seed = args.size() > 4 ? args.at(4).toULongLong(&seedOk) : 20240101;
    if (!seedOk) {
        err << "the seed must be a whole number\n";
        return 2;
    }
    // An existing archive is judged complete by byte length alone: with a 300-byte record, 1000
    // records must be exactly 300000 bytes. A missing file has size 0, so it is kept only when
    // count is 0.
    if (ifMissing && QFileInfo(args.at(3)).size() == count * benchgen::description(reg).recordSize) return 0;
    try {
        QElapsedTimer timer;
        timer.start();
        benchgen::generate(reg, count, args.at(3), seed);
        QTextStream(stdout) << args.at(3) << ": " << count << " " << benchgen::name(reg) << " records in "
                            << timer.elapsed() << " ms\n";
    } catch (const std::exception& e) {
        // Errors from generate give exit code 1, apart from the usage errors' 2.
        err << "tessarin_generate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
