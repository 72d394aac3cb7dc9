#pragma once
// The password cipher written once more from its algorithm, apart from the
// program's: x = code XOR the high byte of K, written as two upper-case
// hexadecimal digits; K advances with x.
#include <QString>

#include "BuildSettings.h"

namespace reference {

inline QString encipher(const QString& plain, quint32 start = TESSARIN_CIPHER_START_KEY,
                        quint32 multiplier = TESSARIN_CIPHER_MULTIPLIER, quint32 addend = TESSARIN_CIPHER_ADDEND) {
    quint32 k = start;
    QString out;
    for (QChar c : plain) {
        const quint32 x = (c.unicode() ^ (k >> 8)) & 0xFF;
        out += QString::asprintf("%02X", x);
        k = ((x + k) * multiplier + addend) % 65536;
    }
    return out;
}

}  // namespace reference
