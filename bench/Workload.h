#pragma once
#include <QString>
#include <memory>

#include "bench/BenchPrompter.h"
#include "bench/generate/ArchiveGenerator.h"
#include "common/ui/AppContext.h"

class QWidget;

// One program folder of benchmark archives, with the three record windows
// registered as at start-up so load-backs and the summary find them.
class BenchFolder {
public:
    explicit BenchFolder(const QString& folder);
    ~BenchFolder();

    AppContext& context() { return m_ctx; }
    BenchPrompter& prompter() { return m_prompter; }
    QString archivePath(benchgen::Register r) const;
    QWidget* recordWindow(benchgen::Register r) const;

private:
    BenchPrompter m_prompter;
    AppContext m_ctx;
    std::unique_ptr<QWidget> m_windows[3];
};

// The texts that a grid of the archive holds: the exported fields' stored
// texts, trimmed, one byte per character as in the archive.
qint64 exportedTextBytes(benchgen::Register r, const QString& archivePath);
