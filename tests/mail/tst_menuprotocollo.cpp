// The year window: the preset year, opening a year into the record window,
// the four-character and digits-only rule, and where closing leads.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "MailRig.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

// Test methods under private slots run in the order declared, and each slot ending in _data
// supplies the rows for the slot of the same name without the suffix.
class MenuProtocolloTest : public QObject {
    Q_OBJECT
private slots:
    void showingPresetsTodaysYear();
    void refusedYears_data();
    void refusedYears();
    void pastedBlankAndThreeDigits();
    void openedYears_data();
    void openedYears();
    void returnFocusesApriWithoutOpening();
    void closingReturnsToLauncher();
    void exitPictureReturnsToLauncher();
};

// The exact text the refused cases expect as the last prompt; a change to the window's wording
// must be made here too.
const QString kWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

void MenuProtocolloTest::showingPresetsTodaysYear() {
    MailRig rig;
    // The clock is fixed one minute before the year turns, so the preset must come from this date
    // and still read 2031, whatever today's real date is.
    clock_::setFixed(QDateTime(QDate(2031, 12, 31), QTime(23, 59)));
    rig.year->show();
    QCOMPARE(rig.yr<QLineEdit>("txtAnnoPreventivi")->text(), QStringLiteral("2031"));
    // The edit holds at most four characters, so typing can never go past the four-digit form.
    QCOMPARE(rig.yr<QLineEdit>("txtAnnoPreventivi")->maxLength(), 4);
    QCOMPARE(rig.yr<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));
    QCOMPARE(rig.year->focusWidget(), rig.yr("txtAnnoPreventivi"));
    QCOMPARE(rig.year->windowTitle(), QStringLiteral(" Tessarin - Corvamo"));
    QCOMPARE(rig.yr<QLabel>("titAnnoPreventivi")->text(), QStringLiteral("Anno:"));
    QCOMPARE(rig.yr<QLabel>("intAnnoPreventivi")->text(), QStringLiteral("Archivio Ormanza:"));
    QVERIFY(rig.yr<QLabel>("intAnnoPreventivi")->font().bold());
    // The bar is dark and its words white.
    const QImage bar = rig.yr("intAnnoPreventivi")->grab().toImage();
    // Both corners of the grabbed bar must be dark: a gray level under 100 on the 0 to 255 scale.
    QVERIFY(qGray(bar.pixel(1, 1)) < 100);
    QVERIFY(qGray(bar.pixel(bar.width() - 2, bar.height() - 2)) < 100);
    // The words are counted as near-white pixels, gray above 240; more than 50 of them shows the
    // text is drawn in white on the dark bar.
    int white = 0;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            if (qGray(bar.pixel(x, y)) > 240) ++white;
    QVERIFY2(white > 50, qPrintable(QString::number(white)));
    // "Anno:" stands just left of the year, on its line.
    const QRect caption(rig.yr("titAnnoPreventivi")->mapTo(rig.year.get(), QPoint(0, 0)),
                        rig.yr("titAnnoPreventivi")->size());
    // Both rectangles are mapped into the year window's coordinates, so the caption and the edit
    // are compared in one frame whatever their parents.
    const QRect yearEdit(rig.yr("txtAnnoPreventivi")->mapTo(rig.year.get(), QPoint(0, 0)),
                         rig.yr("txtAnnoPreventivi")->size());
    // The caption must end left of the edit with a gap under 40 pixels, and its vertical centre
    // must fall between the edit's top and bottom.
    QVERIFY(caption.right() < yearEdit.left() && yearEdit.left() - caption.right() < 40);
    QVERIFY(caption.center().y() > yearEdit.top() && caption.center().y() < yearEdit.bottom());
    QVERIFY(rig.yr("lblMemory")->isHidden());
    const QFont yearFont = rig.yr<QLineEdit>("txtAnnoPreventivi")->font();
    QCOMPARE(yearFont.family(), QStringLiteral("Verdana"));
    QCOMPARE(yearFont.pointSize(), 14);
    QVERIFY(yearFont.bold());
    QCOMPARE(rig.yr<QPushButton>("btnApriPreventivi")->text(), QStringLiteral("Apri"));
    QCOMPARE(
        rig.yr<QLabel>("lblInfo")->text(),
        QStringLiteral("In questo ambiente \u00e8 possibile protocollare i documenti interni e la posta in entrata e "
                       "in uscita."));

    QTest::mouseClick(rig.yr("btnApriPreventivi"), Qt::LeftButton);
    // Opening the preset year names its file after the year, 2031.prt, in the rig's folder.
    QCOMPARE(rig.text("lblFile"), rig.path("2031.prt"));
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno 2031"));
    QCOMPARE(rig.yr<QLabel>("lblMemory")->text(), QStringLiteral("protocollo"));
    QVERIFY(rig.record->isVisible());
    QVERIFY(!rig.year->isVisible());

    rig.click("cmdEsci");  // the record window hands back to the launcher, not to the year window
    QVERIFY(rig.launcher.isVisible());
    QVERIFY(!rig.year->isVisible());
    rig.year->show();  // the next showing starts again from the launcher's tag
    QCOMPARE(rig.yr<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));
}

