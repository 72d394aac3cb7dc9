// Start-up: the 27 windows in their fixed order, and a start in an empty
// program folder showing the login window alone and leaving the two
// archives that the to-do lists create.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "shell/LoginWindow.h"
#include "shell/Startup.h"
#include "support/FakePrompter.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void tableOrder();
    void loginIsTheOnlyVisibleWindow();
};

namespace {
// The 27 windows in their order of creation: login, launcher, then the others
// alphabetically by class name.
const QStringList kClasses = {
    "TfrmPassword",       "TfrmAvvio",          "TfrmAllegaCartella",
    "TfrmAltri",          "TfrmAtti",           "TfrmCalendario",
    "TfrmCambiaPassword", "TfrmCodFisc",        "TfrmDaCompletare",
    "TfrmDaRegistrare",   "TfrmExpAltri",       "TfrmExpAtti",
    "TfrmExpProtocollo",  "TfrmGuida",          "TfrmInfo",
    "TfrmMenuProtocollo", "TfrmNumerazione",    "TfrmPartitaIva",
    "TfrmProtocollo",     "TfrmRiepProtocollo", "TfrmSplash",
    "TfrmStampaAltri",    "TfrmStampaAtto",     "TfrmStampaProtocollo",
    "TfrmTrovaAltri",     "TfrmTrovaAtti",      "TfrmTrovaProtocollo",
};
const QStringList kInstances = {
    "frmPassword",       "frmAvvio",          "frmAllegaCartella",
    "frmAltri",          "frmAtti",           "frmCalendario",
    "frmCambiaPassword", "frmCodFisc",        "frmDaCompletare",
    "frmDaRegistrare",   "frmExpAltri",       "frmExpAtti",
    "frmExpProtocollo",  "frmGuida",          "frmInfo",
    "frmMenuProtocollo", "frmNumerazione",    "frmPartitaIva",
    "frmProtocollo",     "frmRiepProtocollo", "frmSplash",
    "frmStampaAltri",    "frmStampaAtto",     "frmStampaProtocollo",
    "frmTrovaAltri",     "frmTrovaAtti",      "frmTrovaProtocollo",
};
}  // namespace

void StartupTest::tableOrder() {
    QStringList classes, instances;
    for (const WindowEntry& e : windowTable()) classes << e.className, instances << e.instanceName;
    QCOMPARE(classes, kClasses);
    QCOMPARE(instances, kInstances);
}

void StartupTest::loginIsTheOnlyVisibleWindow() {
    QTemporaryDir dir;
    FakePrompter fake;
    AppContext ctx;
    ctx.programFolder = dir.path();
    ctx.prompter = &fake;
    ctx.dialogs = &shellDialogs();
    createWindows(ctx);

    QCOMPARE(ctx.windows.creationOrder(), kInstances);
    for (int i = 0; i < kInstances.size(); ++i) {
        QWidget* w = ctx.windows.window(kInstances[i]);
        QVERIFY2(w, qPrintable(kInstances[i]));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kClasses[i]);
        QCOMPARE(w->objectName(), kInstances[i]);
    }
    // Creating the two to-do lists leaves both archives in the program folder.
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, (QStringList{QStringLiteral("Altri_Documenti.pro"), QStringLiteral("Atti.pro")}));
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("Atti.pro"))).size(), 0);
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("Altri_Documenti.pro"))).size(), 0);

    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visible << w->objectName();
    QCOMPARE(visible, QStringList{QStringLiteral("frmPassword")});
    QCOMPARE(fake.count(), 0);
    // The login window is a fixed window, shown as it is, not maximised.
    const Qt::WindowStates state = ctx.windows.window(QStringLiteral("frmPassword"))->windowState();
    QVERIFY(!(state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)));

    for (const QString& name : kInstances) delete ctx.windows.window(name);
}

TESSARIN_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
