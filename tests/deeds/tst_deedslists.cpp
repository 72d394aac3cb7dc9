// The deeds search window and the to-register list driven through their
// widgets over Atti.pro written with the program's own storage code.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/ui/AppContext.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmTrovaAtti.h"
#include "platform/Fonts.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ListFixture.h"
#include "support/WindowGuard.h"

namespace {

using namespace lists;

// The affirmative flag text, with the accented i written as a Unicode escape so the source file's
// encoding cannot alter it; flagged records must carry exactly this string to be treated as
// marked.
const QString kYes = QStringLiteral("S\u00ec");

// The shared list fixture set to the deeds register layout, so append stores deed records, and
// recordWindow and prompter record what the windows under test do to the deeds window and to the
// user.
struct Fixture : ListFixture {
    Fixture() : ListFixture(deedsRegister()) {}
};

}  // namespace

class DeedsListsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so the font substitutions are in place before any
    // window lays out the widgets whose geometry is compared below.
    void initTestCase() { fonts::installSubstitutions(); }
    void searchWindowValues();
    void searchLoadsIntoDeedsWindow_data();
    void searchLoadsIntoDeedsWindow();
    void toRegisterListsFlaggedDeeds();
    void toRegisterLoadsLaterEqualRecord();
    void startUpInstanceDoesNotReadTheArchive();
    void listFailureIsSilent();
    void findInList_data();
    void findInList();
    void findOnEmptyList();
    void doubleClickWithoutSelectionCloses();
};

// Checks the search window's titles, that every criterion edit has a companion "eff" widget, the
// two-column layout, and the focus cycle driven by Return.
void DeedsListsTest::searchWindowValues() {
    Fixture f;
    TfrmTrovaAtti w(f.ctx);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Trova atti e scritture in archivio"));
    QCOMPARE(w.printTitle(), QStringLiteral("Riepilogo atti e scritture"));
    // The order of this list matters twice: consecutive pairs form the layout rows, and the Return
    // key must visit the edits in this sequence.
    const QStringList edits = {"txtAtto",      "txtDataSti", "txtTipologia", "txtCodice",  "txtPrimo",
                               "txtCodFisc01", "txtSecondo", "txtCodFisc02", "txtOggetto", "txtNote"};
    for (int i = 0; i < edits.size(); ++i) {
        QVERIFY2(w.findChild<QLineEdit*>(edits[i]), qPrintable(edits[i]));
        // The companion name swaps the "txt" prefix for "eff", so "txtAtto" must be matched by a
        // widget named "effAtto".
        QVERIFY(w.findChild<QWidget*>("eff" + edits[i].mid(3)));
    }
    QCOMPARE(child<QLabel>(&w, "lblCampo06")->text(), QStringLiteral("Codice fiscale primo firmatario:"));
    // Two columns, the odd criteria on the left and the even on the right,
    // row by row.
    const QRect first = child<QLineEdit>(&w, edits[0])->geometry();
    const QRect second = child<QLineEdit>(&w, edits[1])->geometry();
    QVERIFY(second.left() > first.right());
    QCOMPARE(second.top(), first.top());
    for (int i = 0; i < edits.size(); ++i) {
        const QRect e = child<QLineEdit>(&w, edits[i])->geometry();
        // An odd index belongs to the right column: for i = 3 ("txtCodice") the left edge must
        // equal that of "txtDataSti", while i = 4 ("txtPrimo") lines up with "txtAtto".
        QCOMPARE(e.left(), i % 2 ? second.left() : first.left());
        // Each edit sits below the one two places back, i.e. the same column one row higher, so
        // rows never overlap.
        if (i >= 2) QVERIFY2(e.top() > child<QLineEdit>(&w, edits[i - 2])->geometry().bottom(), qPrintable(edits[i]));
        if (i % 2) QCOMPARE(e.top(), child<QLineEdit>(&w, edits[i - 1])->geometry().top());
    }
    showAndActivate(&w);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "txtAtto"));
    // Return runs through the criteria in their order, from the last back to the first.
    for (int i = 0; i < edits.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The modulo closes the cycle: at i = 9 Return on "txtNote" must bring focus back to index
        // 0, "txtAtto".
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, edits[(i + 1) % edits.size()]));
    }
}

// Columns: the tag set on the search window, the flag stored in the first record, whether the
// double-click loads that record, and the expected state of a checkbox that starts checked.
void DeedsListsTest::searchLoadsIntoDeedsWindow_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("checked");
    QTest::newRow("flag Sì checks") << "atti" << kYes << true << true;
    QTest::newRow("flag No clears") << "atti"
                                    << "No" << true << false;
    QTest::newRow("other text leaves it") << "atti"
                                          << "??" << true << true;
    QTest::newRow("mail tag loads nothing") << "protocollo" << kYes << false << true;
}

