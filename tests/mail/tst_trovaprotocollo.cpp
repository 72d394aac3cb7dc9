// The mail search window driven through its widgets over a year archive
// written with the program's own storage code.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/ui/AppContext.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "platform/Fonts.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/FakePrompter.h"
#include "support/ListFixture.h"
#include "support/PdfReportPrinter.h"
#include "support/WindowGuard.h"

namespace {

using namespace lists;

// Test fixture: a ListFixture built over the mail register, plus a PDF report printer whose file
// lies in the base's temporary folder. The base is constructed before this member, so dir is ready
// when filePath is called.
struct Fixture : ListFixture {
    PdfReportPrinter printer{dir.filePath(QStringLiteral("stampa.pdf"))};

    // The context only holds the printer's address, so it stays valid while the Fixture lives.
    // Each test declares its window after the Fixture, so the window is destroyed first.
    Fixture() : ListFixture(mailRegister()) { ctx.printer = &printer; }
};

// Performs a full press and release on Cerca. waitTextOnMouseDown shows that the press and the
// release each have their own visible effect.
void clickCerca(QWidget* w) {
    QTest::mouseClick(child<QPushButton>(w, "btnCerca"), Qt::LeftButton);
}

}  // namespace

class TrovaProtocolloTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function.
    void initTestCase() { fonts::installSubstitutions(); }
    void frame();
    void focusAndEnterCycle();
    void search_data();
    void search();
    void waitTextOnMouseDown();
    void failingArchiveKeepsCriteria();
    void missingYearArchiveIsCreated();
    void loadBack_data();
    void loadBack();
};

// Checks the start state: fixed size, no close or min/max buttons, the criteria panel shown and
// the results panel hidden, ten captioned criteria edits, and five buttons.
void TrovaProtocolloTest::frame() {
    Fixture f;
    TfrmTrovaProtocollo w(f.ctx);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Trova documenti protocollati"));
    QCOMPARE(w.size(), QSize(862, 560));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!child<QWidget>(&w, "panAvvio")->isHidden());
    QVERIFY(child<QWidget>(&w, "panContainer")->isHidden());
    QCOMPARE(child<QWidget>(&w, "panAvvio")->size(), QSize(833, 529));
    const QStringList edits = {"txtNumero",  "txtTipologia", "txtDataReg",      "txtOperatore",   "txtCategoria",
                               "txtOggetto", "txtMittente",  "txtDestinatario", "txtRiferimenti", "txtNote"};
    const QStringList captions = {"N. protocollo:",
                                  "Tipologia posta (in entrata, in uscita, interna):",
                                  "Data registrazione (gg/mm/aaaa):",
                                  "Operatore:",
                                  "Categoria:",
                                  "Oggetto:",
                                  "Mittente:",
                                  "Destinatario:",
                                  "Riferimenti:",
                                  "Note:"};
    for (int i = 0; i < 10; ++i) {
        auto* e = child<QLineEdit>(&w, edits[i]);
        QVERIFY2(e, qPrintable(edits[i]));
        // The marker widget's name is "eff" plus the edit name without its first three characters,
        // e.g. txtNumero gives effNumero. Each marker starts hidden.
        QVERIFY(child<QWidget>(&w, "eff" + edits[i].mid(3))->isHidden());
        // The number is zero-padded to two digits: i = 0 gives lblCampo01 and i = 9 gives
        // lblCampo10.
        auto* caption = child<QLabel>(&w, QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(caption->text(), captions[i]);
        // Odd criteria on the left, even on the right, row by row.
        if (i % 2 == 1) {
            auto* left = child<QLineEdit>(&w, edits[i - 1]);
            QVERIFY(e->x() > left->x());
            QCOMPARE(e->y(), left->y());
        }
    }
    QCOMPARE(child<QLabel>(&w, "lblRigo05")->text(), QStringLiteral("Lasciare in bianco tutti gli altri campi."));
    QCOMPARE(child<QLabel>(&w, "lblRigo03")->text(),
             QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    QCOMPARE(child<QLabel>(&w, "lblAttendere")->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
    QVERIFY(child<QLabel>(&w, "lblAttendere")->isHidden());
    QCOMPARE(child<QLabel>(&w, "lblConta")->text(), QStringLiteral("0"));
    QVERIFY(child<QLabel>(&w, "lblConta")->isHidden());
    QVERIFY(child<QLabel>(&w, "lblMemory")->isHidden());
    QCOMPARE(child<QPushButton>(&w, "btnCerca")->text(), QStringLiteral("Cerca"));
    QCOMPARE(child<QPushButton>(&w, "btnAnnulla")->text(), QStringLiteral("Chiudi"));
    QCOMPARE(child<QPushButton>(&w, "btnTrova")->text(), QStringLiteral("Trova"));
    QCOMPARE(child<QPushButton>(&w, "btnStampa")->text(), QStringLiteral("Stampa"));
    QCOMPARE(child<QPushButton>(&w, "btnChiudi")->text(), QStringLiteral("Chiudi"));
    // Exactly five push buttons, none auto-default. The Return checks in focusAndEnterCycle and
    // search expect Return to press no button.
    const QList<QPushButton*> buttons = w.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 5);  // Cerca, Chiudi, Trova, Stampa, Chiudi
    for (QPushButton* b : buttons) QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
    auto* list = child<QListView>(&w, "lstRecords");
    QVERIFY(list->uniformItemSizes());
}

// Return walks the focus through the ten criteria in order. Only the focused edit's eff marker is
// visible.
void TrovaProtocolloTest::focusAndEnterCycle() {
    Fixture f;
    TfrmTrovaProtocollo w(f.ctx);
    showAndActivate(&w);
    const QStringList edits = {"txtNumero",  "txtTipologia", "txtDataReg",      "txtOperatore",   "txtCategoria",
                               "txtOggetto", "txtMittente",  "txtDestinatario", "txtRiferimenti", "txtNote"};
    QCOMPARE(QApplication::focusWidget()->objectName(), edits[0]);
    // i runs from 1 to 10, so with edits[i % 10] the tenth Return expects the focus to wrap from
    // txtNote back to txtNumero.
    for (int i = 1; i <= 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QString now = edits[i % 10];
        QCOMPARE(QApplication::focusWidget()->objectName(), now);
        QVERIFY(child<QWidget>(&w, "eff" + now.mid(3))->isVisible());
        QVERIFY(child<QWidget>(&w, "eff" + edits[i - 1].mid(3))->isHidden());
    }
    QVERIFY(w.isVisible());  // Return presses nothing
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w.isVisible());  // closed only through its own buttons
}

