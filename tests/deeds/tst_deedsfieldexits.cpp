// Every way out of the fields that do something of their own: the deeds
// window's tax-code fields (upper-cased and trimmed as the keys are released)
// and the checkers' code fields, left by Return, Tab, a click on another
// field, a click on a button straight from the field, and closing the window.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/Fonts.h"
#include "support/DeedsRig.h"
#include "support/ExpectedTexts.h"
#include "support/WindowGuard.h"

using deeds::Rig;

namespace {
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
// A published tax code, typed in small letters after a blank.
const QString kTyped = QStringLiteral(" rccmnl83s18d969h");
const QString kCode = QStringLiteral("RCCMNL83S18D969H");
const QString kValid = QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
}  // namespace

class DeedsFieldExitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void taxCodeFieldExits_data();
    void taxCodeFieldExits();
    void checkerFieldExits_data();
    void checkerFieldExits();
};

void DeedsFieldExitsTest::taxCodeFieldExits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("focus");  // where the focus stands afterwards
    for (const char* f : {"txtCodFisc01", "txtCodFisc02"}) {
        const QString field(f);
        const QString next = field == "txtCodFisc01" ? "txtSecondo" : "txtSoggetti";
        const QString button = field == "txtCodFisc01" ? "btnCodFisc01" : "btnCodFisc02";
        QTest::addRow("%s Return", f) << field << "Return" << next;
        QTest::addRow("%s Tab", f) << field << "Tab" << next;
        QTest::addRow("%s click on another field", f) << field << "click txtNote"
                                                      << "txtNote";
        QTest::addRow("%s click on its check button", f) << field << "click " + button << field;
        QTest::addRow("%s click on Salva", f) << field << "click cmdSalva" << field;
        QTest::addRow("%s closing the window", f) << field << "close"
                                                  << "txtAtto";
    }
}

void DeedsFieldExitsTest::taxCodeFieldExits() {
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, focus);
    Rig r;
    QVERIFY(r.open());
    r.typeRequired(QStringLiteral("Locazione"), QStringLiteral("Rossi"));
    r.type(field, kTyped);
    QCOMPARE(r.text(field), kCode);
    QCOMPARE(r.focused(), field);

    QString handed = QStringLiteral("<no checker>");
    ModalDriver checker;
    QLineEdit* e = r.edit(field);
    if (way == "Return") {
        QTest::keyClick(e, Qt::Key_Return);
    } else if (way == "Tab") {
        QTest::keyClick(e, Qt::Key_Tab);
    } else if (way == "close") {
        r.click(QStringLiteral("cmdEsci"));
        QVERIFY(!r.deeds->isVisible());
        QVERIFY(r.open());
    } else {
        const QString target = way.mid(6);
        if (target.startsWith(QLatin1String("btnCodFisc")))
            checker.onNext([&](QDialog* d) {
                handed = child<QLineEdit>(d, "txtCodFisc")->text();
                QTest::mouseClick(child<QPushButton>(d, "btnControlla"), Qt::LeftButton);
            });
        r.click(target);
        if (target.startsWith(QLatin1String("btnCodFisc"))) {
            QVERIFY(checker.ran());
        }
    }

    QCOMPARE(r.focused(), focus);
    if (way == "close") {
        // What was on screen is gone, and nothing was saved.
        QCOMPARE(r.text(field), QString());
        QCOMPARE(r.archive(), QByteArray());
    } else {
        QCOMPARE(r.text(field), kCode);
    }
    // The look follows the focus: a picture button takes none, so the field
    // keeps its yellow; any other way out turns it alice blue.
    QCOMPARE(r.inside(field), focus == field ? kYellow : kAliceBlue);
    if (way.startsWith(QLatin1String("click btnCodFisc"))) {
        QCOMPARE(handed, kCode);
        QCOMPARE(r.prompter.last().text, kValid);
    }

    // What a save stores afterwards: the code as shown, in capitals.
    r.click(QStringLiteral("cmdSalva"));
    if (way == "close") {
        QCOMPARE(r.archive(), QByteArray());
        return;
    }
    QCOMPARE(r.records(), 1);
    QCOMPARE(r.stored(1, field == "txtCodFisc01" ? deeds::kCodFisc01 : deeds::kCodFisc02), kCode);
}

