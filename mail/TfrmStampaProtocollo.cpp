/*
 * Binds the generic record print window to the mail register's description and names it
 * frmStampaProtocollo for lookups.
 */
#include "mail/TfrmStampaProtocollo.h"

#include <memory>

TfrmStampaProtocollo::TfrmStampaProtocollo(AppContext& ctx, QWidget* owner)
    : RecordPrintWindow(ctx, mailRegister(), owner) {
    setObjectName(QStringLiteral("frmStampaProtocollo"));
}

void TfrmStampaProtocollo::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmStampaProtocollo>(ctx, owner);
    window->exec();
}
