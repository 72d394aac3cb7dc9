// Every action of the mail register run twice, as a user repeats it: what the
// second run replaces and what stays from the first - in the year archive's
// bytes, the settings file, the record window's attachment slots, the
// summary's and the export's grid, the exported file and the printed sheet.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "MailRig.h"
#include "common/RecordGridModel.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmRiepProtocollo.h"
#include "platform/Fonts.h"
#include "support/ExpectedTexts.h"
#include "support/ExportFixtures.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/PdfReportPrinter.h"
#include "support/WindowGuard.h"

namespace {

// Where the mail record's fields lie (bytes from the record's start) and the
// record's size.
constexpr int kRecord = 3403;
enum Offset : int {
    Numero = 0,
    Tipologia = 17,
    Categoria = 151,
    Oggetto = 323,
    Note = 911,
    Mittente = 1162,
    File01 = 1897,
    File02 = 2148,
    File03 = 2399,
    Desc01 = 2650,
    Desc02 = 2901,
    Desc03 = 3152,
};

// The text stored in a field of record k (from 0): its length byte's count
// of characters.
QByteArray stored(const QByteArray& archive, int k, Offset field) {
    const qsizetype at = qsizetype(k) * kRecord + field;
    return at < archive.size() ? archive.mid(at + 1, quint8(archive.at(at))) : QByteArray("<no record>");
}

void clickOn(QWidget* window, const char* name) {
    QTest::mouseClick(child(window, name), Qt::LeftButton);
}

// Column 1 (the number) and column 8 (the subject) of each exported row.
QList<QByteArray> numbersAndSubjects(const QByteArray& file) {
    QList<QByteArray> out;
    for (const QByteArrayList& row : fixtures::exportedRows(file))
        out << (row.size() == 18 ? row.at(0) + "|" + row.at(7)
                                 : QByteArray("<row of ") + QByteArray::number(row.size()) + " cells>");
    return out;
}

// The file's end comes once: nothing of a longer earlier export trails it.
void checkWholeFile(const QByteArray& file) {
    QCOMPARE(file.count("</table></body></html>"), 1);
    QVERIFY(file.endsWith("</table></body></html>"));
}

}  // namespace

class MailRepeatsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void saveTwiceThenNuovoTwice();
    void attachmentsAppliedTwiceThenSaved();
    void numberingAppliedTwice();
    void summaryTwiceInOneOpening();
    void exportTwiceWithTypingBetween();
    void printTwice();
};

