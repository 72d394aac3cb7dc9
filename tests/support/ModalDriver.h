#pragma once
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/WindowGuard.h"

// Drives a dialog shown with exec(): once the next modal dialog is up, runs
// `act` on it. `act` closes it (a button click) - or the driver does, so that
// a test never hangs, and fails the test naming the dialog left open. It
// closes the dialog with done(), since some windows refuse reject() and close
// only through their own button. When no dialog comes within the guard's
// patience the test fails too; a driver whose test function has ended (or
// that is destroyed) stops looking.
class ModalDriver {
public:
    ModalDriver() {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
    }

    // `file` and `line` default to the caller's, so that a failure points at
    // the test.
    void onNext(std::function<void(QDialog*)> act, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        m_ran = false;
        m_leftOpen = false;
        m_act = std::move(act);
        m_file = file;
        m_line = line;
        m_test = support::currentTest();
        m_deadline.setRemainingTime(support::kPatienceMs);
        m_poll.start();
    }
    bool ran() const { return m_ran; }
    bool leftOpen() const { return m_leftOpen; }

private:
    void poll() {
        if (support::currentTest() != m_test) {  // its test has ended and failed on its own checks
            m_poll.stop();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (m_deadline.hasExpired()) {
                m_poll.stop();
                support::failTest(QStringLiteral("no modal dialog came up to be answered"), m_file, m_line);
            }
            return;
        }
        m_poll.stop();
        m_ran = true;
        QPointer<QDialog> guard(dialog);
        m_act(dialog);
        if (guard && guard->isVisible()) {
            m_leftOpen = true;
            const QString name = support::describeWindow(guard);
            guard->done(QDialog::Rejected);
            support::failTest(name + QStringLiteral(" was left open by the answer; the driver closed it"), m_file,
                              m_line);
        }
    }

    QTimer m_poll;
    QDeadlineTimer m_deadline;
    std::function<void(QDialog*)> m_act;
    const char* m_file = nullptr;
    int m_line = 0;
    QByteArray m_test;
    bool m_ran = false;
    bool m_leftOpen = false;
};
