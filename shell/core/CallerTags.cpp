/*
 * Maps the caller tags of the shared dialogs to their target windows and fields.
 */
#include "shell/core/CallerTags.h"

#include "common/Text.h"

namespace callertags {

std::optional<FieldTarget> datePickerTarget(const QString& tag) {
    struct Row {
        const char* tag;
        const char* window;
        const char* field;
    };
    static const Row rows[] = {
        {"datareg", "frmProtocollo", "txtDataReg"},  {"datasti", "frmAtti", "txtDataSti"},
        {"datareg_atto", "frmAtti", "txtDataReg"},   {"datasca_atto", "frmAtti", "txtDataSca"},
        {"datapro", "frmAltri", "txtDataPro"},       {"datades", "frmAltri", "txtDataDes"},
    };
    // Linear scan with an exact match: "datareg_atto" gives frmAtti and txtDataReg, while
    // "DataReg" or " datareg" gives nothing.
    for (const Row& r : rows)
        if (tag == QLatin1String(r.tag)) return FieldTarget{QLatin1String(r.window), QLatin1String(r.field)};
    return std::nullopt;
}

QString attachmentsWindow(const QString& tag) {
    // Trimmed first, so " atti " gives frmAtti; case still counts.
    const QString t = text::trim(tag);
    if (t == QLatin1String("protocollo")) return QStringLiteral("frmProtocollo");
    if (t == QLatin1String("atti")) return QStringLiteral("frmAtti");
    if (t == QLatin1String("altri")) return QStringLiteral("frmAltri");
    return QString();
}

}  // namespace callertags
