// The year window: the preset year, opening a year into the record window,
// the four-character and digits-only rule, and where closing leads.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "MailRig.h"
#include "mail/core/MailHelp.h"

class MenuProtocolloTest : public QObject {
    Q_OBJECT
private slots:
    void showingPresetsTodaysYear();
    void refusedYears_data();
    void refusedYears();
    void pastedBlankAndThreeDigits();
    void returnFocusesApriWithoutOpening();
    void closingReturnsToLauncher();
    void exitPictureReturnsToLauncher();
    void helpTopicSharedWithRecordWindow();
};

const QString kWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

void MenuProtocolloTest::showingPresetsTodaysYear() {
    MailRig rig;
    clock_::setFixed(QDateTime(QDate(2031, 12, 31), QTime(23, 59)));
    rig.year->show();
    QCOMPARE(rig.yr<QLineEdit>("txtAnnoPreventivi")->text(), QStringLiteral("2031"));
    QCOMPARE(rig.yr<QLineEdit>("txtAnnoPreventivi")->maxLength(), 4);
    QCOMPARE(rig.yr<QLabel>("lblMemory")->text(), QStringLiteral("avvio"));
    QCOMPARE(rig.year->focusWidget(), rig.yr("txtAnnoPreventivi"));
    QCOMPARE(rig.year->windowTitle(), QStringLiteral(" Tessarin - Corvamo"));
    QCOMPARE(rig.yr<QLabel>("titAnnoPreventivi")->text(), QStringLiteral("Anno:"));
    QCOMPARE(rig.yr<QLabel>("intAnnoPreventivi")->text(), QStringLiteral("Archivio Ormanza:"));
    QCOMPARE(rig.yr<QPushButton>("btnApriPreventivi")->text(), QStringLiteral("Apri"));
    QCOMPARE(
        rig.yr<QLabel>("lblInfo")->text(),
        QStringLiteral("In questo ambiente \u00e8 possibile protocollare i documenti interni e la posta in entrata e "
                       "in uscita."));

    QTest::mouseClick(rig.yr("btnApriPreventivi"), Qt::LeftButton);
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
    if (!pasted.isEmpty()) edit->setText(pasted);
    rig.yr("btnApriPreventivi")->setFocus();
    QTest::mouseClick(rig.yr("btnApriPreventivi"), Qt::LeftButton);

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
    rig.openYear(QStringLiteral(" 202"));
    QCOMPARE(rig.prompter.count(), 0);
    QCOMPARE(rig.text("lblFile"), rig.path("202.prt"));
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno 202"));
}

void MenuProtocolloTest::returnFocusesApriWithoutOpening() {
    MailRig rig;
    rig.year->show();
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
    QTest::mouseClick(rig.yr("imgEsci"), Qt::LeftButton);
    QVERIFY(!rig.year->isVisible());
    QVERIFY(rig.launcher.isVisible());
    QVERIFY(!rig.record->isVisible());
    QCOMPARE(rig.prompter.count(), 0);
}

// Reads the help viewer that a click opens and closes it with "Chiudi".
static QString helpShownBy(QWidget* picture) {
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* viewer = QApplication::activeModalWidget();
        QVERIFY(viewer);
        shown = viewer->findChild<QLabel*>("lblTitolo")->text() + QLatin1Char('|') +
                viewer->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
        QTest::mouseClick(viewer->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    });
    QTest::mouseClick(picture, Qt::LeftButton);
    return shown;
}

void MenuProtocolloTest::helpTopicSharedWithRecordWindow() {
    MailRig rig;
    rig.year->show();
    const QString fromYear = helpShownBy(rig.yr("imgGuida"));
    QVERIFY(fromYear.startsWith(QStringLiteral("Applicazione Corvamo.|")));
    QCOMPARE(mailhelp::paragraphs().size(), 8);
    for (const QString& paragraph : mailhelp::paragraphs()) QVERIFY(fromYear.contains(paragraph));
    rig.openYear("2024");
    QCOMPARE(helpShownBy(rig.rec("cmdGuida")), fromYear);
    QCOMPARE(rig.prompter.count(), 0);
}

QTEST_MAIN(MenuProtocolloTest)
#include "tst_menuprotocollo.moc"
