/*
 * Sets up one program folder for the benchmarks and counts the text that an export of an archive
 * holds. BenchFolder points its context at the folder, its own prompter and the shell dialogs. It
 * then builds the three record windows it owns and registers each under its register's window
 * name, so that operations looking windows up by name reach them. exportedTextBytes() scans an
 * archive directly, without any window.
 */
#include "bench/Workload.h"

#include <QLabel>
#include <QWidget>

#include "common/Archive.h"
#include "deeds/TfrmAtti.h"
#include "mail/TfrmProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "shell/dialogs/ShellDialogs.h"

BenchFolder::BenchFolder(const QString& folder) {
    m_ctx.programFolder = folder;
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    // Indexed by the register's enum value. The array has three slots, one per register.
    m_windows[int(benchgen::Register::Mail)] = std::make_unique<TfrmProtocollo>(m_ctx);
    m_windows[int(benchgen::Register::Deeds)] = std::make_unique<TfrmAtti>(m_ctx);
    m_windows[int(benchgen::Register::OtherDocs)] = std::make_unique<TfrmAltri>(m_ctx);
    // Registered only after all three windows exist, under the names the register descriptions
    // give.
    for (benchgen::Register r : {benchgen::Register::Mail, benchgen::Register::Deeds, benchgen::Register::OtherDocs})
        m_ctx.windows.add(benchgen::description(r).recordWindow, recordWindow(r));
    // The mail record window names the year archive that the summary reads.
    if (auto* lblFile = recordWindow(benchgen::Register::Mail)->findChild<QLabel*>(QStringLiteral("lblFile")))
        lblFile->setText(archivePath(benchgen::Register::Mail));
}

BenchFolder::~BenchFolder() = default;

QString BenchFolder::archivePath(benchgen::Register r) const { return m_ctx.path(benchgen::archiveFileName(r)); }

QWidget* BenchFolder::recordWindow(benchgen::Register r) const { return m_windows[int(r)].get(); }

qint64 exportedTextBytes(benchgen::Register r, const QString& archivePath) {
    const RegisterDescription& reg = benchgen::description(r);
    QVector<const FieldDef*> fields;
    // The field definitions are looked up once, as pointers into the register description, not
    // once per record.
    for (const GridColumn& c : reg.columns) fields << &reg.field(c.field);
    qint64 total = 0;
    Archive archive(archivePath, reg.recordSize);
    archive.scan([&](qint64, const char* record) {
        for (const FieldDef* f : fields) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(record + f->offset);
            // The first byte holds the stored length, capped at the field's capacity; the text
            // follows from byte 1. A length byte of 10 with capacity 8 gives bytes 1 to 8.
            int start = 1, end = 1 + qMin(int(p[0]), f->capacity);
            while (start < end && p[start] <= 32) ++start;
            while (end > start && p[end - 1] <= 32) --end;
            total += end - start;
        }
        // Returning true lets the scan go on to the next record.
        return true;
    });
    archive.close();
    return total;
}
