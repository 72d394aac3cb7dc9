#include <QTest>

#include "deeds/core/TaxCodes.h"
#include "deeds/core/VatOffices.h"

using namespace taxcodes;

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
    void officeNames_data();
    void officeNames();
};

// The published conversion tables of the tax code's check character.
void TstTaxCodes::conversionTables() {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const int odd[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(oddValue(letters.at(i)), odd[i]);
        QCOMPARE(evenValue(letters.at(i)), i);
    }
    for (int d = 0; d < 10; ++d) {
        const QChar digit(u'0' + d);
        QCOMPARE(oddValue(digit), odd[d]);  // a digit counts as the letter of its place
        QCOMPARE(evenValue(digit), d);
    }
    for (QChar c : QStringLiteral(":?@[a z-\u00e8"))
        QVERIFY2(oddValue(c) == -1 && evenValue(c) == -1, qPrintable(QString(c)));
}

void TstTaxCodes::checkCF_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("published 1") << "RCCMNL83S18D969H" << true;
    QTest::newRow("published 2") << "CNTCHR83T41D969D" << true;
    QTest::newRow("base code") << "RSSMRA45C12F205C" << true;
    QTest::newRow("omocode, one digit replaced") << "RSSMRA45C12F20RX" << true;
    QTest::newRow("omocode, two digits replaced") << "RSSMRA45C12F2LRI" << true;
    QTest::newRow("omocode, three digits replaced") << "RSSMRA45C12FNLRX" << true;
    QTest::newRow("omocode with the base's check") << "RSSMRA45C12F20RC" << false;
    QTest::newRow("wrong check character") << "RSSMRA45C12F205X" << false;
    QTest::newRow("fifteen A then I") << "AAAAAAAAAAAAAAAI" << true;
    QTest::newRow("sixteen A") << "AAAAAAAAAAAAAAAA" << false;
    QTest::newRow("fifteen zeros then I") << "000000000000000I" << true;
    // ':' lies right after '9': as a value it would pass, as a character it may not.
    QTest::newRow("colon") << "AAAAAAAAAAAAAA:I" << false;
    QTest::newRow("question mark") << "AAAAAAAAAAAAAAA?" << false;
    QTest::newRow("lower case") << "rccmnl83s18d969h" << false;
    QTest::newRow("blank inside") << "RCCMNL83 18D969H" << false;
    QTest::newRow("hyphen inside") << "RCCMNL83-18D969H" << false;
    QTest::newRow("accented letter") << "RCCMNL83\u00c818D969H" << false;
}

void TstTaxCodes::checkCF() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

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
    QTest::newRow("published 1") << "00743110157" << true;
    QTest::newRow("published 2") << "03189950961" << true;
    QTest::newRow("wrong check digit") << "00743110158" << false;
    QTest::newRow("eleven zeros") << "00000000000" << true;
    QTest::newRow("office 096") << "00000000968" << true;
    QTest::newRow("office 096, last 0") << "00000000960" << false;
    QTest::newRow("office 120") << "00000001206" << true;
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

void TstTaxCodes::midStr_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("piece");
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
    QCOMPARE(MidStr(text, qint16(start), qint16(count)), piece);
}

void TstTaxCodes::officeTableOrder() {
    const QVector<vatoffices::Office>& table = vatoffices::table();
    QCOMPARE(table.size(), 104);
    for (int i = 0; i < 102; ++i) QCOMPARE(table.at(i).code, QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    QCOMPARE(table.at(102).code, QStringLiteral("120"));
    QCOMPARE(table.at(103).code, QStringLiteral("121"));
    for (const vatoffices::Office& o : table) QVERIFY2(!o.name.isEmpty(), qPrintable(o.code));
}

void TstTaxCodes::officeNames_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("001") << "001"
                         << "Torino";
    QTest::newRow("010") << "010"
                         << "Genova 1";
    QTest::newRow("015") << "015"
                         << "Milano 1";
    QTest::newRow("040") << "040"
                         << "Forl\u00ec";
    QTest::newRow("066") << "066"
                         << "Aquila";
    QTest::newRow("080") << "080"
                         << "Reggio Calabria";
    QTest::newRow("096") << "096"
                         << "Monza (Milano 2)";
    QTest::newRow("097") << "097"
                         << "Prato (Firenze 2)";
    QTest::newRow("099") << "099"
                         << "Chiavari (Genova 2)";
    QTest::newRow("100") << "100"
                         << "Roma 2";
    QTest::newRow("101") << "101"
                         << "Bologna 2";
    QTest::newRow("102") << "102"
                         << "Napoli 2";
    QTest::newRow("120") << "120"
                         << "Bologna 2";
    QTest::newRow("121") << "121"
                         << "Napoli 2";
    QTest::newRow("000") << "000"
                         << "";
    QTest::newRow("103") << "103"
                         << "";
    QTest::newRow("119") << "119"
                         << "";
    QTest::newRow("122") << "122"
                         << "";
    QTest::newRow("two digits") << "96"
                                << "";
}

void TstTaxCodes::officeNames() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(vatoffices::name(code), name);
}

QTEST_GUILESS_MAIN(TstTaxCodes)
#include "tst_taxcodes.moc"
