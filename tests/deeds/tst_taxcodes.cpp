/*
 * Unit tests for the tax-code helpers and the table of VAT offices. `CheckCF` is checked against
 * the per-character conversion tables first, then on whole codes. `CheckPIVA` and `MidStr` run
 * through table-driven rows, where each `_data` slot fills the rows its namesake slot fetches. The
 * office table is checked for its order and then for its names against a literal copy. Only the
 * pure functions are exercised; no state is shared between slots.
 */
#include <QTest>

#include "deeds/core/TaxCodes.h"
#include "deeds/core/VatOffices.h"

using namespace taxcodes;

// Qt Test fixture: every private slot is run as a test, and a slot ending in `_data` supplies the
// rows that `QFETCH` reads in the slot of the same name.
class TstTaxCodes : public QObject {
    Q_OBJECT
private slots:
    void conversionTables();
    void checkCF_data();
    void checkCF();
    void checkCFOtherLengthAbortsSilently_data();
    void checkCFOtherLengthAbortsSilently();
    void checkPIVA_data();
    void checkPIVA();
    void midStr_data();
    void midStr();
    void officeTableOrder();
    void officeNames();
};

// The published conversion tables of the tax code's check character.
void TstTaxCodes::conversionTables() {
    // The letters are indexed from 0, so `evenValue` must equal the index: `A` is 0 and `Z` is 25,
    // while `oddValue` follows the irregular table below, e.g. `C` gives 5.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const int odd[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(oddValue(letters.at(i)), odd[i]);
        QCOMPARE(evenValue(letters.at(i)), i);
    }
    // A digit takes both values of the letter at its own place, so `0` behaves as `A` (odd 1, even
    // 0) and `5` as `F` (odd 13, even 5).
    for (int d = 0; d < 10; ++d) {
        const QChar digit(u'0' + d);
        QCOMPARE(oddValue(digit), odd[d]);  // a digit counts as the letter of its place
        QCOMPARE(evenValue(digit), d);
    }
    // These characters sit just outside the accepted ranges (`:`/`@` beside the digits and `A`,
    // `[` after `Z`, lower case, blank, hyphen, an accented letter), so each must give -1 from
    // both functions.
    for (QChar c : QStringLiteral(":?@[a z-\u00e8"))
        QVERIFY2(oddValue(c) == -1 && evenValue(c) == -1, qPrintable(QString(c)));
}

void TstTaxCodes::checkCF_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // The 16th character is the check. Odd positions use `oddValue`, even ones `evenValue`, and
    // the sum mod 26 picks the letter from `A`.
    QTest::newRow("published 1") << "RCCMNL83S18D969H" << true;
    QTest::newRow("published 2") << "CNTCHR83T41D969D" << true;
    QTest::newRow("base code") << "RSSMRA45C12F205C" << true;
    // Replacing the digit `5` at the odd 15th position by `R` changes that term from odd[5]=13 to
    // odd[17]=8, a drop of 5. The check moves from `C` (2) to (2-5) mod 26 = 23, i.e. `X`.
    QTest::newRow("omocode, one digit replaced") << "RSSMRA45C12F20RX" << true;
    QTest::newRow("omocode, two digits replaced") << "RSSMRA45C12F2LRI" << true;
    QTest::newRow("omocode, three digits replaced") << "RSSMRA45C12FNLRX" << true;
    // Keeping the base code's check after a digit is replaced must fail, because the replacement
    // letter has different values than the digit it stands for.
    QTest::newRow("omocode with the base's check") << "RSSMRA45C12F20RC" << false;
    QTest::newRow("wrong check character") << "RSSMRA45C12F205X" << false;
    // Eight odd positions give 1 each and seven even positions give 0, so the sum is 8 and the
    // check is the 8th letter from 0, `I`. With sixteen `A`s the check is wrong.
    QTest::newRow("fifteen A then I") << "AAAAAAAAAAAAAAAI" << true;
    QTest::newRow("sixteen A") << "AAAAAAAAAAAAAAAA" << false;
    // Digits count as the letter of their place, so zeros produce the same sum of 8 and the same
    // check `I` as the `A`s.
    QTest::newRow("fifteen zeros then I") << "000000000000000I" << true;
    // ':' lies right after '9': as a value it would pass, as a character it may not.
    QTest::newRow("colon") << "AAAAAAAAAAAAAA:I" << false;
    QTest::newRow("question mark") << "AAAAAAAAAAAAAAA?" << false;
    // Lower case is rejected rather than folded to upper case.
    QTest::newRow("lower case") << "rccmnl83s18d969h" << false;
    QTest::newRow("blank inside") << "RCCMNL83 18D969H" << false;
    QTest::newRow("hyphen inside") << "RCCMNL83-18D969H" << false;
    QTest::newRow("accented letter") << "RCCMNL83\u00c818D969H" << false;
}

