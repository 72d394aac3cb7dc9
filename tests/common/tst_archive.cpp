// Register archive access: creation, counting, appending over a trailing
// piece, block-wise scanning and every failure surfacing as ArchiveError.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>
#include <cstring>

#include "common/Archive.h"
#include "common/Record.h"

namespace {

const RegisterDescription& reg() { return mailRegister(); }
// The record size of the mail register, which every archive in these tests is opened with.
int S() { return reg().recordSize; }

// Numero and Desc03 make each record distinct, and the tests read them back to tell which record a
// slot holds.
QByteArray numbered(qint64 i) {
    Record rec(reg());
    rec.setText("Numero", QString::number(i));
    rec.setText("Desc03", QStringLiteral("record %1").arg(i));
    return rec.bytes();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // An unreadable file gives an empty array, which matches none of the record bytes it is
    // compared with.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // True only when the whole array was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Child process: --child-count <path>, --child-append <path> or
// --child-append-limited <path> <file size limit>. Exit code 0 on success,
// 3 on ArchiveError.
int childMain(int argc, char** argv) {
    const QString mode = QString::fromLatin1(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == "--child-append-limited" && argc == 4) {
        // Past the limit the kernel refuses or shortens the write instead of
        // killing the process.
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is an absolute file size: the test passes the size of the records already
        // there plus the room it allows.
        const rlim_t limit = rlim_t(std::atoll(argv[3]));
        const struct rlimit rl = {limit, limit};
        // Exit code 5 keeps a failed setrlimit apart from both success (0) and ArchiveError (3).
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) return 5;
    }
    try {
        Archive archive(path, S());
        // The count mode only opens the archive and counts it; the other modes append record 99.
        if (mode == "--child-count")
            archive.count();
        else
            archive.append(numbered(99));
        archive.close();
    } catch (const ArchiveError&) {
        return 3;
    }
    return 0;
}

// Runs this test program as a child; as the unprivileged user "nobody" when
// asked and the test runs as root.
int runChild(const QStringList& args, bool unprivileged) {
    QString program = QCoreApplication::applicationFilePath();
    QStringList all = args;
    // The user is switched only when the test runs as root, since root passes file permission
    // checks and the read-only cases would not fail.
    if (unprivileged && ::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        const QString runuser = QStandardPaths::findExecutable("runuser");
        if (!setpriv.isEmpty()) {
            all = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + args;
            program = setpriv;
        } else {
            all = QStringList{"-u", "nobody", "--", program} + args;
            // When neither tool exists, canDropPrivileges has already made the caller skip.
            program = runuser;
        }
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, all);
    // A timeout, crash or kill gives -1, which matches no expected exit code.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

bool canDropPrivileges() {
    return ::geteuid() != 0 || !QStandardPaths::findExecutable("setpriv").isEmpty() ||
           !QStandardPaths::findExecutable("runuser").isEmpty();
}

}  // namespace

class ArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void missingArchiveIsCreatedEmpty();
    void trailingPieceIsNotCountedAndOverwritten();
    void overwriteInPlace();
    void directoryIsNeverReplaced();
    void shrinkingFileFailsRead();
    void fullDiskFails();
    void refusedWriteNeverCutsTheFile_data();
    void refusedWriteNeverCutsTheFile();
    void unwritableArchive_data();
    void unwritableArchive();
    void scanReadsEveryRecordInOrder();

private:
    // Shared by the tests; each test uses a file name of its own inside it.
    QTemporaryDir m_dir;
};

void ArchiveTest::missingArchiveIsCreatedEmpty() {
    const QString path = m_dir.filePath("2031.prt");
    QVERIFY(!QFileInfo::exists(path));
    Archive archive(path, S());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(archive.count(), 0);
    QCOMPARE(archive.position(), 0);
}

