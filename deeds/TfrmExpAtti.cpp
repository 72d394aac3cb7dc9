#include "deeds/TfrmExpAtti.h"

#include <memory>

#include "shell/AppContext.h"

TfrmExpAtti::TfrmExpAtti(AppContext& ctx, QWidget* owner) : ExportWindow(ctx, deedsRegister(), owner) {
    setObjectName(QStringLiteral("frmExpAtti"));
}

void TfrmExpAtti::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmExpAtti>(ctx, owner);
    window->exec();
}
