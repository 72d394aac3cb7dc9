// Every way out of the two fields of the mail register whose leaving matters:
// the start number of the numbering window, made a whole number whenever the
// focus leaves it, also by a click on a button straight from it; and the
// year of the year window, taken only by "Apri".
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "MailRig.h"
#include "mail/TfrmNumerazione.h"
#include "support/WindowGuard.h"

// Data-driven Qt test class: each slot pair is a data table plus a test body run once per row.
class MailFieldExitsTest : public QObject {
    Q_OBJECT
private slots:
    void startNumberEachWayOut_data();
    void startNumberEachWayOut();
    void yearEachWayOut_data();
    void yearEachWayOut();
};

void MailFieldExitsTest::startNumberEachWayOut_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");       // key by key over the shown "1"
    QTest::addColumn<QString>("pasted");      // put into the field as a whole after that, when not empty
    QTest::addColumn<QString>("field");       // the field once left; empty: not read
    QTest::addColumn<QByteArray>("written");  // the settings file after the byte-order mark
    // Expected bytes of the settings file; %1 and %2 are filled in per row by the lambda below.
    const QByteArray applied = "[Numerazione Protocollo]\nInizio=%1\nIndicazione Anno Solare=%2\n\n";
    // Returns a copy of the template with its placeholders replaced, so the shared template is
    // never modified; settings("7", "No") gives the Inizio=7 line.
    auto settings = [&](const char* start, const char* yes) {
        return QByteArray(applied).replace("%1", start).replace("%2", yes);
    };
    QTest::newRow("Return, then Applica") << "Return"
                                          << "007"
                                          << ""
                                          << "7" << settings("7", "No");
    QTest::newRow("Applica clicked straight from the field") << "Applica"
                                                             << "007"
                                                             << ""
                                                             << "7" << settings("7", "No");
    // The decimal is pasted rather than typed, and the row expects the field and the file to hold
    // 3.
    QTest::newRow("Applica clicked straight, pasted decimal") << "Applica"
                                                              << ""
                                                              << "2,5"
                                                              << "3" << settings("3", "No");
    // An emptied field comes back as 1, the value the field showed on opening.
    QTest::newRow("Applica clicked straight, field emptied") << "Applica"
                                                             << ""
                                                             << ""
                                                             << "1" << settings("1", "No");
    // Leading zeros are dropped down to a single 0.
    QTest::newRow("Applica clicked straight, zeros") << "Applica"
                                                     << "00000"
                                                     << ""
                                                     << "0" << settings("0", "No");
    // Clicking the check box both makes the field whole and changes the second setting written.
    QTest::newRow("a click on the check box, then Applica") << "check box"
                                                            << "0012"
                                                            << ""
                                                            << "12" << settings("12", "S\xC3\xAC");
    // Tab does not leave the field, so the whole number is produced only when Applica is clicked.
    QTest::newRow("Tab stays in the field, then Applica") << "Tab"
                                                          << "0040"
                                                          << ""
                                                          << "40" << settings("40", "No");
    // The field is still made whole (000 to 0) when focus moves to Annulla, but the empty expected
    // bytes mean nothing is written and the dialog is rejected.
    QTest::newRow("Annulla clicked straight") << "Annulla"
                                              << "000"
                                              << ""
                                              << "0" << QByteArray();
    // Closing through the window system gives no defined field text, so the field check is
    // skipped.
    QTest::newRow("closed by the window system") << "closed"
                                                 << "05"
                                                 << ""
                                                 << "" << QByteArray();
}

void MailFieldExitsTest::startNumberEachWayOut() {
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(QByteArray, written);
    MailRig rig;
    // The window is built on the rig's context and record window, and every row starts from a
    // fresh rig.
    TfrmNumerazione w(rig.ctx, rig.record.get());
    w.setCallerTag(QStringLiteral("protocollo"));
    activate(&w);
    auto* start = child<QLineEdit>(&w, "txtInizio");
    QWidget* glow = child(&w, "effInizio");
    QWidget* applica = child(&w, "btnApplica");
    // Precondition: the field opens showing 1, which the typed text replaces.
    QCOMPARE(start->text(), QStringLiteral("1"));
    start->selectAll();
    QTest::keyClick(start, Qt::Key_Delete);
    QTest::keyClicks(start, typed);
    // setText puts the value in as a whole, with no keystrokes, as a paste would.
    if (!pasted.isEmpty()) start->setText(pasted);
    // Before any way out, focus is still in the field and its glow is shown, so the whole number
    // has not yet been produced.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
    QVERIFY(glow->isVisible());

    if (way == "Return") {
        // Return leaves the field and moves focus to Applica without closing the window; the field
        // already shows the whole number before Applica is clicked.
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), applica);
        QCOMPARE(start->text(), field);
        QVERIFY(glow->isHidden());
        QVERIFY(w.isVisible());
        QTest::mouseClick(applica, Qt::LeftButton);
    } else if (way == "check box") {
        // The click takes focus to the check box, which is enough to leave the field.
        QTest::mouseClick(child(&w, "chkTipo"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), child(&w, "chkTipo"));
        QVERIFY(child<QCheckBox>(&w, "chkTipo")->isChecked());
        QCOMPARE(start->text(), field);
        QVERIFY(glow->isHidden());
        QTest::mouseClick(applica, Qt::LeftButton);
    } else if (way == "Tab") {
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
        // The text is still exactly what was typed, and the glow still shows.
        QCOMPARE(start->text(), typed);  // not left: nothing happens yet
        QVERIFY(glow->isVisible());
        QTest::mouseClick(applica, Qt::LeftButton);
    } else if (way == "Applica") {
        QTest::mouseClick(applica, Qt::LeftButton);
    } else if (way == "Annulla") {
        QTest::mouseClick(child(&w, "btnAnnulla"), Qt::LeftButton);
    } else {
        QVERIFY(w.close());
    }
    // Every way out ends with the window hidden, whether it was accepted or not.
    QVERIFY(!w.isVisible());
    if (!field.isEmpty()) QCOMPARE(start->text(), field);
    // The dialog is accepted exactly when the row expects settings to be written.
    QCOMPARE(w.result(), int(written.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
    // The file must start with the byte-order mark; rows that write nothing expect the mark alone.
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom + written);
    // No row may raise a prompt.
    QCOMPARE(rig.prompter.count(), 0);
}

