// The other-documents windows used over time as a user uses them: the record
// window shown, left and shown again; its dialogs opened a second and a third
// time; every action run twice; and every way out of a field.

// Mouse moves go through the window as the windowing system sends them, so
// that they reach the hint handlers of what lies under the pointer.
#define QTEST_QPA_MOUSE_HANDLING
#include <QCheckBox>
#include <QDialog>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "common/ui/PictureButton.h"
#include "otherdocs/AltriWindowFixture.h"
#include "support/ExportFixtures.h"
#include "support/GridTyping.h"
#include "support/ListFixture.h"
#include "support/ModalDriver.h"
#include "support/PdfReportPrinter.h"
#include "support/WindowGuard.h"

using Kind = FakePrompter::Kind;

namespace {
const QString kYes = QStringLiteral("S\u00ec");
const QString kSalvaHint = QStringLiteral("Salva la scheda corrente in archivio.");
const QString kEsciHint = QStringLiteral("Esci da questa schermata di lavoro.");
const QString kExportDesign = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kExportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);

const QStringList kEdits = {
    "txtDocumento",    "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro",         "txtDestinatario",
    "txtIndirizzoDes", "txtDataDes",    "txtOggetto",    "txtTipo",         "txtClassificazione", "txtFascicolo",
    "txtFormato",      "txtPagine",     "txtAllegati",   "txtRiferimenti",  "txtLivello",         "txtSoftware",
    "txtLuogo",        "txtSoggetti",   "txtNote",       "txtCopia"};
const QStringList kSlots = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
const QStringList kCriteria = {"txtDocumento",    "txtProtocollo", "txtProduttore", "txtDataPro",
                               "txtDestinatario", "txtOggetto",    "txtTipo",       "txtClassificazione",
                               "txtRiferimenti",  "txtNote"};

// A stored text field of a record, read by its offset in the record layout.
QByteArray fieldAt(const QByteArray& record, int offset) {
    return record.mid(offset + 1, quint8(record.at(offset)));
}

QHash<QString, QString> doc(const QString& name, const QString& producer, const QString& flag = QStringLiteral("No")) {
    return {{QStringLiteral("Documento"), name},
            {QStringLiteral("Produttore"), producer},
            {QStringLiteral("DataPro"), QStringLiteral("05/03/2024")},
            {QStringLiteral("DaCompletare"), flag}};
}

// Runs `act` on the dialog that the tool button opens and checks that the
// dialog is gone once the record window has it back. Answers through the
// record window's own modal run.
void throughDialog(AltriWindowFixture& f, const char* tool, const std::function<void(QDialog*)>& act) {
    QPointer<QDialog> shown;
    ModalDriver driver;
    driver.onNext([&](QDialog* d) {
        shown = d;
        QVERIFY(QTest::qWaitForWindowActive(d));
        act(d);
    });
    f.click(tool);
    QVERIFY2(driver.ran(), tool);
    QVERIFY2(!shown, "the dialog outlived its opening");
}

void clickButton(QWidget* window, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

// The list window's lines and its selected line.
QListView* listOf(QDialog* d) {
    return child<QListView>(d, "lstRecords");
}

void clickRow(QListView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(20, list->visualRect(list->model()->index(row, 0)).center().y()));
}

void findInList(QDialog* d, const QString& text) {
    auto* find = child<QLineEdit>(d, "txtTrova");
    find->clear();
    QTest::keyClicks(find, text);
    clickButton(d, "btnTrova");
}
}  // namespace

class TestAltriLifecycle : public QObject {
    Q_OBJECT
private slots:
    void showingAgainStartsBlank_data();
    void showingAgainStartsBlank();
    void duplicateTwice();
    void searchWindowStartsBlankEachOpening();
    void toCompleteListShowsTheArchiveAsAtOpening();
    void exportTwiceWithTypingBetween();
    void printTwiceCarriesNothingOfTheFirst();
    void attachmentsAppliedTwiceThenSaved();
    void leavingARecordField_data();
    void leavingARecordField();
    void leavingACriterion_data();
    void leavingACriterion();
};

