// The password cipher against a reference written here from the algorithm
// and against vectors fixed once from that reference.
#include <QtTest>

#include "BuildSettings.h"
#include "shell/core/Crypt.h"
#include "support/ReferenceCipher.h"

namespace {

// Forwards to the reference cipher with the key widened to 32 bits, while the key fields are
// 16-bit, as the cast in matchesReference shows.
QString referenceEncipher(const QString& plain, quint32 start, quint32 multiplier, quint32 addend) {
    return reference::encipher(plain, start, multiplier, addend);
}

// A key apart from the build's, so the fixed vectors stay valid when the build settings change.
const TCrypt::Key kFixed{23063, 40503, 15467};

}  // namespace

class CryptTest : public QObject {
    Q_OBJECT
private slots:
    void knownVectors_data();
    void knownVectors();
    void matchesReference_data();
    void matchesReference();
    void roundTrip_data();
    void roundTrip();
    void oddLengthIgnoresLastDigit();
    void lowerCaseHexIsRead();
    void nonHexadecimalRaises_data();
    void nonHexadecimalRaises();
    void normalizeTrimsAndUpperCasesAZOnly();
};

// Each pair must hold both ways: enciphering gives the cipher, and deciphering gives the plain
// text back. Every character becomes two hex digits, so the five accented letters give ten digits
// and the empty string gives an empty cipher.
void CryptTest::knownVectors_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("cipher");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one letter") << "A" << "1B";
    QTest::newRow("default upper") << "BRIMSCOREFOLDS" << "18CC9F085CF48A709E4581B4564A";
    // The same letters in lower case give a different cipher, so Encripta folds no case.
    QTest::newRow("default lower") << "brimscorefolds" << "38179A7165CA17322012CFE45EF5";
    QTest::newRow("latin-1 accents") << QStringLiteral("\u00e0\u00e8\u00ec\u00f2\u00f9") << "BA55E1FC6C";
    QTest::newRow("codes 0 and 255") << QStringLiteral("\u0000\u00ff") << "5A97";
    QTest::newRow("blank and digits") << "PASSWORD 123" << "0ACBAA97B4D81ACFDDD13E0C";
}

void CryptTest::knownVectors() {
    QFETCH(QString, plain);
    QFETCH(QString, cipher);
    QCOMPARE(TCrypt::Encripta(plain, kFixed), cipher);
    QCOMPARE(TCrypt::Desencripta(cipher, kFixed), plain);
}

// Most rows encipher all 256 character codes. The all-ones and zero keys test the extremes of the
// 16-bit fields.
void CryptTest::matchesReference_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("multiplier");
    QTest::addColumn<uint>("addend");
    QString all;
    for (int c = 0; c < 256; ++c) all += QChar(c);
    QTest::newRow("build key") << all << uint(TESSARIN_CIPHER_START_KEY) << uint(TESSARIN_CIPHER_MULTIPLIER)
                               << uint(TESSARIN_CIPHER_ADDEND);
    QTest::newRow("all ones") << all << 0xFFFFu << 0xFFFFu << 0xFFFFu;
    QTest::newRow("zero key") << all << 0u << 0u << 0u;
    QTest::newRow("small key") << QStringLiteral("Tessarin") << 1u << 2u << 3u;
}

void CryptTest::matchesReference() {
    QFETCH(QString, plain);
    QFETCH(uint, start);
    QFETCH(uint, multiplier);
    QFETCH(uint, addend);
    const TCrypt::Key key{quint16(start), quint16(multiplier), quint16(addend)};
    const QString expected = referenceEncipher(plain, start, multiplier, addend);
    QCOMPARE(TCrypt::Encripta(plain, key), expected);
    QCOMPARE(TCrypt::Desencripta(expected, key), plain);
    // Only on the build-key row does the one-argument Encripta also have to match, which ties the
    // default key to the build settings.
    if (key.start == TESSARIN_CIPHER_START_KEY && key.multiplier == TESSARIN_CIPHER_MULTIPLIER &&
        key.addend == TESSARIN_CIPHER_ADDEND)
        QCOMPARE(TCrypt::Encripta(plain), expected);  // the default key is the build's
}

