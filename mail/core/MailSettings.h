#pragma once
#include <QString>

// Where the mail register keeps its last office and operator and how it
// numbers new records: sections and keys of the settings file.
namespace mailsettings {

inline const QString kFile = QStringLiteral("Brenvale.ini");

inline const QString kOfficeSection = QStringLiteral("Ormanza");
inline const QString kOfficeKey = QStringLiteral("Ufficio");
inline const QString kOperatorKey = QStringLiteral("Operatore");

inline const QString kNumberingSection = QStringLiteral("Numerazione Protocollo");
inline const QString kStartKey = QStringLiteral("Inizio");
inline const QString kYearSuffixKey = QStringLiteral("Indicazione Anno Solare");

}  // namespace mailsettings