void TestAltriLifecycle::showingAgainStartsBlank_data() {
    QTest::addColumn<QString>("left");   // the record on screen when the window is left
    QTest::addColumn<bool>("titleBar");  // closed through the title bar, else through cmdEsci
    QTest::newRow("stored, Esci") << "stored" << false;
    QTest::newRow("duplicated, title bar") << "duplicated" << true;
    QTest::newRow("unsaved, Esci") << "unsaved" << false;
    QTest::newRow("unsaved, title bar") << "unsaved" << true;
}

void TestAltriLifecycle::showingAgainStartsBlank() {
    QFETCH(QString, left);
    QFETCH(bool, titleBar);
    AltriWindowFixture f;
    QWidget launcher;
    f.ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
    f.writeArchive({{{"Documento", "Verbale"},
                     {"Produttore", "Condominio"},
                     {"DataPro", "05/03/2024"},
                     {"Copia", "/doc/verbale.pdf"},
                     {"DaCompletare", kYes},
                     {"File01", "/doc/a.pdf"},
                     {"Desc03", "terzo"}}});
    const QByteArray stored = f.archiveBytes();
    if (left == QLatin1String("unsaved")) {
        f.type("txtDocumento", QStringLiteral("Bozza"));
        f.window->setText(QStringLiteral("txtCopia"), QStringLiteral("/doc/bozza.pdf"));
        f.window->setText(QStringLiteral("lblDesc02"), QStringLiteral("descrizione"));
        f.clickFlag();
    } else {
        f.click("cmdPrimo");
        if (left == QLatin1String("duplicated")) f.click("cmdDuplica");
    }
    QTest::mouseClick(f.edit("txtNote"), Qt::LeftButton);
    QTest::keyClicks(f.edit("txtNote"), QStringLiteral("nota"));
    QTest::mouseMove(f.get("cmdSalva"));
    QCOMPARE(f.status(), kSalvaHint);
    f.prompter.clear();

    QPointer<QWidget> window(f.window.get());
    for (int showing = 2; showing <= 3; ++showing) {
        if (titleBar)
            f.window->close();
        else
            f.click("cmdEsci");
        QVERIFY(window);  // hidden, not destroyed
        QVERIFY(!f.window->isVisible());
        QVERIFY(launcher.isVisible());
        launcher.hide();
        f.window->show();
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

        QCOMPARE(f.window->windowTitle(), QStringLiteral(" Tessarin - Diror Ozizizeve"));
        for (const QString& e : kEdits) QVERIFY2(f.window->text(e).isEmpty(), qPrintable(e));
        for (const QString& s : kSlots) QVERIFY2(f.window->text(s).isEmpty(), qPrintable(s));
        QVERIFY(!f.flag());
        QVERIFY(!f.get("btnApri")->isEnabled());
        QCOMPARE(f.position(), QString());
        QCOMPARE(QApplication::focusWidget(), f.get("txtDocumento"));
        QCOMPARE(fillOf(f.get("txtNote")), kAliceBlue);
        // The hint line keeps its last text: the pointer passed over Esci on
        // its way to the click.
        QCOMPARE(f.status(), titleBar ? kSalvaHint : kEsciHint);
        QCOMPARE(f.prompter.count(), 0);  // nothing asked on leaving or showing

        // The blank record is a new one: its save appends after what the
        // earlier showings stored, which stays as it was.
        f.fillRequired(QStringLiteral("Scheda %1").arg(showing));
        f.click("cmdSalva");
        QCOMPARE(f.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
        QCOMPARE(f.position(), QString::number(showing));
        const QByteArray now = f.archiveBytes();
        QCOMPARE(now.size(), showing * 3991);
        QCOMPARE(now.left(3991), stored);
        QCOMPARE(fieldAt(now.mid((showing - 1) * 3991), 0), QStringLiteral("Scheda %1").arg(showing).toLatin1());
        f.prompter.clear();
    }
}

// Twice in a row, the second duplicate meets a new record and only warns;
// saved between, each duplicate appends a record of its own and leaves the
// ones before it as they were.
void TestAltriLifecycle::duplicateTwice() {
    AltriWindowFixture f;
    f.writeArchive({{{"Documento", "Verbale"},
                     {"Produttore", "Condominio"},
                     {"DataPro", "05/03/2024"},
                     {"Copia", "/doc/verbale.pdf"},
                     {"DaCompletare", kYes},
                     {"File01", "/doc/a.pdf"}}});
    const QByteArray original = f.archiveBytes();
    f.click("cmdPrimo");
    f.click("cmdDuplica");
    QCOMPARE(f.prompter.last().kind, Kind::Information);
    f.click("cmdDuplica");
    QCOMPARE(f.prompter.count(), 2);
    QCOMPARE(f.prompter.last().kind, Kind::Warning);
    QVERIFY(f.prompter.last().text.contains(QStringLiteral("soltanto dopo")));
    QCOMPARE(f.edit("txtDocumento")->text(), QStringLiteral("Verbale"));
    QCOMPARE(f.position(), QString());

    f.type("txtNote", QStringLiteral("copia uno"));
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("2"));
    // The second duplicate is made from the first copy, now stored.
    f.clickFlag();
    f.click("cmdDuplica");
    QVERIFY(!f.flag());
    QCOMPARE(f.edit("txtNote")->text(), QStringLiteral("copia uno"));
    f.edit("txtNote")->clear();
    f.type("txtNote", QStringLiteral("copia due"));
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("3"));
    const QByteArray after = f.archiveBytes();
    QCOMPARE(after.size(), 3 * 3991);
    QCOMPARE(after.left(3991), original);
    for (int r = 1; r <= 2; ++r) {
        const QByteArray copy = after.mid(r * 3991, 3991);
        QCOMPARE(fieldAt(copy, 0), QByteArray("Verbale"));
        QCOMPARE(fieldAt(copy, 1980), r == 1 ? QByteArray("copia uno") : QByteArray("copia due"));  // Note
        QCOMPARE(fieldAt(copy, 2231), QByteArray());                                                // Copia
        QCOMPARE(fieldAt(copy, 2482), QByteArray("No"));
        QCOMPARE(fieldAt(copy, 2485), QByteArray());  // File01
    }
}

