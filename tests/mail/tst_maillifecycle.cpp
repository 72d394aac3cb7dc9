// The mail register's windows used over time, as a user does: each shown,
// changed, left and shown again. What every showing presets or empties, what
// the hidden windows keep, where the focus stands and what the caption says;
// the dialogs of the record window, opened twice, start from their design.
#include <QApplication>
#include <QFileInfo>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <functional>

#include "MailRig.h"
#include "common/RecordGridModel.h"
#include "common/ui/FocusLook.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmRiepProtocollo.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

namespace {

const QString kRecordDesign = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kSaveHint = QStringLiteral("Salva la scheda corrente in archivio.");

// The record's edits other than office and operator, which a showing keeps.
const QStringList kEmptied = {"txtNumero",   "txtCategoria",   "txtCollocazione", "txtOggetto",     "txtDataSpe",
                              "txtDataRic",  "txtFormato",     "txtPagine",       "txtRiferimenti", "txtNote",
                              "txtMittente", "txtRecapitoMit", "txtDestinatario", "txtRecapitoDes", "txtCopia",
                              "lblFile01",   "lblFile02",      "lblFile03",       "lblDesc01",      "lblDesc02",
                              "lblDesc03",   "lblPosizione"};

QStringList visibleGlows(QWidget* window) {
    QStringList names;
    for (GlowRectangle* g : window->findChildren<GlowRectangle*>())
        if (g->isVisible()) names << g->objectName();
    return names;
}

// The record window as a showing leaves it: blank but for today's date and
// the office and operator, no kind checked, the focus in the number.
void checkOpenedBlank(MailRig& rig, const QString& year, const QString& today, const QString& office,
                      const QString& operatorName) {
    QVERIFY(rig.record->isVisible());
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno ") + year);
    QCOMPARE(rig.text("lblFile"), rig.path(year + ".prt"));
    for (const QString& name : kEmptied) QVERIFY2(rig.text(name.toLatin1().constData()).isEmpty(), qPrintable(name));
    QCOMPARE(rig.text("txtDataReg"), today);
    QCOMPARE(rig.text("txtUfficio"), office);
    QCOMPARE(rig.text("txtOperatore"), operatorName);
    for (const char* kind : {"optEntrata", "optUscita", "optInterna"})
        QVERIFY2(!rig.rec<QRadioButton>(kind)->isChecked(), kind);
    QCOMPARE(rig.record->focusWidget(), rig.rec("txtNumero"));
    QTRY_COMPARE(visibleGlows(rig.record.get()), QStringList{"effNumero"});
}

}  // namespace

class MailLifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void yearWindowEachShowing();
    void recordWindowEachShowing();
    void dialogsStartFromDesignEachOpening_data();
    void dialogsStartFromDesignEachOpening();
    void searchInThreeOpenings();
};

// Each showing presets today's year and the tag "avvio" and puts the focus in
// the year, whatever the showing before typed or where it left the focus.
void MailLifecycleTest::yearWindowEachShowing() {
    MailRig rig;
    auto* year = rig.yr<QLineEdit>("txtAnnoPreventivi");
    auto* memory = rig.yr<QLabel>("lblMemory");
    QWidget* apri = rig.yr("btnApriPreventivi");

    activate(rig.year.get());
    QCOMPARE(year->text(), QStringLiteral("2024"));
    QCOMPARE(memory->text(), QStringLiteral("avvio"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(year));
    typeOver(year, QStringLiteral("2023"));
    QTest::keyClick(year, Qt::Key_Return);  // to "Apri", then Return presses it
    QCOMPARE(QApplication::focusWidget(), apri);
    QVERIFY(rig.year->isVisible());
    QTest::keyClick(apri, Qt::Key_Return);
    QVERIFY(rig.year->isHidden());
    QCOMPARE(memory->text(), QStringLiteral("protocollo"));
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno 2023"));
    rig.click("cmdEsci");
    QVERIFY(rig.launcher.isVisible());
    QVERIFY(rig.year->isHidden());

    // The next new year: the same window shown again, with that year.
    clock_::setFixed(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    activate(rig.year.get());
    QCOMPARE(year->text(), QStringLiteral("2025"));
    QCOMPARE(memory->text(), QStringLiteral("avvio"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(year));
    QTest::keyClick(year, Qt::Key_End);
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), QStringLiteral("20"));
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), apri);
    rig.launcher.hide();
    QVERIFY(rig.year->close());  // the title bar: back to the launcher, nothing opened
    QVERIFY(rig.launcher.isVisible());
    QVERIFY(rig.record->isHidden());
    QCOMPARE(rig.text("lblFile"), rig.path("2023.prt"));

    // Third showing: what was typed and left is gone.
    activate(rig.year.get());
    QCOMPARE(year->text(), QStringLiteral("2025"));
    QCOMPARE(memory->text(), QStringLiteral("avvio"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(year));
    QTest::mouseClick(apri, Qt::LeftButton);
    QCOMPARE(rig.record->windowTitle(), QStringLiteral(" Tessarin - Corvamo anno 2025"));
    QCOMPARE(rig.text("lblFile"), rig.path("2025.prt"));
    QCOMPARE(rig.prompter.count(), 0);
}

