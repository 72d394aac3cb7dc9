/*
 * Reads the archive path that the year window stored in the record window's hidden lblFile label.
 */
#include "mail/MailArchivePath.h"

#include <QLabel>

#include "common/Text.h"
#include "common/ui/AppContext.h"

QString openYearArchive(const AppContext& ctx) {
    QWidget* window = ctx.windows.window(QStringLiteral("frmProtocollo"));
    auto* label = window ? window->findChild<QLabel*>(QStringLiteral("lblFile")) : nullptr;
    return label ? text::trim(label->text()) : QString();
}