// The year is checked and taken only when "Apri" is pressed, by the mouse
// straight from the field or by a second Return; every other way out leaves
// the record window's archive as it was.
void MailFieldExitsTest::yearEachWayOut_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");
    // The year the record window opened, or empty when it did not open.
    QTest::addColumn<QString>("opened");  // the year the record window opened; empty: none
    // Where focus should stand when the year window stays open; empty means the year window must
    // be hidden.
    QTest::addColumn<QString>("focus");   // where the focus stands when the year window stays open
    // The first Return only moves focus to Apri, so nothing is opened yet.
    QTest::newRow("Return") << "Return"
                            << "2023"
                            << ""
                            << "btnApriPreventivi";
    // The second Return presses Apri, which opens the record window for 2023.
    QTest::newRow("Return twice") << "Return twice"
                                  << "2023"
                                  << "2023"
                                  << "";
    // Tab keeps focus in the year field and opens nothing.
    QTest::newRow("Tab") << "Tab"
                         << "2023"
                         << ""
                         << "txtAnnoPreventivi";
    QTest::newRow("Apri clicked straight from the field") << "Apri"
                                                          << "2023"
                                                          << "2023"
                                                          << "";
    // A three-digit year is refused: one prompt, nothing opened, and focus back in the field.
    QTest::newRow("Apri clicked straight, three digits") << "Apri"
                                                         << "202"
                                                         << ""
                                                         << "txtAnnoPreventivi";
    // Closing by the title bar or the exit picture returns to the launcher without opening
    // anything.
    QTest::newRow("title bar") << "title bar"
                               << "2023"
                               << ""
                               << "";
    QTest::newRow("exit picture") << "exit picture"
                                  << "2023"
                                  << ""
                                  << "";
}

void MailFieldExitsTest::yearEachWayOut() {
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QFETCH(QString, focus);
    MailRig rig;
    // A fresh rig for each row, with the year window activated so the keystrokes below reach its
    // field.
    activate(rig.year.get());
    auto* year = rig.yr<QLineEdit>("txtAnnoPreventivi");
    QWidget* apri = rig.yr("btnApriPreventivi");
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    QTest::keyClicks(year, typed);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(year));

    if (way.startsWith("Return")) {
        QTest::keyClick(year, Qt::Key_Return);
        // The second Return goes to whichever widget holds focus after the first, which the Return
        // row shows to be Apri.
        if (way == "Return twice") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (way == "Tab") {
        QTest::keyClick(year, Qt::Key_Tab);
    } else if (way == "Apri") {
        QTest::mouseClick(apri, Qt::LeftButton);
    } else if (way == "title bar") {
        QVERIFY(rig.year->close());
    } else {
        QTest::mouseClick(rig.yr("imgEsci"), Qt::LeftButton);
    }

    // The record window is visible only when a year was opened.
    QCOMPARE(rig.record->isVisible(), !opened.isEmpty());
    // The file label holds the opened year's .prt path, or stays empty.
    QCOMPARE(rig.text("lblFile"), opened.isEmpty() ? QString() : rig.path(opened + ".prt"));
    // The memory label changes from avvio to protocollo only when a year was opened.
    QCOMPARE(rig.yr<QLabel>("lblMemory")->text(), QString::fromLatin1(opened.isEmpty() ? "avvio" : "protocollo"));
    QCOMPARE(rig.year->isVisible(), !focus.isEmpty());
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The launcher is shown only when neither the record window nor the year window is open.
    QCOMPARE(rig.launcher.isVisible(), opened.isEmpty() && focus.isEmpty());
    // No way out rewrites the typed year, including the refused three-digit one.
    QCOMPARE(year->text(), typed);
    // The refused Apri click is the only row that raises a prompt.
    QCOMPARE(rig.prompter.count(), way == "Apri" && opened.isEmpty() ? 1 : 0);
}

TESSARIN_TEST_MAIN(MailFieldExitsTest)
#include "tst_mailfieldexits.moc"
