#include "shell/Startup.h"

#include <QWidget>

#include "shell/AppContext.h"

const QVector<WindowEntry>& windowTable() {
    static const QVector<WindowEntry> table = {
    };
    return table;
}

void createWindows(AppContext& ctx) {
    QWidget* mainForm = nullptr;
    for (const WindowEntry& entry : windowTable()) {
        QWidget* w = entry.create(ctx);
        w->setObjectName(entry.instanceName);
        ctx.windows.add(entry.instanceName, w);
        if (!mainForm) mainForm = w;
    }
    if (mainForm) mainForm->show();
}