// Each row types up to two criteria. numbers is the protocol numbers expected in the list, and
// active is the expected lblConta value. The expected orders list the numbers as text sort them
// (112, 12, 120, 7), not in append order (12, 112, 120, 7).
void TrovaProtocolloTest::search_data() {
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QStringList>("numbers");  // protocol numbers listed, in list order
    QTest::addColumn<int>("active");
    QTest::newRow("all blank") << ""
                               << ""
                               << ""
                               << "" << QStringList{"112", "12", "120", "7"} << 0;
    // Fields holding only blanks are not counted as active and filter nothing.
    QTest::newRow("blanks only") << "txtNumero"
                                 << "   "
                                 << "txtNote"
                                 << " " << QStringList{"112", "12", "120", "7"} << 0;
    // "in" is found in "In entrata", "In uscita" and "Interna", so a match is a case-insensitive
    // substring test and all four records are listed.
    QTest::newRow("kind letters in") << "txtTipologia"
                                     << "in"
                                     << ""
                                     << "" << QStringList{"112", "12", "120", "7"} << 1;
    QTest::newRow("kind uscita") << "txtTipologia"
                                 << "uscita"
                                 << ""
                                 << "" << QStringList{"112"} << 1;
    QTest::newRow("kind interna") << "txtTipologia"
                                  << "INTERNA"
                                  << ""
                                  << "" << QStringList{"120"} << 1;
    QTest::newRow("month of a date") << "txtDataReg"
                                     << "/03/2024"
                                     << ""
                                     << "" << QStringList{"112", "12"} << 1;
    // "12" occurs inside 12, 112 and 120 but not 7. The blank Note adds no criterion, so active
    // stays 1.
    QTest::newRow("number inside numbers") << "txtNumero"
                                           << "12"
                                           << "txtNote"
                                           << "  " << QStringList{"112", "12", "120"} << 1;
    // Both criteria must match: only 120 has "12" in its number and "circolare" in its subject.
    // Both count, giving active 2.
    QTest::newRow("two criteria") << "txtNumero"
                                  << "12"
                                  << "txtOggetto"
                                  << "circolare" << QStringList{"120"} << 2;
    // The leading blank is kept when matching: " interna" is found after "Circolare", but "
    // circolare" is not at the start of "Circolare interna". Either way the field counts as
    // active.
    QTest::newRow("leading blank, inner word") << "txtOggetto"
                                               << " interna"
                                               << ""
                                               << "" << QStringList{"120"} << 1;
    QTest::newRow("leading blank, first word") << "txtOggetto"
                                               << " circolare"
                                               << ""
                                               << "" << QStringList{} << 1;
}