void DeedsListsTest::searchLoadsIntoDeedsWindow() {
    QFETCH(QString, tag);
    QFETCH(QString, flag);
    QFETCH(bool, loaded);
    QFETCH(bool, checked);
    Fixture f;
    // Only the first record's tax code contains "rssmra" regardless of case, so the search must
    // return exactly one row.
    f.append({{"Atto", "Locazione"}, {"Primo", "Rossi"}, {"CodFisc01", "RSSMRA80A01H501U"}, {"DaRegistrare", flag}});
    f.append({{"Atto", "Vendita"}, {"Primo", "Verdi"}});
    // Starting the checkbox as checked lets the "other text" row show the box is left alone rather
    // than cleared, and the mail-tag row show nothing is touched.
    f.recordWindow.checks.insert(QStringLiteral("chkDaRegistrare"), true);
    TfrmTrovaAtti w(f.ctx);
    w.setTag(tag);
    showAndActivate(&w);
    // Tax codes stored in capitals are found typed in small letters.
    QTest::keyClicks(child<QLineEdit>(&w, "txtCodFisc01"), QStringLiteral("rssmra"));
    QTest::mouseClick(child<QPushButton>(&w, "btnCerca"), Qt::LeftButton);
    auto* list = child<QListView>(&w, "lstRecords");
    QCOMPARE(list->model()->rowCount(), 1);
    doubleClickRow(list, 0);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.recordWindow.text("txtAtto"), loaded ? QStringLiteral("Locazione") : QString());
    // lblPosizione shows the loaded record's position counted from 1, here the first record
    // appended.
    QCOMPARE(f.recordWindow.text("lblPosizione"), loaded ? QStringLiteral("1") : QString());
    QCOMPARE(f.recordWindow.isChecked("chkDaRegistrare"), checked);
}

