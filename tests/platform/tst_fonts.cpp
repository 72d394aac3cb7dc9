// The fonts the windows name, on a system that may not have them: each comes
// out as an installed font of its kind, the lists' Courier New with a fixed
// pitch, so that their columns stand one under the other, and the others
// proportional.
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/Fonts.h"
#include "support/WindowGuard.h"

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void namedFontsResolve_data();
    void namedFontsResolve();
};

void FontsTest::namedFontsResolve_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("Courier New") << "Courier New" << true;
    QTest::newRow("Verdana") << "Verdana" << false;
    QTest::newRow("Tahoma") << "Tahoma" << false;
    QTest::newRow("Arial") << "Arial" << false;
}

void FontsTest::namedFontsResolve() {
    QFETCH(QString, family);
    QFETCH(bool, fixedPitch);
    const QFontInfo shown{QFont(family, 12)};
    QVERIFY2(QFontDatabase::families().contains(shown.family()), qPrintable(shown.family()));
    QCOMPARE(shown.fixedPitch(), fixedPitch);
}

TESSARIN_TEST_MAIN(FontsTest)
#include "tst_fonts.moc"
