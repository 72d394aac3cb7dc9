#pragma once
#include <QPixmap>
#include <QString>

// Pictures of the export, summary and record-print windows that the tool
// icons do not have, drawn by the program itself.
namespace exportpictures {
QPixmap logo(const QString& registerName, int width, int height);  // the register's name on a badge
QPixmap pointingHand(int size);                                    // points at the tool pictures
QPixmap envelopes(int size);                                       // the summary's strip picture
}  // namespace exportpictures