void TestAltriLifecycle::searchWindowStartsBlankEachOpening() {
    AltriWindowFixture f;
    f.writeArchive({doc("Verbale uno", "Condominio"), doc("Verbale due", "Condominio"), doc("Lettera", "Studio")});
    auto startsBlank = [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Trova documenti in archivio"));
        QVERIFY(child(d, "panAvvio")->isVisible());
        QVERIFY(!child(d, "panContainer")->isVisible());
        QVERIFY(!child(d, "lblAttendere")->isVisible());
        for (const QString& c : kCriteria) QVERIFY2(child<QLineEdit>(d, c)->text().isEmpty(), qPrintable(c));
        QCOMPARE(child<QLineEdit>(d, "txtTrova")->text(), QString());
        QCOMPARE(listOf(d)->model()->rowCount(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), child(d, "txtDocumento"));
        // The criteria panel shows one glow, the first criterion's.
        for (const QString& c : kCriteria)
            QCOMPARE(child(d, QStringLiteral("eff") + c.mid(3))->isVisible(), c == QLatin1String("txtDocumento"));
        QCOMPARE(child<QLabel>(d, "lblMemory")->text(), QStringLiteral("altri"));
    };

    // First opening: a search by name, find in list three times with the
    // same text: the next line each time, wrapping once to the first.
    throughDialog(f, "cmdTrova", [&](QDialog* d) {
        startsBlank(d);
        QTest::keyClicks(child(d, "txtDocumento"), QStringLiteral("verbale"));
        clickButton(d, "btnCerca");
        QVERIFY(!child(d, "panAvvio")->isVisible());
        QListView* list = listOf(d);
        QCOMPARE(lists::rows(list).size(), 2);
        QCOMPARE(child<QLabel>(d, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        QTRY_COMPARE(QApplication::focusWidget(), child(d, "txtTrova"));
        findInList(d, QStringLiteral("verbale"));
        QCOMPARE(lists::selectedRow(list), 0);
        clickButton(d, "btnTrova");
        QCOMPARE(lists::selectedRow(list), 1);
        clickButton(d, "btnTrova");
        QCOMPARE(lists::selectedRow(list), 0);
        clickButton(d, "btnChiudi");
    });

    // Second opening: blank again; a search without criteria lists the whole
    // archive, and the find text of the first opening is new here: with the
    // second line selected it starts from the top and stops at the second.
    throughDialog(f, "cmdTrova", [&](QDialog* d) {
        startsBlank(d);
        clickButton(d, "btnCerca");
        QListView* list = listOf(d);
        const QStringList listed = lists::rows(list);
        QCOMPARE(listed.size(), 3);
        QVERIFY(listed[0].startsWith(QStringLiteral("Lettera ")));
        QVERIFY(listed[1].startsWith(QStringLiteral("Verbale due ")));
        QCOMPARE(child<QLabel>(d, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
        QCOMPARE(child<QLineEdit>(d, "txtTrova")->text(), QString());
        clickRow(list, 1);
        findInList(d, QStringLiteral("verbale"));
        QCOMPARE(lists::selectedRow(list), 1);
        lists::doubleClickRow(list, 1);  // load-back closes the window
    });
    QCOMPARE(f.edit("txtDocumento")->text(), QStringLiteral("Verbale due"));
    QCOMPARE(f.position(), QStringLiteral("2"));

    // Third opening, after a load-back: blank criteria once more; closing it
    // leaves the loaded record on screen.
    throughDialog(f, "cmdTrova", [&](QDialog* d) {
        startsBlank(d);
        clickButton(d, "btnAnnulla");
    });
    QCOMPARE(f.edit("txtDocumento")->text(), QStringLiteral("Verbale due"));
    QCOMPARE(f.position(), QStringLiteral("2"));
}

void TestAltriLifecycle::toCompleteListShowsTheArchiveAsAtOpening() {
    AltriWindowFixture f;
    f.writeArchive({doc("Relazione", "Ufficio", kYes), doc("Circolare", "Ufficio")});
    auto opensOnItsList = [](QDialog* d, const QStringList& names) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Riepilogo documenti da completare"));
        QVERIFY(child(d, "panContainer")->isVisible());
        QCOMPARE(child<QLineEdit>(d, "txtTrova")->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), child(d, "txtTrova"));
        QStringList listed;
        for (const QString& line : lists::rows(listOf(d))) listed << line.left(40).trimmed();
        QCOMPARE(listed, names);
    };

    // First opening: a record flagged meanwhile by another workstation is
    // not listed while the list is open.
    throughDialog(f, "cmdDaCompletare", [&](QDialog* d) {
        opensOnItsList(d, {"Relazione"});
        fixtures::appendRecord(f.archivePath(), otherDocsRegister(),
                               {{"Documento", "Avviso"}, {"Produttore", "Ufficio"}, {"DaCompletare", kYes}});
        findInList(d, QStringLiteral("relazione"));
        QCOMPARE(lists::rows(listOf(d)).size(), 1);
        QCOMPARE(lists::selectedRow(listOf(d)), 0);
        clickButton(d, "btnChiudi");
    });

    // A flagged record saved between the openings.
    f.fillRequired(QStringLiteral("Bando"));
    f.clickFlag();
    f.click("cmdSalva");

    // Second opening: both; the first opening's find text is new again, so the
    // same text finds from the top. Loading the report back lets the user
    // clear its flag.
    throughDialog(f, "cmdDaCompletare", [&](QDialog* d) {
        opensOnItsList(d, {"Avviso", "Bando", "Relazione"});
        clickRow(listOf(d), 1);
        findInList(d, QStringLiteral("relazione"));
        QCOMPARE(lists::selectedRow(listOf(d)), 2);
        lists::doubleClickRow(listOf(d), 2);
    });
    QCOMPARE(f.edit("txtDocumento")->text(), QStringLiteral("Relazione"));
    QVERIFY(f.flag());
    f.clickFlag();
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("1"));

    // Third opening: the record whose flag was cleared is gone.
    throughDialog(f, "cmdDaCompletare", [&](QDialog* d) {
        opensOnItsList(d, {"Avviso", "Bando"});
        clickButton(d, "btnChiudi");
    });
}

void TestAltriLifecycle::exportTwiceWithTypingBetween() {
    AltriWindowFixture f;
    f.writeArchive({doc("Verbale", "Condominio"), doc("Lettera", "Studio")});
    const QString xls = f.ctx.path(QStringLiteral("Altri_Documenti.xls"));
    QByteArray firstRun, secondRun;
    auto exportNow = [&](QDialog* d, QByteArray& file) {
        f.prompter.clear();
        QTest::mouseClick(child(d, "cmdEsporta"), Qt::LeftButton);
        QCOMPARE(f.prompter.count(), 3);  // the two questions, then the file opened
        file = fixtures::readFile(xls);
    };
    auto noteCell = [](QDialog* d, int row) {
        auto* grid = child<QTableView>(d, "grdRecords");
        return grid->model()->index(row, 21).data().toString();
    };

    const QByteArray archive = f.archiveBytes();
    throughDialog(f, "cmdEsporta", [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Esporta archivio altri documenti in Microsoft Excel"));
        QCOMPARE(child<QLabel>(d, "panInfo")->text(), kExportDesign);
        QTest::mouseMove(child(d, "cmdEsporta"));
        QCOMPARE(child<QLabel>(d, "panInfo")->text(), kExportHint);
        exportNow(d, firstRun);
        // Typed into the first row's notes between the two runs.
        QVERIFY(grids::typeIntoCell(child<QTableView>(d, "grdRecords"), 0, 21, QStringLiteral("zq")));
        QTRY_COMPARE(noteCell(d, 0), QStringLiteral("zq"));
        exportNow(d, secondRun);
        QTest::mouseClick(child(d, "cmdEsci"), Qt::LeftButton);
    });
    QVERIFY(firstRun.contains("Verbale") && firstRun.contains("Lettera"));
    QVERIFY(!firstRun.contains("zq"));
    // The second file is the first with the typed note in its place.
    const int note = secondRun.indexOf("zq");
    QVERIFY(note > 0);
    QCOMPARE(secondRun.left(note) + secondRun.mid(note + 2), firstRun);
    QVERIFY(note > secondRun.indexOf("Verbale") && note < secondRun.indexOf("Lettera"));
    QCOMPARE(f.archiveBytes(), archive);

    // The second opening starts from its design text and the archive, not from
    // what was typed: its export gives back the first file whole, the longer
    // second one leaving nothing behind.
    QByteArray thirdRun;
    throughDialog(f, "cmdEsporta", [&](QDialog* d) {
        QCOMPARE(child<QLabel>(d, "panInfo")->text(), kExportDesign);
        QCOMPARE(noteCell(d, 0), QString());
        exportNow(d, thirdRun);
        QTest::mouseClick(child(d, "cmdEsci"), Qt::LeftButton);
    });
    QCOMPARE(thirdRun, firstRun);
    QCOMPARE(f.archiveBytes(), archive);
}

void TestAltriLifecycle::printTwiceCarriesNothingOfTheFirst() {
    AltriWindowFixture f;
    PdfReportPrinter printer(f.dir.filePath(QStringLiteral("sheet.pdf")));
    f.ctx.printer = &printer;
    auto print = [&] {
        throughDialog(f, "cmdStampa", [](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Stampa scheda"));
            clickButton(d, "btnStampa");
        });
        return pdfText(printer.path()).simplified();
    };

    f.type("txtDocumento", QStringLiteral("Verbale Alfa"));
    f.type("txtProtocollo", QStringLiteral("P-17"));
    f.type("txtNote", QStringLiteral("  nota della prima stampa  "));
    const QString first = print();
    QCOMPARE(printer.prints(), 1);
    QVERIFY2(first.contains(QStringLiteral("Verbale Alfa")), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("P-17")));
    QVERIFY(first.contains(QStringLiteral("Note: nota della prima stampa")));

    // The record changed on screen, unsaved: the number and the note emptied.
    f.edit("txtDocumento")->clear();
    f.type("txtDocumento", QStringLiteral("Lettera Beta"));
    f.edit("txtProtocollo")->clear();
    f.edit("txtNote")->clear();
    const QString second = print();
    QCOMPARE(printer.prints(), 2);
    QVERIFY2(second.contains(QStringLiteral("Lettera Beta")), qPrintable(second));
    for (const char* gone : {"Alfa", "P-17", "nota della prima"}) QVERIFY2(!second.contains(QLatin1String(gone)), gone);
    QVERIFY(second.contains(QStringLiteral("SCHEDA RIASSUNTIVA DEL DOCUMENTO")));
    QVERIFY(second.contains(QStringLiteral("Note:")));
    QVERIFY(!QFile::exists(f.archivePath()));  // printing stores nothing
}

