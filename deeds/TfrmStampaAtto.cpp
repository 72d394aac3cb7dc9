/*
 * Deeds print window named frmStampaAtto; open shows it modally and the unique_ptr destroys it
 * afterwards.
 */
#include "deeds/TfrmStampaAtto.h"

#include <memory>

TfrmStampaAtto::TfrmStampaAtto(AppContext& ctx, QWidget* owner) : RecordPrintWindow(ctx, deedsRegister(), owner) {
    setObjectName(QStringLiteral("frmStampaAtto"));
}

void TfrmStampaAtto::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmStampaAtto>(ctx, owner);
    window->exec();
}
