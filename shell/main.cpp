// Corvamo: the program's entry point. Creates the windows in their fixed
// order, shows the login window and runs the event loop.
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/ui/AppContext.h"
#include "platform/Fonts.h"
#include "platform/QtPrompter.h"
#include "platform/QtReportPrinter.h"
#include "shell/Application.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    fonts::installSubstitutions();

    // The interface is Italian whatever the user's locale: Qt's own dialogs
    // (file picker, print dialog) too, where the translations are installed.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    QtPrompter prompter;
    app.setPrompter(&prompter);

    AppContext ctx;
    ctx.programFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    ctx.prompter = &prompter;
    QtReportPrinter printer;
    ctx.printer = &printer;

    createWindows(ctx);
    return app.exec();
}
