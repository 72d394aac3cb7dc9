// Several processes appending to and overwriting one archive at the same time:
// every record stays whole and every append finds a slot of its own; an
// append admitted by the record count is decided under the write lock.
#include <fcntl.h>
#include <unistd.h>

#include <QtTest>
#include <cstring>
#include <cstdlib>
#include <memory>

#include "common/Archive.h"
#include "common/Record.h"
#include "support/ArchiveLock.h"

namespace {

const RegisterDescription& reg() { return mailRegister(); }

QString key(const QString& tag, int seq) { return QStringLiteral("%1-%2").arg(tag).arg(seq, 4, 10, QLatin1Char('0')); }

// Every field filled to its capacity with the writer's key, so a record made
// of pieces of two writes cannot pass for a whole one.
QString fieldText(const QString& k, int capacity) {
    return QString(k + '|').repeated(capacity / (k.size() + 1) + 1).left(capacity);
}

QByteArray makeRecord(const QString& k) {
    Record rec(reg());
    for (const FieldDef& f : reg().fields) rec.setText(f, fieldText(k, f.capacity));
    return rec.bytes();
}

// The key of a whole record, or an empty text for a torn one.
QString wholeKey(const QByteArray& bytes) {
    const Record rec(reg(), bytes);
    const QString k = rec.text(reg().fields.first()).section('|', 0, 0);
    for (const FieldDef& f : reg().fields)
        if (rec.text(f) != fieldText(k, f.capacity)) return QString();
    return k;
}

// Child process: --append <path> <tag> <n> or --overwrite <path> <tag> <n>.
int childMain(char** argv) {
    const QString path = QString::fromLocal8Bit(argv[2]);
    const QString tag = QString::fromLocal8Bit(argv[3]);
    const int n = std::atoi(argv[4]);
    const bool append = std::strcmp(argv[1], "--append") == 0;
    try {
        for (int seq = 0; seq < n; ++seq) {
            Archive archive(path, reg().recordSize);
            if (append) {
                archive.append(makeRecord(key(tag, seq)));
            } else {
                archive.seek(0);
                archive.write(makeRecord(key(tag, seq)));
            }
            archive.close();
        }
    } catch (const ArchiveError&) {
        return 3;
    }
    return 0;
}

// Child process: --admit <path> <count>: appends one record only when the
// archive holds <count> records; exits 0 when stored, 4 when refused.
int admitMain(char** argv) {
    const qint64 expected = std::atoll(argv[3]);
    try {
        Archive archive(QString::fromLocal8Bit(argv[2]), reg().recordSize);
        const qint64 slot =
            archive.append(makeRecord(key("C", 0)), [expected](qint64 count) { return count == expected; });
        archive.close();
        return slot < 0 ? 4 : 0;
    } catch (const ArchiveError&) {
        return 3;
    }
}

// Reads record 0 under a shared lock, which a writer holding its exclusive
// lock for the whole write never lets see half a record.
QByteArray readFirstLocked(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return QByteArray();
    struct flock fl = {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    QByteArray bytes(reg().recordSize, '\0');
    ssize_t n = -1;
    if (::fcntl(fd, F_SETLKW, &fl) == 0) {
        n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
        fl.l_type = F_UNLCK;
        ::fcntl(fd, F_SETLK, &fl);
    }
    ::close(fd);
    return n == bytes.size() ? bytes : QByteArray();
}

}  // namespace

class ArchiveConcurrencyTest : public QObject {
    Q_OBJECT
private slots:
    void appendersAndOverwriter();
    void admittedAppend_data();
    void admittedAppend();
    void admissionDecidedUnderTheLock_data();
    void admissionDecidedUnderTheLock();
};

void ArchiveConcurrencyTest::appendersAndOverwriter() {
    const QStringList appenders = {"A", "B", "C", "D", "E", "F"};
    const int perAppender = 200;
    const int overwrites = 300;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("2024.prt");
    {
        Archive archive(path, reg().recordSize);
        archive.append(makeRecord(key("S", 0)));  // record 0, which the overwriter replaces
    }

    std::vector<std::unique_ptr<QProcess>> children;
    auto start = [&](const QString& mode, const QString& tag, int n) {
        children.push_back(std::make_unique<QProcess>());
        children.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        children.back()->start(QCoreApplication::applicationFilePath(), {mode, path, tag, QString::number(n)});
    };
    start("--overwrite", "W", overwrites);
    for (const QString& tag : appenders) start("--append", tag, perAppender);
    for (auto& c : children) QVERIFY2(c->waitForStarted(), qPrintable(c->errorString()));

    // While the writers run, record 0 is always one whole record of one writer.
    int samples = 0;
    QDeadlineTimer deadline(240000);
    auto running = [&] {
        for (auto& c : children)
            if (c->state() != QProcess::NotRunning) return true;
        return false;
    };
    while (running() && !deadline.hasExpired()) {
        const QString k = wholeKey(readFirstLocked(path));
        QVERIFY2(k.startsWith("S-") || k.startsWith("W-"), qPrintable("record 0 read as '" + k + "'"));
        ++samples;
        for (auto& c : children) c->waitForFinished(1);
    }
    QVERIFY(!deadline.hasExpired());
    for (auto& c : children) {
        QCOMPARE(c->exitStatus(), QProcess::NormalExit);
        QCOMPARE(c->exitCode(), 0);
    }
    QVERIFY(samples > 0);

    const qint64 expected = 1 + appenders.size() * perAppender;
    QCOMPARE(QFileInfo(path).size(), expected * reg().recordSize);

    Archive archive(path, reg().recordSize);
    QCOMPARE(archive.count(), expected);
    QHash<QString, int> nextSeq;  // one process appends in order, so its records do too
    QSet<QString> seen;
    archive.scan([&](qint64 index, const char* bytes) {
        const QString k = wholeKey(QByteArray(bytes, reg().recordSize));
        if (index == 0) {
            [&] { QCOMPARE(k, key("W", overwrites - 1)); }();
            return true;
        }
        [&] {
            QVERIFY2(!k.isEmpty(), qPrintable(QStringLiteral("record %1 is torn").arg(index)));
            QVERIFY2(!seen.contains(k), qPrintable(k + " appears twice"));
            const QString tag = k.section('-', 0, 0);
            QVERIFY(appenders.contains(tag));
            QCOMPARE(k, key(tag, nextSeq.value(tag)));
        }();
        seen.insert(k);
        nextSeq[k.section('-', 0, 0)]++;
        return !QTest::currentTestFailed();
    });
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(seen.size(), appenders.size() * perAppender);
    for (const QString& tag : appenders) QCOMPARE(nextSeq.value(tag), perAppender);
}

void ArchiveConcurrencyTest::admittedAppend_data() {
    QTest::addColumn<int>("meanwhile");  // records another handle appends after the count was taken
    QTest::addColumn<bool>("stored");
    QTest::newRow("count still current") << 0 << true;
    QTest::newRow("one appended meanwhile") << 1 << false;
    QTest::newRow("three appended meanwhile") << 3 << false;
}

// The count taken before is compared with the count found under the lock;
// a refused append writes nothing and leaves the lock to others.
void ArchiveConcurrencyTest::admittedAppend() {
    QFETCH(int, meanwhile);
    QFETCH(bool, stored);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("2024.prt");
    {
        Archive first(path, reg().recordSize);
        first.append(makeRecord(key("S", 0)));
        first.append(makeRecord(key("S", 1)));
    }

    Archive mine(path, reg().recordSize);
    const qint64 counted = mine.count();
    QCOMPARE(counted, 2);
    {
        Archive other(path, reg().recordSize);
        for (int i = 0; i < meanwhile; ++i) other.append(makeRecord(key("O", i)));
        other.close();
    }
    qint64 seen = -1;
    const qint64 slot = mine.append(makeRecord(key("M", 0)), [&](qint64 count) {
        seen = count;
        return count == counted;
    });
    QCOMPARE(seen, 2 + meanwhile);
    QCOMPARE(slot, stored ? 2 : -1);
    const qint64 total = 2 + meanwhile + (stored ? 1 : 0);
    QCOMPARE(QFileInfo(path).size(), total * reg().recordSize);

    // Another process appends while this handle is still open: the refusal
    // has let go of the lock.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--append", path, "X", "1"});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    mine.close();

    QStringList keys;
    Archive archive(path, reg().recordSize);
    archive.scan([&](qint64, const char* bytes) {
        keys << wholeKey(QByteArray(bytes, reg().recordSize));
        return true;
    });
    QStringList expected = {key("S", 0), key("S", 1)};
    for (int i = 0; i < meanwhile; ++i) expected << key("O", i);
    if (stored) expected << key("M", 0);
    expected << key("X", 0);
    QCOMPARE(keys, expected);
}

void ArchiveConcurrencyTest::admissionDecidedUnderTheLock_data() {
    QTest::addColumn<int>("admitAt");  // the record count the child admits its append at
    QTest::addColumn<int>("exitCode");
    QTest::newRow("counted before the other append: refused") << 1 << 4;
    QTest::newRow("counted after the other append: stored") << 2 << 0;
}

// This process holds the lock while a child asks to append; only once the
// child waits for the lock is a record appended and the lock released. The
// child's count is the one after that record, so its answer cannot have
// been given before the lock was its own.
void ArchiveConcurrencyTest::admissionDecidedUnderTheLock() {
    QFETCH(int, admitAt);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("2024.prt");
    {
        Archive archive(path, reg().recordSize);
        archive.append(makeRecord(key("S", 0)));
    }

    HeldArchiveLock lock(path);
    QVERIFY(lock.held());

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--admit", path, QString::number(admitAt)});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QDeadlineTimer deadline(60000);
    while (!waitsForLock(child.processId(), path) && child.state() == QProcess::Running && !deadline.hasExpired())
        child.waitForFinished(1);
    QVERIFY2(waitsForLock(child.processId(), path), "the child never waited for the lock");

    QVERIFY(lock.write(reg().recordSize, makeRecord(key("P", 0))));
    lock.release();

    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    const qint64 total = exitCode == 0 ? 3 : 2;
    QCOMPARE(QFileInfo(path).size(), total * reg().recordSize);
    Archive archive(path, reg().recordSize);
    archive.seek(1);
    QCOMPARE(wholeKey(archive.read()), key("P", 0));
    if (total == 3) QCOMPARE(wholeKey(archive.read()), key("C", 0));
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--admit") == 0) return admitMain(argv);
    if (argc == 5 && (std::strcmp(argv[1], "--append") == 0 || std::strcmp(argv[1], "--overwrite") == 0))
        return childMain(argv);
    QCoreApplication app(argc, argv);
    ArchiveConcurrencyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archiveconcurrency.moc"
