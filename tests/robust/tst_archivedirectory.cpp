// An archive path taken by a directory, through the real windows of the three
// registers: every operation reports or ignores the failure as its window
// does, the window keeps what it showed and the directory is left alone.
#include <QListView>
#include <QtTest>

#include "RegisterRig.h"
#include "platform/Fonts.h"
#include "support/WindowGuard.h"

using namespace robust;

namespace {

// Creates an empty directory where the register's archive file would be. On failure, QVERIFY
// returns only from this helper: the failure is recorded, but the calling test goes on.
void makeArchiveDirectory(const RegisterRig& rig) {
    QVERIFY(QDir().mkdir(rig.archivePath()));
}

// The archive path must still be a directory and hold no entry of any kind, hidden and system ones
// included. NoDotAndDotDot leaves out the "." and ".." entries that every directory lists, so an
// untouched directory counts as empty.
void checkDirectoryUntouched(const RegisterRig& rig) {
    QVERIFY(QFileInfo(rig.archivePath()).isDir());
    QVERIFY(QDir(rig.archivePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

}  // namespace

// Each data function builds the rows, mostly one per register. Every test slot then runs once per
// row, with a fresh RegisterRig.
class ArchiveDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any window of any test is built.
    void initTestCase() { fonts::installSubstitutions(); }
    void recordOperations_data();
    void recordOperations();
    void duplicate_data();
    void duplicate();
    void search_data();
    void search();
    void todoList_data();
    void todoList();
    void exportGrid_data();
    void exportGrid();
    void summary();
};

void ArchiveDirectoryTest::recordOperations_data() {
    QTest::addColumn<Reg>("reg");
    QTest::addColumn<QString>("tool");
    // Three registers times five tools gives fifteen rows, named like "mail cmdSalva".
    const QPair<Reg, const char*> regs[] = {{Reg::Mail, "mail"}, {Reg::Deeds, "deeds"}, {Reg::Other, "other"}};
    for (const auto& r : regs)
        for (const char* tool : {"cmdSalva", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            QTest::addRow("%s %s", r.second, tool) << r.first << QString::fromLatin1(tool);
    // A sixteenth row: only the mail register is tried with cmdNuovo, the numbering case.
    QTest::addRow("mail cmdNuovo") << Reg::Mail << QStringLiteral("cmdNuovo");
}

// Save, browse and the mail numbering: the access message as an error, the
// window as it was.
void ArchiveDirectoryTest::recordOperations() {
    QFETCH(Reg, reg);
    QFETCH(QString, tool);
    RegisterRig rig(reg);
    makeArchiveDirectory(rig);
    // The directory exists before the window opens, so opening already meets it.
    rig.open();
    // Filling the required fields first means a save gets past its own checks and reaches the
    // archive.
    rig.fillRequired();
    // Taken after filling and before the click, so any change the failed operation makes to a
    // field shows up in the comparison.
    const auto before = rig.snapshot();
    // Clearing here means only messages raised by the click are counted.
    rig.prompter.clear();

    rig.click(tool);

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Error"));
    QCOMPARE(rig.prompter.last().text, kAccess);
    QCOMPARE(rig.snapshot(), before);
    // An empty position means the window shows no record number after the failure.
    QCOMPARE(rig.position(), QString());
    QVERIFY(rig.window->isVisible());
    checkDirectoryUntouched(rig);
}

void ArchiveDirectoryTest::duplicate_data() {
    QTest::addColumn<Reg>("reg");
    QTest::newRow("deeds") << Reg::Deeds;
    QTest::newRow("other") << Reg::Other;
}

// A stored record on screen whose archive has since become a directory: the
// duplicate clears what it clears and warns with the access message.
void ArchiveDirectoryTest::duplicate() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    // A real one-record archive, so cmdPrimo can load record 1 before the path is swapped for a
    // directory.
    QVERIFY(writeBytes(rig.archivePath(), records(reg, 1)));
    rig.open();
    rig.click(QStringLiteral("cmdPrimo"));
    QCOMPARE(rig.position(), QStringLiteral("1"));
    rig.window->setText(QStringLiteral("txtCopia"), QStringLiteral("/documenti/copia.pdf"));
    rig.window->setText(QStringLiteral("lblFile02"), QStringLiteral("/documenti/allegato.pdf"));
    rig.window->setChecked(rig.description().flagComponent, true);
    // The record stays on screen while its archive file is replaced by an empty directory.
    QVERIFY(QFile::remove(rig.archivePath()));
    makeArchiveDirectory(rig);
    // The expected state starts from the current screen. Only the fields the duplicate clears are
    // changed: both attachment paths, the flag and the position.
    auto expected = rig.snapshot();
    expected[QStringLiteral("txtCopia")] = QString();
    expected[QStringLiteral("lblFile02")] = QString();
    expected[rig.description().flagComponent] = QStringLiteral("clear");
    expected[QStringLiteral("lblPosizione")] = QString();
    rig.prompter.clear();

    rig.click(QStringLiteral("cmdDuplica"));

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Warning"));
    QCOMPARE(rig.prompter.last().text, kAccess);
    QCOMPARE(rig.snapshot(), expected);
    // The first required edit keeps the text of the loaded record.
    QCOMPARE(rig.window->text(rig.firstRequiredEdit()), reg == Reg::Deeds ? "Atto 1" : "Documento 1");
    checkDirectoryUntouched(rig);
}

void ArchiveDirectoryTest::search_data() {
    QTest::addColumn<Reg>("reg");
    QTest::newRow("mail") << Reg::Mail;
    QTest::newRow("deeds") << Reg::Deeds;
    QTest::newRow("other") << Reg::Other;
}

// The search shows the access message in a plain message box and stays on its
// criteria with the wait text; the record window is not touched.
void ArchiveDirectoryTest::search() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    makeArchiveDirectory(rig);
    rig.open();
    rig.fillRequired();
    const auto before = rig.snapshot();
    rig.prompter.clear();

    // These flags are filled inside the dialog and checked only after cmdTrova returns.
    bool criteriaShown = false, waitShown = false, listHidden = false, reported = false;
    // The handler runs on the next modal dialog. It reads the widgets while the dialog is still
    // open, then closes it with btnAnnulla, which is what leftOpen checks.
    rig.modal.onNext([&](QDialog* search) {
        // One character in the first criterion gives the search something to look for.
        typeInto(search, rig.description().criteria.first().edit, QStringLiteral("x"));
        click(search, QStringLiteral("btnCerca"));
        // Read right after btnCerca, this proves the message comes during the search and not on
        // closing.
        reported = rig.prompter.count() == 1;
        criteriaShown = child(search, QStringLiteral("panAvvio"))->isVisible();
        listHidden = !child(search, QStringLiteral("panContainer"))->isVisible();
        waitShown = child(search, QStringLiteral("lblAttendere"))->isVisible();
        click(search, QStringLiteral("btnAnnulla"));
    });
    rig.click(QStringLiteral("cmdTrova"));

    QVERIFY(rig.modal.ran());
    QVERIFY(!rig.modal.leftOpen());
    QVERIFY(reported);
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Notice"));
    QCOMPARE(rig.prompter.last().text, kAccess);
    QVERIFY(criteriaShown);
    QVERIFY(listHidden);
    QVERIFY(waitShown);
    QCOMPARE(rig.snapshot(), before);
    checkDirectoryUntouched(rig);
}

void ArchiveDirectoryTest::todoList_data() {
    QTest::addColumn<Reg>("reg");
    QTest::newRow("deeds") << Reg::Deeds;
    QTest::newRow("other") << Reg::Other;
}

// The to-do list opens empty and says nothing.
void ArchiveDirectoryTest::todoList() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    makeArchiveDirectory(rig);
    rig.open();
    rig.prompter.clear();

    // Starting at -1 keeps a handler that never ran from passing as an empty list.
    int rows = -1;
    bool shown = false;
    rig.modal.onNext([&](QDialog* list) {
        shown = list->isVisible();
        rows = child<QListView>(list, QStringLiteral("lstRecords"))->model()->rowCount();
        click(list, QStringLiteral("btnChiudi"));
    });
    rig.click(rig.todoTool());

    QVERIFY(rig.modal.ran());
    QVERIFY(!rig.modal.leftOpen());
    QVERIFY(shown);
    QCOMPARE(rows, 0);
    QCOMPARE(rig.prompter.count(), 0);
    checkDirectoryUntouched(rig);
}

void ArchiveDirectoryTest::exportGrid_data() {
    // Reuses the search rows, so the export is tried on all three registers.
    search_data();
}

// The export window opens with its ten empty design rows and says nothing.
void ArchiveDirectoryTest::exportGrid() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    makeArchiveDirectory(rig);
    rig.open();
    rig.prompter.clear();

