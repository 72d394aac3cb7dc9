// The year window: the preset year, opening a year into the record window,
// the four-character and digits-only rule, and where closing leads.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "MailRig.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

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
    QVERIFY(rig.yr<QLabel>("intAnnoPreventivi")->font().bold());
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

// Any year of four digits opens, whatever its digits.
void MenuProtocolloTest::openedYears_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("2019") << "2019";
    QTest::newRow("1987") << "1987";
    QTest::newRow("0000") << "0000";
    QTest::newRow("3456") << "3456";
}

void MenuProtocolloTest::openedYears() {
    QFETCH(QString, year);
    MailRig rig;
    rig.year->show();
    auto* edit = rig.yr<QLineEdit>("txtAnnoPreventivi");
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
    ModalDriver driver;
    driver.onNext([&](QDialog* viewer) {
        shown = viewer->findChild<QLabel*>("lblTitolo")->text() + QLatin1Char('|') +
                viewer->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
        QTest::mouseClick(viewer->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    });
    QTest::mouseClick(picture, Qt::LeftButton);
    return shown;
}

// The mail register's topic: its title and eight paragraphs, one empty line
// apart, each saying its part in this order; the record window shows the
// same topic.
void MenuProtocolloTest::helpTopicSharedWithRecordWindow() {
    MailRig rig;
    rig.year->show();
    const QString fromYear = helpShownBy(rig.yr("imgGuida"));
    QVERIFY(fromYear.startsWith(QStringLiteral("Applicazione Corvamo.|")));
    const QStringList paragraphs = fromYear.section(QLatin1Char('|'), 1).split(QStringLiteral("\n\n"));
    const QList<QStringList> said = {
        {"in entrata", "in uscita", "documenti interni", "anno solare", "aziende", "studi professionali", "privato",
         "apri", "anno in corso", "anni passati"},
        {"nuovo", "numero di protocollo", "data di registrazione", "progressiva", "gi\u00e0 presenti in archivio",
         "da 1", "lettera n", "casella", "anno solare dopo il numero"},
        {"salva", "modificata", "ricerca", "frecce"},
        {"tipologia di posta", "ufficio", "operatore", "categoria", "collocazione", "oggetto", "spedizione",
         "ricezione", "formato", "pagine", "riferimenti", "note", "mittente", "destinatario", "recapiti",
         "automaticamente"},
        {"copia digitale", "apri", "allega file", "tre"},
        {"riepilogo", "griglia", "intervallo di tempo", "microsoft excel"},
        {"ricerca", "filtri", "operatore", "categoria"},
        {"stampata", "esportato", "excel"},
    };
    QCOMPARE(paragraphs.size(), said.size());
    for (int i = 0; i < said.size(); ++i) {
        const QString paragraph = paragraphs.at(i).toLower();
        QVERIFY2(!paragraph.trimmed().isEmpty() && !paragraph.contains(QLatin1Char('\n')), qPrintable(paragraph));
        for (const QString& words : said.at(i))
            QVERIFY2(paragraph.contains(words), qPrintable(QString::number(i + 1) + ": " + words));
    }
    rig.openYear("2024");
    QCOMPARE(helpShownBy(rig.rec("cmdGuida")), fromYear);
    QCOMPARE(rig.prompter.count(), 0);
}

TESSARIN_TEST_MAIN(MenuProtocolloTest)
#include "tst_menuprotocollo.moc"
