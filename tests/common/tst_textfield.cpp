// Fixed-capacity text fields byte for byte, the Windows-1252 code page, and
// the text rules every register shares: case folding of a to z only, the
// folded order of list lines and the digits-only test.
#include <QStringDecoder>
#include <QtTest>

#include "common/Record.h"
#include "common/Text.h"

// Table-driven Qt test: each slot ending in _data adds named rows, and QtTest runs the slot of the
// same name without the suffix once per row, fetching the columns with QFETCH.
class TextFieldTest : public QObject {
    Q_OBJECT
private slots:
    void store_data();
    void store();
    void read_data();
    void read();
    void recordFromShortBytes();
    void cp1252RoundTrip();
    void caseFolding_data();
    void caseFolding();
    void foldedOrder_data();
    void foldedOrder();
    void digitsOnly_data();
    void digitsOnly();
};

namespace {
// Expected padding: a stored field fills every byte after its text with NUL, so rows build their
// expected bytes as text plus zeros(n).
QByteArray zeros(int n) { return QByteArray(n, '\0'); }
}  // namespace

// Each expected field is a length byte, then the text in Windows-1252, then zeros up to capacity +
// 1 bytes. For example, "  Roma  " in 50 is trimmed to "Roma": 0x04, four letters, 46 zeros, 51
// bytes in all.
void TextFieldTest::store_data() {
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");  // the whole field, capacity + 1 bytes
    QTest::addColumn<QString>("readBack");

    // Cut to the first 250 characters, so the length byte is 0xFA (250) and no zeros follow,
    // because the text fills the capacity.
    const QString long300 = QString(150, 'a') + QString(150, 'b');
    QTest::newRow("blanks around Roma") << 50 << "  Roma  " << QByteArray("\x04Roma") + zeros(46) << "Roma";
    QTest::newRow("300 chars in 250") << 250 << long300 << QByteArray("\xFA") + long300.left(250).toLatin1()
                                      << long300.left(250);
    // Trimming comes before the cut, so the 11 characters are cut to 10 ending in a blank. The
    // length byte is octal 012, which is 10, and the blank is stored, but the read trims it away.
    QTest::newRow("cut behind a blank") << 10 << "abcdefghi Z" << QByteArray("\012abcdefghi ") << "abcdefghi";
    QTest::newRow("empty") << 10 << "" << zeros(11) << "";
    // Tab, CR and LF count as blanks, so the length is 0 and all 11 bytes are zero.
    QTest::newRow("blanks only") << 10 << " \t  \r\n" << zeros(11) << "";
    // Control codes at the ends are trimmed like blanks, while the blank between the letters
    // stays.
    QTest::newRow("control codes trimmed") << 10 << "\001ab c\x1f" << QByteArray("\004ab c") + zeros(6) << "ab c";
    QTest::newRow("signs next to the blank stay") << 10 << "!ab!" << QByteArray("\004!ab!") + zeros(6) << "!ab!";
    // The no-break space is not trimmed. It and U+00FF keep their Latin-1 values A0 and FF as
    // single bytes.
    QTest::newRow("no-break space stays")
        << 10 << QStringLiteral("\u00a0ab\u00ff") << QByteArray("\x04\xA0\x61\x62\xFF", 5) + zeros(6)
        << QStringLiteral("\u00a0ab\u00ff");
    // The capacity is filled exactly: three bytes with no padding, and 0xEC is U+00EC in the code
    // page.
    QTest::newRow("flag yes") << 2 << QStringLiteral("S\u00ec") << QByteArray("\x02\x53\xEC", 3)
                              << QStringLiteral("S\u00ec");
    QTest::newRow("flag no") << 2 << "No" << QByteArray("\x02\x4E\x6F", 3) << "No";
    QTest::newRow("mail kind") << 20 << "In uscita" << QByteArray("\x09In uscita") + zeros(11) << "In uscita";
    // The euro sign is not Latin-1. The code page puts it at 0x80.
    QTest::newRow("euro sign") << 5 << QStringLiteral("\u20ac") << QByteArray("\x01\x80", 2) + zeros(4)
                               << QStringLiteral("\u20ac");
    // A character the code page cannot hold becomes '?', so three characters give length 3.
    QTest::newRow("outside the code page")
        << 5 << QStringLiteral("a\u4e2db") << QByteArray("\003a?b") + zeros(2) << "a?b";
    // A surrogate pair is counted and replaced as one character, not two.
    QTest::newRow("surrogate pair is one char")
        << 5 << QStringLiteral("a\U0001F600b") << QByteArray("\003a?b") + zeros(2) << "a?b";
    QTest::newRow("lone surrogate") << 5 << QString(QChar(0xD800)) + "x" << QByteArray("\x02?x") + zeros(3) << "?x";
    QTest::newRow("accented letters") << 10 << QStringLiteral("citt\u00e0 \u00c8")
                                      << QByteArray("\007citt\xE0 \xC8") + zeros(3)
                                      << QStringLiteral("citt\u00e0 \u00c8");
}

