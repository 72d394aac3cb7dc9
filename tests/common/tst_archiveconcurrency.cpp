// Several processes appending to and overwriting one archive at the same time:
// every record stays whole and every append finds a slot of its own.
#include <fcntl.h>
#include <unistd.h>

#include <QtTest>
#include <cstring>
#include <memory>

#include "common/Archive.h"
#include "common/Record.h"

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

int main(int argc, char** argv) {
    if (argc == 5 && (std::strcmp(argv[1], "--append") == 0 || std::strcmp(argv[1], "--overwrite") == 0))
        return childMain(argv);
    QCoreApplication app(argc, argv);
    ArchiveConcurrencyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archiveconcurrency.moc"
