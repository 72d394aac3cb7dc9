// Typed dates and the printed time: which texts are dates under the short
// date format, and the long time of a locale without its time zone.
#include <QtTest>

#include "common/Clock.h"

// Data-driven test: each row of a _data function runs the matching test function once, with its
// columns read through QFETCH.
class DateFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedDates_data();
    void typedDates();
    void longTime_data();
    void longTime();
};

// Fixes the separator to a slash for every row, so the typed texts below read the same whatever
// the user's locale.
void DateFormatsTest::initTestCase() {
    formats::setDateSeparator(QLatin1Char('/'));
}

// Sets the separator back to a null QChar once every row has run, so code run later in the process
// does not see the slash.
void DateFormatsTest::cleanupTestCase() {
    formats::setDateSeparator(QChar());
}

void DateFormatsTest::typedDates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");  // invalid: no date
    QTest::newRow("dd/mm/yyyy") << "05/03/2024" << QDate(2024, 3, 5);
    QTest::newRow("one-digit day and month") << "5/3/2024" << QDate(2024, 3, 5);
    // Two-digit years land in this century here: 24 gives 2024 and 04 gives 2004, while years of
    // one, three or five digits give no date.
    QTest::newRow("two-digit year") << "05/03/24" << QDate(2024, 3, 5);
    QTest::newRow("two-digit year, one-digit day and month") << "5/3/04" << QDate(2004, 3, 5);
    QTest::newRow("blanks around") << " 05/03/2024 " << QDate(2024, 3, 5);
    QTest::newRow("one-digit year") << "5/3/4" << QDate();
    QTest::newRow("one-digit year 0") << "05/03/0" << QDate();
    QTest::newRow("three-digit year") << "05/03/024" << QDate();
    QTest::newRow("five-digit year") << "05/03/02024" << QDate();
    QTest::newRow("no year") << "05/03/" << QDate();
    QTest::newRow("day and month only") << "05/03" << QDate();
    // The day must exist in its month and year: 29/02 is a date in 2024 but not in 2023, and 31/02
    // never is.
    QTest::newRow("29 February of a leap year") << "29/02/2024" << QDate(2024, 2, 29);
    QTest::newRow("29 February of another year") << "29/02/2023" << QDate();
    QTest::newRow("31 February") << "31/02/2024" << QDate();
    QTest::newRow("month 13") << "01/13/2024" << QDate();
    // Only the separator set in initTestCase joins the parts, and the day must come first.
    QTest::newRow("other separator") << "05.03.2024" << QDate();
    QTest::newRow("year first") << "2024/03/05" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

// Both readers must agree: isDate is true exactly when parseShortDate returns a valid date.
void DateFormatsTest::typedDates() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QCOMPARE(formats::parseShortDate(typed), date);
    QCOMPARE(formats::isDate(typed), date.isValid());
}

// Each expected text is the locale's long time with its time zone dropped; the row names say where
// the zone stood, and the rest of the format stays.
void DateFormatsTest::longTime_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Italian") << "it_IT" << QTime(14, 5, 9) << "14:05:09";
    QTest::newRow("Italian, morning") << "it_IT" << QTime(9, 5, 9) << "09:05:09";
    QTest::newRow("English (US), afternoon") << "en_US" << QTime(14, 5, 9) << "2:05:09 PM";
    QTest::newRow("English (US), morning") << "en_US" << QTime(9, 5, 9) << "9:05:09 AM";
    QTest::newRow("English (UK)") << "en_GB" << QTime(14, 5, 9) << "14:05:09";
    QTest::newRow("German") << "de_DE" << QTime(14, 5, 9) << "14:05:09";
    QTest::newRow("Korean, words around the time")
        << "ko_KR" << QTime(14, 5, 9) << QStringLiteral("\uc624\ud6c4 2\uc2dc 5\ubd84 9\ucd08");
    QTest::newRow("Chinese, zone before the time") << "zh_CN" << QTime(14, 5, 9) << "14:05:09";
    QTest::newRow("Bulgarian, quoted text") << "bg_BG" << QTime(14, 5, 9) << QStringLiteral("14:05:09 \u0447.");
    QTest::newRow("Persian, zone in brackets")
        << "fa_IR" << QTime(14, 5, 9) << QStringLiteral("\u06f1\u06f4:\u06f0\u06f5:\u06f0\u06f9");
}

void DateFormatsTest::longTime() {
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    // The locale is built from the row's name and passed in, so the test does not set the
    // process's default locale.
    QCOMPARE(formats::longTime(time, QLocale(locale)), shown);
}

QTEST_GUILESS_MAIN(DateFormatsTest)
#include "tst_dateformats.moc"
