#pragma once
#include "deeds/CheckerWindow.h"

// The tax-code checker: tests the check character of a 16-character Italian
// personal tax code typed or handed over in txtCodFisc.
class TfrmCodFisc : public CheckerWindow {
    Q_OBJECT
public:
    TfrmCodFisc(AppContext& ctx, QWidget* owner = nullptr);

    // Creates the checker owned by `owner` with `text` in its field, shows it
    // modally and destroys it; nothing comes back.
    static void open(AppContext& ctx, QWidget* owner, const QString& text);

    void btnControllaClick() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
