#pragma once
// Whether an edit shows its whole text, read off the screen: an edit too
// narrow for its text scrolls it to keep the cursor in sight, so the text
// drawn with the cursor at its start differs from the text drawn with the
// cursor at its end; an edit that shows it whole draws both alike.
#include <QImage>
#include <QLineEdit>
#include <QString>

namespace fields {

// Empty when `edit` shows its text whole, else what it shows and how wide it
// is. The edit loses the focus.
inline QString cut(QLineEdit* edit) {
    const int cursor = edit->cursorPosition();
    edit->clearFocus();  // no blinking cursor in the pictures
    edit->setCursorPosition(0);
    const QImage atStart = edit->grab().toImage();
    edit->setCursorPosition(edit->text().size());
    const QImage atEnd = edit->grab().toImage();
    edit->setCursorPosition(cursor);
    if (atStart == atEnd) return QString();
    return QStringLiteral("%1 \"%2\" scrolls in a field %3 wide")
        .arg(edit->objectName(), edit->text())
        .arg(edit->width());
}

}  // namespace fields
