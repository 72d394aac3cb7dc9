/*
 * Export window for the other-documents register, named frmExpAltri; open() runs it modally and
 * deletes it on return.
 */
#include "otherdocs/TfrmExpAltri.h"

#include <memory>

#include "common/ui/AppContext.h"

TfrmExpAltri::TfrmExpAltri(AppContext& ctx, QWidget* owner) : ExportWindow(ctx, otherDocsRegister(), owner) {
    setObjectName(QStringLiteral("frmExpAltri"));
}

void TfrmExpAltri::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmExpAltri>(ctx, owner);
    window->exec();
}
