// The deeds register used over time, as the user does: the record window
// shown from the launcher, left and shown again; the lists, the checkers and
// the export opened more than once; every action run twice, with what the
// user typed in between.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "common/Clock.h"
#include "common/ui/PictureButton.h"
#include "platform/Fonts.h"
#include "support/ArchiveRecords.h"
#include "support/DeedsRig.h"
#include "support/ExpectedTexts.h"
#include "support/ExportFixtures.h"
#include "support/GridTyping.h"
#include "support/ListFixture.h"
#include "support/WindowGuard.h"

using deeds::Rig;

namespace {

const QString kCaption = QStringLiteral(" Tessarin - Rere z Adiriridu");
const QString kDesignStatus = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kSaveHint = QStringLiteral("Salva la scheda corrente in archivio.");
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
const QString kYes = QStringLiteral("S\u00ec");

// Every edit of the deeds window, in record order.
const QStringList kEdits = {
    "txtAtto",     "txtTipologia",  "txtLuogo",       "txtDataSti",   "txtUfficio",    "txtDataReg",     "txtCodice",
    "txtDurata",   "txtDataSca",    "txtOggetto",     "txtPrimo",     "txtDataNasc01", "txtLuogoNasc01", "txtCodFisc01",
    "txtSecondo",  "txtDataNasc02", "txtLuogoNasc02", "txtCodFisc02", "txtSoggetti",   "txtImporto",     "txtCauzione",
    "txtModalita", "txtPagine",     "txtAllegati",    "txtNote",      "txtCopia",
};
const QStringList kSlots = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// What the deeds window holds: its edits, the box, the slots and the position.
QStringList snapshot(const Rig& r) {
    QStringList s;
    for (const QString& e : kEdits) s << e + "=" + r.text(e);
    s << QStringLiteral("box=") + (r.get<QCheckBox>("chkDaRegistrare")->isChecked() ? "checked" : "clear");
    for (const QString& l : kSlots) s << l + "=" + r.text(l);
    s << "lblPosizione=" + r.position();
    return s;
}

QStringList blankSnapshot() {
    QStringList s;
    for (const QString& e : kEdits) s << e + "=";
    s << "box=clear";
    for (const QString& l : kSlots) s << l + "=";
    s << "lblPosizione=";
    return s;
}

QStringList listLines(QDialog* d) {
    return lists::rows(child<QListView>(d, "lstRecords"));
}

}  // namespace

class DeedsLifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void cleanup() { clock_::setFixed(QDateTime()); }
    void showingAgain_data();
    void showingAgain();
    void toRegisterListAtEachOpening();
    void searchAtEachOpening();
    void checkerAtEachOpening_data();
    void checkerAtEachOpening();
    void exportTwiceWithTypingBetween();
    void printTwice();
    void attachmentsTwiceThenSaved();
    void saveAndDuplicateTwice();
};

// The window is left in a state, closed one way, and shown again twice; each
// showing starts blank with the focus in the deed's name, and the hint line
// keeps what it last showed.
void DeedsLifecycleTest::showingAgain_data() {
    QTest::addColumn<QString>("left");  // typed, stored, duplicated
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("typed, Esci") << "typed" << false;
    QTest::newRow("stored, title bar") << "stored" << true;
    QTest::newRow("stored, Esci") << "stored" << false;
    QTest::newRow("duplicated, Esci") << "duplicated" << false;
    QTest::newRow("duplicated, title bar") << "duplicated" << true;
}