void ArchiveTest::trailingPieceIsNotCountedAndOverwritten() {
    const QString path = m_dir.filePath("trailing.pro");
    // Two whole records followed by a 100-byte trailing piece, shorter than a record.
    const QByteArray before = numbered(0) + numbered(1) + QByteArray(100, '\x7F');
    QVERIFY(writeFile(path, before));

    Archive archive(path, S());
    // The trailing piece is not counted; the append takes slot 2 and leaves the position just
    // after it, at 3.
    QCOMPARE(archive.count(), 2);
    QCOMPARE(archive.append(numbered(2)), 2);
    QCOMPARE(archive.position(), 3);
    archive.close();

    const QByteArray after = fileBytes(path);
    // The file ends at exactly three records, so the new record overwrote the piece rather than
    // landing after it.
    QCOMPARE(after.size(), 3 * S());
    QVERIFY(after.left(2 * S()) == before.left(2 * S()));
    QVERIFY(after.mid(2 * S()) == numbered(2));

    Archive again(path, S());
    again.seek(2);
    QCOMPARE(Record(reg(), again.read()).text("Desc03"), QStringLiteral("record 2"));
    QCOMPARE(again.position(), 3);
}

void ArchiveTest::overwriteInPlace() {
    const QString path = m_dir.filePath("overwrite.pro");
    QVERIFY(writeFile(path, numbered(0) + numbered(1) + numbered(2)));
    Archive archive(path, S());
    archive.seek(1);
    // write returns the slot it wrote and moves the position on by one.
    QCOMPARE(archive.write(numbered(7)), 1);
    QCOMPARE(archive.position(), 2);
    archive.close();
    QVERIFY(fileBytes(path) == numbered(0) + numbered(7) + numbered(2));
}

void ArchiveTest::directoryIsNeverReplaced() {
    const QString path = m_dir.filePath("Atti.pro");
    QVERIFY(QDir().mkpath(path));
    QVERIFY(writeFile(path + "/inside", "kept"));
    // Opening a directory must throw and leave the directory and its contents in place.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, Archive archive(path, S()));
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(fileBytes(path + "/inside"), QByteArray("kept"));
}

void ArchiveTest::shrinkingFileFailsRead() {
    const QString path = m_dir.filePath("shrink.pro");
    QVERIFY(writeFile(path, numbered(0) + numbered(1) + numbered(2)));
    Archive archive(path, S());
    QCOMPARE(archive.count(), 3);
    // The file is cut behind the open handle to one record plus 10 bytes. Record 1 is then only 10
    // bytes long, so reading it throws, while record 0 still reads whole.
    QVERIFY(::truncate(QFile::encodeName(path).constData(), S() + 10) == 0);
    archive.seek(1);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.read());
    archive.seek(0);
    QCOMPARE(Record(reg(), archive.read()).text("Numero"), QStringLiteral("0"));
}

void ArchiveTest::fullDiskFails() {
    if (!QFileInfo("/dev/full").exists()) QSKIP("no /dev/full");
    const QString path = m_dir.filePath("2032.prt");
    // The archive is a symlink to /dev/full: opening and counting work, but every write fails for
    // lack of space.
    QVERIFY(QFile::link("/dev/full", path));
    {
        Archive archive(path, S());
        QCOMPARE(archive.count(), 0);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.append(numbered(0)));
        archive.seek(0);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.write(numbered(0)));
    }
    // The failed writes must leave the link itself in place, not a regular file.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/full"));
}

void ArchiveTest::refusedWriteNeverCutsTheFile_data() {
    QTest::addColumn<int>("room");  // bytes the file may still grow by
    QTest::newRow("no room at all") << 0;
    QTest::newRow("short write") << 1000;
}

void ArchiveTest::refusedWriteNeverCutsTheFile() {
    QFETCH(int, room);
    const QString path = m_dir.filePath(QStringLiteral("limited%1.pro").arg(room));
    const QByteArray before = numbered(0) + numbered(1);
    QVERIFY(writeFile(path, before));

    // The child is capped at the two existing records plus `room`, so its append must fail with
    // exit code 3. With room 1000, a shortened write leaves 1000 bytes on disk.
    QCOMPARE(runChild({"--child-append-limited", path, QString::number(2 * S() + room)}, false), 3);
    const QByteArray after = fileBytes(path);
    QCOMPARE(after.size(), 2 * S() + room);  // whatever reached the disk stays, nothing is cut
    QVERIFY(after.left(2 * S()) == before);

    // The broken piece is not a record; the next append writes over it.
    Archive archive(path, S());
    // The partial piece is not counted, so the append takes slot 2 and the file ends as exactly
    // three whole records.
    QCOMPARE(archive.count(), 2);
    QCOMPARE(archive.append(numbered(2)), 2);
    archive.close();
    QVERIFY(fileBytes(path) == before + numbered(2));
}