void MenuProtocolloTest::refusedYears_data() {
    QTest::addColumn<QString>("typed");   // typed key by key
    QTest::addColumn<QString>("pasted");  // put into the edit as a whole
    // The typed row has three characters; each pasted row has exactly four, so it passes the
    // length rule and must be refused for holding a non-digit.
    QTest::newRow("three digits") << "202"
                                  << "";
    QTest::newRow("emptied") << ""
                             << "";
    QTest::newRow("parent folder") << ""
                                   << "../.";
    QTest::newRow("four blanks") << ""
                                 << "    ";
    QTest::newRow("sign") << ""
                          << "-202";
}

void MenuProtocolloTest::refusedYears() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    MailRig rig;
    rig.year->show();
    auto* edit = rig.yr<QLineEdit>("txtAnnoPreventivi");
    edit->clear();
    QTest::keyClicks(edit, typed);
    // Only a non-empty pasted value replaces what was typed; in the emptied row the edit stays
    // blank after clear().
    if (!pasted.isEmpty()) edit->setText(pasted);
    // Focus leaves the edit before the click, so the focus check after the warning shows the
    // refusal hands focus back to the edit.
    rig.yr("btnApriPreventivi")->setFocus();
    QTest::mouseClick(rig.yr("btnApriPreventivi"), Qt::LeftButton);

    // A refusal gives exactly one warning, keeps the year window up, opens no file and leaves the
    // tag at avvio.
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Warning);
    QCOMPARE(rig.prompter.last().text, kWarning);
    QCOMPARE(rig.year->focusWidget(), static_cast<QWidget*>(edit));
    QVERIFY(rig.year->isVisible());
    QVERIFY(!rig.record->isVisible());
    QCOMPARE(rig.text("lblFile"), QString());
    QCOMPARE(rig.yr<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));
}

void MenuProtocolloTest::pastedBlankAndThreeDigits() {
    MailRig rig;
    // A leading blank with three digits still makes four characters and opens without a warning;
    // the file and title drop the blank and read 202.
    rig.openYear(QStringLiteral(" 202"));
    QCOMPARE(rig.prompter.count(), 0);
    QCOMPARE(rig.text("lblFile"), rig.path("202.prt"));
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno 202"));
}

// Any year of four digits opens, whatever its digits.
void MenuProtocolloTest::openedYears_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("2019") << "2019";
    QTest::newRow("1987") << "1987";
    // An all-zero year opens like any other, since only the form of four digits is checked.
    QTest::newRow("0000") << "0000";
    QTest::newRow("3456") << "3456";
}

void MenuProtocolloTest::openedYears() {
    QFETCH(QString, year);
    MailRig rig;
    rig.year->show();
    auto* edit = rig.yr<QLineEdit>("txtAnnoPreventivi");
    // The preset year is selected first, so the typed digits replace it rather than being appended
    // and cut off at four characters.
    edit->selectAll();
    QTest::keyClicks(edit, year);
    QCOMPARE(edit->text(), year);
    QTest::mouseClick(rig.yr("btnApriPreventivi"), Qt::LeftButton);
    QCOMPARE(rig.prompter.count(), 0);
    QCOMPARE(rig.text("lblFile"), rig.path(year + ".prt"));
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno ") + year);
    QVERIFY(rig.record->isVisible());
}

void MenuProtocolloTest::returnFocusesApriWithoutOpening() {
    MailRig rig;
    rig.year->show();
    // Return in the year edit only moves focus to Apri; no file is opened and nothing is prompted.
    QTest::keyClick(rig.yr("txtAnnoPreventivi"), Qt::Key_Return);
    QCOMPARE(rig.year->focusWidget(), rig.yr("btnApriPreventivi"));
    QVERIFY(rig.year->isVisible());
    QCOMPARE(rig.text("lblFile"), QString());
    QCOMPARE(rig.prompter.count(), 0);
}

void MenuProtocolloTest::closingReturnsToLauncher() {
    MailRig rig;
    rig.year->show();
    rig.year->close();  // the title-bar close
    QVERIFY(!rig.year->isVisible());
    QVERIFY(rig.launcher.isVisible());
    QVERIFY(!rig.record->isVisible());
}

void MenuProtocolloTest::exitPictureReturnsToLauncher() {
    MailRig rig;
    rig.year->show();
    // The exit picture leads back to the launcher just as the title-bar close does, with no prompt
    // and no record window.
    QTest::mouseClick(rig.yr("imgEsci"), Qt::LeftButton);
    QVERIFY(!rig.year->isVisible());
    QVERIFY(rig.launcher.isVisible());
    QVERIFY(!rig.record->isVisible());
    QCOMPARE(rig.prompter.count(), 0);
}

TESSARIN_TEST_MAIN(MenuProtocolloTest)
#include "tst_menuprotocollo.moc"
