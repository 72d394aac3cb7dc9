/*
 * Search list over the other-documents archive. open() sets the register's tag before exec(), so
 * the tag is in place when the window shows, and it deletes the window afterwards.
 */
#include "otherdocs/TfrmTrovaAltri.h"

#include <memory>

#include "common/ui/AppContext.h"

TfrmTrovaAltri::TfrmTrovaAltri(AppContext& ctx, QWidget* parent)
    : RecordListWindow(
          ctx, otherDocsRegister(), Mode::Search, [&ctx] { return ctx.path(otherDocsRegister().archiveFile); },
          parent) {}

void TfrmTrovaAltri::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmTrovaAltri>(ctx, owner);
    window->setTag(otherDocsRegister().tag);
    window->exec();
}