void TextFieldTest::store() {
    QFETCH(int, capacity);
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);

    // A buffer that held other text before, plus one guard byte behind the
    // field: what follows the text is zeroed and nothing past the field moves.
    QByteArray buffer(capacity + 2, '\xAA');
    field::store(buffer.data(), capacity, value);
    // Comparing hex with spaces makes a failure show the differing bytes one by one.
    QCOMPARE(buffer.left(capacity + 1).toHex(' '), bytes.toHex(' '));
    // The guard byte proves the zero padding stops at capacity + 1 bytes.
    QCOMPARE(buffer.at(capacity + 1), '\xAA');
    // Reading back the stored bytes must give the trimmed and cut text, which closes the round
    // trip.
    QCOMPARE(field::read(buffer.constData(), capacity), readBack);
}

void TextFieldTest::read_data() {
    QTest::addColumn<int>("capacity");
    // The read must never take the bytes of the next field.
    QTest::addColumn<QByteArray>("bytes");  // field followed by bytes of the next field
    QTest::addColumn<QString>("text");

    // A length byte larger than the capacity is limited to the capacity. 0xFF and 0x0B (11) both
    // yield 10 'A's and never a 'B'.
    QTest::newRow("length FF in capacity 10")
        << 10 << QByteArray("\xFF") + QByteArray(10, 'A') + QByteArray(20, 'B') << QString(10, 'A');
    QTest::newRow("length 11 in capacity 10")
        << 10 << QByteArray("\x0B") + QByteArray(10, 'A') + "B" << QString(10, 'A');
    // Only the length byte decides the text: the seven letters after "abc" are ignored.
    QTest::newRow("leftovers after the text") << 10 << QByteArray("\003abcdefghij") << "abc";
    QTest::newRow("blanks trimmed on read") << 10 << QByteArray("\x06  ab  ") + zeros(4) << "ab";
    // High bytes are decoded through the code page: 80, 8A and 9F give the euro sign, Š and Ÿ.
    QTest::newRow("high bytes") << 10 << QByteArray("\x03\x80\x8A\x9F") + zeros(7)
                                << QStringLiteral("\u20ac\u0160\u0178");
}

void TextFieldTest::read() {
    QFETCH(int, capacity);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(field::read(bytes.constData(), capacity), text);
}

void TextFieldTest::recordFromShortBytes() {
    // A record made from fewer bytes than its size is padded with zeros, so
    // every missing field reads empty.
    const RegisterDescription& reg = otherDocsRegister();
    // The four bytes given are length 3 plus "abc", so the field Documento must start at offset 0,
    // and everything from byte 4 on is zero padding.
    const Record rec(reg, QByteArray("\003abc"));
    QCOMPARE(rec.bytes().size(), reg.recordSize);
    QCOMPARE(rec.bytes().mid(4), zeros(reg.recordSize - 4));
    QCOMPARE(rec.text("Documento"), QStringLiteral("abc"));
    // A field lying wholly in the padding reads as an empty string.
    QCOMPARE(rec.text("Desc03"), QString());
}

void TextFieldTest::cp1252RoundTrip() {
    // Bytes the code page leaves undefined have no character to compare with.
    const QList<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    // If the platform has no Windows-1252 codec, the decoder is invalid and only the table below
    // is checked.
    QStringDecoder reference("windows-1252");
    for (int b = 0; b < 256; ++b) {
        if (undefined.contains(b)) continue;
        const QByteArray byte(1, char(b));
        const QString decoded = text::fromCp1252(byte);
        // Every defined byte decodes to exactly one character and encodes back to the same byte.
        QCOMPARE(decoded.size(), 1);
        if (reference.isValid()) QCOMPARE(decoded, QString(reference.decode(byte)));
        QCOMPARE(text::toCp1252(decoded), byte);
    }
    // The bytes 80 to 9F as the code page defines them (a blank marks the
    // five it leaves undefined), whether or not the platform knows it.
    const QString high = QStringLiteral(
        "\u20ac \u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152 \u017d "
        " \u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153 \u017e\u0178");
    // There are 32 entries, one per byte from 0x80 to 0x9F, so byte b sits at index b - 0x80.
    QCOMPARE(high.size(), 32);
    for (int b = 0x80; b < 0xA0; ++b) {
        if (undefined.contains(b)) continue;
        const QByteArray byte(1, char(b));
        QCOMPARE(text::fromCp1252(byte), QString(high.at(b - 0x80)));
        QCOMPARE(text::toCp1252(QString(high.at(b - 0x80))), byte);
    }
    QCOMPARE(text::fromCp1252(QByteArray("\x80")), QStringLiteral("\u20ac"));
    QCOMPARE(text::fromCp1252(QByteArray("\xEC")), QStringLiteral("\u00ec"));
    QCOMPARE(text::toCp1252(QStringLiteral("\u2014\u201c\u201d")), QByteArray("\x97\x93\x94"));
}

