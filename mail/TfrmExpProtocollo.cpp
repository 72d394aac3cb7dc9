/*
 * Export window for the mail register whose archive path comes from the record window through
 * openYearArchive each time it is asked for.
 */
#include "mail/TfrmExpProtocollo.h"

#include <memory>

#include "mail/MailArchivePath.h"

TfrmExpProtocollo::TfrmExpProtocollo(AppContext& ctx, QWidget* owner) : ExportWindow(ctx, mailRegister(), owner) {
    setObjectName(QStringLiteral("frmExpProtocollo"));
}

void TfrmExpProtocollo::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmExpProtocollo>(ctx, owner);
    window->exec();
}

QString TfrmExpProtocollo::archivePath() const {
    return openYearArchive(m_ctx);
}
