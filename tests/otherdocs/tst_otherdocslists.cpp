// The other-documents search window and to-complete list over
// Altri_Documenti.pro written with the program's own storage code.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/ui/AppContext.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "platform/Fonts.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ListFixture.h"
#include "support/WindowGuard.h"

namespace {

using namespace lists;

// Tests two list windows over the other-documents archive: the search window TfrmTrovaAltri and
// the to-complete list TfrmDaCompletare. Each test builds a fresh Fixture, appends records as
// field/value pairs, and opens a window on f.ctx. It then drives the window with typing and
// clicks, and checks the listed lines, the count label, and what f.recordWindow received after a
// double click. kYes is the stored value of a set DaCompletare flag.
const QString kYes = QStringLiteral("S\u00ec");

// Binds ListFixture to otherDocsRegister(), so appended records and the windows use the
// other-documents record layout.
struct Fixture : ListFixture {
    Fixture() : ListFixture(otherDocsRegister()) {}
};

// Types a text; characters the test keyboard lacks are inserted as typed text.
void type(QLineEdit* e, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(e, c.toLatin1());
        else
            e->insert(QString(c));
    }
}

}  // namespace

class OtherDocsListsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void searchWindowLayout();
    void search_data();
    void search();
    void searchLoadBack_data();
    void searchLoadBack();
    void toCompleteLoadsLastEqualRecord();
    void startUpInstanceOnlyCreatesTheArchive();
};

// Both columns must line up: each left edit has the first left edit's x, and each right edit has a
// larger shared x. Each pair sits on one row, and rows grow downward from txtDocumento.
void OtherDocsListsTest::searchWindowLayout() {
    Fixture f;
    TfrmTrovaAltri w(f.ctx);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Trova documenti in archivio"));
    QCOMPARE(w.printTitle(), QStringLiteral("Riepilogo documenti"));
    const QStringList left = {"txtDocumento", "txtProduttore", "txtDestinatario", "txtTipo", "txtRiferimenti"};
    const QStringList right = {"txtProtocollo", "txtDataPro", "txtOggetto", "txtClassificazione", "txtNote"};
    for (int i = 0; i < 5; ++i) {
        auto* l = child<QLineEdit>(&w, left[i]);
        auto* r = child<QLineEdit>(&w, right[i]);
        QVERIFY(l && r);
        QCOMPARE(l->x(), child<QLineEdit>(&w, left[0])->x());
        QCOMPARE(r->x(), child<QLineEdit>(&w, right[0])->x());
        QVERIFY(r->x() > l->x());
        QCOMPARE(l->y(), r->y());
        if (i > 0) QVERIFY(l->y() > child<QLineEdit>(&w, left[i - 1])->y());
    }
    QCOMPARE(child<QLabel>(&w, "lblCampo02")->text(), QStringLiteral("Protocollo n."));
    showAndActivate(&w);
    // The window opens with focus in the first field.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtDocumento"));
    QVERIFY(child<QWidget>(&w, "effDocumento")->isVisible());
}

void OtherDocsListsTest::search_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QStringList>("documents");
    // With nothing typed, every record matches. The names are expected in this order, although
    // they were appended as Verbale, Delibera, Circolare ferie.
    QTest::newRow("all blank") << "txtNote"
                               << "" << QStringList{"Circolare ferie", "Delibera", "Verbale"};
    QTest::newRow("type in capitals") << "txtTipo"
                                      << "CIRCOLARE" << QStringList{"Circolare ferie"};
    // "/2014" matches 03/02/2014 and 01/07/2014 but not 10/10/2015.
    QTest::newRow("year of production") << "txtDataPro"
                                        << "/2014" << QStringList{"Circolare ferie", "Verbale"};
    QTest::newRow("accented capital not folded") << "txtOggetto"
                                                 << "\u00c8" << QStringList{};
    QTest::newRow("accented small letter") << "txtOggetto"
                                           << "\u00e8" << QStringList{"Delibera"};
}

void OtherDocsListsTest::search() {
    QFETCH(QString, edit);
    QFETCH(QString, criterion);
    QFETCH(QStringList, documents);
    Fixture f;
    f.append({{"Documento", "Verbale"}, {"DataPro", "03/02/2014"}, {"Tipo", "Verbale"}});
    f.append({{"Documento", "Delibera"}, {"DataPro", "10/10/2015"}, {"Oggetto", "Ci\u00f2 che \u00e8 deciso"}});
    f.append({{"Documento", "Circolare ferie"}, {"DataPro", "01/07/2014"}, {"Tipo", "Circolare"}});
    TfrmTrovaAltri w(f.ctx);
    showAndActivate(&w);
    type(child<QLineEdit>(&w, edit), criterion);
    QTest::mouseClick(child<QPushButton>(&w, "btnCerca"), Qt::LeftButton);
    QStringList listed;
    // The first 40 characters of a line hold the document name, so trimming leaves just the name
    // to compare.
    for (const QString& line : rows(child<QListView>(&w, "lstRecords"))) listed << line.left(40).trimmed();
    QCOMPARE(listed, documents);
    // The count follows the expected list, for example 0 schede for the accented capital.
    QCOMPARE(child<QLabel>(&w, "lblTrovate")->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(documents.size()));
}

