#include "mail/TfrmTrovaProtocollo.h"

#include <memory>

#include "common/ui/AppContext.h"
#include "mail/MailArchivePath.h"

// The archive is asked for at every operation: the year open in the record
// window may change between two openings.
TfrmTrovaProtocollo::TfrmTrovaProtocollo(AppContext& ctx, QWidget* parent)
    : RecordListWindow(
          ctx, mailRegister(), Mode::Search, [&ctx] { return openYearArchive(ctx); }, parent) {}

void TfrmTrovaProtocollo::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmTrovaProtocollo>(ctx, owner);
    window->setTag(mailRegister().tag);
    window->exec();
}