// The first save appends the record, the second overwrites it in its place
// with the values as they then stand, trimmed; the edits keep what was typed.
// "Nuovo" twice without saving proposes the same number; after a save, the next.
void MailRepeatsTest::saveTwiceThenNuovoTwice() {
    MailRig rig;
    rig.openYear("2024");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("1"));
    rig.type("txtCategoria", QStringLiteral("  Contratti "));
    rig.type("txtOggetto", QStringLiteral(" Rinnovo della locazione dello studio "));
    rig.type("txtNote", QStringLiteral("Prima nota"));
    QTest::mouseClick(rig.rec("optEntrata"), Qt::LeftButton);
    rig.click("cmdSalva");
    QCOMPARE(rig.prompter.last().text, expected::kInserted);
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("1"));
    QByteArray archive = rig.bytes("2024.prt");
    QCOMPARE(archive.size(), kRecord);
    QCOMPARE(stored(archive, 0, Numero), QByteArray("1"));
    QCOMPARE(stored(archive, 0, Tipologia), QByteArray("In entrata"));
    QCOMPARE(stored(archive, 0, Categoria), QByteArray("Contratti"));
    QCOMPARE(stored(archive, 0, Oggetto), QByteArray("Rinnovo della locazione dello studio"));
    QCOMPARE(stored(archive, 0, Note), QByteArray("Prima nota"));

    rig.type("txtOggetto", QStringLiteral("  Rinnovo  "));
    typeOver(rig.rec<QLineEdit>("txtNote"), QString());
    rig.type("txtMittente", QStringLiteral(" Studio Bianchi "));
    QTest::mouseClick(rig.rec("optInterna"), Qt::LeftButton);
    rig.click("cmdSalva");
    QCOMPARE(rig.prompter.count(), 2);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::Information);
    QCOMPARE(rig.prompter.last().text, expected::kUpdated);
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("1"));
    QCOMPARE(rig.text("txtOggetto"), QStringLiteral("  Rinnovo  "));
    QCOMPARE(rig.text("txtCategoria"), QStringLiteral("  Contratti "));
    archive = rig.bytes("2024.prt");
    QCOMPARE(archive.size(), kRecord);
    QCOMPARE(stored(archive, 0, Numero), QByteArray("1"));
    QCOMPARE(stored(archive, 0, Tipologia), QByteArray("Interna"));
    QCOMPARE(stored(archive, 0, Categoria), QByteArray("Contratti"));
    QCOMPARE(stored(archive, 0, Oggetto), QByteArray("Rinnovo"));
    QCOMPARE(stored(archive, 0, Note), QByteArray());
    QCOMPARE(stored(archive, 0, Mittente), QByteArray("Studio Bianchi"));

    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("2"));
    QCOMPARE(rig.text("lblPosizione"), QString());
    rig.type("txtCategoria", QStringLiteral("Fatture"));
    rig.type("txtNumero", QStringLiteral("99"));
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("2"));
    QCOMPARE(rig.text("txtCategoria"), QString());
    QCOMPARE(rig.text("txtMittente"), QString());
    QVERIFY(!rig.rec<QRadioButton>("optInterna")->isChecked());
    rig.type("txtCategoria", QStringLiteral("Fatture"));
    rig.type("txtOggetto", QStringLiteral("Fornitura"));
    QTest::mouseClick(rig.rec("optUscita"), Qt::LeftButton);
    rig.click("cmdSalva");
    QCOMPARE(rig.prompter.last().text, expected::kInserted);
    QCOMPARE(rig.text("lblPosizione"), QStringLiteral("2"));
    const QByteArray two = rig.bytes("2024.prt");
    QCOMPARE(two.size(), 2 * kRecord);
    QCOMPARE(two.left(kRecord), archive);
    QCOMPARE(stored(two, 1, Numero), QByteArray("2"));
    QCOMPARE(stored(two, 1, Mittente), QByteArray());
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("3"));
    QCOMPARE(rig.prompter.count(), 3);
}

