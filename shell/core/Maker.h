#pragma once
#include <QString>

// The maker's addresses: the launcher's web-site strip and the credits window
// open the web site, the about window writes to the mailbox.
namespace maker {
inline const QString kWebSite = QStringLiteral("https://www.tessarin.example/");
inline const QString kMail = QStringLiteral("info@tessarin.example");
}  // namespace maker