void DeedsLifecycleTest::showingAgain() {
    QFETCH(QString, left);
    QFETCH(bool, titleBar);
    Rig r;
    QVERIFY(r.open());
    QPointer<QWidget> window(r.deeds.get());
    QCOMPARE(r.deeds->windowTitle(), kCaption);
    QCOMPARE(r.focused(), QStringLiteral("txtAtto"));
    QCOMPARE(r.text("panInfo"), kDesignStatus);
    QVERIFY(!r.launcher->isVisible());

    r.typeRequired(QStringLiteral("Locazione"), QStringLiteral("Rossi"));
    r.type(QStringLiteral("txtNote"), QStringLiteral("da non perdere"));
    r.click(QStringLiteral("chkDaRegistrare"));
    if (left != "typed") {
        r.click(QStringLiteral("cmdSalva"));
        QCOMPARE(r.position(), QStringLiteral("1"));
    }
    if (left == "duplicated") {
        r.click(QStringLiteral("cmdDuplica"));
        QCOMPARE(r.prompter.last().text, expected::kDuplicated);
        QCOMPARE(r.position(), QString());
        r.type(QStringLiteral("txtAtto"), QStringLiteral(" bis"));
    }
    const QByteArray stored = r.archive();
    QTest::mouseMove(r.get("txtAtto"));  // the pointer may rest on Salva already
    QTest::mouseMove(r.get("cmdSalva"));
    QCOMPARE(r.text("panInfo"), kSaveHint);
    r.type(QStringLiteral("txtCodFisc02"), QStringLiteral("x"));
    QCOMPARE(r.inside(QStringLiteral("txtCodFisc02")), kYellow);
    const int messages = r.prompter.count();

    for (int showing = 2; showing <= 3; ++showing) {
        if (titleBar)
            QVERIFY(r.deeds->close());
        else
            r.click(QStringLiteral("cmdEsci"));
        // Hidden, not destroyed; the launcher comes back; nothing is saved or asked.
        QVERIFY(window);
        QVERIFY(!r.deeds->isVisible());
        QVERIFY(r.launcher->isVisible());
        QCOMPARE(r.archive(), stored);
        QCOMPARE(r.prompter.count(), messages);

        QVERIFY2(r.open(), qPrintable(QStringLiteral("showing %1").arg(showing)));
        QCOMPARE(r.deeds.get(), window.data());
        QCOMPARE(r.deeds->windowTitle(), kCaption);
        QCOMPARE(snapshot(r), blankSnapshot());
        QVERIFY(!r.get("btnApri")->isEnabled());
        QCOMPARE(r.focused(), QStringLiteral("txtAtto"));
        QCOMPARE(r.inside(QStringLiteral("txtAtto")), kYellow);
        QCOMPARE(r.inside(QStringLiteral("txtCodFisc02")), kAliceBlue);
        QCOMPARE(r.text("panInfo"), showing == 2 ? kSaveHint : QString());
        QCOMPARE(r.prompter.count(), messages);
        // Left again, differently: the hint line emptied over the body, a
        // deed typed and the focus in another field.
        QTest::mouseMove(r.get("shpBody"), QPoint(4, 4));
        QCOMPARE(r.text("panInfo"), QString());
        r.type(QStringLiteral("txtAtto"), QStringLiteral("Comodato"));
        r.type(QStringLiteral("txtCodFisc02"), QStringLiteral("y"));
    }
    // A save after the last showing appends: nothing of the record left on
    // screen decides where it goes.
    r.click(QStringLiteral("cmdNuovo"));
    r.typeRequired(QStringLiteral("Vendita"), QStringLiteral("Verdi"));
    r.click(QStringLiteral("cmdSalva"));
    QCOMPARE(r.prompter.last().text, expected::kInserted);
    QCOMPARE(r.records(), left == "typed" ? 1 : 2);
    QCOMPARE(r.stored(r.records(), deeds::kAtto), QStringLiteral("Vendita"));
    QCOMPARE(r.stored(r.records(), deeds::kNote), QString());
    QCOMPARE(r.stored(r.records(), deeds::kDaRegistrare), QStringLiteral("No"));
}

