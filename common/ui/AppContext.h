#pragma once
#include <QDir>
#include <QString>

#include "common/Prompter.h"
#include "common/ui/SharedDialogs.h"
#include "common/ui/WindowRegistry.h"
#include "platform/ReportPrinter.h"

// What every window is given: the program folder (where the executable
// lives; a temporary folder in the tests), the prompter, the printer, the
// start-up windows and the shell's dialogs the record windows share.
struct AppContext {
    QString programFolder;
    Prompter* prompter = nullptr;
    ReportPrinter* printer = nullptr;
    WindowRegistry windows;
    SharedDialogs* dialogs = SharedDialogs::installed();

    QString path(const QString& fileName) const { return QDir(programFolder).filePath(fileName); }
};
