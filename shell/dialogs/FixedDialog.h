#pragma once
#include <QDialog>

#include "common/ui/FixedWindow.h"

// The shell's modal dialogs: fixed windows (common/ui/FixedWindow.h),
// centred on the screen or on the window that owns them.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(QWidget* owner, int width, int height, Placement placement);
};
