// Short dates as the program writes and reads them: day, month and four-digit
// year joined by the locale's separator; a day that its month does not have
// is no date. The suite runs this test again in a German locale and in the C
// locale, whose short dates carry another separator or none at all.
#include <QtTest>

#include "common/Clock.h"

class DatesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { formats::setDateSeparator(QChar()); }
    void written_data();
    void written();
    void read_data();
    void read();
    void separatorOfTheLocale();
};

void DatesTest::written_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("slash") << QChar('/') << QDate(2024, 3, 5) << "05/03/2024";
    QTest::newRow("point") << QChar('.') << QDate(2024, 12, 31) << "31.12.2024";
    QTest::newRow("hyphen, first day") << QChar('-') << QDate(1999, 1, 1) << "01-01-1999";
}

void DatesTest::written() {
    QFETCH(QChar, separator);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    formats::setDateSeparator(separator);
    QCOMPARE(formats::shortDate(date), text);
    QCOMPARE(formats::parseShortDate(text), date);
}

void DatesTest::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");  // invalid: no date
    QTest::newRow("day before month") << "13/01/2024" << QDate(2024, 1, 13);
    QTest::newRow("month 13") << "01/13/2024" << QDate();
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    QTest::newRow("leap day of a common year") << "29/02/2023" << QDate();
    QTest::newRow("leap day of 1900") << "29/02/1900" << QDate();
    QTest::newRow("leap day of 2000") << "29/02/2000" << QDate(2000, 2, 29);
    QTest::newRow("31 April") << "31/04/2024" << QDate();
    QTest::newRow("31 May") << "31/05/2024" << QDate(2024, 5, 31);
    QTest::newRow("day 0") << "00/05/2024" << QDate();
    QTest::newRow("one-digit day and month") << "1/2/2024" << QDate(2024, 2, 1);
    QTest::newRow("year first") << "2024/03/05" << QDate();
    QTest::newRow("other separator") << "05.03.2024" << QDate();
    QTest::newRow("words") << "cinque marzo" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void DatesTest::read() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    formats::setDateSeparator(QLatin1Char('/'));
    QCOMPARE(formats::parseShortDate(text), date);
    QCOMPARE(formats::isDate(text), date.isValid());
}

// With no separator set, the user's locale gives it: "/" in Italian, "." in
// German; the C locale's short date holds only blanks between its parts, and
// dates are then joined by "/".
void DatesTest::separatorOfTheLocale() {
    const QByteArray lang = qgetenv("LANG");
    const QChar separator = lang.startsWith("de_DE") ? QLatin1Char('.') : QLatin1Char('/');
    if (!lang.startsWith("it_IT") && !lang.startsWith("de_DE") && lang != "C")
        QSKIP("run by the suite in it_IT, de_DE and C");
    QCOMPARE(formats::dateSeparator(), separator);
    QCOMPARE(formats::shortDate(QDate(2024, 3, 5)),
             QStringLiteral("05") + separator + QStringLiteral("03") + separator + QStringLiteral("2024"));
    QCOMPARE(formats::parseShortDate(QStringLiteral("5") + separator + QStringLiteral("3") + separator +
                                     QStringLiteral("2024")),
             QDate(2024, 3, 5));
}

QTEST_GUILESS_MAIN(DatesTest)
#include "tst_dates.moc"