// Each opening of the to-register list reads the archive as it is then: a
// deed saved between two openings is listed, one whose flag was cleared is
// not; the find field starts empty each time.
void DeedsLifecycleTest::toRegisterListAtEachOpening() {
    Rig r;
    QVERIFY(r.open());
    r.typeRequired(QStringLiteral("Alfa locazione"), QStringLiteral("Rossi"));
    r.click(QStringLiteral("chkDaRegistrare"));
    r.click(QStringLiteral("cmdSalva"));

    QStringList first, second, third;
    QString findAtOpening = QStringLiteral("<not opened>"), focusAtOpening;
    auto readList = [&](QStringList& lines, std::function<void(QDialog*)> then) {
        ModalDriver driver;
        driver.onNext([&](QDialog* d) {
            lines = listLines(d);
            findAtOpening = child<QLineEdit>(d, "txtTrova")->text();
            focusAtOpening = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            then(d);
        });
        r.click(QStringLiteral("cmdDaRegistrare"));
        QVERIFY(driver.ran());
    };
    readList(first, [](QDialog* d) {
        QTest::keyClicks(child<QLineEdit>(d, "txtTrova"), QStringLiteral("alfa"));
        QTest::mouseClick(child<QPushButton>(d, "btnTrova"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(d, "btnChiudi"), Qt::LeftButton);
    });
    QCOMPARE(first.size(), 1);
    QVERIFY(first.at(0).startsWith(QStringLiteral("Alfa locazione ")));
    QCOMPARE(findAtOpening, QString());
    QCOMPARE(focusAtOpening, QStringLiteral("txtTrova"));

    // Between the openings: a second deed to register, and the first one registered.
    r.click(QStringLiteral("cmdNuovo"));
    r.typeRequired(QStringLiteral("Beta vendita"), QStringLiteral("Verdi"));
    r.click(QStringLiteral("chkDaRegistrare"));
    r.click(QStringLiteral("cmdSalva"));
    r.click(QStringLiteral("cmdPrimo"));
    QCOMPARE(r.text("txtAtto"), QStringLiteral("Alfa locazione"));
    r.click(QStringLiteral("chkDaRegistrare"));
    r.click(QStringLiteral("cmdSalva"));
    QCOMPARE(r.stored(1, deeds::kDaRegistrare), QStringLiteral("No"));

    findAtOpening = QStringLiteral("<not opened>");
    readList(second, [](QDialog* d) {
        auto* list = child<QListView>(d, "lstRecords");
        lists::doubleClickRow(list, 0);
    });
    QCOMPARE(second.size(), 1);
    QVERIFY2(second.at(0).startsWith(QStringLiteral("Beta vendita ")), qPrintable(second.join('|')));
    QCOMPARE(findAtOpening, QString());
    QCOMPARE(focusAtOpening, QStringLiteral("txtTrova"));
    // The line loaded the second deed, checked box and all.
    QCOMPARE(r.position(), QStringLiteral("2"));
    QCOMPARE(r.text("txtAtto"), QStringLiteral("Beta vendita"));
    QVERIFY(r.get<QCheckBox>("chkDaRegistrare")->isChecked());

    // Registered too: the third opening lists nothing.
    r.click(QStringLiteral("chkDaRegistrare"));
    r.click(QStringLiteral("cmdSalva"));
    readList(third, [](QDialog* d) { QTest::mouseClick(child<QPushButton>(d, "btnChiudi"), Qt::LeftButton); });
    QCOMPARE(third, QStringList());
}

// Each opening of the search window starts on blank criteria; each search
// loads its own deed, replacing what the one before loaded.
void DeedsLifecycleTest::searchAtEachOpening() {
    Rig r;
    QVERIFY(r.open());
    r.typeRequired(QStringLiteral("Alfa locazione"), QStringLiteral("Rossi"));
    r.type(QStringLiteral("txtNote"), QStringLiteral("nota di alfa"));
    r.click(QStringLiteral("chkDaRegistrare"));
    r.click(QStringLiteral("cmdSalva"));
    r.click(QStringLiteral("cmdNuovo"));
    r.typeRequired(QStringLiteral("Beta vendita"), QStringLiteral("Verdi"));
    r.click(QStringLiteral("cmdSalva"));
    r.click(QStringLiteral("cmdNuovo"));

    struct Opening {
        bool criteriaShown = false, listHidden = false, waitHidden = false, glow = false;
        QStringList criteria;
        QString focus, found;
    };
    auto search = [&](const QString& typed, bool load) {
        Opening o;
        ModalDriver driver;
        driver.onNext([&](QDialog* d) {
            // The glow follows the focus once the window system has activated the window.
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            o.criteriaShown = child(d, "panAvvio")->isVisible();
            o.listHidden = !child(d, "panContainer")->isVisible();
            o.waitHidden = !child(d, "lblAttendere")->isVisible();
            o.glow = child(d, "effAtto")->isVisible();
            for (QLineEdit* e : child(d, "panAvvio")->findChildren<QLineEdit*>()) o.criteria << e->text();
            o.focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            if (!load) return QTest::mouseClick(child<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
            QTest::keyClicks(child<QLineEdit>(d, "txtAtto"), typed);
            QTest::mouseClick(child<QPushButton>(d, "btnCerca"), Qt::LeftButton);
            o.found = child<QLabel>(d, "lblTrovate")->text();
            lists::doubleClickRow(child<QListView>(d, "lstRecords"), 0);
        });
        r.click(QStringLiteral("cmdTrova"));
        if (!driver.ran()) QTest::qFail("the search window did not open", __FILE__, __LINE__);
        return o;
    };
    for (const auto& [typed, atto, position, note] :
         {std::tuple<QString, QString, QString, QString>{"alfa", "Alfa locazione", "1", "nota di alfa"},
          {"beta", "Beta vendita", "2", ""},
          {"", "Beta vendita", "2", ""}}) {
        const bool load = !typed.isEmpty();
        const Opening o = search(typed, load);
        QVERIFY(o.criteriaShown);
        QVERIFY(o.listHidden);
        QVERIFY(o.waitHidden);
        QCOMPARE(o.criteria, QStringList(10, QString()));
        QCOMPARE(o.focus, QStringLiteral("txtAtto"));
        QVERIFY(o.glow);
        if (load) QCOMPARE(o.found, QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QCOMPARE(r.text("txtAtto"), atto);
        QCOMPARE(r.position(), position);
        QCOMPARE(r.text("txtNote"), note);
        QCOMPARE(r.get<QCheckBox>("chkDaRegistrare")->isChecked(), typed == "alfa");
    }
}

// A checker opened twice starts from its design with the text handed over;
// a wrong length keeps it open, and a corrected text then gets its verdict.
void DeedsLifecycleTest::checkerAtEachOpening_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");    // into the deeds field
    QTest::addColumn<QString>("handed");   // what the checker shows
    QTest::addColumn<QString>("checker");  // its edit
    QTest::addColumn<QString>("lastKey");  // typed in the checker after the length warning
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("tax code") << "txtCodFisc01"
                              << "rccmnl83s18d969"
                              << "RCCMNL83S18D969"
                              << "txtCodFisc"
                              << "h"
                              << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."
                              << QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
    QTest::newRow("VAT number") << "txtCodFisc02"
                                << "0074311015"
                                << "0074311015"
                                << "txtPartitaIva"
                                << "7"
                                << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."
                                << "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                   "E' stato rilasciato dall'Ufficio IVA del Comune di Milano 1.";
}

void DeedsLifecycleTest::checkerAtEachOpening() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, handed);
    QFETCH(QString, checker);
    QFETCH(QString, lastKey);
    QFETCH(QString, length);
    QFETCH(QString, verdict);
    Rig r;
    QVERIFY(r.open());
    r.type(field, typed);
    QCOMPARE(r.text(field), handed);
    const QString button = field == "txtCodFisc01" ? "btnCodFisc01" : "btnCodFisc02";
    const QStringList before = snapshot(r);

    for (int opening = 1; opening <= 3; ++opening) {
        QString shown, focus, afterWrong;
        bool openAfterWrong = false, closed = false;
        QSize size;
        ModalDriver driver;
        driver.onNext([&](QDialog* d) {
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            auto* edit = child<QLineEdit>(d, checker);
            shown = edit->text();
            size = d->size();
            focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            QPointer<QDialog> alive(d);
            if (opening == 2) {  // left at once, with Chiudi
                QTest::mouseClick(child<QPushButton>(d, "btnChiudi"), Qt::LeftButton);
                closed = !alive || !alive->isVisible();
                return;
            }
            QTest::mouseClick(child<QPushButton>(d, "btnControlla"), Qt::LeftButton);
            openAfterWrong = alive && alive->isVisible();
            afterWrong = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            // The missing character typed at the end (a click there: End does
            // nothing in the VAT-number field).
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
            QTest::keyClicks(edit, lastKey);
            QTest::mouseClick(child<QPushButton>(d, "btnControlla"), Qt::LeftButton);
            closed = !alive || !alive->isVisible();
        });
        r.prompter.clear();
        r.click(button);
        QVERIFY(driver.ran());
        const QString when = QStringLiteral("opening %1").arg(opening);
        QVERIFY2(shown == handed, qPrintable(when + ": " + shown));
        QVERIFY2(focus == checker, qPrintable(when + ": " + focus));
        QVERIFY2(closed, qPrintable(when));
        if (opening == 2) {
            QCOMPARE(r.prompter.count(), 0);
        } else {
            QVERIFY2(openAfterWrong, qPrintable(when));
            QCOMPARE(afterWrong, checker);
            QCOMPARE(r.prompter.count(), 2);
            QCOMPARE(r.prompter.shown.at(0).text, length);
            QCOMPARE(r.prompter.shown.at(0).kind, FakePrompter::Kind::Warning);
            QCOMPARE(r.prompter.shown.at(1).text, verdict);
            QCOMPARE(r.prompter.shown.at(1).kind, FakePrompter::Kind::Information);
        }
        // Nothing came back to the deeds window, and no checker is left behind.
        QCOMPARE(snapshot(r), before);
        QVERIFY(r.deeds->findChildren<QDialog*>().isEmpty());
    }
}