// The checker's field left every way: the code reaches "Controlla" tidied
// (tax code) or as the digits typed (VAT number); Return and Tab only move
// the focus, "Chiudi" closes without a word.
void DeedsFieldExitsTest::checkerFieldExits_data() {
    QTest::addColumn<QString>("deedsText");  // in the deeds field: decides the checker
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("verdict");  // empty: no message, the window stays or closes silently
    const QString iva = QStringLiteral(
        "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di "
        "Milano 1.");
    for (const char* way : {"Return", "Tab", "click Controlla", "Return Return", "click Chiudi"}) {
        const QString w(way);
        QTest::addRow("tax code, %s", way) << ""
                                           << "txtCodFisc" << kTyped << kCode << w
                                           << (w == "click Controlla" || w == "Return Return" ? kValid : QString());
        QTest::addRow("VAT number, %s", way)
            << "0"
            << "txtPartitaIva"
            << "0743110157"
            << "00743110157" << w << (w == "click Controlla" || w == "Return Return" ? iva : QString());
    }
}

void DeedsFieldExitsTest::checkerFieldExits() {
    QFETCH(QString, deedsText);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, way);
    QFETCH(QString, verdict);
    Rig r;
    QVERIFY(r.open());
    r.type(QStringLiteral("txtCodFisc01"), deedsText);

    QString afterTyping, focusAfter, textAfter;
    bool openAfter = false;
    ModalDriver driver;
    driver.onNext([&](QDialog* d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* e = child<QLineEdit>(d, edit);
        // A click at its right end puts the cursor after the text handed over.
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 2, e->height() / 2));
        QTest::keyClicks(e, typed);
        afterTyping = e->text();
        QPointer<QDialog> alive(d);
        if (way == "Return" || way == "Return Return") {
            QTest::keyClick(e, Qt::Key_Return);
            if (way == "Return Return") QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        } else if (way == "Tab") {
            QTest::keyClick(e, Qt::Key_Tab);
        } else {
            QTest::mouseClick(child<QPushButton>(d, way.mid(6) == "Controlla" ? "btnControlla" : "btnChiudi"),
                              Qt::LeftButton);
        }
        openAfter = alive && alive->isVisible();
        focusAfter = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        if (alive) textAfter = e->text();
        if (openAfter) QTest::mouseClick(child<QPushButton>(d, "btnChiudi"), Qt::LeftButton);
    });
    r.prompter.clear();
    r.click(QStringLiteral("btnCodFisc01"));
    QVERIFY(driver.ran());
    QCOMPARE(afterTyping, shown);
    if (verdict.isEmpty()) {
        QCOMPARE(r.prompter.count(), 0);
    } else {
        QCOMPARE(r.prompter.count(), 1);
        QCOMPARE(r.prompter.last().text, verdict);
    }
    QCOMPARE(openAfter, way == "Return" || way == "Tab");
    if (openAfter) {
        QCOMPARE(textAfter, shown);
        // Return and Tab leave the tax-code field for Controlla; the VAT-number
        // field swallows Tab like every key that is not a digit.
        QCOMPARE(focusAfter, way == "Tab" && edit == "txtPartitaIva" ? edit : QStringLiteral("btnControlla"));
    }
    // Nothing of the check reaches the deeds window.
    QCOMPARE(r.text(QStringLiteral("txtCodFisc01")), deedsText);
}

TESSARIN_TEST_MAIN(DeedsFieldExitsTest)
#include "tst_deedsfieldexits.moc"
