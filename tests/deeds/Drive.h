#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs `act` on the modal window that the next action opens, once it is
// up; when none shows up within about two seconds nothing is run and the
// caller's checks fail. The action must close the window itself.
inline void whenModal(std::function<void(QWidget*)> act, int tries = 200) {
    QTimer::singleShot(10, [act, tries] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (tries > 0) {
            whenModal(act, tries - 1);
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
