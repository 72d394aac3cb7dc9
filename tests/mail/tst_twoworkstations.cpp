// Two running programs, each with its mail record window on one shared
// program folder, register letters into the same year archive: both press
// "Nuovo", then both press "Salva" at once, round after round, and each
// saves again when told its number was taken. Every letter is stored once
// and no protocol number twice.
#include <QApplication>
#include <QProcess>
#include <QRadioButton>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "MailRig.h"
#include "common/Messages.h"

namespace {

const int kRounds = 8;
const QStringList kWorkstations = {"A", "B"};

QString subject(const QString& workstation, int round) {
    return QStringLiteral("%1-%2").arg(workstation).arg(round, 2, 10, QLatin1Char('0'));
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
        rig.click("cmdNuovo");
        rig.rec<QLineEdit>("txtCategoria")->setText(QStringLiteral("Postazione ") + name);
        rig.rec<QLineEdit>("txtOggetto")->setText(subject(name, round));
        rig.rec<QRadioButton>("optEntrata")->setChecked(true);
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
};

void TwoWorkstationsTest::everyLetterOnceNoNumberTwice() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        QFile settings(dir.filePath("Brenvale.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(kBom + "[Numerazione Protocollo]\nInizio=1\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    }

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

    const RegisterDescription& reg = mailRegister();
    const qint64 records = QFileInfo(dir.filePath("2024.prt")).size() / reg.recordSize;
    QCOMPARE(QFileInfo(dir.filePath("2024.prt")).size(), records * reg.recordSize);
    QCOMPARE(records, qint64(kRounds * kWorkstations.size()));
    Archive archive(dir.filePath("2024.prt"), reg.recordSize);
    QHash<QString, int> nextRound;
    for (qint64 k = 0; k < records; ++k) {
        const Record rec(reg, archive.read());
        // Start 1 plus the records before it, with this year: 1/2024, 2/2024...
        QCOMPARE(rec.text("Numero"), QStringLiteral("%1/2024").arg(k + 1));
        const QString name = rec.text("Categoria").section(' ', 1);
        QVERIFY(kWorkstations.contains(name));
        QCOMPARE(rec.text("Oggetto"), subject(name, nextRound.value(name)));
        nextRound[name]++;
    }
    for (const QString& name : kWorkstations) QCOMPARE(nextRound.value(name), kRounds);
    // Both proposals of a round are made before either save, so one of
    // the two saves of every round finds its number taken.
    QVERIFY2(refusals >= kRounds, qPrintable(QString::number(refusals)));
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--workstation") == 0) return workstationMain(argc, argv);
    QApplication app(argc, argv);
    TwoWorkstationsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twoworkstations.moc"