// The record window is hidden on closing, not destroyed: shown again for
// another year it opens blank, dated today, with the office and operator it
// had when it was closed and no number; its hint line keeps its last text.
void MailLifecycleTest::recordWindowEachShowing() {
    MailRig rig;
    rig.appendRecords("2024.prt", {{{"Numero", "1/2024"},
                                    {"Tipologia", "In uscita"},
                                    {"Categoria", "Lettere"},
                                    {"Oggetto", "Risposta"},
                                    {"Copia", "/doc/risposta.pdf"},
                                    {"File02", "/doc/allegato.pdf"},
                                    {"Desc02", "Allegato"}}});
    const QByteArray archive = rig.bytes("2024.prt");
    const QPointer<QWidget> window(rig.record.get());
    auto* info = rig.rec<QLabel>("panInfo");

    rig.openYear("2024");
    activate(rig.record.get());
    checkOpenedBlank(rig, "2024", "05/03/2024", QString(), QString());
    QCOMPARE(info->text(), kRecordDesign);
    // A stored record on screen, a hint shown, office and operator typed,
    // the focus left in the notes.
    rig.click("cmdPrimo");
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("1"));
    QCOMPARE(rig.text("lblDesc02"), QStringLiteral("Allegato"));
    QVERIFY(rig.rec<QRadioButton>("optUscita")->isChecked());
    QTest::mouseMove(rig.rec("cmdSalva"));
    QCOMPARE(info->text(), kSaveHint);
    rig.type("txtUfficio", QStringLiteral(" Segreteria "));
    rig.type("txtOperatore", QStringLiteral("Rossi"));
    QTest::mouseClick(rig.rec("txtNote"), Qt::LeftButton);
    rig.click("cmdEsci");
    QVERIFY(rig.record->isHidden());
    QVERIFY(rig.launcher.isVisible());
    QCOMPARE(rig.bytes("2024.prt"), archive);  // closing saves nothing

    // Next year, a past year's archive.
    clock_::setFixed(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    rig.openYear("2023");
    QCOMPARE(window.data(), static_cast<QWidget*>(rig.record.get()));
    activate(rig.record.get());
    checkOpenedBlank(rig, "2023", "02/01/2025", "Segreteria", "Rossi");
    QCOMPARE(info->text(), kSaveHint);  // kept across hiding and showing
    QTest::mouseMove(rig.rec("shpBody"), QPoint(3, 3));
    QCOMPARE(info->text(), QString());
    rig.click("cmdNuovo");  // the 2023 archive is new
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("1"));
    rig.type("txtUfficio", QStringLiteral("Protocollo"));
    typeOver(rig.rec<QLineEdit>("txtOperatore"), QString());
    QVERIFY(rig.record->close());  // the title bar
    QCOMPARE(QFileInfo(rig.path("2023.prt")).size(), 0);

    rig.openYear("2024");
    activate(rig.record.get());
    checkOpenedBlank(rig, "2024", "02/01/2025", "Protocollo", QString());
    QCOMPARE(info->text(), QString());  // still empty: no design text again
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("2"));
    QCOMPARE(rig.prompter.count(), 0);
}