    bool blank = false;
    rig.modal.onNext([&](QDialog* exportWindow) {
        blank = tenBlankRows(exportWindow);
        click(exportWindow, QStringLiteral("cmdEsci"));
    });
    rig.click(QStringLiteral("cmdEsporta"));

    QVERIFY(rig.modal.ran());
    QVERIFY(!rig.modal.leftOpen());
    QVERIFY(blank);
    QCOMPARE(rig.prompter.count(), 0);
    checkDirectoryUntouched(rig);
}

// The date-interval summary ends silently and keeps its ten empty rows.
void ArchiveDirectoryTest::summary() {
    RegisterRig rig(Reg::Mail);
    makeArchiveDirectory(rig);
    rig.open();
    rig.prompter.clear();

    bool blank = false;
    // The count is recorded before cmdEsci, which proves the search itself said nothing. The check
    // after the dialog covers the close as well.
    int shownBeforeClose = -1;
    rig.modal.onNext([&](QDialog* summary) {
        // A start date gives cmdTrova an interval to search.
        typeInto(summary, QStringLiteral("txtDataInizio"), QStringLiteral("01/01/2024"));
        click(summary, QStringLiteral("cmdTrova"));
        blank = tenBlankRows(summary);
        shownBeforeClose = rig.prompter.count();
        click(summary, QStringLiteral("cmdEsci"));
    });
    rig.click(QStringLiteral("cmdRiepilogo"));

    QVERIFY(rig.modal.ran());
    QVERIFY(!rig.modal.leftOpen());
    QVERIFY(blank);
    QCOMPARE(shownBeforeClose, 0);
    QCOMPARE(rig.prompter.count(), 0);
    checkDirectoryUntouched(rig);
}

TESSARIN_TEST_MAIN(ArchiveDirectoryTest)
#include "tst_archivedirectory.moc"
