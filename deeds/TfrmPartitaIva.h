#pragma once
#include "deeds/CheckerWindow.h"

// The VAT-number checker: tests the check digit of an 11-digit Italian VAT
// number in txtPartitaIva and names the VAT office that issued it. The field
// takes the keys of the digit-only edits (DigitKeyFilter).
class TfrmPartitaIva : public CheckerWindow {
    Q_OBJECT
public:
    TfrmPartitaIva(AppContext& ctx, QWidget* owner = nullptr);

    // Creates the checker owned by `owner` with `text` in its field, shows it
    // modally and destroys it; nothing comes back.
    static void open(AppContext& ctx, QWidget* owner, const QString& text);

    void btnControllaClick() override;
};