void TestAltriLifecycle::attachmentsAppliedTwiceThenSaved() {
    AltriWindowFixture f;
    f.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/primo.pdf")});
    throughDialog(f, "cmdFile", [](QDialog* d) {
        clickButton(d, "btnSfoglia01");
        QTest::keyClicks(child(d, "txtDesc01"), QStringLiteral(" prima descrizione "));
        QTest::keyClicks(child(d, "txtDesc03"), QStringLiteral("terza"));
        clickButton(d, "btnApplica");
    });
    QCOMPARE(f.window->text(QStringLiteral("lblFile01")), QStringLiteral("/doc/primo.pdf"));
    QCOMPARE(f.window->text(QStringLiteral("lblDesc01")), QStringLiteral("prima descrizione"));

    // Second opening: it shows what the first applied; the first path is
    // cleared (its description stays), a second path is chosen, the third
    // description emptied.
    f.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/secondo.pdf")});
    throughDialog(f, "cmdFile", [](QDialog* d) {
        QCOMPARE(child<QLineEdit>(d, "txtFile01")->text(), QStringLiteral("/doc/primo.pdf"));
        QCOMPARE(child<QLineEdit>(d, "txtDesc01")->text(), QStringLiteral("prima descrizione"));
        QCOMPARE(child<QLineEdit>(d, "txtDesc03")->text(), QStringLiteral("terza"));
        QTest::mouseClick(child(d, "imgCancella01"), Qt::LeftButton);
        clickButton(d, "btnSfoglia02");
        child<QLineEdit>(d, "txtDesc03")->clear();
        clickButton(d, "btnApplica");
    });
    // A third opening cancelled changes nothing.
    throughDialog(f, "cmdFile", [](QDialog* d) {
        QCOMPARE(child<QLineEdit>(d, "txtFile02")->text(), QStringLiteral("/doc/secondo.pdf"));
        QTest::mouseClick(child(d, "imgCancella02"), Qt::LeftButton);
        clickButton(d, "btnAnnulla");
    });

    f.fillRequired();
    f.click("cmdSalva");
    const QByteArray record = f.archiveBytes();
    QCOMPARE(record.size(), 3991);
    QCOMPARE(fieldAt(record, 2485), QByteArray());                     // File01
    QCOMPARE(fieldAt(record, 2736), QByteArray("/doc/secondo.pdf"));   // File02
    QCOMPARE(fieldAt(record, 2987), QByteArray());                     // File03
    QCOMPARE(fieldAt(record, 3238), QByteArray("prima descrizione"));  // Desc01
    QCOMPARE(fieldAt(record, 3740), QByteArray());                     // Desc03
}