// The attachments dialog opened three times on one record: each opening shows
// what the one before applied; "Annulla" changes nothing; the save stores the
// last applied slots, and "Nuovo" empties them.
void MailRepeatsTest::attachmentsAppliedTwiceThenSaved() {
    MailRig rig;
    rig.openYear("2024");
    rig.click("cmdNuovo");
    rig.type("txtCategoria", QStringLiteral("Fatture"));
    rig.type("txtOggetto", QStringLiteral("Fornitura"));
    QTest::mouseClick(rig.rec("optEntrata"), Qt::LeftButton);
    auto slotsShown = [](QDialog* d) {
        QStringList out;
        for (const char* name : {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"})
            out << child<QLineEdit>(d, name)->text();
        return out;
    };
    auto labels = [&rig] {
        QStringList out;
        for (const char* name : {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"})
            out << rig.text(name);
        return out;
    };
    ModalDriver driver;
    auto open = [&](std::function<void(QDialog*)> act) {
        driver.onNext(act);
        rig.click("cmdFile");
        QVERIFY(driver.ran());
        QVERIFY(!driver.leftOpen());
    };

    rig.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/fattura.pdf")});
    open([&](QDialog* d) {
        QCOMPARE(slotsShown(d), QStringList(6));
        clickOn(d, "btnSfoglia01");
        typeOver(child<QLineEdit>(d, "txtDesc01"), QStringLiteral(" Fattura "));
        clickOn(d, "btnApplica");
    });
    QCOMPARE(labels(), (QStringList{"/doc/fattura.pdf", "Fattura", "", "", "", ""}));

    rig.prompter.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/contratto firmato.pdf")});
    open([&](QDialog* d) {
        QCOMPARE(slotsShown(d), (QStringList{"/doc/fattura.pdf", "Fattura", "", "", "", ""}));
        QVERIFY(child(d, "btnApri01")->isEnabled());
        clickOn(d, "imgCancella01");
        clickOn(d, "btnSfoglia02");
        typeOver(child<QLineEdit>(d, "txtDesc02"), QStringLiteral("Contratto"));
        clickOn(d, "btnApplica");
    });
    QCOMPARE(labels(), (QStringList{"", "Fattura", "/doc/contratto firmato.pdf", "Contratto", "", ""}));

    open([&](QDialog* d) {
        QCOMPARE(slotsShown(d), (QStringList{"", "Fattura", "/doc/contratto firmato.pdf", "Contratto", "", ""}));
        typeOver(child<QLineEdit>(d, "txtDesc03"), QStringLiteral("Non applicato"));
        clickOn(d, "imgCancella02");
        clickOn(d, "btnAnnulla");
    });
    QCOMPARE(labels(), (QStringList{"", "Fattura", "/doc/contratto firmato.pdf", "Contratto", "", ""}));

    rig.click("cmdSalva");
    QCOMPARE(rig.prompter.last().text, expected::kInserted);
    const QByteArray archive = rig.bytes("2024.prt");
    QCOMPARE(stored(archive, 0, File01), QByteArray());
    QCOMPARE(stored(archive, 0, File02), QByteArray("/doc/contratto firmato.pdf"));
    QCOMPARE(stored(archive, 0, File03), QByteArray());
    QCOMPARE(stored(archive, 0, Desc01), QByteArray("Fattura"));
    QCOMPARE(stored(archive, 0, Desc02), QByteArray("Contratto"));
    QCOMPARE(stored(archive, 0, Desc03), QByteArray());

    rig.click("cmdNuovo");
    QCOMPARE(labels(), QStringList(6));
    open([&](QDialog* d) {
        QCOMPARE(slotsShown(d), QStringList(6));
        clickOn(d, "btnAnnulla");
    });
}

// The numbering settings changed twice through the record window, then
// changed and cancelled: the settings file after each, and the next "Nuovo".
void MailRepeatsTest::numberingAppliedTwice() {
    MailRig rig;
    rig.appendRecords("2024.prt", {{{"Numero", "1"}}, {{"Numero", "2"}}});
    rig.openYear("2024");
    ModalDriver driver;
    auto change = [&](const QString& shown, bool shownChecked, const QString& typed, const char* button) {
        driver.onNext([&](QDialog* d) {
            activate(d);
            auto* start = child<QLineEdit>(d, "txtInizio");
            QCOMPARE(start->text(), shown);
            QCOMPARE(child<QCheckBox>(d, "chkTipo")->isChecked(), shownChecked);
            typeOver(start, typed);
            clickOn(d, "chkTipo");
            clickOn(d, button);
        });
        rig.click("cmdNumerazione");
        QVERIFY(driver.ran());
        QVERIFY(!driver.leftOpen());
    };
    const QByteArray section = kBom + "[Numerazione Protocollo]\n";

    change("1", false, "5", "btnApplica");
    QCOMPARE(rig.bytes("Brenvale.ini"), section + "Inizio=5\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("7/2024"));

    change("5", true, "20", "btnApplica");
    QCOMPARE(rig.bytes("Brenvale.ini"), section + "Inizio=20\nIndicazione Anno Solare=No\n\n");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("22"));

    change("20", false, "99", "btnAnnulla");
    QCOMPARE(rig.bytes("Brenvale.ini"), section + "Inizio=20\nIndicazione Anno Solare=No\n\n");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), QStringLiteral("22"));
    QCOMPARE(rig.prompter.count(), 0);
}

// Two summaries in one opening, with cells typed into the grid after the
// first: the second replaces every row, typed cells included, and the export
// writes only its rows; typing after that export reaches the next one.
void MailRepeatsTest::summaryTwiceInOneOpening() {
    MailRig rig;
    rig.appendRecords("2024.prt", {{{"Numero", "1"}, {"DataReg", "04/03/2024"}, {"Oggetto", "Oggetto 1"}},
                                   {{"Numero", "2"}, {"DataReg", "05/03/2024"}, {"Oggetto", "Oggetto 2"}},
                                   {{"Numero", "3"}, {"DataReg", "05/03/2024"}, {"Oggetto", "Oggetto 3"}},
                                   {{"Numero", "4"}, {"DataReg", "06/03/2024"}, {"Oggetto", "Oggetto 4"}},
                                   {{"Numero", "5"}, {"DataReg", "07/03/2024"}, {"Oggetto", "Oggetto 5"}}});
    rig.openYear("2024");
    TfrmRiepProtocollo w(rig.ctx, rig.record.get());
    w.show();
    activate(&w);
    auto* view = child<QTableView>(&w, "grdRecords");
    RecordGridModel* grid = w.grid();
    auto summary = [&](const QString& from, const QString& to) {
        typeOver(child<QLineEdit>(&w, "txtDataInizio"), from);
        typeOver(child<QLineEdit>(&w, "txtDataFine"), to);
        clickOn(&w, "cmdTrova");
    };
    auto typeCell = [&](int row, int column, const QString& typed) {
        QVERIFY(grids::typeIntoCell(view, row, column, typed));
        QTRY_COMPARE(grid->cellText(row, column), typed);
    };
    const QString exportFile = rig.path("Protocollo.xls");

    summary("05/03/2024", "07/03/2024");
    QCOMPARE(grid->rowCount(), 4);
    typeCell(0, 8, QStringLiteral("Scritto uno"));
    typeCell(2, 1, QStringLiteral("X4"));
    typeCell(3, 8, QStringLiteral("Scritto quattro"));

    summary("04/03/2024", "05/03/2024");
    QCOMPARE(grid->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(grid->cellText(r, 0), QString::number(r + 1));
        QCOMPARE(grid->cellText(r, 1), QString::number(r + 1));
        QCOMPARE(grid->cellText(r, 8), QStringLiteral("Oggetto %1").arg(r + 1));
    }
    clickOn(&w, "cmdEsporta");
    QByteArray file = fixtures::readFile(exportFile);
    QVERIFY(file.contains("<x:Name>Ormanza</x:Name>"));
    QCOMPARE(numbersAndSubjects(file), (QList<QByteArray>{"1|Oggetto 1", "2|Oggetto 2", "3|Oggetto 3"}));
    checkWholeFile(file);

    typeCell(1, 8, QStringLiteral("Scritto due"));
    clickOn(&w, "cmdEsporta");
    file = fixtures::readFile(exportFile);
    QCOMPARE(numbersAndSubjects(file), (QList<QByteArray>{"1|Oggetto 1", "2|Scritto due", "3|Oggetto 3"}));
    checkWholeFile(file);
    QCOMPARE(rig.prompter.count(), 6);  // two questions and the opening, twice
}

// The export window is filled once, when shown: two exports with typing
// between write the same rows, the second with what was typed, also when
// another workstation has stored a record meanwhile; the archive stays as it
// was.
void MailRepeatsTest::exportTwiceWithTypingBetween() {
    MailRig rig;
    rig.appendRecords("2024.prt", {{{"Numero", "1/2024"}, {"Oggetto", "Richiesta"}},
                                   {{"Numero", "2/2024"}, {"Oggetto", "Risposta"}}});
    rig.openYear("2024");
    TfrmExpProtocollo w(rig.ctx, rig.record.get());
    w.show();
    activate(&w);
    auto* view = child<QTableView>(&w, "grdRecords");
    const QString exportFile = rig.path("Protocollo.xls");

    clickOn(&w, "cmdEsporta");
    const QByteArray first = fixtures::readFile(exportFile);
    QCOMPARE(numbersAndSubjects(first), (QList<QByteArray>{"1/2024|Richiesta", "2/2024|Risposta"}));

    rig.appendRecords("2024.prt", {{{"Numero", "3/2024"}, {"Oggetto", "Altra postazione"}}});
    const QByteArray archive = rig.bytes("2024.prt");
    QVERIFY(grids::typeIntoCell(view, 1, 8, QStringLiteral("Risposta scritta")));
    QTRY_COMPARE(w.grid()->cellText(1, 8), QStringLiteral("Risposta scritta"));
    clickOn(&w, "cmdEsporta");
    const QByteArray second = fixtures::readFile(exportFile);
    QCOMPARE(numbersAndSubjects(second), (QList<QByteArray>{"1/2024|Richiesta", "2/2024|Risposta scritta"}));
    checkWholeFile(second);

    // A shorter file this time: nothing of the longer one trails it.
    QVERIFY(grids::typeIntoCell(view, 0, 1, QStringLiteral("  7/2024 ")));
    QTRY_COMPARE(w.grid()->cellText(0, 1), QStringLiteral("  7/2024 "));
    QVERIFY(grids::typeIntoCell(view, 1, 8, QStringLiteral("Vista")));
    QTRY_COMPARE(w.grid()->cellText(1, 8), QStringLiteral("Vista"));
    clickOn(&w, "cmdEsporta");
    const QByteArray third = fixtures::readFile(exportFile);
    QVERIFY(third.size() < second.size());
    QCOMPARE(numbersAndSubjects(third), (QList<QByteArray>{"7/2024|Richiesta", "2/2024|Vista"}));
    checkWholeFile(third);
    QCOMPARE(rig.bytes("2024.prt"), archive);
}

// Two prints of the record on screen, the record changed between them: the
// second sheet holds the values then on screen, none of the first.
void MailRepeatsTest::printTwice() {
    MailRig rig;
    PdfReportPrinter printer(rig.dir.filePath(QStringLiteral("scheda.pdf")));
    rig.ctx.printer = &printer;
    rig.openYear("2024");
    auto print = [&]() -> QStringList {
        ModalDriver driver;
        driver.onNext([](QDialog* d) { clickOn(d, "btnStampa"); });
        rig.click("cmdStampa");
        if (!driver.ran()) return {QStringLiteral("<no print window>")};
        QStringList lines;
        for (const QString& l : pdfText(printer.path()).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) lines << l.simplified();
        return lines;
    };
    rig.type("txtOggetto", QStringLiteral("Prima lettera"));
    rig.type("txtFormato", QStringLiteral("A4"));
    rig.type("txtPagine", QStringLiteral("3"));
    rig.type("txtMittente", QStringLiteral("Studio Bianchi"));
    const QStringList first = print();
    QVERIFY2(first.contains(QStringLiteral("Oggetto: Prima lettera")), qPrintable(first.join('\n')));
    QVERIFY(first.contains(QStringLiteral("Formato: A4 - N. pagine: 3")));
    QVERIFY(first.contains(QStringLiteral("Mittente: Studio Bianchi")));

    rig.type("txtOggetto", QStringLiteral("Seconda"));
    typeOver(rig.rec<QLineEdit>("txtFormato"), QString());
    typeOver(rig.rec<QLineEdit>("txtMittente"), QString());
    const QStringList second = print();
    QCOMPARE(printer.prints(), 2);
    QVERIFY2(second.contains(QStringLiteral("Oggetto: Seconda")), qPrintable(second.join('\n')));
    QVERIFY(second.contains(QStringLiteral("Formato: - N. pagine: 3")));
    QVERIFY(second.contains(QStringLiteral("Mittente:")));
    QCOMPARE(second.filter(QStringLiteral("Prima")), QStringList());
    QCOMPARE(second.filter(QStringLiteral("Bianchi")), QStringList());
    QCOMPARE(second.size(), first.size());
}

TESSARIN_TEST_MAIN(MailRepeatsTest)
#include "tst_mailrepeats.moc"
