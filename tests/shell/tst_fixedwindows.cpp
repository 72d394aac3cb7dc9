// Every window of the start-up table: the fixed windows ask for a title
// without buttons and stay open on the window system's close request (a
// spontaneous close event, as a window manager's close button or Alt+F4
// sends it), yet close from code; the launcher, the year window and the three
// record windows keep their title-bar buttons and close on that request.
#include <qtestspontaneevent.h>
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "shell/Startup.h"
#include "support/FakePrompter.h"

namespace {

const QStringList kMainWindows = {"frmAvvio", "frmMenuProtocollo", "frmProtocollo", "frmAtti", "frmAltri"};

constexpr Qt::WindowFlags kButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;

// Records whether the close events a window receives are spontaneous.
class CloseWatcher : public QObject {
public:
    QList<bool> spontaneous;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) spontaneous << event->spontaneous();
        return false;
    }
};

// What a window manager's close button (or Alt+F4) comes to: the platform
// hands the window a spontaneous close event, which the widget's window
// passes on to the widget.
void windowManagerClose(QWidget* w) {
    QVERIFY(w->windowHandle());
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(w->windowHandle(), &close);
}

}  // namespace

class FixedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fixedWindowIgnoresCloseRequest_data();
    void fixedWindowIgnoresCloseRequest();
    void escapeLeavesFixedWindowOpen();
    void minimisedFixedWindowComesBack();
    void mainWindowKeepsTitleBarButtons_data();
    void mainWindowKeepsTitleBarButtons();

private:
    QWidget* window(const QString& name) const { return m_ctx.windows.window(name); }

    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void FixedWindowsTest::initTestCase() {
    m_ctx.programFolder = m_dir.path();
    m_ctx.prompter = &m_prompter;
    createWindows(m_ctx);
}

void FixedWindowsTest::cleanupTestCase() {
    for (const QString& name : m_ctx.windows.creationOrder()) delete window(name);
}

void FixedWindowsTest::fixedWindowIgnoresCloseRequest_data() {
    QTest::addColumn<QString>("instance");
    int fixed = 0;
    for (const WindowEntry& e : windowTable()) {
        if (kMainWindows.contains(e.instanceName)) continue;
        QTest::newRow(qPrintable(e.instanceName)) << e.instanceName;
        ++fixed;
    }
    QCOMPARE(fixed, 22);
}

void FixedWindowsTest::fixedWindowIgnoresCloseRequest() {
    QFETCH(QString, instance);
    QWidget* w = window(instance);
    QVERIFY(w);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QCOMPARE(flags & kButtons, Qt::WindowFlags());
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QCOMPARE(w->minimumSize(), w->maximumSize());

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    CloseWatcher watcher;
    w->installEventFilter(&watcher);
    windowManagerClose(w);
    QCoreApplication::processEvents();
    QCOMPARE(watcher.spontaneous, QList<bool>{true});
    QVERIFY(w->isVisible());

    // Closing from code still works.
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    w->removeEventFilter(&watcher);
    const QList<bool> expected{true, false};
    QCOMPARE(watcher.spontaneous, expected);
    QCOMPARE(m_prompter.count(), 0);
}

void FixedWindowsTest::escapeLeavesFixedWindowOpen() {
    // A dialog would reject on Escape.
    for (const char* name : {"frmTrovaAtti", "frmExpAltri", "frmCodFisc", "frmNumerazione", "frmGuida"}) {
        QWidget* w = window(QLatin1String(name));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY2(w->isVisible(), name);
        w->close();
    }
}

void FixedWindowsTest::minimisedFixedWindowComesBack() {
    // Where the window manager still offers minimising (a modal dialog would
    // take its owner along and leave an empty screen).
    for (const char* name : {"frmExpAtti", "frmPassword"}) {
        QWidget* w = window(QLatin1String(name));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
        QTRY_VERIFY2(!(w->windowState() & Qt::WindowMinimized), name);
        QVERIFY(w->isVisible());
        w->close();
    }
}

void FixedWindowsTest::mainWindowKeepsTitleBarButtons_data() {
    QTest::addColumn<QString>("instance");
    for (const QString& name : kMainWindows) QTest::newRow(qPrintable(name)) << name;
}

void FixedWindowsTest::mainWindowKeepsTitleBarButtons() {
    QFETCH(QString, instance);
    QWidget* w = window(instance);
    QVERIFY(w);
    QVERIFY(!(w->windowFlags() & Qt::CustomizeWindowHint));
    QVERIFY(w->minimumSize() != w->maximumSize());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    windowManagerClose(w);
    QCoreApplication::processEvents();
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(FixedWindowsTest)
#include "tst_fixedwindows.moc"
