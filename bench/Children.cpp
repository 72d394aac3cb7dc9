/*
 * Runs the two measurements that need a fresh process, and collects their results in the parent.
 * The parent's run() starts this same executable with "--child" and the given arguments, waits for
 * it, and parses every "key=value" line that the child printed through put() into a hash of
 * doubles. If the child fails, crashes or exits non-zero, run() returns an empty hash and an error
 * text instead. startup() repeats the program's start-up and reports its times, the bytes it read
 * and its window counts. memory() fills one list or grid from an archive and reports the resident
 * memory that this took.
 */
#include "bench/Children.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTextStream>
#include <QWindow>
#include <memory>

#include "bench/Measure.h"
#include "bench/Workload.h"
#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/RecordListWindow.h"
#include "deeds/TfrmExpAtti.h"
#include "mail/TfrmExpProtocollo.h"
#include "otherdocs/TfrmExpAltri.h"
#include "platform/Fonts.h"
#include "platform/QtPrompter.h"
#include "platform/QtReportPrinter.h"
#include "shell/Application.h"
#include "shell/Startup.h"

namespace child {
namespace {

void put(const char* key, double value) { QTextStream(stdout) << key << '=' << QString::number(value, 'f', 3) << '\n'; }

// Sum of the list's line lengths: the list as text, one byte per character.
qint64 listTextBytes(const QAbstractItemModel* model) {
    qint64 total = 0;
    // Only column 0 is counted, and size() is the QString length in UTF-16 units.
    for (int row = 0; row < model->rowCount(); ++row) total += model->index(row, 0).data().toString().size();
    return total;
}

}  // namespace

int startup(int argc, char** argv, const QElapsedTimer& sinceMain) {
    // The same steps as the program's main(), in a program folder of our choice.
    Application app(argc, argv);
    fonts::installSubstitutions();
    QtPrompter prompter;
    app.setPrompter(&prompter);
    AppContext ctx;
    // The folder is argument index 3. value() gives an empty string when there are fewer
    // arguments, and it does not throw.
    ctx.programFolder = app.arguments().value(3);
    ctx.prompter = &prompter;
    QtReportPrinter printer;
    ctx.printer = &printer;

    // rchar is cumulative for the process, so the bytes read by createWindows() alone are the
    // difference between the values taken before and after it.
    const qint64 readBefore = measure::bytesRead();
    QElapsedTimer windows;
    windows.start();
    createWindows(ctx);
    const double createMs = double(windows.nsecsElapsed()) / 1e6;
    const qint64 readDuring = measure::bytesRead() - readBefore;
    // Up to the login window on the (offscreen) screen.
    QWidget* login = ctx.windows.window(QStringLiteral("frmPassword"));
    QElapsedTimer wait;
    wait.start();
    // Pumps events in slices of at most 10 ms until the login window's native window is exposed or
    // 5 s have passed. The loop is skipped entirely when no window is registered as "frmPassword".
    while (login && !(login->windowHandle() && login->windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Measured from the top of main(), so this includes the process start, the window creation and
    // the wait for exposure.
    put("total_ms", double(sinceMain.nsecsElapsed()) / 1e6);
    put("windows_ms", createMs);
    put("read_bytes", double(readDuring));
    put("windows", ctx.windows.creationOrder().size());
    int todo = 0;
    // Counts how many of the two to-do windows were created, from 0 to 2.
    for (const char* name : {"frmDaRegistrare", "frmDaCompletare"}) todo += ctx.windows.window(name) ? 1 : 0;
    put("todo_instances", todo);
    // 1 only if the window really got exposed; 0 means the 5 s wait above ran out or there was no
    // login window.
    put("login_exposed", login && login->windowHandle() && login->windowHandle()->isExposed() ? 1 : 0);
    return 0;
}

int memory(const QStringList& args) {
    benchgen::Register r;
    // Exit code 2 means bad arguments: fewer than three, or a register name that parseRegister()
    // does not know. Exit code 3 below means the peak could not be reset.
    if (args.size() < 3 || !benchgen::parseRegister(args.at(1), &r)) return 2;
    BenchFolder folder(args.at(2));
    const RegisterDescription& reg = benchgen::description(r);
    const QString path = folder.archivePath(r);
    if (args.at(0) == QLatin1String("search-memory")) {
        // The window is built before the peak is reset, so its own construction is not part of
        // peak_delta.
        RecordListWindow window(folder.context(), reg, RecordListWindow::Mode::Search, [path] { return path; });
        if (!measure::resetPeak()) return 3;
        const qint64 before = measure::residentBytes();
        window.btnCercaClick();
        // peak_delta is the highest resident size during the search minus the size before it.
        // kept_delta is what is still resident once the search has returned.
        const qint64 peak = measure::peakBytes();
        const qint64 after = measure::residentBytes();
        const QAbstractItemModel* model = window.findChild<QListView*>(QStringLiteral("lstRecords"))->model();
        put("items", model->rowCount());
        put("peak_delta", double(peak - before));
        put("kept_delta", double(after - before));
        put("text_bytes", double(listTextBytes(model)));
        return 0;
    }
    if (args.at(0) == QLatin1String("grid-memory")) {
        std::unique_ptr<ExportWindow> window;
        if (r == benchgen::Register::Mail) window = std::make_unique<TfrmExpProtocollo>(folder.context());
        else if (r == benchgen::Register::Deeds) window = std::make_unique<TfrmExpAtti>(folder.context());
        else window = std::make_unique<TfrmExpAltri>(folder.context());
        if (!measure::resetPeak()) return 3;
        const qint64 before = measure::residentBytes();
        window->grid()->fillFromArchive(path);
        const qint64 peak = measure::peakBytes();
        const qint64 after = measure::residentBytes();
        put("items", window->grid()->rowCount());
        put("peak_delta", double(peak - before));
        put("kept_delta", double(after - before));
        // The text size is computed after the memory figures are taken, straight from the archive,
        // as a yardstick for the deltas.
        put("text_bytes", double(exportedTextBytes(r, path)));
        return 0;
    }
    return 2;
}

Values run(const QStringList& args, QString* error) {
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QStringLiteral("--child")} + args);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    Values values;
    // Waits up to 30 minutes. A timeout, a crash and a non-zero exit code all count as failure,
    // and the error keeps only the last 400 characters of the child's stderr.
    if (!process.waitForFinished(30 * 60 * 1000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QStringLiteral("child %1 failed (%2): %3")
                     .arg(args.join(QLatin1Char(' ')))
                     .arg(process.exitCode())
                     .arg(QString::fromLocal8Bit(process.readAllStandardError()).right(400));
        return values;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const int eq = line.indexOf('=');
        // eq > 0 skips lines without '=' and lines that start with it. A repeated key overwrites
        // the earlier value, and a value that is not a number becomes 0.
        if (eq > 0) values.insert(QString::fromLatin1(line.left(eq)), line.mid(eq + 1).toDouble());
    }
    return values;
}

}  // namespace child