// Every row has exactly 16 characters, so `CheckCF` answers with a bool; other lengths take the
// path tested below.
void TstTaxCodes::checkCF() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

// For any length other than 16, `CheckCF` throws `SilentAbort` instead of returning false, so
// callers must be ready for the exception.
void TstTaxCodes::checkCFOtherLengthAbortsSilently_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << "";
    QTest::newRow("15") << "RCCMNL83S18D969";
    QTest::newRow("17") << "RCCMNL83S18D969HX";
}

void TstTaxCodes::checkCFOtherLengthAbortsSilently() {
    QFETCH(QString, code);
    QVERIFY_THROWS_EXCEPTION(SilentAbort, CheckCF(code));
}

void TstTaxCodes::checkPIVA_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    // These rows agree with the usual check of 11 digits. Digits at odd places are added, digits
    // at even places are doubled with 9 taken off above 9, and the last digit brings the total to
    // a multiple of 10. For 00743110157: 0+7+3+1+1=12, 0+8+2+0+1=11, total 23, so the check is 7.
    QTest::newRow("published 1") << "00743110157" << true;
    QTest::newRow("published 2") << "03189950961" << true;
    QTest::newRow("wrong check digit") << "00743110158" << false;
    // All zeros pass even though 000 has no office name in the test below.
    QTest::newRow("eleven zeros") << "00000000000" << true;
    // Here the 9 at place 9 adds 9, and the 6 at place 10 doubles to 12, minus 9 gives 3. The
    // total is 12, so the check is 8, which is why a last 0 fails.
    QTest::newRow("office 096") << "00000000968" << true;
    QTest::newRow("office 096, last 0") << "00000000960" << false;
    QTest::newRow("office 120") << "00000001206" << true;
    // Wrong lengths, non-digits, blanks and the empty string all give false rather than an
    // exception, unlike `CheckCF`.
    QTest::newRow("ten digits") << "0074311015" << false;
    QTest::newRow("twelve digits") << "007431101570" << false;
    QTest::newRow("letter") << "0074311015A" << false;
    QTest::newRow("blank") << " 0743110157" << false;
    QTest::newRow("empty") << "" << false;
}

void TstTaxCodes::checkPIVA() {
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(number), valid);
}

// `MidStr` counts from 1, clamps the count at the end of the text, and yields an empty string for
// a start past the end, for a zero count, or for empty text.
void TstTaxCodes::midStr_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("piece");
    // Characters 8 to 10 of a VAT number are the three digits looked up among the offices below.
    QTest::newRow("office code") << "00000000968" << 8 << 3 << "096";
    QTest::newRow("first") << "abc" << 1 << 1 << "a";
    QTest::newRow("count past the end") << "abc" << 2 << 5 << "bc";
    QTest::newRow("last") << "abc" << 3 << 1 << "c";
    QTest::newRow("start beyond the end") << "abc" << 4 << 1 << "";
    QTest::newRow("count zero") << "abc" << 1 << 0 << "";
    QTest::newRow("empty text") << "" << 1 << 3 << "";
}

void TstTaxCodes::midStr() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, piece);
    // `MidStr` takes `qint16` arguments, so the `int` columns are narrowed here.
    QCOMPARE(MidStr(text, qint16(start), qint16(count)), piece);
}

