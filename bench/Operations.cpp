/*
 * Times the benchmarked operations by driving the program's own windows. Each run builds a fresh
 * search, to-do, export or summary window on a BenchFolder's context and fills in its fields. Only
 * the click, or the construction, is wrapped in measure::timeMs. Every operation fills a Runs with
 * one time per run, the item count of the last run and the first problem seen. checkPrompter()
 * turns any text that the BenchPrompter collected during a run into that problem and clears the
 * list for the next run. limit() and coldStart() time bare reads of the archive file, to set the
 * window times against.
 */
#include "bench/Operations.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <memory>

#include "bench/Measure.h"
#include "common/RecordForm.h"
#include "common/RecordGridModel.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/RecordListWindow.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmExpAtti.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmRiepProtocollo.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmExpAltri.h"

namespace ops {
namespace {

// Criteria texts go to the criterion edits by position; texts beyond either list's end are
// ignored. The window's path callback always returns this register's archive.
std::unique_ptr<RecordListWindow> searchWindow(BenchFolder& folder, benchgen::Register r, const QStringList& criteria) {
    const RegisterDescription& reg = benchgen::description(r);
    const QString path = folder.archivePath(r);
    auto window = std::make_unique<RecordListWindow>(folder.context(), reg, RecordListWindow::Mode::Search,
                                                     [path] { return path; });
    window->setTag(reg.tag);
    for (int i = 0; i < reg.criteria.size() && i < criteria.size(); ++i)
        window->findChild<QLineEdit*>(reg.criteria.at(i).edit)->setText(criteria.at(i));
    return window;
}

std::unique_ptr<ExportWindow> exportWindow(BenchFolder& folder, benchgen::Register r) {
    switch (r) {
    case benchgen::Register::Mail: return std::make_unique<TfrmExpProtocollo>(folder.context());
    case benchgen::Register::Deeds: return std::make_unique<TfrmExpAtti>(folder.context());
    case benchgen::Register::OtherDocs: return std::make_unique<TfrmExpAltri>(folder.context());
    }
    // Reached only for a value outside the three registers.
    return nullptr;
}

void checkPrompter(BenchFolder& folder, Runs& runs) {
    // Keeps only the first problem, cut to 120 characters. The list is cleared on every call, so
    // each run starts with nothing shown.
    if (!folder.prompter().shown.isEmpty() && runs.problem.isEmpty())
        runs.problem = QStringLiteral("shown: ") + folder.prompter().shown.join(QLatin1String(" | ")).left(120);
    folder.prompter().shown.clear();
}

}  // namespace

const Runs& LimitRuns::fastest() const {
    // Compares medians; on a tie the single-thread runs are returned.
    return measure::median(slices.ms) < measure::median(oneThread.ms) ? slices : oneThread;
}

LimitRuns limit(const QString& archivePath, int recordSize, int runs) {
    // One thread with the archive scan's block size and with a larger one,
    // and the slices with the scan's block size, taking turns at going first.
    constexpr qsizetype kScanBlock = 256 << 10;
    const qsizetype buffers[] = {kScanBlock, 4 << 20};
    // An untimed read, so that every timed pass finds the file in the page cache.
    measure::readSequentially(archivePath, buffers[0]);  // the page cache holds the file from here on
    LimitRuns out;
    Runs each[2];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            // Rotates the order of the three passes: round 0 runs 0,1,2, round 1 runs 1,2,0 and
            // round 2 runs 2,0,1, so each one goes first once every three rounds.
            const int which = (i + k) % 3;
            if (which < 2)
                each[which].ms << measure::timeMs(
                    [&] { each[which].items = measure::readSequentially(archivePath, buffers[which]); });
            else
                out.slices.ms << measure::timeMs([&] {
                    out.slices.items = measure::readInSlices(archivePath, recordSize, kScanBlock, &out.sliceCount);
                });
        }
    }
    // Keeps the single-thread buffer size with the lower median; on a tie it keeps the scan's
    // block size.
    out.oneThread = measure::median(each[0].ms) <= measure::median(each[1].ms) ? each[0] : each[1];
    return out;
}

Runs search(BenchFolder& folder, benchgen::Register r, const QStringList& criteria, int runs) {
    Runs out;
    for (int i = 0; i < runs; ++i) {
        auto window = searchWindow(folder, r, criteria);
        // Building the window and setting the criteria stay outside the timed lambda.
        out.ms << measure::timeMs([&] { window->btnCercaClick(); });
        out.items = window->findChild<QListView*>(QStringLiteral("lstRecords"))->model()->rowCount();
        checkPrompter(folder, out);
    }
    return out;
}

Runs todoList(BenchFolder& folder, benchgen::Register r, int runs) {
    Runs out;
    for (int i = 0; i < runs; ++i) {
        std::unique_ptr<RecordListWindow> window;
        // Here the construction itself is timed, because these windows build their list while they
        // are created.
        out.ms << measure::timeMs([&] {
            if (r == benchgen::Register::Deeds) window = std::make_unique<TfrmDaRegistrare>(folder.context());
            else window = std::make_unique<TfrmDaCompletare>(folder.context());
        });
        out.items = window->findChild<QListView*>(QStringLiteral("lstRecords"))->model()->rowCount();
        checkPrompter(folder, out);
    }
    return out;
}

