#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/WindowGuard.h"

// Runs `act` on the modal window that the next action opens, once it is
// up; when none shows up within about ten seconds, or the test has ended,
// nothing is run and the caller's checks fail. The action must close the
// window itself (a window left open fails the test through the window guard).
inline void whenModal(std::function<void(QWidget*)> act, int tries = 1000,
                      const QByteArray& test = support::currentTest()) {
    QTimer::singleShot(10, [act, tries, test] {
        if (support::currentTest() != test) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (tries > 0) {
            whenModal(act, tries - 1, test);
        }
    });
}

// Closes a modal window whatever its own buttons are.
inline void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// Types a text key by key; letters outside ASCII (which QTest::keyClicks
// cannot map to a key) are sent as a press and release carrying the letter.
inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        }
    }
}
