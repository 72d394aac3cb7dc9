/*
 * Builds a dialog whose size and placement makeFixedWindow fixes at construction.
 */
#include "shell/dialogs/FixedDialog.h"

FixedDialog::FixedDialog(QWidget* owner, int width, int height, Placement placement) : QDialog(owner) {
    makeFixedWindow(this, width, height, placement);
}
