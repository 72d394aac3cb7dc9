#pragma once
// Whether an action tells the application to end, seen from its event loop.
#include <QGuiApplication>
#include <QTimer>
#include <functional>

namespace fixtures {

// Runs the application's event loop with `act` as its first event; true when
// the program was told to end (the loop returned 0) within five seconds. Qt's
// own end after the last window closed is switched off meanwhile: only an end
// the program asks for counts.
inline bool endsTheProgram(const std::function<void()>& act) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    bool timedOut = false;
    QTimer::singleShot(0, qApp, act);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, qApp, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    limit.start(5000);
    const int code = QCoreApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    return !timedOut && code == 0;
}

}  // namespace fixtures