Runs loadBackLastLine(BenchFolder& folder, benchgen::Register r, int runs) {
    Runs out;
    // The record window that BenchFolder registered; the load-back fills its fields, and
    // lblPosizione is read from it.
    auto* form = dynamic_cast<RecordForm*>(folder.recordWindow(r));
    for (int i = 0; i < runs; ++i) {
        auto window = searchWindow(folder, r, QStringList());
        window->btnCercaClick();
        auto* list = window->findChild<QListView*>(QStringLiteral("lstRecords"));
        // An empty list stops the whole operation with "empty list", returning the runs timed so
        // far.
        const int last = list->model()->rowCount() - 1;
        if (last < 0) {
            out.problem = QStringLiteral("empty list");
            return out;
        }
        list->selectionModel()->setCurrentIndex(list->model()->index(last, 0), QItemSelectionModel::ClearAndSelect);
        // Cleared first, so a number left by an earlier run cannot pass for this run's load.
        form->setText(QStringLiteral("lblPosizione"), QString());
        out.ms << measure::timeMs([&] { window->lstRecordsDblClick(); });
        bool ok = false;
        // The item count is the position the form shows after the load; text that is not a number
        // records "nothing was loaded".
        out.items = form->text(QStringLiteral("lblPosizione")).toLongLong(&ok);
        if (!ok && out.problem.isEmpty()) out.problem = QStringLiteral("nothing was loaded");
        checkPrompter(folder, out);
    }
    return out;
}

ExportRuns exportGrid(BenchFolder& folder, benchgen::Register r, int runs) {
    constexpr qsizetype kBlock = 1 << 20;
    ExportRuns out;
    const RegisterDescription& reg = benchgen::description(r);
    const QString file = folder.context().path(reg.exportFile);
    const QString path = folder.archivePath(r);
    QByteArray head;  // the first megabyte of the export file
    qint64 fileSize = -1;
    // Each round fills a fresh grid, then times one write from the same
    // state: no earlier file left, written-back data settled (sync). The
    // writer and the bare write of as many bytes take turns, so neither
    // follows the other. A first round, not timed, writes the file once:
    // the first large write of a process is often slower.
    for (int i = -1; i < 2 * runs; ++i) {
        auto window = exportWindow(folder, r);
        RecordGridModel* grid = window->grid();
        // The file is removed and writes are settled both before the fill and again before the
        // write, so the timed write meets neither an old file nor pending write-back.
        QFile::remove(file);
        measure::settleWrites();
        const double fill = measure::timeMs([&] { grid->fillFromArchive(path); });
        out.fill.items = grid->rowCount();
        QFile::remove(file);
        measure::settleWrites();
        if (i < 0) {
            exportRecordGrid(folder.context(), *grid, reg.exportFile, reg.sheetName);
            fileSize = QFileInfo(file).size();
            QFile written(file);
            // Keeps the first megabyte, so the bare write repeats bytes like the writer's own
            // instead of filler.
            if (written.open(QIODevice::ReadOnly)) head = written.read(kBlock);
            written.close();
            QFile::remove(file);
            checkPrompter(folder, out.writer);
            continue;
        }
        out.fill.ms << fill;
        if (i % 2 == 0) {
            out.writer.ms << measure::timeMs(
                [&] { exportRecordGrid(folder.context(), *grid, reg.exportFile, reg.sheetName); });
            out.writer.items = fileSize = QFileInfo(file).size();
            // The combined figure pairs this round's fill with this round's write.
            out.both.ms << fill + out.writer.ms.last();
            checkPrompter(folder, out.writer);
        } else {
            // As many bytes to a new file at the same path, in blocks of
            // the writer's size.
            out.writeLimit.ms << measure::timeMs([&] { measure::writeSequentially(file, head, fileSize, kBlock); });
            out.writeLimit.items = fileSize;
        }
        QFile::remove(file);
    }
    out.both.items = out.fill.items;
    return out;
}

ColdRuns coldStart(BenchFolder& folder, benchgen::Register r, int runs) {
    ColdRuns out;
    const QString path = folder.archivePath(r);
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            if ((i + k) % 2 == 0) {
                // If the cache cannot be dropped, the whole result is empty and the runs made so
                // far are discarded.
                if (!measure::dropPageCache()) return ColdRuns();
                out.read.ms << measure::timeMs([&] { out.read.items = measure::readSequentially(path, 4 << 20); });
            } else {
                // The window is built before the cache is dropped, so whatever its construction
                // read is not left cached for the timed search.
                auto window = searchWindow(folder, r, QStringList());
                if (!measure::dropPageCache()) return ColdRuns();
                out.search.ms << measure::timeMs([&] { window->btnCercaClick(); });
                out.search.items = window->findChild<QListView*>(QStringLiteral("lstRecords"))->model()->rowCount();
                checkPrompter(folder, out.search);
            }
        }
    }
    return out;
}

Runs yearSummary(BenchFolder& folder, int runs) {
    Runs out;
    for (int i = 0; i < runs; ++i) {
        TfrmRiepProtocollo window(folder.context());
        // A fixed date range in dd/MM/yyyy that covers the whole year.
        window.findChild<QLineEdit*>(QStringLiteral("txtDataInizio"))->setText(QStringLiteral("01/01/2024"));
        window.findChild<QLineEdit*>(QStringLiteral("txtDataFine"))->setText(QStringLiteral("31/12/2024"));
        out.ms << measure::timeMs([&] { window.cmdTrovaClick(); });
        out.items = window.grid()->rowCount();
        checkPrompter(folder, out);
    }
    return out;
}

}  // namespace ops
