// Corvamo: the program's entry point. Creates the windows in their fixed
// order, shows the login window and runs the event loop.
#include <QDir>

#include "common/ui/AppContext.h"
#include "platform/Fonts.h"
#include "platform/QtPrompter.h"
#include "platform/QtReportPrinter.h"
#include "shell/Application.h"
#include "shell/Language.h"
#include "shell/Startup.h"
#include "shell/dialogs/ShellDialogs.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    fonts::installSubstitutions();

    setUpLanguage(app);

    QtPrompter prompter;
    app.setPrompter(&prompter);

    AppContext ctx;
    ctx.programFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    ctx.prompter = &prompter;
    ctx.dialogs = &shellDialogs();
    QtReportPrinter printer;
    ctx.printer = &printer;

    createWindows(ctx);
    return app.exec();
}
