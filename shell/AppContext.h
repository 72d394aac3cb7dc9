#pragma once
#include <QDir>
#include <QString>

#include "common/Prompter.h"
#include "platform/ReportPrinter.h"
#include "shell/WindowRegistry.h"

// What every window is given: the program folder (where the executable
// lives; a temporary folder in the tests), the prompter, the printer and the
// start-up windows.
struct AppContext {
    QString programFolder;
    Prompter* prompter = nullptr;
    ReportPrinter* printer = nullptr;
    WindowRegistry windows;

    QString path(const QString& fileName) const { return QDir(programFolder).filePath(fileName); }
};
