/*
 * Print window for the other-documents register, named frmStampaAltri; open() shows it modally and
 * deletes it on return.
 */
#include "otherdocs/TfrmStampaAltri.h"

#include <memory>

TfrmStampaAltri::TfrmStampaAltri(AppContext& ctx, QWidget* owner) : RecordPrintWindow(ctx, otherDocsRegister(), owner) {
    setObjectName(QStringLiteral("frmStampaAltri"));
}

void TfrmStampaAltri::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmStampaAltri>(ctx, owner);
    window->exec();
}