void TestAltriLifecycle::leavingARecordField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("next");  // where the focus goes
    QTest::newRow("Return") << "txtIndirizzoPro"
                            << "return"
                            << "txtDataPro";
    QTest::newRow("Tab") << "txtSoggetti"
                         << "tab"
                         << "chkDaCompletare";
    QTest::newRow("click on a button") << "txtNote"
                                       << "click btnSfoglia"
                                       << "btnSfoglia";
    QTest::newRow("click on another field") << "txtTipo"
                                            << "click txtOggetto"
                                            << "txtOggetto";
    QTest::newRow("closing the window") << "txtLuogo"
                                        << "close"
                                        << "txtDocumento";
}

void TestAltriLifecycle::leavingARecordField() {
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, next);
    AltriWindowFixture f;
    QLineEdit* e = f.edit(field.toLatin1().constData());
    QTest::mouseClick(e, Qt::LeftButton);
    const QString typed = QStringLiteral("  testo lasciato  ");
    QTest::keyClicks(e, typed);
    QCOMPARE(fillOf(e), kYellow);

    if (way == QLatin1String("return")) {
        QTest::keyClick(e, Qt::Key_Return);
    } else if (way == QLatin1String("tab")) {
        QTest::keyClick(e, Qt::Key_Tab);
    } else if (way.startsWith(QLatin1String("click "))) {
        QTest::mouseClick(f.get(way.mid(6).toLatin1().constData()), Qt::LeftButton);
    } else {
        f.window->close();
        f.window->show();
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    QCOMPARE(QApplication::focusWidget(), f.get(next.toLatin1().constData()));
    QCOMPARE(fillOf(e), kAliceBlue);
    if (auto* nextEdit = qobject_cast<QLineEdit*>(f.get(next.toLatin1().constData())))
        if (nextEdit->objectName() != QLatin1String("txtCopia")) QCOMPARE(fillOf(nextEdit), kYellow);
    // Leaving neither trims nor otherwise changes the text; a new showing
    // empties it.
    QCOMPARE(e->text(), way == QLatin1String("close") ? QString() : typed);
    QCOMPARE(f.prompter.count(), way == QLatin1String("click btnSfoglia") ? 1 : 0);  // the file picker, cancelled
}

