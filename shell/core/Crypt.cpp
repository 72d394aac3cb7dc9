/*
 * Enciphers and deciphers short texts with a running 16-bit key. Each character's low byte is
 * XORed with the key's high byte and written as two hex digits. The key then advances from that
 * cipher byte, so both directions stay in step.
 */
#include "shell/core/Crypt.h"

#include "BuildSettings.h"
#include "common/Text.h"

TCrypt::Key TCrypt::buildKey() {
    return {quint16(TESSARIN_CIPHER_START_KEY), quint16(TESSARIN_CIPHER_MULTIPLIER), quint16(TESSARIN_CIPHER_ADDEND)};
}

QString TCrypt::Encripta(const QString& plain, Key key) {
    static const char* hex = "0123456789ABCDEF";
    quint16 k = key.start;
    QString out;
    out.reserve(plain.size() * 2);
    for (QChar ch : plain) {
        // Only the low byte of each character counts; with a start key of 0x1234, 'A' (0x41) gives
        // 0x41 ^ 0x12 = 0x53, written "53".
        const quint8 x = quint8((ch.unicode() & 0xFF) ^ (k >> 8));
        out.append(QLatin1Char(hex[x >> 4]));
        out.append(QLatin1Char(hex[x & 15]));
        k = quint16((quint32(x) + k) * key.multiplier + key.addend);
    }
    return out;
}

QString TCrypt::Desencripta(const QString& cipher, Key key) {
    // An odd trailing character is ignored.
    const int n = cipher.size() / 2;
    QString out;
    out.reserve(n);
    quint16 k = key.start;
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const uint x = cipher.mid(2 * i, 2).toUInt(&ok, 16);
        // The letter-or-digit test rejects any pair that toUInt accepts but that holds other
        // characters.
        if (!ok || !cipher.at(2 * i).isLetterOrNumber() || !cipher.at(2 * i + 1).isLetterOrNumber())
            throw ConversionError(QStringLiteral("'%1' is not a hexadecimal number").arg(cipher.mid(2 * i, 2)));
        out.append(QChar(char16_t((x ^ (k >> 8)) & 0xFF)));
        k = quint16((x + k) * key.multiplier + key.addend);
    }
    return out;
}

QString TCrypt::normalize(const QString& password) { return text::upperAZ(text::trim(password)); }

QString TCrypt::defaultPassword() { return QStringLiteral(TESSARIN_DEFAULT_PASSWORD); }
