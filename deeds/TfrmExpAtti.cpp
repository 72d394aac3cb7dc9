/*
 * Deeds export window named frmExpAtti; open shows it modally and the unique_ptr destroys it
 * afterwards.
 */
#include "deeds/TfrmExpAtti.h"

#include <memory>

#include "common/ui/AppContext.h"

TfrmExpAtti::TfrmExpAtti(AppContext& ctx, QWidget* owner) : ExportWindow(ctx, deedsRegister(), owner) {
    setObjectName(QStringLiteral("frmExpAtti"));
}

void TfrmExpAtti::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmExpAtti>(ctx, owner);
    window->exec();
}
