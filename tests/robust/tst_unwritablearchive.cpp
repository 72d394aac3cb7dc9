// An archive that the user may read but not write, through the real record
// windows: this program runs itself again as an unprivileged user on a folder
// open to all whose archive is read-only. Saving and browsing both report the
// access message as an error (every operation opens the archive for writing),
// the window keeps its texts and the archive stays byte for byte as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "RegisterRig.h"
#include "platform/Fonts.h"
#include "support/WindowGuard.h"

using namespace robust;

namespace {

const char* const kChildMode = "--child-unwritable";

// Child: saves the required fields, then browses to the first record, and
// writes one line per dialog shown (kind and base64 text) and the outcome.
int childMain(int argc, char** argv) {
    QApplication app(argc, argv);
    fonts::installSubstitutions();
    const Reg reg = Reg(std::atoi(argv[2]));
    RegisterRig rig(reg, QString::fromLocal8Bit(argv[3]));
    rig.open();
    rig.fillRequired();
    const auto before = rig.snapshot();
    rig.prompter.clear();
    rig.click(QStringLiteral("cmdSalva"));
    rig.click(QStringLiteral("cmdPrimo"));
    for (const FakePrompter::Shown& s : rig.prompter.shown)
        std::printf("%s %s\n", kindName(s.kind), s.text.toUtf8().toBase64().constData());
    std::printf("window-kept %d\n", rig.snapshot() == before ? 1 : 0);
    return 0;
}

// Runs the child, as the user nobody when this test runs as root.
QStringList runChild(Reg reg, const QString& folder, bool* ran) {
    QString program = QCoreApplication::applicationFilePath();
    QStringList args = {QString::fromLatin1(kChildMode), QString::number(int(reg)), folder};
    if (::geteuid() == 0) {
        args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + args;
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    *ran = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!*ran) qWarning("%s", p.readAllStandardError().constData());
    return QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class UnwritableArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void saveAndBrowse_data();
    void saveAndBrowse();
};

void UnwritableArchiveTest::saveAndBrowse_data() {
    QTest::addColumn<Reg>("reg");
    QTest::newRow("mail") << Reg::Mail;
    QTest::newRow("deeds") << Reg::Deeds;
    QTest::newRow("other") << Reg::Other;
}

void UnwritableArchiveTest::saveAndBrowse() {
    QFETCH(Reg, reg);
    if (::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is needed to run the windows as an unprivileged user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QString archive = dir.filePath(reg == Reg::Mail ? QStringLiteral("2024.prt") : describe(reg).archiveFile);
    const QByteArray before = records(reg, 2);
    QVERIFY(writeBytes(archive, before));
    QVERIFY(::chmod(QFile::encodeName(archive).constData(), 0444) == 0);

    bool ran = false;
    const QStringList lines = runChild(reg, dir.path(), &ran);
    ::chmod(QFile::encodeName(archive).constData(), 0644);
    QVERIFY(ran);

    const QString access = QString::fromLatin1(kAccess.toUtf8().toBase64());
    QCOMPARE(lines, QStringList({"Error " + access, "Error " + access, "window-kept 1"}));
    QVERIFY(fileBytes(archive) == before);
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildMode) == 0) return childMain(argc, argv);
    QApplication app(argc, argv);
    UnwritableArchiveTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return support::runGuarded(&test, argc, argv);
}

#include "tst_unwritablearchive.moc"
