#include "deeds/TfrmDaRegistrare.h"

#include <memory>

#include "common/ui/AppContext.h"

TfrmDaRegistrare::TfrmDaRegistrare(AppContext& ctx, QWidget* parent, Creation creation)
    : RecordListWindow(
          ctx, deedsRegister(), Mode::Todo, [&ctx] { return ctx.path(deedsRegister().archiveFile); }, parent,
          creation) {}

void TfrmDaRegistrare::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmDaRegistrare>(ctx, owner);
    window->exec();
}