void TestAltriLifecycle::leavingACriterion_data() {
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("next");
    QTest::newRow("Return, last to first") << "txtNote"
                                           << "return"
                                           << "txtDocumento";
    QTest::newRow("Return") << "txtDocumento"
                            << "return"
                            << "txtProtocollo";
    QTest::newRow("Tab") << "txtProduttore"
                         << "tab"
                         << "txtDataPro";
    QTest::newRow("click on another criterion") << "txtOggetto"
                                                << "click txtTipo"
                                                << "txtTipo";
    QTest::newRow("click on Cerca") << "txtDocumento"
                                    << "click btnCerca"
                                    << "txtTrova";
}

// A criterion is left with a trailing blank typed: "le " occurs in "Verbale
// uno" but not in "Lettera", so a search shows whether the blank survived.
void TestAltriLifecycle::leavingACriterion() {
    QFETCH(QString, criterion);
    QFETCH(QString, way);
    QFETCH(QString, next);
    AltriWindowFixture f;
    f.writeArchive({doc("Verbale uno", "Condominio"), doc("Lettera", "Condominio")});
    throughDialog(f, "cmdTrova", [&](QDialog* d) {
        auto* e = child<QLineEdit>(d, criterion);
        QWidget* glow = child(d, QStringLiteral("eff") + criterion.mid(3));
        QTest::mouseClick(e, Qt::LeftButton);
        QVERIFY(glow->isVisible());
        QTest::keyClicks(e, QStringLiteral("le "));
        if (way == QLatin1String("return"))
            QTest::keyClick(e, Qt::Key_Return);
        else if (way == QLatin1String("tab"))
            QTest::keyClick(e, Qt::Key_Tab);
        else
            QTest::mouseClick(child(d, way.mid(6)), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), child(d, next));
        QVERIFY(!glow->isVisible());
        if (next.startsWith(QLatin1String("txt")) && next != QLatin1String("txtTrova"))
            QVERIFY(child(d, QStringLiteral("eff") + next.mid(3))->isVisible());
        QCOMPARE(e->text(), QStringLiteral("le "));
        if (criterion == QLatin1String("txtDocumento")) {
            if (way != QLatin1String("click btnCerca")) clickButton(d, "btnCerca");
            const QStringList listed = lists::rows(listOf(d));
            QCOMPARE(listed.size(), 1);
            QVERIFY(listed[0].startsWith(QStringLiteral("Verbale uno")));
            clickButton(d, "btnChiudi");
        } else {
            clickButton(d, "btnAnnulla");
        }
    });
}

TESSARIN_TEST_MAIN(TestAltriLifecycle)
#include "tst_altrilifecycle.moc"
