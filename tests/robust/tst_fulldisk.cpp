// A full disk through the real windows: an archive and an export file that
// are links to /dev/full, which opens but takes no byte. The save reports the
// access message as an error, the export its failure message in a plain box
// without the second question, and the windows stay as they were.
#include <QtTest>

#include "RegisterRig.h"
#include "platform/Fonts.h"
#include "support/WindowGuard.h"

using namespace robust;

namespace {

// Returns false when there is no /dev/full or the link cannot be made; callers then skip the test.
// Writes to /dev/full fail for lack of space while opening it succeeds.
bool linkToFullDevice(const QString& path) {
    return QFileInfo(QStringLiteral("/dev/full")).exists() && QFile::link(QStringLiteral("/dev/full"), path);
}

// A path that is still a link to /dev/full shows the program neither replaced nor removed the file
// it failed to write.
void checkLinkUntouched(const QString& path) {
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/full"));
}

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void save_data();
    void save();
    void exportFile_data();
    void exportFile();
};

void FullDiskTest::save_data() {
    QTest::addColumn<Reg>("reg");
    QTest::newRow("mail") << Reg::Mail;
    QTest::newRow("deeds") << Reg::Deeds;
    QTest::newRow("other") << Reg::Other;
}

void FullDiskTest::save() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    if (!linkToFullDevice(rig.archivePath())) QSKIP("no /dev/full on this system");
    rig.open();
    rig.fillRequired();
    const auto before = rig.snapshot();
    // Clearing here makes the counts below cover only the save click.
    rig.prompter.clear();

    rig.click(QStringLiteral("cmdSalva"));

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Error"));
    QCOMPARE(rig.prompter.last().text, kAccess);
    QCOMPARE(rig.snapshot(), before);
    // An empty position means the failed save shows no record as saved.
    QCOMPARE(rig.position(), QString());
    checkLinkUntouched(rig.archivePath());
}

void FullDiskTest::exportFile_data() {
    QTest::addColumn<Reg>("reg");
    QTest::addColumn<QString>("tool");  // record window button opening the window that exports
    QTest::newRow("mail export") << Reg::Mail << "cmdEsporta";
    QTest::newRow("mail summary") << Reg::Mail << "cmdRiepilogo";
    QTest::newRow("deeds export") << Reg::Deeds << "cmdEsporta";
    QTest::newRow("other export") << Reg::Other << "cmdEsporta";
}

void FullDiskTest::exportFile() {
    QFETCH(Reg, reg);
    QFETCH(QString, tool);
    RegisterRig rig(reg);
    // The export reads this two-record archive, and the last check proves the failed export left
    // these bytes unchanged.
    const QByteArray archive = records(reg, 2);
    QVERIFY(writeBytes(rig.archivePath(), archive));
    if (!linkToFullDevice(rig.exportPath())) QSKIP("no /dev/full on this system");
    rig.open();
    rig.prompter.clear();

    QList<FakePrompter::Shown> whileOpen;
    bool stayedOpen = false;
    // The export window is modal, so rig.click(tool) returns only after it closes; the dialogs and
    // visibility are captured inside, while it is still open.
    rig.modal.onNext([&](QDialog* window) {
        // The summary window needs a start date and a search before it has rows to export.
        if (tool == QLatin1String("cmdRiepilogo")) {
            typeInto(window, QStringLiteral("txtDataInizio"), QStringLiteral("01/01/2024"));
            click(window, QStringLiteral("cmdTrova"));
        }
        click(window, QStringLiteral("cmdEsporta"));
        whileOpen = rig.prompter.shown;
        stayedOpen = window->isVisible();
        click(window, QStringLiteral("cmdEsci"));
    });
    rig.click(tool);

    QVERIFY(rig.modal.ran());
    QVERIFY(!rig.modal.leftOpen());
    QVERIFY(stayedOpen);
    // Only the export question and then the failure notice appear; the question about opening the
    // file never comes.
    QCOMPARE(whileOpen.size(), 2);
    QCOMPARE(kindText(whileOpen[0].kind), QStringLiteral("Question"));
    QCOMPARE(whileOpen[0].text, kExportAsk);
    QCOMPARE(kindText(whileOpen[1].kind), QStringLiteral("Notice"));
    QCOMPARE(whileOpen[1].text, kExportFailed);
    // Closing the window adds no dialog after the two.
    QCOMPARE(rig.prompter.count(), 2);
    QVERIFY(rig.prompter.opened.isEmpty());
    checkLinkUntouched(rig.exportPath());
    QVERIFY(fileBytes(rig.archivePath()) == archive);
}

TESSARIN_TEST_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
