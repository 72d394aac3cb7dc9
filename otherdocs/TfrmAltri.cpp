/*
 * Builds the other-documents record window from the shared record window, the register and the
 * window plan, then binds four tools to handlers. Each handler opens a modal window owned by this
 * one and given the same context: search, unfinished records, print or export.
 */
#include "otherdocs/TfrmAltri.h"

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "otherdocs/AltriWindowPlan.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmExpAltri.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"

TfrmAltri::TfrmAltri(AppContext& ctx) : RecordWindow(ctx, otherDocsRegister(), altriWindowPlan()) {
    formats::apply();

    onTool(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onTool(QStringLiteral("cmdDaCompletare"), [this] { cmdDaCompletareClick(); });
    onTool(QStringLiteral("cmdStampa"), [this] { cmdStampaClick(); });
    onTool(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
}

void TfrmAltri::cmdTrovaClick() {
    TfrmTrovaAltri::open(m_ctx, this);
}

void TfrmAltri::cmdDaCompletareClick() {
    TfrmDaCompletare::open(m_ctx, this);
}

void TfrmAltri::cmdStampaClick() {
    TfrmStampaAltri::open(m_ctx, this);
}

void TfrmAltri::cmdEsportaClick() {
    TfrmExpAltri::open(m_ctx, this);
}
