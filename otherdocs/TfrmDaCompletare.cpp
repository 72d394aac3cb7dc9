/*
 * Lists the unfinished other-documents records in to-do mode. The path lambda captures ctx by
 * reference, so ctx must outlive the window; open() deletes the window once exec() returns.
 */
#include "otherdocs/TfrmDaCompletare.h"

#include <memory>

#include "common/ui/AppContext.h"

TfrmDaCompletare::TfrmDaCompletare(AppContext& ctx, QWidget* parent, Creation creation)
    : RecordListWindow(
          ctx, otherDocsRegister(), Mode::Todo, [&ctx] { return ctx.path(otherDocsRegister().archiveFile); }, parent,
          creation) {}

void TfrmDaCompletare::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmDaCompletare>(ctx, owner);
    window->exec();
}
