#pragma once
#include <QString>
#include <QVector>
#include <functional>

class QWidget;
struct AppContext;

// The windows of the system in the fixed order of their creation: the login
// window, the launcher, then the others in alphabetical order of class name.
struct WindowEntry {
    QString className;
    QString instanceName;
    std::function<QWidget*(AppContext&)> create;
};

const QVector<WindowEntry>& windowTable();

// Creates every window in table order and registers its instance; the first
// one, the login window, is the main form and is shown.
void createWindows(AppContext& ctx);
