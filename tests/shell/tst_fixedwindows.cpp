// Every window of the start-up table: the fixed windows ask for a title
// without buttons and stay open on the window system's close request (a
// spontaneous close event, as a window manager's close button or Alt+F4
// sends it), yet close from code; the launcher, the year window and the three
// record windows keep their title-bar buttons and close on that request. A
// fixed window the window manager minimised all the same comes back as it was.
// The shell's dialogs stand centred on the screen or on the window that opens
// them, at every showing.
#include <qtestspontaneevent.h>
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "shell/AboutWindows.h"
#include "shell/Startup.h"
#include "shell/dialogs/Attachments.h"
#include "shell/dialogs/DatePicker.h"
#include "shell/dialogs/HelpViewer.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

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

// Notes that a window was minimised: one that comes back at once may be
// minimised and restored within one pass of the event loop.
class MinimiseWatcher : public QObject {
public:
    bool minimised = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(watched)->isMinimized())
            minimised = true;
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

// A new instance of one of the shell's dialogs, owned by `owner`.
std::unique_ptr<QDialog> shellDialog(const QString& name, AppContext& ctx, QWidget* owner) {
    if (name == QLatin1String("TfrmCalendario")) return std::make_unique<TfrmCalendario>(ctx, owner);
    if (name == QLatin1String("TfrmAllegaCartella")) return std::make_unique<TfrmAllegaCartella>(ctx, owner);
    if (name == QLatin1String("TfrmGuida")) return std::make_unique<TfrmGuida>(ctx, owner);
    if (name == QLatin1String("TfrmInfo")) return std::make_unique<TfrmInfo>(ctx, owner);
    if (name == QLatin1String("TfrmSplash")) return std::make_unique<TfrmSplash>(ctx, owner);
    qFatal("no dialog %s", qPrintable(name));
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
    void minimisedFixedWindowComesBackAsItWas_data();
    void minimisedFixedWindowComesBackAsItWas();
    void mainWindowKeepsTitleBarButtons_data();
    void mainWindowKeepsTitleBarButtons();
    void dialogStandsCentred_data();
    void dialogStandsCentred();

private:
    QWidget* window(const QString& name) const { return m_ctx.windows.window(name); }

    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void FixedWindowsTest::initTestCase() {
    createProgramWindows(m_ctx, m_dir.path(), &m_prompter);
}

void FixedWindowsTest::cleanupTestCase() {
    deleteProgramWindows(m_ctx);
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

void FixedWindowsTest::minimisedFixedWindowComesBackAsItWas_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("focused");  // given the focus first; blank: where the window puts it
    QTest::addColumn<QString>("glow");     // the focused edit's glow rectangle, if any
    QTest::addColumn<bool>("focusHandedOn");
    // Before minimising, the focus goes to an edit with a glow where the
    // window has such edits, to the button where the window itself would put
    // it on the edit, and elsewhere stays where the window put it.
    const QHash<QString, QPair<QString, QString>> focus = {
        {"frmPassword", {"txtPassword", "effPassword"}},
        {"frmCambiaPassword", {"txtPasswordNew", "effPasswordNew"}},
        {"frmNumerazione", {"txtInizio", "effInizio"}},
        {"frmTrovaProtocollo", {"txtOggetto", "effOggetto"}},
        {"frmTrovaAtti", {"txtTipologia", "effTipologia"}},
        {"frmTrovaAltri", {"txtProduttore", "effProduttore"}},
        {"frmCodFisc", {"btnControlla", ""}},
        {"frmPartitaIva", {"btnControlla", ""}},
    };
    int fixed = 0;
    for (const WindowEntry& e : windowTable()) {
        if (kMainWindows.contains(e.instanceName)) continue;
        const QPair<QString, QString> f = focus.value(e.instanceName);
        // Openbox keeps the window active while it is minimised; other
        // window managers activate another window meanwhile.
        QTest::addRow("%s, still active", qPrintable(e.instanceName)) << e.instanceName << f.first << f.second << false;
        QTest::addRow("%s, focus handed on", qPrintable(e.instanceName))
            << e.instanceName << f.first << f.second << true;
        ++fixed;
    }
    QCOMPARE(fixed, 22);
}

// Where the window manager offers minimising all the same, the window comes
// back at once where the user left it, active, with the focus, the focus
// look and the fields as they were.
void FixedWindowsTest::minimisedFixedWindowComesBackAsItWas() {
    QFETCH(QString, instance);
    QFETCH(QString, focused);
    QFETCH(QString, glow);
    QFETCH(bool, focusHandedOn);
    QWidget* w = window(instance);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->move(31, 17);  // dragged away from where it opened
    if (!focused.isEmpty()) {
        QWidget* target = child<QWidget>(w, focused);
        QVERIFY(target);
        target->setFocus(Qt::MouseFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->setText(QStringLiteral("47"));
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == w);
    QWidget* effect = glow.isEmpty() ? nullptr : w->findChild<QWidget*>(glow);
    QVERIFY(glow.isEmpty() || (effect && effect->isVisible()));
    const QRect geometry = w->geometry();
    QStringList texts;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) texts << e->text();

    // As the window system reports a window the window manager minimised.
    MinimiseWatcher watcher;
    w->installEventFilter(&watcher);
    w->windowHandle()->setWindowStates(Qt::WindowMinimized);
    QWidget other;
    if (focusHandedOn) {
        other.setGeometry(500, 400, 100, 80);
        other.show();
        other.activateWindow();
    }
    QTRY_VERIFY_WITH_TIMEOUT(watcher.minimised, 20000);
    w->removeEventFilter(&watcher);
    QTRY_VERIFY_WITH_TIMEOUT(!(w->windowState() & Qt::WindowMinimized), 20000);
    QVERIFY(w->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), focus, 20000);
    if (effect) QTRY_VERIFY_WITH_TIMEOUT(effect->isVisible(), 20000);
    QCOMPARE(w->geometry(), geometry);
    QStringList after;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>()) after << e->text();
    QCOMPARE(after, texts);
    QCOMPARE(m_prompter.count(), 0);
    w->close();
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

void FixedWindowsTest::dialogStandsCentred_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("onOwner");
    QTest::newRow("date picker, on its register window") << "TfrmCalendario" << true;
    QTest::newRow("attachments, on the screen") << "TfrmAllegaCartella" << false;
    QTest::newRow("help viewer, on the screen") << "TfrmGuida" << false;
    QTest::newRow("about, on the screen") << "TfrmInfo" << false;
    QTest::newRow("credits, on the launcher") << "TfrmSplash" << true;
}

// The window that opens the dialog stands aside; the dialog opens centred on
// it or on the screen, and again so when shown after being dragged away.
void FixedWindowsTest::dialogStandsCentred() {
    QFETCH(QString, dialog);
    QFETCH(bool, onOwner);
    // Off the screen's centre, large enough to hold each dialog.
    QWidget owner;
    owner.setGeometry(110, 300, 680, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const std::unique_ptr<QDialog> d = shellDialog(dialog, m_ctx, &owner);
    for (int showing = 1; showing <= 2; ++showing) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const QPoint target =
            onOwner ? owner.frameGeometry().center() : d->screen()->availableGeometry().center();
        const QPoint off = d->frameGeometry().center() - target;
        QVERIFY2(off.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("showing %1: %2,%3 from the centre").arg(showing).arg(off.x()).arg(off.y())));
        d->move(d->pos() + QPoint(57, -33));
        d->hide();
    }
    QCOMPARE(m_prompter.count(), 0);
}

TESSARIN_TEST_MAIN(FixedWindowsTest)
#include "tst_fixedwindows.moc"
