// Two running programs, each with its mail record window on one shared
// program folder, register letters into the same year archive: both press
// "Nuovo", then both press "Salva" at once, round after round, and each
// saves again when told its number was taken. Every letter is stored once
// and no protocol number twice. And a save that has to wait for the archive
// while another workstation stores a letter under the same number finds,
// once it may write, that its number was taken.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "MailRig.h"
#include "common/Messages.h"
#include "support/ArchiveLock.h"
#include "support/ExpectedTexts.h"
#include "support/WindowGuard.h"

namespace {

const int kRounds = 8;
const QStringList kWorkstations = {"A", "B"};

QString subject(const QString& workstation, int round) {
    return QStringLiteral("%1-%2").arg(workstation).arg(round, 2, 10, QLatin1Char('0'));
}

// "Nuovo", then the letter's required fields.
void newLetter(MailRig& rig, const QString& workstation, const QString& subject) {
    rig.click("cmdNuovo");
    rig.rec<QLineEdit>("txtCategoria")->setText(QStringLiteral("Postazione ") + workstation);
    rig.rec<QLineEdit>("txtOggetto")->setText(subject);
    rig.rec<QRadioButton>("optEntrata")->setChecked(true);
}

// Child process: --workstation <folder> <name>. Prints "ready" once its
// record is filled after "Nuovo", waits for a line on its input, saves
// until the record is stored, and ends with "done <refusals>".
int workstationMain(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString name = QString::fromLocal8Bit(argv[3]);
    MailRig rig(QString::fromLocal8Bit(argv[2]));
    rig.openYear("2024");
    int refusals = 0;
    for (int round = 0; round < kRounds; ++round) {
        newLetter(rig, name, subject(name, round));
        std::cout << "ready" << std::endl;
        std::string go;
        if (!std::getline(std::cin, go)) return 2;
        for (;;) {
            rig.prompter.clear();
            rig.click("cmdSalva");
            if (rig.prompter.count() != 1) return 3;
            if (rig.prompter.last().kind == FakePrompter::Kind::Information) break;
            if (rig.prompter.last().kind != FakePrompter::Kind::Warning || ++refusals > 100 * kRounds) return 4;
        }
    }
    std::cout << "done " << refusals << std::endl;
    return 0;
}

// Child process: --save-once <folder>. Prints "proposed <number>" once its
// letter is filled after "Nuovo", waits for a line on its input, presses
// "Salva" once and prints what the window then shows as one JSON line.
int saveOnceMain(int argc, char** argv) {
    QApplication app(argc, argv);
    MailRig rig(QString::fromLocal8Bit(argv[2]));
    rig.openYear("2024");
    newLetter(rig, QStringLiteral("B"), QStringLiteral("lettera in attesa"));
    std::cout << "proposed " << rig.text("txtNumero").toStdString() << std::endl;
    std::string go;
    if (!std::getline(std::cin, go)) return 2;
    rig.prompter.clear();
    rig.click("cmdSalva");
    QJsonArray shown;
    for (const FakePrompter::Shown& s : rig.prompter.shown)
        shown.append(QJsonObject{{"kind", kindName(s.kind)}, {"text", s.text}});
    const QWidget* focus = rig.record->focusWidget();
    const QJsonObject report{{"shown", shown},
                             {"txtNumero", rig.text("txtNumero")},
                             {"txtOggetto", rig.text("txtOggetto")},
                             {"lblPosizione", rig.text("lblPosizione")},
                             {"focus", focus ? focus->objectName() : QString()}};
    std::cout << QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    return 0;
}

// The next line the child prints, or an empty text when none comes.
QString nextLine(QProcess& child) {
    QDeadlineTimer deadline(60000);
    while (!child.canReadLine() && !deadline.hasExpired())
        if (!child.waitForReadyRead(1000) && child.state() != QProcess::Running) break;
    return QString::fromLocal8Bit(child.readLine()).trimmed();
}

}  // namespace

class TwoWorkstationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyLetterOnceNoNumberTwice();
    void saveWaitingForTheArchiveFindsNumberTaken();
};