void CryptTest::roundTrip_data() {
    QTest::addColumn<QString>("plain");
    QTest::newRow("default password") << TCrypt::normalize(TCrypt::defaultPassword());
    QTest::newRow("blanks inside") << "LA MIA PASSWORD";
    QTest::newRow("accented, case kept") << QStringLiteral("CITT\u00e0 \u00c8 \u00e8");
    QString longest;
    // This row holds 255 characters, codes 0 to 254.
    for (int i = 0; i < 255; ++i) longest += QChar(i);
    QTest::newRow("255 characters, every code") << longest;
}

// The default key is used here. Every row must give exactly two upper-case hex digits per
// character, and the cipher must decipher back to the plain text.
void CryptTest::roundTrip() {
    QFETCH(QString, plain);
    const QString cipher = TCrypt::Encripta(plain);
    QCOMPARE(cipher.size(), plain.size() * 2);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(cipher).hasMatch());
    QCOMPARE(TCrypt::Desencripta(cipher), plain);
}

// "ABC" enciphers to six digits. An extra seventh digit is ignored, five digits decode two
// characters, and a single digit decodes to nothing.
void CryptTest::oddLengthIgnoresLastDigit() {
    const QString cipher = TCrypt::Encripta(QStringLiteral("ABC"), kFixed);
    QCOMPARE(TCrypt::Desencripta(cipher + QLatin1Char('7'), kFixed), QStringLiteral("ABC"));
    QCOMPARE(TCrypt::Desencripta(cipher.left(5), kFixed), QStringLiteral("AB"));
    QCOMPARE(TCrypt::Desencripta(QStringLiteral("F"), kFixed), QString());
    // Even a last character that is no digit at all is dropped unread.
    QCOMPARE(TCrypt::Desencripta(cipher + QLatin1Char('Z'), kFixed), QStringLiteral("ABC"));
}

// This is the upper-case default vector written in lower case; it must still decode.
void CryptTest::lowerCaseHexIsRead() {
    QCOMPARE(TCrypt::Desencripta(QStringLiteral("18cc9f085cf48a709e4581b4564a"), kFixed),
             QStringLiteral("BRIMSCOREFOLDS"));
}

// Each row holds a character that is not a hex digit inside a pair that gets read, so it must
// throw. This includes the prefix and sign forms that a lenient number parser might accept.
void CryptTest::nonHexadecimalRaises_data() {
    QTest::addColumn<QString>("cipher");
    QTest::newRow("letter G") << "1BG0";
    QTest::newRow("0x prefix") << "0x";
    QTest::newRow("blank") << "1B 1";
    QTest::newRow("plus sign") << "+1";
    QTest::newRow("minus sign") << "-1";
    QTest::newRow("accented letter") << QStringLiteral("\u00e91");
    QTest::newRow("plain text") << "password";
}

void CryptTest::nonHexadecimalRaises() {
    QFETCH(QString, cipher);
    QVERIFY_THROWS_EXCEPTION(ConversionError, TCrypt::Desencripta(cipher, kFixed));
}

// Blanks, tabs and line ends are trimmed. Only a to z are upper-cased, so the accented letter and
// the neighbours of the letter ranges stay as they are.
void CryptTest::normalizeTrimsAndUpperCasesAZOnly() {
    QCOMPARE(TCrypt::normalize(QStringLiteral(" \t brimScoreFolds \r\n")), QStringLiteral("BRIMSCOREFOLDS"));
    QCOMPARE(TCrypt::normalize(QStringLiteral("citt\u00e0")), QStringLiteral("CITT\u00e0"));
    QCOMPARE(TCrypt::normalize(QStringLiteral("az@[`{AZ")), QStringLiteral("AZ@[`{AZ"));
}

// The test runs without widgets.
QTEST_GUILESS_MAIN(CryptTest)
#include "tst_crypt.moc"