// Appends four records, then searches with the row's criteria. It checks the counts, the listed
// numbers, the panel switch and where the focus goes after the results appear.
void TrovaProtocolloTest::search() {
    QFETCH(QString, edit1);
    QFETCH(QString, text1);
    QFETCH(QString, edit2);
    QFETCH(QString, text2);
    QFETCH(QStringList, numbers);
    QFETCH(int, active);
    Fixture f;
    f.append({{"Numero", "12"}, {"Tipologia", "In entrata"}, {"DataReg", "05/03/2024"}, {"Oggetto", "Richiesta"}});
    f.append({{"Numero", "112"}, {"Tipologia", "In uscita"}, {"DataReg", "17/03/2024"}, {"Oggetto", "Risposta"}});
    f.append(
        {{"Numero", "120"}, {"Tipologia", "Interna"}, {"DataReg", "02/04/2024"}, {"Oggetto", "Circolare interna"}});
    f.append({{"Numero", "7"}, {"Tipologia", "In entrata"}, {"DataReg", "15/04/2024"}, {"Oggetto", "Invito"}});
    TfrmTrovaProtocollo w(f.ctx);
    w.setTag(QStringLiteral("protocollo"));
    showAndActivate(&w);
    if (!edit1.isEmpty()) QTest::keyClicks(child<QLineEdit>(&w, edit1), text1);
    if (!edit2.isEmpty()) QTest::keyClicks(child<QLineEdit>(&w, edit2), text2);
    clickCerca(&w);

    // A successful search shows no prompt.
    QCOMPARE(f.prompter.count(), 0);
    QCOMPARE(child<QLabel>(&w, "lblConta")->text(), QString::number(active));
    const QStringList listed = rows(child<QListView>(&w, "lstRecords"));
    QStringList listedNumbers;
    // Takes the 14 characters starting at index 9 of each list row, trimmed, as the protocol
    // number.
    for (const QString& line : listed) listedNumbers << line.mid(9, 14).trimmed();
    QCOMPARE(listedNumbers, numbers);
    // lblTrovate counts the listed records, while lblConta counts the active criteria.
    QCOMPARE(child<QLabel>(&w, "lblTrovate")->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(numbers.size()));
    QVERIFY(child<QWidget>(&w, "panContainer")->isVisible());
    QVERIFY(child<QWidget>(&w, "panAvvio")->isHidden());
    // After the search the focus is in the find field and no row is selected.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "txtTrova"));
    QVERIFY(child<QListView>(&w, "lstRecords")->selectionModel()->selectedIndexes().isEmpty());
    // Return in the find field moves to Trova without pressing it.
    QTest::keyClicks(child<QLineEdit>(&w, "txtTrova"), QStringLiteral("zzz"));
    QTest::keyClick(child<QLineEdit>(&w, "txtTrova"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&w, "btnTrova"));
    // Still no prompt: the find for "zzz" was not run by the Return.
    QCOMPARE(f.prompter.count(), 0);
}

// The wait text appears on the mouse press, before Cerca is released. The search runs on the
// release.
void TrovaProtocolloTest::waitTextOnMouseDown() {
    Fixture f;
    TfrmTrovaProtocollo w(f.ctx);
    showAndActivate(&w);
    auto* btnCerca = child<QPushButton>(&w, "btnCerca");
    QTest::mousePress(btnCerca, Qt::LeftButton);
    QVERIFY(child<QLabel>(&w, "lblAttendere")->isVisible());
    QTest::mouseRelease(btnCerca, Qt::LeftButton);
    QVERIFY(child<QWidget>(&w, "panContainer")->isVisible());
    // reject hides the wait text again and empties the result list.
    w.reject();
    QVERIFY(child<QLabel>(&w, "lblAttendere")->isHidden());
    QCOMPARE(child<QListView>(&w, "lstRecords")->model()->rowCount(), 0);
}

// A folder stands where the year archive should be. The search then shows one notice and leaves
// the criteria panel in place. The wait text shown on the press stays visible, and the window
// stays open.
void TrovaProtocolloTest::failingArchiveKeepsCriteria() {
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("2024.prt")));  // a folder where the archive should be
    TfrmTrovaProtocollo w(f.ctx);
    showAndActivate(&w);
    clickCerca(&w);
    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, FakePrompter::Kind::Notice);
    QCOMPARE(f.prompter.last().text, expected::kArchiveAccess);
    QVERIFY(child<QWidget>(&w, "panAvvio")->isVisible());
    QVERIFY(child<QWidget>(&w, "panContainer")->isHidden());
    QVERIFY(child<QLabel>(&w, "lblAttendere")->isVisible());
    QVERIFY(w.isVisible());

    // An empty lblFile names no archive at all: the same message.
    f.recordWindow.lblFile()->setText(QStringLiteral("   "));
    clickCerca(&w);
    QCOMPARE(f.prompter.count(), 2);
    QCOMPARE(f.prompter.last().text, expected::kArchiveAccess);
}

