#include "deeds/TfrmAtti.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include "common/Clock.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/Guard.h"
#include "deeds/AttiWindowPlan.h"
#include "deeds/TaxCodeField.h"
#include "deeds/TfrmCodFisc.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmExpAtti.h"
#include "deeds/TfrmPartitaIva.h"
#include "deeds/TfrmStampaAtto.h"
#include "deeds/TfrmTrovaAtti.h"

namespace {
const QStringList kTaxCodeFields = {QStringLiteral("txtCodFisc01"), QStringLiteral("txtCodFisc02")};
}

TfrmAtti::TfrmAtti(AppContext& ctx) : RecordWindow(ctx, deedsRegister(), attiWindowPlan()) {
    formats::apply();

    for (const QString& name : kTaxCodeFields) edit(name)->installEventFilter(this);

    onTool(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onTool(QStringLiteral("cmdStampa"), [this] { cmdStampaClick(); });
    onTool(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
    onTool(QStringLiteral("cmdDaRegistrare"), [this] { cmdDaRegistrareClick(); });
    onTool(QStringLiteral("btnCodFisc01"), [this] { btnCodFisc01Click(); });
    onTool(QStringLiteral("btnCodFisc02"), [this] { btnCodFisc02Click(); });
}

void TfrmAtti::cmdTrovaClick() {
    TfrmTrovaAtti::open(m_ctx, this);
}

void TfrmAtti::cmdStampaClick() {
    TfrmStampaAtto::open(m_ctx, this);
}

void TfrmAtti::cmdEsportaClick() {
    TfrmExpAtti::open(m_ctx, this);
}

void TfrmAtti::cmdDaRegistrareClick() {
    TfrmDaRegistrare::open(m_ctx, this);
}

void TfrmAtti::btnCodFisc01Click() {
    checkCode(QStringLiteral("txtCodFisc01"));
}

void TfrmAtti::btnCodFisc02Click() {
    checkCode(QStringLiteral("txtCodFisc02"));
}

// Digits only (at least one) go to the VAT-number checker, anything else to
// the tax-code checker, whatever the length: each checker reports a wrong
// length itself. The field is handed over trimmed and nothing comes back.
void TfrmAtti::checkCode(const QString& editName) {
    const QString code = text::trim(edit(editName)->text());
    if (code.isEmpty() || !text::isStrANumber(code))
        TfrmCodFisc::open(m_ctx, this, code);
    else
        TfrmPartitaIva::open(m_ctx, this, code);
}

// The tax-code fields are tidied at every key release; a text pasted with the
// mouse stays as it is until the next key.
bool TfrmAtti::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && kTaxCodeFields.contains(field->objectName()))
            guarded(*m_ctx.prompter, [field] { tidyTaxCodeField(field); });
    }
    return RecordWindow::eventFilter(watched, event);
}
