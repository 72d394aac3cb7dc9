#pragma once

class QLineEdit;

// What a tax-code field does at every key release: its text becomes the
// trimmed text with a to z upper-cased (accented letters stay). The caret
// stays where the user typed, less the blanks taken away in front of it.
void tidyTaxCodeField(QLineEdit* field);
