// An archive cut in the middle of a record by another workstation between two
// operations of the real record windows: browsing the cut record reports and
// keeps the window as it was, a save appends whole at the slot of the whole
// count, and the records before the cut never change.
#include <unistd.h>

#include <QListView>
#include <QtTest>

#include "RegisterRig.h"
#include "platform/Fonts.h"
#include "support/WindowGuard.h"

using namespace robust;

namespace {

bool cut(const QString& path, qint64 size) {
    return ::truncate(QFile::encodeName(path).constData(), size) == 0;
}

}  // namespace

class CutArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void browseOfCutRecord_data();
    void browseOfCutRecord();
    void saveAppendsAtWholeCount_data();
    void saveAppendsAtWholeCount();
    void loadBackOfCutRecord_data();
    void loadBackOfCutRecord();
};

void CutArchiveTest::browseOfCutRecord_data() {
    QTest::addColumn<Reg>("reg");
    QTest::newRow("mail") << Reg::Mail;
    QTest::newRow("deeds") << Reg::Deeds;
    QTest::newRow("other") << Reg::Other;
}

// "Ultimo" shows record 4; the file is then cut inside record 3 and "previous"
// reads it: the access message as an error, the window keeps its texts.
void CutArchiveTest::browseOfCutRecord() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    const int S = rig.description().recordSize;
    QVERIFY(writeBytes(rig.archivePath(), records(reg, 4)));
    rig.open();
    rig.click(QStringLiteral("cmdUltimo"));
    QCOMPARE(rig.position(), QStringLiteral("4"));
    const auto before = rig.snapshot();
    QVERIFY(cut(rig.archivePath(), 2 * S + S / 2));
    const QByteArray cutBytes = fileBytes(rig.archivePath());
    rig.prompter.clear();

    rig.click(QStringLiteral("cmdIndietro"));

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Error"));
    QCOMPARE(rig.prompter.last().text, kAccess);
    QCOMPARE(rig.snapshot(), before);
    QVERIFY(fileBytes(rig.archivePath()) == cutBytes);
}

void CutArchiveTest::saveAppendsAtWholeCount_data() {
    browseOfCutRecord_data();
}

// A new record prepared after "Ultimo" is saved once the file was cut inside
// its third record: it takes the third slot, whole, and the two records
// before the cut stay byte for byte as they were.
void CutArchiveTest::saveAppendsAtWholeCount() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    const RegisterDescription& d = rig.description();
    const int S = d.recordSize;
    const QByteArray three = records(reg, 3);
    QVERIFY(writeBytes(rig.archivePath(), three));
    rig.open();
    rig.click(QStringLiteral("cmdUltimo"));
    QCOMPARE(rig.position(), QStringLiteral("3"));
    rig.click(QStringLiteral("cmdNuovo"));
    QCOMPARE(rig.position(), QString());
    if (reg == Reg::Mail) QCOMPARE(rig.window->text(QStringLiteral("txtNumero")), QStringLiteral("4"));
    rig.fillRequired(QStringLiteral("nuovo"));
    QVERIFY(cut(rig.archivePath(), 2 * S + 1000));
    rig.prompter.clear();

    rig.click(QStringLiteral("cmdSalva"));

    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Information"));
    QCOMPARE(rig.prompter.last().text, kInserted);
    QCOMPARE(rig.position(), QStringLiteral("3"));
    const QByteArray after = fileBytes(rig.archivePath());
    QCOMPARE(after.size(), 3 * S);
    QVERIFY(after.left(2 * S) == three.left(2 * S));
    const Record saved(d, after.mid(2 * S));
    const FieldDef* first = d.fieldForComponent(rig.firstRequiredEdit());
    QVERIFY(first);
    QCOMPARE(saved.text(*first), rig.firstRequiredText(QStringLiteral("nuovo")));
    if (reg == Reg::Mail) {
        QCOMPARE(saved.text(QStringLiteral("Numero")), QStringLiteral("7"));  // typed over the proposed 4
        QCOMPARE(saved.text(QStringLiteral("Tipologia")), QStringLiteral("In entrata"));
    } else {
        QCOMPARE(saved.text(*d.flagField()), QStringLiteral("No"));
    }
}

void CutArchiveTest::loadBackOfCutRecord_data() {
    browseOfCutRecord_data();
}

// The search lists three records; before the double click on the third the
// file is cut inside it: the search window closes, nothing is loaded and
// nothing is said.
void CutArchiveTest::loadBackOfCutRecord() {
    QFETCH(Reg, reg);
    RegisterRig rig(reg);
    const int S = rig.description().recordSize;
    QVERIFY(writeBytes(rig.archivePath(), records(reg, 3)));
    rig.open();
    rig.fillRequired();
    const auto before = rig.snapshot();
    rig.prompter.clear();

    int listed = -1;
    bool chosen = false;
    rig.modal.onNext([&](QDialog* search) {
        click(search, QStringLiteral("btnCerca"));
        auto* list = child<QListView>(search, QStringLiteral("lstRecords"));
        listed = list->model()->rowCount();
        // The third record's line: the only one naming record 3.
        for (int row = 0; row < listed; ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!index.data().toString().contains(QLatin1String(" 3"))) continue;
            chosen = true;
            QVERIFY(cut(rig.archivePath(), 2 * S + S / 2));
            const QPoint at(20, list->visualRect(index).center().y());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            break;
        }
    });
    rig.click(QStringLiteral("cmdTrova"));

    QVERIFY(rig.modal.ran());
    QVERIFY(!rig.modal.leftOpen());
    QCOMPARE(listed, 3);
    QVERIFY(chosen);
    QCOMPARE(rig.prompter.count(), 0);
    QCOMPARE(rig.snapshot(), before);
    QCOMPARE(fileBytes(rig.archivePath()).size(), 2 * S + S / 2);
}

TESSARIN_TEST_MAIN(CutArchiveTest)
#include "tst_cutarchive.moc"
