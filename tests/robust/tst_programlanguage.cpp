// The running program speaks Italian in Qt's own windows too, as its own
// start-up sets it up: the built program is started from a fresh program
// folder on a virtual display, the deeds record sheet is sent to print, and
// the print dialog that Qt draws comes titled in Italian. The title is the
// one word of Qt's own that the display server tells; what the dialogs say
// inside is read in the language test, after the same set-up.
#include <QtTest>

#include "ProgramUser.h"
#include "deeds/TfrmStampaAtto.h"

namespace {
// A short session on a loaded two-core machine.
constexpr int kSessionMs = 240000;
}  // namespace

class ProgramLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SKIP_WITHOUT_TOOLS("Xvfb", "xdotool"); }
    void printDialogInItalian();
};

void ProgramLanguageTest::printDialogInItalian() {
    Installation installed;
    const QString missing = installed.install();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    Twins twins;
    XSession x(kSessionMs);
    User user(x, twins);
    STEP("display", x.startDisplay());
    STEP("start", x.startProgram(installed.exe, installed.folder.path()));
    const QString login = x.waitWindow(QStringLiteral(" Tessarin - Accesso al programma"));
    STEP("login window", !login.isEmpty());
    STEP("password", x.type(login, QStringLiteral("brimscorefolds")) && x.key(login, QStringLiteral("Return")));
    const QString launcher = x.waitWindow(QStringLiteral(" Tessarin"));
    STEP("launcher", !launcher.isEmpty() && x.waitGone(login, QStringLiteral("login")));
    const QString deeds =
        user.openRegister(launcher, QStringLiteral("imgAtti"), QStringLiteral(" Tessarin - Rere z Adiriridu"));
    STEP("deeds window", !deeds.isEmpty());
    STEP("record print", user.click(deeds, twins.deeds.get(), QStringLiteral("cmdStampa")));
    const QString sheet = x.waitWindow(QStringLiteral(" Stampa scheda"));
    STEP("record print window", !sheet.isEmpty());
    STEP("Stampa", user.click(sheet, twins.of<TfrmStampaAtto>(), QStringLiteral("btnStampa")));
    // Qt's "Print", in Italian.
    const QString dialog = x.waitWindow(QStringLiteral("Stampa"));
    STEP("print dialog titled \"Stampa\"", !dialog.isEmpty());
    STEP("print dialog cancelled",
         x.key(dialog, QStringLiteral("Escape")) && x.waitGone(dialog, QStringLiteral("print dialog")));
    STEP("record print window closed", x.waitGone(sheet, QStringLiteral("record print window")));
}

QTEST_MAIN(ProgramLanguageTest)
#include "tst_programlanguage.moc"
