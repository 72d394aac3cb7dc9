// The key rule of the year edit, the start-number edit and the VAT-number
// field: digits, Backspace, Delete, Left and Right work; letters, blanks, the
// minus sign and every other key, Tab and Shift+Tab included, are not taken;
// Return, or the keypad's Enter, moves the focus to the button without
// pressing it and types nothing.
#include <QPushButton>

#include "MailRig.h"
#include "deeds/TfrmPartitaIva.h"
#include "mail/TfrmNumerazione.h"
#include "support/Child.h"
#include "support/EnterKeys.h"
#include "support/WindowGuard.h"

class DigitKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
};

void DigitKeysTest::keys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<EnterKey>("enter");
    for (const char* w : {"year", "numbering", "VAT number"})
        for (EnterKey k : kEnterKeys) QTest::addRow("%s, %s", w, enterKeyName(k)) << QString::fromLatin1(w) << k;
}

void DigitKeysTest::keys() {
    QFETCH(QString, window);
    QFETCH(EnterKey, enter);
    MailRig rig;
    std::unique_ptr<TfrmNumerazione> numbering;
    std::unique_ptr<TfrmPartitaIva> vat;
    QLineEdit* edit;
    QWidget* button;
    if (window == "year") {
        rig.year->show();
        edit = rig.yr<QLineEdit>("txtAnnoPreventivi");
        button = rig.yr("btnApriPreventivi");
    } else if (window == "numbering") {
        numbering = std::make_unique<TfrmNumerazione>(rig.ctx, rig.record.get());
        numbering->setCallerTag("protocollo");
        numbering->show();
        edit = child<QLineEdit>(numbering, "txtInizio");
        button = child<QWidget>(numbering, "btnApplica");
    } else {
        vat = std::make_unique<TfrmPartitaIva>(rig.ctx, rig.record.get());
        vat->show();
        edit = child<QLineEdit>(vat, "txtPartitaIva");
        button = child<QWidget>(vat, "btnControlla");
    }
    QVERIFY(QTest::qWaitForWindowExposed(edit->window()));
    edit->setFocus();
    QCOMPARE(edit->window()->focusWidget(), edit);
    edit->clear();
    QTest::keyClicks(edit, "1a2 -3");
    QCOMPARE(edit->text(), QStringLiteral("123"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("13"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_End);  // not taken: the cursor stays before the 3
    QTest::keyClicks(edit, "9");
    QCOMPARE(edit->text(), QStringLiteral("93"));
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, "x0,");
    QCOMPARE(edit->text(), QStringLiteral("930"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // nor are shortcuts: nothing gets selected
    QTest::keyClicks(edit, "1");
    QCOMPARE(edit->text(), QStringLiteral("9301"));
    // Tab and Shift+Tab neither type nor move the focus.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->window()->focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(edit->window()->focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(edit->window()->focusWidget(), edit);
    QCOMPARE(edit->text(), QStringLiteral("9301"));
    QSignalSpy pressed(qobject_cast<QPushButton*>(button), &QPushButton::clicked);
    QVERIFY(pressed.isValid());
    pressEnter(edit, enter);
    QCOMPARE(edit->window()->focusWidget(), button);
    QCOMPARE(edit->text(), QStringLiteral("9301"));
    QCOMPARE(pressed.count(), 0);
    QVERIFY(edit->window()->isVisible());
    QCOMPARE(rig.prompter.count(), 0);
}

TESSARIN_TEST_MAIN(DigitKeysTest)
#include "tst_digitkeys.moc"