// The search, the summary and the export, each opened twice from the record
// window: the first opening is used and changed, the second starts again
// from the window's design, with the hint line's design text.
namespace {
struct TwoOpenings {
    const char* button;
    std::function<void(QDialog*)> first;
    std::function<void(QDialog*)> second;
};

QLabel* panInfo(QDialog* d) {
    return child<QLabel>(d, "panInfo");
}

void click(QDialog* d, const char* name) {
    QTest::mouseClick(child(d, name), Qt::LeftButton);
}

// The pointer moved onto the component; the move is also handed to it
// directly, since the maximised record window beneath may take the
// platform's own.
void hover(QDialog* d, const char* name, const QString& hint) {
    QWidget* w = child(d, name);
    const QPoint at = w->rect().center();
    QTest::mouseMove(w, at);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTRY_COMPARE(panInfo(d)->text(), hint);
}

const QStringList kCriteria = {"txtNumero",  "txtTipologia", "txtDataReg",      "txtOperatore",   "txtCategoria",
                               "txtOggetto", "txtMittente",  "txtDestinatario", "txtRiferimenti", "txtNote"};

QHash<QString, TwoOpenings> twoOpenings() {
    const QString exitHint = QStringLiteral("Esci da questo ambiente di lavoro.");
    return {
        {"search",
         {"cmdTrova",
          [](QDialog* d) {
              activate(d);
              QTest::keyClicks(child(d, "txtOggetto"), QStringLiteral("oggetto"));
              QTest::keyClicks(child(d, "txtNote"), QStringLiteral("nota"));
              click(d, "btnCerca");
              QVERIFY(child(d, "panContainer")->isVisible());
              QTest::keyClicks(child(d, "txtTrova"), QStringLiteral("zz"));
              click(d, "btnChiudi");
          },
          [](QDialog* d) {
              activate(d);
              for (const QString& c : kCriteria) QVERIFY2(child<QLineEdit>(d, c)->text().isEmpty(), qPrintable(c));
              QVERIFY(child(d, "panAvvio")->isVisible());
              QVERIFY(child(d, "panContainer")->isHidden());
              QCOMPARE(child<QListView>(d, "lstRecords")->model()->rowCount(), 0);
              QCOMPARE(child<QLineEdit>(d, "txtTrova")->text(), QString());
              QTRY_COMPARE(QApplication::focusWidget(), child(d, "txtNumero"));
              click(d, "btnAnnulla");
          }}},
        {"summary",
         {"cmdRiepilogo",
          [exitHint](QDialog* d) {
              activate(d);
              QTest::keyClicks(child(d, "txtDataInizio"), QStringLiteral("04/03/2024"));
              click(d, "cmdTrova");
              QCOMPARE(static_cast<TfrmRiepProtocollo*>(d)->grid()->rowCount(), 2);
              hover(d, "cmdEsci", exitHint);
              click(d, "cmdEsci");
          },
          [](QDialog* d) {
              activate(d);
              QCOMPARE(child<QLineEdit>(d, "txtDataInizio")->text(), QString());
              QCOMPARE(child<QLineEdit>(d, "txtDataFine")->text(), QStringLiteral("05/03/2024"));
              RecordGridModel* grid = static_cast<TfrmRiepProtocollo*>(d)->grid();
              QCOMPARE(grid->rowCount(), 10);
              QCOMPARE(grid->cellText(0, 1), QString());
              QCOMPARE(panInfo(d)->text(),
                       QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo."));
              QTRY_COMPARE(QApplication::focusWidget(), child(d, "txtDataInizio"));
              click(d, "cmdEsci");
          }}},
        {"export",
         {"cmdEsporta",
          [exitHint](QDialog* d) {
              activate(d);
              QVERIFY(grids::typeIntoCell(child<QTableView>(d, "grdRecords"), 0, 8, QStringLiteral("Scritto")));
              QTRY_COMPARE(static_cast<TfrmExpProtocollo*>(d)->grid()->cellText(0, 8), QStringLiteral("Scritto"));
              hover(d, "cmdEsci", exitHint);
              click(d, "cmdEsci");
          },
          [](QDialog* d) {
              RecordGridModel* grid = static_cast<TfrmExpProtocollo*>(d)->grid();
              QCOMPARE(grid->rowCount(), 2);
              QCOMPARE(grid->cellText(0, 8), QStringLiteral("Oggetto 1"));
              QCOMPARE(panInfo(d)->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
              click(d, "cmdEsci");
          }}},
    };
}
}  // namespace

void MailLifecycleTest::dialogsStartFromDesignEachOpening_data() {
    QTest::addColumn<QString>("use");
    for (const char* use : {"search", "summary", "export"}) QTest::newRow(use) << QString::fromLatin1(use);
}

void MailLifecycleTest::dialogsStartFromDesignEachOpening() {
    QFETCH(QString, use);
    const TwoOpenings opening = twoOpenings().value(use);
    MailRig rig;
    rig.appendRecords("2024.prt", {{{"Numero", "1"}, {"DataReg", "04/03/2024"}, {"Oggetto", "Oggetto 1"}},
                                   {{"Numero", "2"}, {"DataReg", "05/03/2024"}, {"Oggetto", "Oggetto 2"}}});
    rig.openYear("2024");
    for (const auto& act : {opening.first, opening.second}) {
        ModalDriver driver;
        driver.onNext(act);
        rig.click(opening.button);
        QVERIFY(driver.ran());
        QVERIFY(!driver.leftOpen());
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(rig.prompter.count(), 0);
}

// Every opening of the search searches the year archive open in the record
// window at that moment, with blank criteria: a record saved after a load-back
// is found changed, and after another year is opened only that year's.
void MailLifecycleTest::searchInThreeOpenings() {
    MailRig rig;
    auto letter = [](const char* number, const char* kind, const char* subject) {
        return QHash<QString, QString>{{"Numero", number},
                                       {"Tipologia", kind},
                                       {"DataReg", "04/03/2024"},
                                       {"Categoria", "Lettere"},
                                       {"Oggetto", subject}};
    };
    rig.appendRecords("2024.prt", {letter("1", "In entrata", "Richiesta"), letter("2", "In uscita", "Risposta"),
                                   letter("3", "Interna", "Circolare")});
    rig.appendRecords("2023.prt", {letter("9", "Interna", "Vecchia")});
    auto numbersListed = [](QDialog* d) {
        QStringList numbers;
        auto* list = child<QListView>(d, "lstRecords");
        for (int i = 0; i < list->model()->rowCount(); ++i)
            numbers << list->model()->index(i, 0).data().toString().mid(9, 14).trimmed();
        return numbers;
    };
    rig.openYear("2024");

    ModalDriver driver;
    driver.onNext([&](QDialog* d) {
        activate(d);
        QTest::keyClicks(child(d, "txtTipologia"), QStringLiteral("uscita"));
        click(d, "btnCerca");
        QCOMPARE(numbersListed(d), QStringList{"2"});
        auto* list = child<QListView>(d, "lstRecords");
        const QPoint at(20, list->visualRect(list->model()->index(0, 0)).center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    rig.click("cmdTrova");
    QVERIFY(driver.ran());
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("2"));
    rig.type("txtOggetto", QStringLiteral("Risposta corretta"));
    rig.click("cmdSalva");
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Information);

    driver.onNext([&](QDialog* d) {
        activate(d);
        QCOMPARE(child<QLineEdit>(d, "txtTipologia")->text(), QString());
        QTest::keyClicks(child(d, "txtOggetto"), QStringLiteral("corretta"));
        click(d, "btnCerca");
        QCOMPARE(numbersListed(d), QStringList{"2"});
        click(d, "btnChiudi");
    });
    rig.click("cmdTrova");
    QVERIFY(driver.ran());
    QCOMPARE(rig.text("txtOggetto"), QStringLiteral("Risposta corretta"));

    rig.click("cmdEsci");
    rig.openYear("2023");
    driver.onNext([&](QDialog* d) {
        activate(d);
        click(d, "btnCerca");  // no criterion: every record of the open year
        QCOMPARE(numbersListed(d), QStringList{"9"});
        click(d, "btnChiudi");
    });
    rig.click("cmdTrova");
    QVERIFY(driver.ran());
    QCOMPARE(rig.prompter.count(), 1);
}

TESSARIN_TEST_MAIN(MailLifecycleTest)
#include "tst_maillifecycle.moc"