// Only records whose flag is exactly the affirmative text are listed; "No" and a missing flag are
// both left out, and the two that remain are expected in case-insensitive order, "alfa" before
// "Zeta", although a plain code-point order would put "Z" first.
void DeedsListsTest::toRegisterListsFlaggedDeeds() {
    Fixture f;
    f.append({{"Atto", "Zeta"}, {"DaRegistrare", kYes}});
    f.append({{"Atto", "Beta"}, {"DaRegistrare", "No"}});
    f.append({{"Atto", "Gamma"}});
    f.append({{"Atto", "alfa"}, {"DaRegistrare", kYes}});
    TfrmDaRegistrare w(f.ctx);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo atti e scritture da registrare"));
    QCOMPARE(w.printTitle(), QStringLiteral("Riepilogo atti e scritture da registrare"));
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("panAvvio")));
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("lblTrovate")));
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("lblMemory")));
    auto* list = child<QListView>(&w, "lstRecords");
    const QStringList listed = rows(list);
    QCOMPARE(listed.size(), 2);
    QVERIFY(listed[0].startsWith(QStringLiteral("alfa ")));
    QVERIFY(listed[1].startsWith(QStringLiteral("Zeta ")));

    // Not refreshed while open.
    f.append({{"Atto", "Nuovo"}, {"DaRegistrare", kYes}});
    showAndActivate(&w);
    QVERIFY(!child<QWidget>(&w, "panContainer")->isHidden());
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&w, "txtTrova"));
    QCOMPARE(list->model()->rowCount(), 2);
    // Return in the search text moves focus to the Trova button instead of starting a search.
    QTest::keyClick(child<QLineEdit>(&w, "txtTrova"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(&w, "btnTrova"));
    QTest::mouseClick(child<QPushButton>(&w, "btnChiudi"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    // Closing the window empties its list model.
    QCOMPARE(list->model()->rowCount(), 0);
}

// The first and third records agree on Atto and Primo; choosing the listed row must load the later
// one, at position 3, whose "No" flag clears the checkbox.
void DeedsListsTest::toRegisterLoadsLaterEqualRecord() {
    Fixture f;
    f.append({{"Atto", "Comodato"}, {"Primo", "Neri"}, {"DaRegistrare", kYes}, {"Note", "da registrare"}});
    f.append({{"Atto", "Altro"}, {"DaRegistrare", kYes}});
    f.append({{"Atto", "Comodato"}, {"Primo", "Neri"}, {"DaRegistrare", "No"}, {"Note", "gia registrato"}});
    f.recordWindow.checks.insert(QStringLiteral("chkDaRegistrare"), true);
    TfrmDaRegistrare w(f.ctx);
    showAndActivate(&w);
    auto* list = child<QListView>(&w, "lstRecords");
    QCOMPARE(rows(list).size(), 2);
    // The row is looked up by pattern, so the test does not depend on where the sort places
    // "Comodato".
    doubleClickRow(list, rows(list).indexOf(QRegularExpression(QStringLiteral("^Comodato.*"))));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.recordWindow.text("txtNote"), QStringLiteral("gia registrato"));
    QCOMPARE(f.recordWindow.text("lblPosizione"), QStringLiteral("3"));
    QVERIFY(!f.recordWindow.isChecked("chkDaRegistrare"));
}

void DeedsListsTest::startUpInstanceDoesNotReadTheArchive() {
    Fixture f;
    {
        // In the start-up creation mode the window only makes sure the archive file exists,
        // creating it empty, without reading it.
        TfrmDaRegistrare w(f.ctx, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
        QVERIFY(QFileInfo(f.archive()).isFile());
        QCOMPARE(QFileInfo(f.archive()).size(), qint64(0));
    }
    f.append({{"Atto", "Locazione"}, {"DaRegistrare", kYes}});
    // Even with a flagged record present, the start-up instance lists nothing, while a normally
    // built window on the same archive lists it.
    TfrmDaRegistrare startUp(f.ctx, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
    QCOMPARE(child<QListView>(&startUp, "lstRecords")->model()->rowCount(), 0);
    TfrmDaRegistrare opened(f.ctx);
    QCOMPARE(child<QListView>(&opened, "lstRecords")->model()->rowCount(), 1);
    QCOMPARE(f.prompter.count(), 0);
}

void DeedsListsTest::listFailureIsSilent() {
    Fixture f;
    // A directory named like the archive makes it unreadable as a file; both constructions must
    // then come up with an empty list and no prompt to the user.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Atti.pro")));
    TfrmDaRegistrare startUp(f.ctx, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
    TfrmDaRegistrare w(f.ctx);
    QCOMPARE(child<QListView>(&w, "lstRecords")->model()->rowCount(), 0);
    QCOMPARE(f.prompter.count(), 0);
}

// Rows give the row selected by a click beforehand, the texts searched in turn, and the row
// selected after each search: in "wrapping once", "alfa" matches row 0 ("Alfa uno") and row 2
// ("Gamma alfa"), so the third search wraps back to 0.
void DeedsListsTest::findInList_data() {
    QTest::addColumn<int>("selectBefore");   // -1: none
    QTest::addColumn<QStringList>("finds");  // texts typed, one click on Trova each
    QTest::addColumn<QList<int>>("selections");
    // Listed in order: Alfa uno, Beta, Gamma alfa, Omega
    QTest::newRow("new text from the top") << 3 << QStringList{"alfa"} << QList<int>{0};
    QTest::newRow("same text again, wrapping once") << -1 << QStringList{"alfa", "alfa", "alfa"} << QList<int>{0, 2, 0};
    QTest::newRow("text in one line stays") << -1 << QStringList{"BETA", "BETA"} << QList<int>{1, 1};
    QTest::newRow("text nowhere leaves the selection") << 2 << QStringList{"zeta"} << QList<int>{2};
    QTest::newRow("empty text selects the first line") << -1 << QStringList{""} << QList<int>{0};
    QTest::newRow("new text after another") << -1 << QStringList{"gamma", "alfa"} << QList<int>{2, 0};
}

void DeedsListsTest::findInList() {
    QFETCH(int, selectBefore);
    QFETCH(QStringList, finds);
    QFETCH(QList<int>, selections);
    Fixture f;
    // Appended in reverse order, so the check below proves the list is sorted rather than kept in
    // archive order.
    for (const char* name : {"Omega", "Gamma alfa", "Beta", "Alfa uno"})
        f.append({{"Atto", name}, {"DaRegistrare", kYes}});
    TfrmDaRegistrare w(f.ctx);
    showAndActivate(&w);
    auto* list = child<QListView>(&w, "lstRecords");
    QVERIFY(rows(list)[2].startsWith(QStringLiteral("Gamma alfa")));
    // Clicks 20 pixels in at the vertical centre of the requested row, selecting it the way a user
    // would.
    if (selectBefore >= 0)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(20, list->visualRect(list->model()->index(selectBefore, 0)).center().y()));
    QCOMPARE(selectedRow(list), selectBefore);
    auto* txtTrova = child<QLineEdit>(&w, "txtTrova");
    for (int i = 0; i < finds.size(); ++i) {
        // Clearing first makes each search use only its own text, which decides whether the search
        // continues from the selection or starts again from the top.
        txtTrova->clear();
        QTest::keyClicks(txtTrova, finds[i]);
        QTest::mouseClick(child<QPushButton>(&w, "btnTrova"), Qt::LeftButton);
        QCOMPARE(selectedRow(list), selections[i]);
    }
    QCOMPARE(f.prompter.count(), 0);
}

// Searching an empty list must raise exactly one notice with this text.
void DeedsListsTest::findOnEmptyList() {
    Fixture f;
    TfrmDaRegistrare w(f.ctx);
    showAndActivate(&w);
    QTest::keyClicks(child<QLineEdit>(&w, "txtTrova"), QStringLiteral("x"));
    QTest::mouseClick(child<QPushButton>(&w, "btnTrova"), Qt::LeftButton);
    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, FakePrompter::Kind::Notice);
    QCOMPARE(f.prompter.last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void DeedsListsTest::doubleClickWithoutSelectionCloses() {
    Fixture f;
    TfrmDaRegistrare w(f.ctx);
    showAndActivate(&w);
    auto* list = child<QListView>(&w, "lstRecords");
    // The point (20, 20) falls on no row of the empty list; the double-click must still close the
    // window, without writing to the deeds window or prompting.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.recordWindow.writes, 0);
    QCOMPARE(f.prompter.count(), 0);
}

TESSARIN_TEST_MAIN(DeedsListsTest)
#include "tst_deedslists.moc"
