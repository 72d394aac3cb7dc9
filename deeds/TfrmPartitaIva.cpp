/*
 * The VAT-number checker gives CheckerWindow an 11-character limit and filters key presses so that
 * only digits and editing keys reach the field. A check needs all 11 characters, and then
 * taxcodes::CheckPIVA decides. For a valid number the issuing office comes from the three
 * characters MidStr takes starting at position 8, and is appended to the text shown for a valid
 * number.
 */
#include "deeds/TfrmPartitaIva.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "common/Messages.h"
#include "common/ui/AppContext.h"
#include "deeds/core/TaxCodes.h"
#include "deeds/core/VatOffices.h"

namespace {
const QString kWrongLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") +
                       msg::kCrLfCrLf +
                       QStringLiteral(
                           "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che "
                           "lo ha rilasciato.");
const QString kValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + msg::kCrLfCrLf +
                       QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ");

// True only for exactly one ASCII digit, so a key with empty text, such as Home, or with several
// characters is rejected.
bool isDigitText(const QString& s) {
    return s.size() == 1 && s.at(0).unicode() >= '0' && s.at(0).unicode() <= '9';
}
}  // namespace

TfrmPartitaIva::TfrmPartitaIva(AppContext& ctx, QWidget* owner)
    : CheckerWindow(ctx, owner, QStringLiteral(" Controllo partita IVA"),
                    QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                    QStringLiteral("txtPartitaIva"), 11) {
    field()->installEventFilter(this);
}

void TfrmPartitaIva::open(AppContext& ctx, QWidget* owner, const QString& text) {
    TfrmPartitaIva window(ctx, owner);
    window.field()->setText(text);
    window.exec();
}

void TfrmPartitaIva::btnControllaClick() {
    const std::optional<QString> number = fullLengthCode(kWrongLength);
    if (!number) return;
    const bool valid = taxcodes::CheckPIVA(*number);
    // Looked up only for a valid number; for a wrong one the office stays empty, because the
    // message shown is kWrong.
    const QString office = valid ? vatoffices::name(taxcodes::MidStr(field()->text(), 8, 3)) : QString();
    verdict(valid, kValid + office + QLatin1Char('.'), kWrong);
}

// Only digits, Backspace, Delete, Left and Right reach the field; Return
// moves on to "Controlla". Every other key is swallowed, Home and End too.
bool TfrmPartitaIva::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the field are filtered; every other event goes to the base class.
    if (watched == field() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return false;  // the Enter chain moves the focus
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
            case Qt::Key_Left:
            case Qt::Key_Right:
                return false;
            default:
                // Returning true swallows the key, so a letter, a space or Home never reaches the
                // field.
                return !isDigitText(key->text());
        }
    }
    return CheckerWindow::eventFilter(watched, event);
}
