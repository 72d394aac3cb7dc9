#include "deeds/TfrmPartitaIva.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "common/ui/AppContext.h"
#include "common/ui/DigitKeyFilter.h"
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
}  // namespace

TfrmPartitaIva::TfrmPartitaIva(AppContext& ctx, QWidget* owner)
    : CheckerWindow(ctx, owner, QStringLiteral(" Controllo partita IVA"),
                    QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                    QStringLiteral("txtPartitaIva"), 11) {
    new DigitKeyFilter(field(), m_btnControlla);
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
    const QString office = valid ? vatoffices::name(taxcodes::MidStr(field()->text(), 8, 3)) : QString();
    verdict(valid, kValid + office + QLatin1Char('.'), kWrong);
}