void TstTaxCodes::officeTableOrder() {
    const QVector<vatoffices::Office>& table = vatoffices::table();
    // There are 104 entries: 001 to 102 in ascending order, then 120 and 121. Codes 103 to 119 are
    // absent.
    QCOMPARE(table.size(), 104);
    // The zero-padded `arg` turns i=0 into "001" and i=101 into "102".
    for (int i = 0; i < 102; ++i) QCOMPARE(table.at(i).code, QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    QCOMPARE(table.at(102).code, QStringLiteral("120"));
    QCOMPARE(table.at(103).code, QStringLiteral("121"));
    for (const vatoffices::Office& o : table) QVERIFY2(!o.name.isEmpty(), qPrintable(o.code));
}

// Every three-digit code, against the table of VAT offices written out here:
// 001 to 102 and 120, 121 have their town, every other code none.
void TstTaxCodes::officeNames() {
    const QHash<QString, QString> offices = {{"001", "Torino"},
                                             {"002", "Vercelli"},
                                             {"003", "Novara"},
                                             {"004", "Cuneo"},
                                             {"005", "Asti"},
                                             {"006", "Alessandria"},
                                             {"007", "Aosta"},
                                             {"008", "Imperia"},
                                             {"009", "Savona"},
                                             {"010", "Genova 1"},
                                             {"011", "La Spezia"},
                                             {"012", "Varese"},
                                             {"013", "Como"},
                                             {"014", "Sondrio"},
                                             {"015", "Milano 1"},
                                             {"016", "Bergamo"},
                                             {"017", "Brescia 1"},
                                             {"018", "Pavia"},
                                             {"019", "Cremona"},
                                             {"020", "Mantova"},
                                             {"021", "Bolzano"},
                                             {"022", "Trento"},
                                             {"023", "Verona"},
                                             {"024", "Vicenza"},
                                             {"025", "Belluno"},
                                             {"026", "Treviso"},
                                             {"027", "Venezia"},
                                             {"028", "Padova"},
                                             {"029", "Rovigo"},
                                             {"030", "Udine"},
                                             {"031", "Gorizia"},
                                             {"032", "Trieste"},
                                             {"033", "Piacenza"},
                                             {"034", "Parma"},
                                             {"035", "Reggio Emilia"},
                                             {"036", "Modena"},
                                             {"037", "Bologna 1"},
                                             {"038", "Ferrara"},
                                             {"039", "Ravenna"},
                                             {"040", "Forl\u00ec"},
                                             {"041", "Pesaro"},
                                             {"042", "Ancona"},
                                             {"043", "Macerata"},
                                             {"044", "Ascoli Piceno"},
                                             {"045", "Massa Carrara"},
                                             {"046", "Lucca"},
                                             {"047", "Pistoia"},
                                             {"048", "Firenze 1"},
                                             {"049", "Livorno"},
                                             {"050", "Pisa"},
                                             {"051", "Arezzo"},
                                             {"052", "Siena"},
                                             {"053", "Grosseto"},
                                             {"054", "Perugia"},
                                             {"055", "Terni"},
                                             {"056", "Viterbo"},
                                             {"057", "Rieti"},
                                             {"058", "Roma 1"},
                                             {"059", "Latina"},
                                             {"060", "Frosinone"},
                                             {"061", "Caserta"},
                                             {"062", "Benevento"},
                                             {"063", "Napoli 1"},
                                             {"064", "Avellino"},
                                             {"065", "Salerno"},
                                             {"066", "Aquila"},
                                             {"067", "Teramo"},
                                             {"068", "Pescara"},
                                             {"069", "Chieti"},
                                             {"070", "Campobasso"},
                                             {"071", "Foggia"},
                                             {"072", "Bari"},
                                             {"073", "Taranto"},
                                             {"074", "Brindisi"},
                                             {"075", "Lecce"},
                                             {"076", "Potenza"},
                                             {"077", "Matera"},
                                             {"078", "Cosenza"},
                                             {"079", "Catanzaro"},
                                             {"080", "Reggio Calabria"},
                                             {"081", "Trapani"},
                                             {"082", "Palermo"},
                                             {"083", "Messina"},
                                             {"084", "Agrigento"},
                                             {"085", "Caltanissetta"},
                                             {"086", "Enna"},
                                             {"087", "Catania"},
                                             {"088", "Ragusa"},
                                             {"089", "Siracusa"},
                                             {"090", "Sassari"},
                                             {"091", "Nuoro"},
                                             {"092", "Cagliari"},
                                             {"093", "Pordenone"},
                                             {"094", "Isernia"},
                                             {"095", "Oristano"},
                                             {"096", "Monza (Milano 2)"},
                                             {"097", "Prato (Firenze 2)"},
                                             {"098", "Brescia 2"},
                                             {"099", "Chiavari (Genova 2)"},
                                             {"100", "Roma 2"},
                                             {"101", "Bologna 2"},
                                             {"102", "Napoli 2"},
                                             {"120", "Bologna 2"},
                                             {"121", "Napoli 2"}};
    // A key given twice in the initializer list would collapse into one entry, so the size check
    // guards the literal against a duplicate or dropped code.
    QCOMPARE(offices.size(), 104);
    // Every code from 000 to 999 is tried. `QHash::value` yields an empty `QString` for an
    // unlisted code, so `vatoffices::name` must return empty there too.
    for (int n = 0; n < 1000; ++n) {
        const QString code = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        QVERIFY2(vatoffices::name(code) == offices.value(code), qPrintable(code + " " + vatoffices::name(code)));
    }
    // `vatoffices::name` neither pads, trims nor cuts its argument: anything that is not exactly
    // three digits has no name.
    for (const char* notACode : {"96", "1", "", "0960", " 96", "09 6"})
        QCOMPARE(vatoffices::name(QString::fromLatin1(notACode)), QString());
}

// `QTEST_GUILESS_MAIN` supplies `main` without a GUI application. The moc include is required
// because the `Q_OBJECT` class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstTaxCodes)
#include "tst_taxcodes.moc"