// lblFile is padded with blanks, so the path is trimmed before use. The missing archive is created
// empty and the search lists 0 records.
void TrovaProtocolloTest::missingYearArchiveIsCreated() {
    Fixture f;
    f.recordWindow.lblFile()->setText("  " + f.archive() + "  ");
    TfrmTrovaProtocollo w(f.ctx);
    showAndActivate(&w);
    clickCerca(&w);
    QVERIFY(QFileInfo(f.archive()).isFile());
    QCOMPARE(QFileInfo(f.archive()).size(), qint64(0));
    QCOMPARE(child<QLabel>(&w, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
}

// Each row gives the window tag, the kind stored in both equal records, whether the record window
// is filled, and which radio button is checked afterwards.
void TrovaProtocolloTest::loadBack_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("kind");  // kind stored in the later equal record
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("checked");  // radio button checked afterwards
    QTest::newRow("later equal record, outgoing") << "protocollo"
                                                  << "In uscita" << true << "optUscita";
    // Blanks around the tag still load, so the tag is compared trimmed.
    QTest::newRow("tag with blanks") << "  protocollo "
                                     << "Interna" << true << "optInterna";
    // An unknown kind loads the fields but leaves the preset optEntrata checked.
    QTest::newRow("unknown kind leaves the radios") << "protocollo"
                                                    << "Altro" << true << "optEntrata";
    // Another register's tag fills nothing and leaves the radios as preset.
    QTest::newRow("other register's tag") << "atti"
                                          << "In uscita" << false << "optEntrata";
}

// Records 1 and 3 give identical list rows but differ in Note and the extra fields.
// Double-clicking the first row must load record 3, position 3 counted from 1, so the later equal
// record wins.
void TrovaProtocolloTest::loadBack() {
    QFETCH(QString, tag);
    QFETCH(QString, kind);
    QFETCH(bool, loaded);
    QFETCH(QString, checked);
    Fixture f;
    // The kind is part of the line: the two equal lines share it.
    f.append({{"Numero", "1"}, {"Tipologia", kind}, {"Oggetto", "Uguale"}, {"Note", "prima"}});
    f.append({{"Numero", "2"}, {"Tipologia", "In entrata"}, {"Oggetto", "Diversa"}});
    f.append({{"Numero", "1"},
              {"Tipologia", kind},
              {"Oggetto", "Uguale"},
              {"Note", "seconda"},
              {"Ufficio", "Segreteria"},
              {"File01", "/tmp/a.pdf"},
              {"Desc03", "allegato"}});
    // Presets optEntrata, so a row that sets no radio leaves it checked.
    f.recordWindow.checks.insert(QStringLiteral("optEntrata"), true);

    TfrmTrovaProtocollo w(f.ctx);
    w.setTag(tag);
    showAndActivate(&w);
    QTest::keyClicks(child<QLineEdit>(&w, "txtOggetto"), QStringLiteral("ugual"));
    clickCerca(&w);
    auto* list = child<QListView>(&w, "lstRecords");
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(rows(list)[0], rows(list)[1]);
    doubleClickRow(list, 0);

    // Loading hides the search window and empties the list without any prompt.
    QVERIFY(!w.isVisible());
    QCOMPARE(f.prompter.count(), 0);
    QCOMPARE(list->model()->rowCount(), 0);
    if (!loaded) {
        // writes counts the record window's updates; zero means nothing was filled.
        QCOMPARE(f.recordWindow.writes, 0);
    } else {
        QCOMPARE(f.recordWindow.text("lblPosizione"), QStringLiteral("3"));
        QCOMPARE(f.recordWindow.text("txtNote"), QStringLiteral("seconda"));
        QCOMPARE(f.recordWindow.text("txtUfficio"), QStringLiteral("Segreteria"));
        QCOMPARE(f.recordWindow.text("lblFile01"), QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(f.recordWindow.text("lblDesc03"), QStringLiteral("allegato"));
        // The records have no DataReg, so the field loads empty.
        QCOMPARE(f.recordWindow.text("txtDataReg"), QString());
    }
    // Exactly one of the three kind radios is checked, and it is the row's expected one.
    for (const QString& opt : {"optEntrata", "optUscita", "optInterna"})
        QCOMPARE(f.recordWindow.isChecked(opt), opt == checked);
}

TESSARIN_TEST_MAIN(TrovaProtocolloTest)
#include "tst_trovaprotocollo.moc"