// Case folding changes the letters a to z and nothing else: not the signs
// just before and after them in the character set, nor accented letters.
void TextFieldTest::caseFolding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("the whole alphabet") << "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        << "abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz"
                                        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QTest::newRow("both ends") << "aAzZ"
                               << "aazz"
                               << "AAZZ";
    // '@' (0x40) and '[' (0x5B) lie just outside A to Z and must not change.
    QTest::newRow("signs around the capitals") << "@AZ["
                                               << "@az["
                                               << "@AZ[";
    // '`' (0x60) and '{' (0x7B) lie just outside a to z and must not change.
    QTest::newRow("signs around the small letters") << "`az{"
                                                    << "`az{"
                                                    << "`AZ{";
    QTest::newRow("accented letters stay") << QStringLiteral("\u00e0\u00c0\u00e8\u00c8\u00ff\u0178")
                                           << QStringLiteral("\u00e0\u00c0\u00e8\u00c8\u00ff\u0178")
                                           << QStringLiteral("\u00e0\u00c0\u00e8\u00c8\u00ff\u0178");
    QTest::newRow("digits and blanks") << " 0 9 "
                                       << " 0 9 "
                                       << " 0 9 ";
}

void TextFieldTest::caseFolding() {
    QFETCH(QString, text);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QCOMPARE(text::lowerAZ(text), lower);
    QCOMPARE(text::upperAZ(text), upper);
}

// List lines sort with a to z folded to A to Z and every other character by
// its code; a line sorts before a longer line that begins with it.
void TextFieldTest::foldedOrder_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("a and A") << "a"
                             << "A" << 0;
    QTest::newRow("z and Z") << "z"
                             << "Z" << 0;
    QTest::newRow("a before B") << "a"
                                << "B" << -1;
    QTest::newRow("Z after a") << "Z"
                               << "a" << 1;
    // 'z' folds to 'Z' (0x5A), which is below '[' (0x5B), so the result is -1.
    QTest::newRow("z before [") << "z"
                                << "[" << -1;
    // 'a' folds to 'A' (0x41), which is above '@' (0x40).
    QTest::newRow("a after @") << "a"
                               << "@" << 1;
    // The backquote is not a letter, so it keeps 0x60 and sorts after '@'.
    QTest::newRow("backquote after @") << "`"
                                       << "@" << 1;
    QTest::newRow("{ after [") << "{"
                               << "[" << 1;
    // 'è' (0xE8) is not folded and sorts after 'È' (0xC8) by its code.
    QTest::newRow("accented letters by code") << QStringLiteral("\u00e8") << QStringLiteral("\u00c8") << 1;
    QTest::newRow("same line, other case") << "Roma 12"
                                           << "ROMA 12" << 0;
    QTest::newRow("prefix first") << "ab"
                                  << "ABC" << -1;
    QTest::newRow("longer after") << "abc"
                                  << "AB" << 1;
    QTest::newRow("empty first") << ""
                                 << "a" << -1;
}

void TextFieldTest::foldedOrder() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(text::compareFoldedAZ(a, b), order);
    // Swapping the arguments must negate the result. This also requires the results to be exactly
    // -1, 0 or 1.
    QCOMPARE(text::compareFoldedAZ(b, a), -order);
}

void TextFieldTest::digitsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("every digit") << "0123456789" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("nine") << "9" << true;
    // '/' (0x2F) is just below '0' and ':' (0x3A) is just above '9', the two ends of the digit
    // range.
    QTest::newRow("slash before 0") << "12/4" << false;
    QTest::newRow("colon after 9") << "12:4" << false;
    QTest::newRow("blank") << "12 4" << false;
    QTest::newRow("letter") << "0074311015A" << false;
    // The empty string counts as digits only.
    QTest::newRow("empty") << "" << true;
}

void TextFieldTest::digitsOnly() {
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(text::isStrANumber(text), digits);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TextFieldTest)
#include "tst_textfield.moc"
