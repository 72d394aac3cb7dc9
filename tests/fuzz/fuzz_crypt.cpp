// Deciphering arbitrary text: a conversion error exactly when a pair is not
// two hexadecimal digits, otherwise the plain text that enciphers back to
// the given pairs.
#include "FuzzSupport.h"
#include "common/Text.h"
#include "shell/core/Crypt.h"

namespace {
bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    TCrypt::Key key = TCrypt::buildKey();
    if (in.byte() & 1) key = {in.word(), in.word(), in.word()};
    const QString cipher = in.text(1024);

    const int pairs = int(cipher.size() / 2);
    bool allHex = true;
    for (int i = 0; i < 2 * pairs; ++i) allHex = allHex && isHexDigit(cipher.at(i));

    QString plain;
    try {
        plain = TCrypt::Desencripta(cipher, key);
    } catch (const ConversionError&) {
        FUZZ_CHECK(!allHex, "only a pair that is not hexadecimal is refused");
        return 0;
    }
    FUZZ_CHECK(allHex, "a pair that is not hexadecimal is refused");
    FUZZ_CHECK(plain.size() == pairs, "one character per pair, a last odd digit ignored");
    for (QChar c : plain) FUZZ_CHECK(c.unicode() <= 0xFF, "deciphered characters are single bytes");
    FUZZ_CHECK(TCrypt::Encripta(plain, key) == text::upperAZ(cipher.left(2 * pairs)),
               "the plain text enciphers back to the given pairs");
    return 0;
}
