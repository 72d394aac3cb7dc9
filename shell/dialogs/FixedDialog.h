#pragma once
#include <QDialog>

// The shell's modal dialogs: fixed windows (common/ui/FixedWindow.h),
// centred on the screen or, by Qt's own placement, on the window that owns
// them.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    enum class Placement { OnScreen, OnOwner };
    FixedDialog(QWidget* owner, int width, int height, Placement placement);

protected:
    void showEvent(QShowEvent* e) override;

private:
    Placement m_placement;
};
