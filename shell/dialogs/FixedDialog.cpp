#include "shell/dialogs/FixedDialog.h"

#include <QKeyEvent>

#include "common/ui/WindowLook.h"

FixedDialog::FixedDialog(QWidget* owner, int width, int height, Placement placement)
    : QDialog(owner), m_placement(placement) {
    look::makeFixedWindow(this, width, height);
}

void FixedDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_placement == Placement::OnScreen) look::centerOnScreen(this);
}

void FixedDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}
