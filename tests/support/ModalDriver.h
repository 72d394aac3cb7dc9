#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

// Drives a dialog shown with exec(): once the next modal dialog is up, runs
// `act` on it. `act` closes it (a button click) - or the driver does, after
// reporting that it was left open, so that a test never hangs. It closes the
// dialog with done(), since some windows refuse reject() and close only
// through their own button.
class ModalDriver {
public:
    void onNext(std::function<void(QDialog*)> act) {
        m_ran = false;
        m_leftOpen = false;
        m_act = std::move(act);
        poll(0);
    }
    bool ran() const { return m_ran; }
    bool leftOpen() const { return m_leftOpen; }

private:
    void poll(int attempt) {
        QTimer::singleShot(10, [this, attempt] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (attempt < 500) poll(attempt + 1);
                return;
            }
            m_ran = true;
            QPointer<QDialog> guard(dialog);
            m_act(dialog);
            if (guard && guard->isVisible()) {
                m_leftOpen = true;
                guard->done(QDialog::Rejected);
            }
        });
    }

    std::function<void(QDialog*)> m_act;
    bool m_ran = false;
    bool m_leftOpen = false;
};