// Numbering from 1 with the year after the number: 1/2024, 2/2024...
void writeNumbering(const QTemporaryDir& dir) {
    QFile settings(dir.filePath("Brenvale.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(kBom + "[Numerazione Protocollo]\nInizio=1\nIndicazione Anno Solare=S\xC3\xAC\n\n");
}

void TwoWorkstationsTest::everyLetterOnceNoNumberTwice() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeNumbering(dir);

    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& name : kWorkstations) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        children.back()->start(QCoreApplication::applicationFilePath(), {"--workstation", dir.path(), name});
    }
    for (auto& c : children) QVERIFY2(c->waitForStarted(), qPrintable(c->errorString()));

    for (int round = 0; round < kRounds; ++round) {
        for (auto& c : children) QCOMPARE(nextLine(*c), QStringLiteral("ready"));
        for (auto& c : children) c->write("go\n");
    }
    int refusals = 0;
    for (auto& c : children) {
        const QString done = nextLine(*c);
        QVERIFY2(done.startsWith("done "), qPrintable(done));
        refusals += done.mid(5).toInt();
        QVERIFY(c->waitForFinished(60000));
        QCOMPARE(c->exitStatus(), QProcess::NormalExit);
        QCOMPARE(c->exitCode(), 0);
    }

    // The archive read byte by byte: records of 3403 bytes, the number's
    // length byte at offset 0, the category's at 151, the subject's at 323.
    QFile file(dir.filePath("2024.prt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size() % 3403, 0);
    const qint64 records = bytes.size() / 3403;
    QCOMPARE(records, qint64(kRounds * kWorkstations.size()));
    auto field = [&](qint64 record, int offset) {
        const qint64 at = record * 3403 + offset;
        return QString::fromLatin1(bytes.mid(at + 1, quint8(bytes.at(at))));
    };
    QHash<QString, int> nextRound;
    for (qint64 k = 0; k < records; ++k) {
        // Start 1 plus the records before it, with this year: 1/2024, 2/2024...
        QCOMPARE(field(k, 0), QStringLiteral("%1/2024").arg(k + 1));
        const QString name = field(k, 151).section(' ', 1);
        QVERIFY(kWorkstations.contains(name));
        QCOMPARE(field(k, 323), subject(name, nextRound.value(name)));
        nextRound[name]++;
    }
    for (const QString& name : kWorkstations) QCOMPARE(nextRound.value(name), kRounds);
    // Both proposals of a round are made before either save, so one of
    // the two saves of every round finds its number taken.
    QVERIFY2(refusals >= kRounds, qPrintable(QString::number(refusals)));
}

// This process holds the archive's lock, as a workstation storing a letter
// does, while the other workstation presses "Salva" on the number it was
// proposed before; only once that save waits for the lock is the letter
// written under that number and the lock released. The save may count the
// records only under the lock: counted any earlier, it stores its letter
// under the number just taken.
void TwoWorkstationsTest::saveWaitingForTheArchiveFindsNumberTaken() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeNumbering(dir);
    const QString archive = dir.filePath("2024.prt");
    fixtures::appendRecords(archive, mailRegister(), {{{"Numero", "1/2024"}}, {{"Numero", "2/2024"}}});
    const int size = 3403;
    QCOMPARE(QFileInfo(archive).size(), 2 * size);

    QProcess saver;
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start(QCoreApplication::applicationFilePath(), {"--save-once", dir.path()});
    QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
    QCOMPARE(nextLine(saver), QStringLiteral("proposed 3/2024"));

    HeldArchiveLock lock(archive);
    QVERIFY(lock.held());
    saver.write("save\n");
    QDeadlineTimer deadline(120000);
    while (!waitsForLock(saver.processId(), archive) && saver.state() == QProcess::Running && !deadline.hasExpired())
        saver.waitForFinished(5);
    QVERIFY2(waitsForLock(saver.processId(), archive), "the save never waited for the archive");

    Record other(mailRegister());
    other.setText("Numero", "3/2024");
    other.setText("Oggetto", "altra postazione");
    const QByteArray otherBytes = other.bytes();
    QCOMPARE(otherBytes.size(), size);
    QVERIFY(lock.append(otherBytes));
    lock.release();

    const QString line = nextLine(saver);
    QVERIFY(saver.waitForFinished(120000));
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0);
    const QJsonObject report = QJsonDocument::fromJson(line.toUtf8()).object();
    QVERIFY2(!report.isEmpty(), qPrintable(line));

    // Nothing stored: the first two letters and the other workstation's.
    QFile file(archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 3 * size);
    QCOMPARE(bytes.mid(0, 7), QByteArray(1, char(6)) + "1/2024");
    QCOMPARE(bytes.mid(size, 7), QByteArray(1, char(6)) + "2/2024");
    QCOMPARE(bytes.mid(2 * size), otherBytes);

    const QJsonArray shown = report.value("shown").toArray();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0)["kind"].toString(), QStringLiteral("Warning"));
    QCOMPARE(shown.at(0)["text"].toString(), expected::kNumberTaken);
    QCOMPARE(report.value("txtNumero").toString(), QStringLiteral("4/2024"));
    QCOMPARE(report.value("focus").toString(), QStringLiteral("txtNumero"));
    QCOMPARE(report.value("lblPosizione").toString(), QString());
    QCOMPARE(report.value("txtOggetto").toString(), QStringLiteral("lettera in attesa"));
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--workstation") == 0) return workstationMain(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--save-once") == 0) return saveOnceMain(argc, argv);
    QApplication app(argc, argv);
    TwoWorkstationsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return support::runGuarded(&test, argc, argv);
}

#include "tst_twoworkstations.moc"
