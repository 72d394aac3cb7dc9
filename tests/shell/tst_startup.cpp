// Start-up: the window table's fixed order, and a start in an empty program
// folder showing the login window alone.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "shell/LoginWindow.h"
#include "shell/Startup.h"
#include "support/FakePrompter.h"

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void tableOrder();
    void loginIsTheOnlyVisibleWindow();
};

void StartupTest::tableOrder() {
    const QVector<WindowEntry>& table = windowTable();
    QVERIFY(table.size() >= 2);
    QCOMPARE(table[0].className, QStringLiteral("TfrmPassword"));
    QCOMPARE(table[1].className, QStringLiteral("TfrmAvvio"));
    QStringList rest;
    for (int i = 2; i < table.size(); ++i) rest << table[i].className;
    QStringList sorted = rest;
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(rest, sorted);
    for (const WindowEntry& e : table) QCOMPARE(e.instanceName, e.className.mid(1));
    for (const char* shell : {"TfrmAllegaCartella", "TfrmCalendario", "TfrmCambiaPassword", "TfrmGuida", "TfrmInfo",
                              "TfrmSplash"})
        QVERIFY2(rest.contains(QLatin1String(shell)), shell);
}

void StartupTest::loginIsTheOnlyVisibleWindow() {
    QTemporaryDir dir;
    FakePrompter fake;
    AppContext ctx;
    ctx.programFolder = dir.path();
    ctx.prompter = &fake;
    createWindows(ctx);

    QStringList expectedOrder;
    for (const WindowEntry& e : windowTable()) expectedOrder << e.instanceName;
    QCOMPARE(ctx.windows.creationOrder(), expectedOrder);
    QVERIFY(qobject_cast<TfrmPassword*>(ctx.windows.window(QStringLiteral("frmPassword"))));

    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) visible << w->objectName();
    QCOMPARE(visible, QStringList{QStringLiteral("frmPassword")});
    QCOMPARE(fake.count(), 0);

    for (const QString& name : expectedOrder) delete ctx.windows.window(name);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
