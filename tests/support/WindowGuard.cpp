#include "support/WindowGuard.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace support {

namespace {

bool g_failedOutsideTests = false;

// The waits inside a modal window that tests have said they make (QuietModal).
struct QuietWaits {
    int open = 0;          // QuietModals alive
    QDeadlineTimer until;  // when the longest of them has had its time
    QString waitingFor;    // what the latest waits for
    quint64 changes = 0;   // each begin or end of one
} g_quiet;

// Watches the modal window from the event loop, which runs whenever a test
// waits (exec(), QTRY_*, qWait), every tenth of a second.
class WindowGuard : public QObject {
public:
    WindowGuard() {
        qApp->installEventFilter(this);
        m_tick.setInterval(100);
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
        m_tick.start();
        m_quiet.start();
    }

    // After the last test function: a modal window still up was left open.
    void finish() {
        m_tick.stop();
        if (QWidget* modal = QApplication::activeModalWidget()) leftOpen(modal, m_test);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                m_quiet.restart();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        const QByteArray test = currentTest();
        if (test != m_test) {
            // The same modal window as under the previous function or row:
            // that one returned and left it open.
            if (modal && modal == m_modal) {
                leftOpen(modal, m_test);
                modal = QApplication::activeModalWidget();
            }
            // The short patience after a failure ends with the function that
            // failed: the next one has the whole patience again.
            if (test.left(test.indexOf('/')) != m_test.left(m_test.indexOf('/'))) m_closedOne = false;
            m_test = test;
            m_modal = modal;
            m_quiet.restart();
            return;
        }
        if (modal != m_modal) {
            m_modal = modal;
            m_quiet.restart();
            return;
        }
        // A wait the test said it makes in the window: quiet is expected, and
        // the patience starts when the wait begins, ends or has had its time.
        if (g_quiet.changes != m_quietChanges) {
            m_quietChanges = g_quiet.changes;
            m_quiet.restart();
        }
        if (g_quiet.open > 0 && !g_quiet.until.hasExpired()) {
            m_quiet.restart();
            return;
        }
        // Once the guard has closed a window in this test function, it has
        // failed: the rest of it only has to end soon, not wait the whole
        // patience again.
        const int patience = m_closedOne || QTest::currentTestFailed() ? kPatienceAfterFailureMs : kPatienceMs;
        if (!modal || m_quiet.elapsed() < patience) return;
        const QString name = describeWindow(modal);
        const QString beyond =
            g_quiet.open > 0 ? QStringLiteral(" beyond the test's wait for %1").arg(g_quiet.waitingFor) : QString();
        closeWindow(modal);
        failTest(QStringLiteral("%1 stayed open %2 s with nothing happening%3 (nobody answers it); the guard closed it")
                     .arg(name)
                     .arg(m_quiet.elapsed() / 1000.0, 0, 'f', 1)
                     .arg(beyond),
                 __FILE__, __LINE__);
        m_closedOne = true;
        m_modal = QApplication::activeModalWidget();
        m_quiet.restart();
    }

    void leftOpen(QWidget* modal, const QByteArray& test) {
        const QString name = describeWindow(modal);
        closeWindow(modal);
        failTest(QStringLiteral("%1 was left open by %2; the guard closed it")
                     .arg(name, test == "/" ? QStringLiteral("the test program") : QString::fromLatin1(test)),
                 __FILE__, __LINE__);
    }

    QTimer m_tick;
    QElapsedTimer m_quiet;  // since the last key, mouse button or change of modal window or test
    QPointer<QWidget> m_modal;
    QByteArray m_test = "/";
    quint64 m_quietChanges = 0;
    bool m_closedOne = false;  // in the running test function
};

}  // namespace

QuietModal::QuietModal(const QString& waitingFor, int waitMs) {
    const QDeadlineTimer until(waitMs);
    if (g_quiet.open == 0 || until.deadline() > g_quiet.until.deadline()) g_quiet.until = until;
    ++g_quiet.open;
    g_quiet.waitingFor = waitingFor;
    ++g_quiet.changes;
}

QuietModal::~QuietModal() {
    --g_quiet.open;
    ++g_quiet.changes;
}

QString describeWindow(const QWidget* window) {
    QString name =
        QStringLiteral("%1 \"%2\" titled \"%3\"")
            .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName(), window->windowTitle());
    if (auto* box = qobject_cast<const QMessageBox*>(window)) name += QStringLiteral(" saying \"%1\"").arg(box->text());
    return name;
}

void closeWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else if (!window->close())
        window->hide();
}

QByteArray currentTest() {
    const char* function = QTest::currentTestFunction();
    const char* tag = QTest::currentDataTag();
    return QByteArray(function ? function : "") + '/' + QByteArray(tag ? tag : "");
}

void failTest(const QString& message, const char* file, int line) {
    if (QTest::runningTest() && QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(message), file, line);
    } else {
        g_failedOutsideTests = true;
        qWarning("%s", qPrintable(message));
    }
}

int runGuarded(QObject* test, int argc, char** argv) {
    WindowGuard guard;
    const int result = QTest::qExec(test, argc, argv);
    guard.finish();
    return result != 0 ? result : (g_failedOutsideTests ? 1 : 0);
}

}  // namespace support
