/*
 * The tax-code checker gives CheckerWindow its own texts and a 16-character limit, and tidies its
 * field at every key release. open builds the dialog on the stack, so the dialog lives only for
 * its modal exec. A check first requires the full 16 characters and then shows the verdict of
 * taxcodes::CheckCF.
 */
#include "deeds/TfrmCodFisc.h"

#include <QEvent>
#include <QLineEdit>

#include "common/ui/AppContext.h"
#include "deeds/TaxCodeField.h"
#include "deeds/core/TaxCodes.h"

namespace {
const QString kWrongLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kValid = QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
const QString kWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO.");
}  // namespace

TfrmCodFisc::TfrmCodFisc(AppContext& ctx, QWidget* owner)
    : CheckerWindow(ctx, owner, QStringLiteral(" Controllo codice fiscale"),
                    QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                    QStringLiteral("txtCodFisc"), 16) {
    // The filter is needed so that eventFilter sees the field's key releases.
    field()->installEventFilter(this);
}

void TfrmCodFisc::open(AppContext& ctx, QWidget* owner, const QString& text) {
    TfrmCodFisc window(ctx, owner);
    window.field()->setText(text);
    window.exec();
}

void TfrmCodFisc::btnControllaClick() {
    const std::optional<QString> code = fullLengthCode(kWrongLength);
    if (!code) return;
    try {
        // A SilentAbort from CheckCF skips verdict, so the window stays open and no message is
        // shown.
        verdict(taxcodes::CheckCF(*code), kValid, kWrong);
    } catch (const taxcodes::SilentAbort&) {  // ends the check without a word
    }
}

// After every key the field holds its trimmed, upper-cased text.
bool TfrmCodFisc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field() && event->type() == QEvent::KeyRelease) tidyTaxCodeField(field());
    return CheckerWindow::eventFilter(watched, event);
}