// Two exports from one opening of the export window with typing into the
// grid between them: each file holds the grid as it stood, once; the archive
// keeps its own values; a new opening shows the archive again.
void DeedsLifecycleTest::exportTwiceWithTypingBetween() {
    Rig r;
    fixtures::appendRecords(
        r.ctx.path(QStringLiteral("Atti.pro")), deedsRegister(),
        {{{"Atto", "Locazione"}, {"Primo", "Rossi"}, {"Secondo", "Bianchi"}, {"Note", "prima nota"}},
         {{"Atto", "Vendita"}, {"Primo", "Verdi"}, {"Secondo", "Neri"}}});
    const QByteArray archive = r.archive();
    const QString xls = r.ctx.path(QStringLiteral("Atti.xls"));
    QVERIFY(r.open());
    constexpr int kSecondo = 15, kNote = 25;

    QByteArray first, second;
    QString statusAtOpening;
    ModalDriver driver;
    driver.onNext([&](QDialog* d) {
        statusAtOpening = child<QLabel>(d, "panInfo")->text();
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* grid = child<QTableView>(d, "grdRecords");
        auto exportNow = [&] { QTest::mouseClick(child<PictureButton>(d, "cmdEsporta"), Qt::LeftButton); };
        // Typed as the user types, each cell taken before the export.
        auto type = [grid](int row, int column, const QString& text) {
            QVERIFY(grids::typeIntoCell(grid, row, column, text));
            QTRY_COMPARE(grid->model()->index(row, column).data().toString(), text);
        };
        type(0, kSecondo, QStringLiteral("giro uno"));
        exportNow();
        first = fixtures::readFile(xls);
        type(1, kNote, QStringLiteral("nota due"));
        type(0, kSecondo, QStringLiteral("giro due"));
        exportNow();
        second = fixtures::readFile(xls);
        QTest::mouseClick(child<PictureButton>(d, "cmdEsci"), Qt::LeftButton);
    });
    r.click(QStringLiteral("cmdEsporta"));
    QVERIFY(driver.ran());
    QCOMPARE(statusAtOpening, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QCOMPARE(r.prompter.opened, QStringList(2, xls));
    // Each export asked its two questions.
    QStringList asked;
    for (const FakePrompter::Shown& s : r.prompter.shown)
        if (s.kind == FakePrompter::Kind::Question) asked << s.text;
    QCOMPARE(asked,
             (QStringList{expected::kExportAsk, expected::kExportDone, expected::kExportAsk, expected::kExportDone}));

    QVERIFY(first.contains(">giro uno</td>"));
    QVERIFY(first.contains(">prima nota</td>"));
    QVERIFY(!first.contains("nota due"));
    // The second file: the grid as it stood at the second export, once.
    QVERIFY(second.startsWith("<html"));
    QVERIFY(second.endsWith("</html>"));
    QCOMPARE(second.count("<html"), 1);
    QCOMPARE(second.count("<tr>"), 3);
    QVERIFY(second.contains(">giro due</td>"));
    QVERIFY(second.contains(">nota due</td>"));
    QVERIFY(!second.contains("giro uno"));
    QCOMPARE(second.size(), first.size() + qsizetype(QByteArray("nota due").size()));
    QCOMPARE(r.archive(), archive);

    // A new opening fills the grid from the archive: nothing typed before is left.
    QString cellAtOpening;
    ModalDriver again;
    again.onNext([&](QDialog* d) {
        auto* grid = child<QTableView>(d, "grdRecords");
        cellAtOpening = grid->model()->index(0, kSecondo).data().toString();
        QTest::mouseClick(child<PictureButton>(d, "cmdEsporta"), Qt::LeftButton);
        QTest::mouseClick(child<PictureButton>(d, "cmdEsci"), Qt::LeftButton);
    });
    r.click(QStringLiteral("cmdEsporta"));
    QVERIFY(again.ran());
    QCOMPARE(cellAtOpening, QStringLiteral("Bianchi"));
    const QByteArray third = fixtures::readFile(xls);
    QVERIFY(third.contains(">Bianchi</td>"));
    QVERIFY(!third.contains("giro"));
    QVERIFY(!third.contains("nota due"));
    QCOMPARE(r.archive(), archive);
}

// Two record sheets printed one after the other: the second holds the record
// then on screen and the moment of its own print, nothing of the first.
void DeedsLifecycleTest::printTwice() {
    Rig r;
    QVERIFY(r.open());
    auto print = [&] {
        ModalDriver driver;
        driver.onNext([](QDialog* d) { QTest::mouseClick(child<QPushButton>(d, "btnStampa"), Qt::LeftButton); });
        r.click(QStringLiteral("cmdStampa"));
        return driver.ran() ? pdfText(r.printer->path()) : QStringLiteral("<no print window>");
    };
    r.type(QStringLiteral("txtAtto"), QStringLiteral("Locazione primaria"));
    r.type(QStringLiteral("txtTipologia"), QStringLiteral("Affitto"));
    r.type(QStringLiteral("txtCodFisc01"), QStringLiteral("rccmnl83s18d969h"));
    r.type(QStringLiteral("txtNote"), QStringLiteral("Nota stampata"));
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)));
    const QString first = print();
    QVERIFY2(first.contains(QStringLiteral("Locazione primaria")), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("RCCMNL83S18D969H")));
    QVERIFY(first.contains(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 10:11:12")));

    r.click(QStringLiteral("cmdNuovo"));
    r.type(QStringLiteral("txtAtto"), QStringLiteral("Seconda scheda"));
    clock_::setFixed(QDateTime(QDate(2025, 7, 8), QTime(20, 21, 22)));
    const QString second = print();
    QCOMPARE(r.printer->prints(), 2);
    QVERIFY2(second.contains(QStringLiteral("Seconda scheda")), qPrintable(second));
    QVERIFY(second.contains(QStringLiteral("Stampa eseguita in data 08/07/2025 alle ore 20:21:22")));
    for (const char* gone : {"Locazione", "Affitto", "RCCMNL83S18D969H", "Nota stampata", "05/03/2024", "10:11"})
        QVERIFY2(!second.contains(QLatin1String(gone)), gone);
    QVERIFY(second.contains(QStringLiteral("SCHEDA RIASSUNTIVA DELL'ATTO O SCRITTURA")));
}

// The attachments dialog opened twice: the second opening shows what the
// first applied, its changes replace it, and the save stores the last state.
void DeedsLifecycleTest::attachmentsTwiceThenSaved() {
    Rig r;
    QVERIFY(r.open());
    r.typeRequired(QStringLiteral("Locazione"), QStringLiteral("Rossi"));
    auto attach = [&](std::function<void(QDialog*)> act) {
        ModalDriver driver;
        driver.onNext(act);
        r.click(QStringLiteral("cmdFile"));
        QVERIFY(driver.ran());
    };
    auto slotTexts = [&] {
        QStringList s;
        for (const QString& l : kSlots) s << r.text(l);
        return s;
    };

    r.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/atti/contratto firmato.pdf")});
    attach([](QDialog* d) {
        QTest::mouseClick(child<QPushButton>(d, "btnSfoglia01"), Qt::LeftButton);
        QTest::mouseClick(child<QLineEdit>(d, "txtDesc01"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(d, "txtDesc01"), QStringLiteral(" contratto "));
        QTest::mouseClick(child<QPushButton>(d, "btnApplica"), Qt::LeftButton);
    });
    QCOMPARE(slotTexts(), (QStringList{"/atti/contratto firmato.pdf", "contratto", "", "", "", ""}));

    QStringList shownAtSecond;
    bool openEnabled = false;
    r.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/atti/planimetria.pdf")});
    attach([&](QDialog* d) {
        for (const char* e : {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"})
            shownAtSecond << child<QLineEdit>(d, e)->text();
        openEnabled = child<QPushButton>(d, "btnApri01")->isEnabled();
        QTest::mouseClick(child<PictureButton>(d, "imgCancella01"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(d, "btnSfoglia02"), Qt::LeftButton);
        QTest::mouseClick(child<QLineEdit>(d, "txtDesc02"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(d, "txtDesc02"), QStringLiteral("planimetria"));
        QTest::mouseClick(child<QPushButton>(d, "btnApplica"), Qt::LeftButton);
    });
    QCOMPARE(shownAtSecond, (QStringList{"/atti/contratto firmato.pdf", "contratto", "", "", "", ""}));
    QVERIFY(openEnabled);
    const QStringList applied = {"", "contratto", "/atti/planimetria.pdf", "planimetria", "", ""};
    QCOMPARE(slotTexts(), applied);

    // A third opening cancelled after changes leaves the slots as applied.
    attach([](QDialog* d) {
        QTest::mouseClick(child<PictureButton>(d, "imgCancella02"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(d, "btnAnnulla"), Qt::LeftButton);
    });
    QCOMPARE(slotTexts(), applied);

    r.click(QStringLiteral("cmdSalva"));
    QCOMPARE(r.prompter.last().text, expected::kInserted);
    QCOMPARE(r.stored(1, deeds::kFile01), QString());
    QCOMPARE(r.stored(1, deeds::kDesc01), QStringLiteral("contratto"));
    QCOMPARE(r.stored(1, deeds::kFile02), QStringLiteral("/atti/planimetria.pdf"));
    QCOMPARE(r.stored(1, deeds::kDesc02), QStringLiteral("planimetria"));
    QCOMPARE(r.records(), 1);
}

// Save twice (append, then overwrite), duplicate twice (each copy new, each
// save an append), a duplicate of a duplicate not yet saved only warns.
void DeedsLifecycleTest::saveAndDuplicateTwice() {
    Rig r;
    QVERIFY(r.open());
    r.typeRequired(QStringLiteral("Locazione"), QStringLiteral("Rossi"));
    r.click(QStringLiteral("chkDaRegistrare"));
    r.click(QStringLiteral("cmdSalva"));
    QCOMPARE(r.prompter.last().text, expected::kInserted);
    QCOMPARE(r.position(), QStringLiteral("1"));
    r.type(QStringLiteral("txtNote"), QStringLiteral("cambiata"));
    r.click(QStringLiteral("cmdSalva"));
    QCOMPARE(r.prompter.last().text, expected::kUpdated);
    QCOMPARE(r.position(), QStringLiteral("1"));
    QCOMPARE(r.records(), 1);
    QCOMPARE(r.stored(1, deeds::kNote), QStringLiteral("cambiata"));
    const QByteArray original = r.archive();

    for (const QString& suffix : {QStringLiteral(" bis"), QStringLiteral(" ter")}) {
        const int before = r.records();
        r.type(QStringLiteral("txtNote"), QStringLiteral("!"));  // the focus away from the deed's name
        r.click(QStringLiteral("cmdDuplica"));
        QCOMPARE(r.prompter.last().text, expected::kDuplicated);
        QCOMPARE(r.position(), QString());
        QCOMPARE(r.focused(), QStringLiteral("txtAtto"));
        QVERIFY(!r.get<QCheckBox>("chkDaRegistrare")->isChecked());
        // Duplicated again before a save: only the warning, nothing changes.
        const QStringList copy = snapshot(r);
        r.click(QStringLiteral("cmdDuplica"));
        QCOMPARE(r.prompter.last().text, expected::kDuplicateNeedsStored);
        QCOMPARE(snapshot(r), copy);
        r.type(QStringLiteral("txtAtto"), suffix);
        r.click(QStringLiteral("cmdSalva"));
        QCOMPARE(r.prompter.last().text, expected::kInserted);
        QCOMPARE(r.records(), before + 1);
        QCOMPARE(r.position(), QString::number(before + 1));
        QCOMPARE(r.stored(before + 1, deeds::kDaRegistrare), QStringLiteral("No"));
        // A save now overwrites the copy, not the deed it came from.
        r.type(QStringLiteral("txtSecondo"), QStringLiteral("Bianchi"));
        r.click(QStringLiteral("cmdSalva"));
        QCOMPARE(r.prompter.last().text, expected::kUpdated);
        QCOMPARE(r.records(), before + 1);
    }
    QCOMPARE(r.archive().left(deeds::kRecordSize), original);
    QCOMPARE(r.stored(2, deeds::kAtto), QStringLiteral("Locazione bis"));
    QCOMPARE(r.stored(3, deeds::kAtto), QStringLiteral("Locazione bis ter"));
    QCOMPARE(r.stored(3, deeds::kSecondo), QStringLiteral("BianchiBianchi"));
    QCOMPARE(r.stored(3, deeds::kNote), QStringLiteral("cambiata!!"));
}

TESSARIN_TEST_MAIN(DeedsLifecycleTest)
#include "tst_deedslifecycle.moc"
