/*
 * Builds mailto links for the about window. The address is inserted as given, while subject and
 * body are percent-encoded from their UTF-8 bytes so that spaces, accented letters and punctuation
 * survive inside the URL.
 */
#include "shell/core/MailLink.h"

#include "shell/core/Maker.h"

namespace maillink {

QString percentEncode(const QString& text) {
    static const char* hex = "0123456789ABCDEF";
    QString out;
    const QByteArray utf8 = text.toUtf8();
    for (char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += QLatin1Char(char(b));
        } else {
            out += QLatin1Char('%');
            // High nibble first, then low nibble: a space, byte 0x20, becomes %20, and a comma,
            // byte 0x2C, becomes %2C.
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

QString build(const QString& address, const QString& subject, const QString& body) {
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + percentEncode(subject) +
           QStringLiteral("&body=") + percentEncode(body);
}

QString toMaker() {
    return build(maker::kMail, QStringLiteral("Software Tessarin"),
                 QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

}  // namespace maillink
