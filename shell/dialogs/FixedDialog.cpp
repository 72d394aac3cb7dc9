#include "shell/dialogs/FixedDialog.h"

#include "common/ui/FixedWindow.h"
#include "common/ui/WindowLook.h"

FixedDialog::FixedDialog(QWidget* owner, int width, int height, Placement placement)
    : QDialog(owner), m_placement(placement) {
    makeFixedWindow(this, width, height);
}

void FixedDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_placement == Placement::OnScreen) look::centerOnScreen(this);
}
