#include "mail/TfrmTrovaProtocollo.h"

#include <QLabel>
#include <memory>

#include "common/Text.h"
#include "shell/AppContext.h"

namespace {
// Asked at every operation: the year open in the record window may change
// between two openings.
QString yearArchive(const AppContext& ctx) {
    QWidget* window = ctx.windows.window(QStringLiteral("frmProtocollo"));
    auto* lblFile = window ? window->findChild<QLabel*>(QStringLiteral("lblFile")) : nullptr;
    return lblFile ? text::trim(lblFile->text()) : QString();
}
}  // namespace

TfrmTrovaProtocollo::TfrmTrovaProtocollo(AppContext& ctx, QWidget* parent)
    : RecordListWindow(
          ctx, mailRegister(), Mode::Search, [&ctx] { return yearArchive(ctx); }, parent) {}

void TfrmTrovaProtocollo::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmTrovaProtocollo>(ctx, owner);
    window->setTag(mailRegister().tag);
    window->exec();
}