void ArchiveTest::unwritableArchive_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("writable file, append") << "--child-append" << false << false << true << 0;
    // A count on a read-only file fails as well as an append, so opening the archive needs write
    // access.
    QTest::newRow("read-only file, count") << "--child-count" << true << false << true << 3;
    QTest::newRow("read-only file, append") << "--child-append" << true << false << true << 3;
    // Creating a missing archive in a read-only folder must fail without leaving any file behind.
    QTest::newRow("missing file in read-only folder") << "--child-count" << false << true << false << 3;
}

void ArchiveTest::unwritableArchive() {
    QFETCH(QString, mode);
    QFETCH(bool, readOnlyFile);
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, exists);
    QFETCH(int, exitCode);
    if (!canDropPrivileges()) QSKIP("neither setpriv nor runuser is available");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 0777 lets the unprivileged child create files in the folder, and 0555 stops it.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), readOnlyFolder ? 0555 : 0777) == 0);
    const QString path = dir.filePath("Altri_Documenti.pro");
    const QByteArray before = numbered(0) + numbered(1);
    if (exists) {
        QVERIFY(writeFile(path, before));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), readOnlyFile ? 0444 : 0666) == 0);
    }

    // The child runs as another user so that the permission bits set above apply to it.
    QCOMPARE(runChild({mode, path}, true), exitCode);
    if (!exists) {
        QVERIFY(!QFileInfo::exists(path));
    } else if (exitCode != 0) {
        QVERIFY(fileBytes(path) == before);
    } else {
        QCOMPARE(QFileInfo(path).size(), 3 * S());
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

void ArchiveTest::scanReadsEveryRecordInOrder() {
    // perBlock is the number of whole records in 4 MiB. total covers two full blocks plus 37
    // records, so the scan crosses block borders and ends in a partial block.
    const qint64 perBlock = (4 << 20) / S();
    const qint64 total = 2 * perBlock + 37;
    const QString path = m_dir.filePath("scan.pro");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (qint64 i = 0; i < total; ++i) QCOMPARE(f.write(numbered(i)), qint64(S()));
        f.write(QByteArray(S() - 1, 'x'));  // a trailing piece is no record
    }

    Archive archive(path, S());
    qint64 expected = 0;
    bool inOrder = true;
    // The callback returns false at the first mismatch; that stops the scan early and leaves
    // expected below total.
    archive.scan([&](qint64 index, const char* bytes) {
        const Record rec(reg(), QByteArray(bytes, S()));
        inOrder = inOrder && index == expected && rec.text("Numero") == QString::number(expected) &&
                  rec.text("Desc03") == QStringLiteral("record %1").arg(expected);
        ++expected;
        return inOrder;
    });
    QVERIFY(inOrder);
    QCOMPARE(expected, total);

    qint64 visited = 0;
    archive.scan([&](qint64 index, const char*) {
        ++visited;
        // Indexes 0 to perBlock+4 return true and index perBlock+5 returns false, so the scan
        // stops inside the second block after perBlock+6 calls.
        return index < perBlock + 5;
    });
    QCOMPARE(visited, perBlock + 6);

    // The file shrinks while the first block is being visited.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.scan([&](qint64 index, const char*) {
        // At the first record the file is cut to perBlock+3 records plus 10 bytes, and the scan
        // must throw on reaching the cut data. If the truncate fails, returning false stops the
        // scan with no exception, and the check fails.
        if (index == 0) return ::truncate(QFile::encodeName(path).constData(), (perBlock + 3) * S() + 10) == 0;
        return true;
    }));
}

int main(int argc, char** argv) {
    // A child run is recognised by a first argument starting with --child- followed by at least a
    // path. It is dispatched before any Qt application object is created.
    if (argc >= 3 && std::strncmp(argv[1], "--child-", 8) == 0) return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    ArchiveTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archive.moc"