void OtherDocsListsTest::searchLoadBack_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("loaded");
    // Only the "altri" tag sends the double-clicked record to the record window; "atti" or no tag
    // leaves writes at 0.
    QTest::newRow("own tag") << "altri" << true;
    QTest::newRow("deeds tag") << "atti" << false;
    QTest::newRow("no tag") << "" << false;
}

void OtherDocsListsTest::searchLoadBack() {
    QFETCH(QString, tag);
    QFETCH(bool, loaded);
    Fixture f;
    // Names equal in their first 40 characters give equal lines; an empty
    // protocol number ends the line with "  Prot. n. ".
    const QString name = QString(40, QLatin1Char('N'));
    f.append({{"Documento", name + "uno"}, {"DaCompletare", "No"}});
    f.append({{"Documento", name + "due"}, {"DaCompletare", kYes}, {"Fascicolo", "F2"}, {"Desc02", "scansione"}});
    TfrmTrovaAltri w(f.ctx);
    w.setTag(tag);
    showAndActivate(&w);
    QTest::mouseClick(child<QPushButton>(&w, "btnCerca"), Qt::LeftButton);
    auto* list = child<QListView>(&w, "lstRecords");
    // The names differ only after character 40, yet both records are listed as two rows.
    QCOMPARE(rows(list).size(), 2);
    QVERIFY(rows(list)[0].endsWith(QStringLiteral("  Prot. n. ")));
    // A single click only chooses the line; the double click loads it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(selectedRow(list), 1);
    QVERIFY(w.isVisible());
    QCOMPARE(f.recordWindow.writes, 0);
    doubleClickRow(list, 1);
    QVERIFY(!w.isVisible());
    // Row 1 is the second record, so its position shows as 2 and its kYes flag ticks
    // chkDaCompletare.
    if (loaded) {
        QCOMPARE(f.recordWindow.text("txtDocumento"), name + "due");
        QCOMPARE(f.recordWindow.text("txtFascicolo"), QStringLiteral("F2"));
        QCOMPARE(f.recordWindow.text("lblDesc02"), QStringLiteral("scansione"));
        QCOMPARE(f.recordWindow.text("lblPosizione"), QStringLiteral("2"));
        QVERIFY(f.recordWindow.isChecked("chkDaCompletare"));
    } else {
        QCOMPARE(f.recordWindow.writes, 0);
    }
}

// The first two records share Documento and Produttore; only the first and third have DaCompletare
// set, so two rows are listed.
void OtherDocsListsTest::toCompleteLoadsLastEqualRecord() {
    Fixture f;
    f.append({{"Documento", "Relazione"}, {"Produttore", "Ufficio"}, {"DaCompletare", kYes}, {"Note", "prima"}});
    f.append({{"Documento", "Relazione"}, {"Produttore", "Ufficio"}, {"DaCompletare", "No"}, {"Note", "seconda"}});
    f.append({{"Documento", "Relazione"}, {"Produttore", "Altro ufficio"}, {"DaCompletare", kYes}});
    // The box is ticked beforehand, so the final check shows that loading cleared it.
    f.recordWindow.checks.insert(QStringLiteral("chkDaCompletare"), true);
    TfrmDaCompletare w(f.ctx);
    QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo documenti da completare"));
    QCOMPARE(w.printTitle(), QStringLiteral("Riepilogo documenti da completare"));
    showAndActivate(&w);
    auto* list = child<QListView>(&w, "lstRecords");
    const QStringList listed = rows(list);
    QCOMPARE(listed.size(), 2);
    // The row order is not assumed: the row whose line contains "Da: Ufficio " is picked, wherever
    // it appears.
    const int row = listed[0].contains(QStringLiteral("Da: Ufficio ")) ? 0 : 1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    QVERIFY(w.isVisible());  // a single click loads nothing
    QCOMPARE(f.recordWindow.writes, 0);
    doubleClickRow(list, row);
    QVERIFY(!w.isVisible());
    // The double click loads the second record ("seconda", position 2, flag No): the last one
    // equal to the chosen line, even though that record is not flagged.
    QCOMPARE(f.recordWindow.text("txtNote"), QStringLiteral("seconda"));
    QCOMPARE(f.recordWindow.text("lblPosizione"), QStringLiteral("2"));
    QVERIFY(!f.recordWindow.isChecked("chkDaCompletare"));
}

// EnsureArchiveOnly is expected to create the archive and list nothing.
void OtherDocsListsTest::startUpInstanceOnlyCreatesTheArchive() {
    Fixture f;
    TfrmDaCompletare startUp(f.ctx, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
    QVERIFY(QFileInfo(f.archive()).isFile());
    // A fresh archive is an empty file.
    QCOMPARE(QFileInfo(f.archive()).size(), qint64(0));
    f.append({{"Documento", "Relazione"}, {"DaCompletare", kYes}});
    TfrmDaCompletare again(f.ctx, nullptr, RecordListWindow::Creation::EnsureArchiveOnly);
    QCOMPARE(child<QListView>(&again, "lstRecords")->model()->rowCount(), 0);
    // After one append the file holds exactly one record, so the second instance added no bytes,
    // and no message was shown.
    QCOMPARE(QFileInfo(f.archive()).size(), qint64(otherDocsRegister().recordSize));
    QCOMPARE(f.prompter.count(), 0);
}

TESSARIN_TEST_MAIN(OtherDocsListsTest)
#include "tst_otherdocslists.moc"
