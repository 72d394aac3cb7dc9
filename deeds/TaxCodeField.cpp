/*
 * Tidies a tax-code edit in place, and writes the text back only when trimming and upper-casing
 * changed it.
 */
#include "deeds/TaxCodeField.h"

#include <QLineEdit>

#include "common/Text.h"

void tidyTaxCodeField(QLineEdit* field) {
    const QString before = field->text();
    const QString after = text::upperAZ(text::trim(before));
    if (after == before) return;
    int leading = 0;
    while (leading < before.size() && before.at(leading).unicode() <= 32) ++leading;
    // Example: "  abc" with the caret at 5 becomes "ABC" with the caret at 3.
    const int cursor = qBound(0, field->cursorPosition() - leading, int(after.size()));
    field->setText(after);
    field->setCursorPosition(cursor);
}
