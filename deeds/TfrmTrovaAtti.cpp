/*
 * Deeds search window in Mode::Search over the archive path the context gives for the register's
 * file; open sets the register's tag before the modal exec.
 */
#include "deeds/TfrmTrovaAtti.h"

#include <memory>

#include "common/ui/AppContext.h"

TfrmTrovaAtti::TfrmTrovaAtti(AppContext& ctx, QWidget* parent)
    : RecordListWindow(
          ctx, deedsRegister(), Mode::Search, [&ctx] { return ctx.path(deedsRegister().archiveFile); }, parent) {}

void TfrmTrovaAtti::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmTrovaAtti>(ctx, owner);
    window->setTag(deedsRegister().tag);
    window->exec();
}
