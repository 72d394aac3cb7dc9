/*
 * Wraps the clock, raw POSIX file reads and writes, and the Linux /proc files that the benchmarks
 * time and measure with. The read and write helpers call the system directly with a buffer the
 * caller sizes, and retry calls interrupted by a signal, so the timed work is the kernel's work
 * and the copy. Memory figures come from /proc/self/status and read-byte counts from
 * /proc/self/io, and each of these parses returns -1 when the file cannot be opened or the key is
 * absent. resetPeak() must be called before the work whose peakBytes() is wanted.
 */
#include "bench/Measure.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "common/RecordScan.h"

namespace measure {
namespace {
// Takes the first line that starts with `key`, reads the first word after it and multiplies it by
// `unit`. For example, "VmRSS:   123456 kB" with unit 1024 gives 126418944.
qint64 procField(const char* file, const QByteArray& key, qint64 unit) {
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith(key)) continue;
        const QByteArray value = line.mid(key.size()).trimmed();
        return value.split(' ').first().toLongLong() * unit;
    }
    return -1;
}
}  // namespace

double timeMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QVector<double> values) {
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    // For an odd count the middle value is returned, and for an even count the mean of the two
    // middle ones: {4,1,3,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5. An empty vector gives 0.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

qint64 readSequentially(const QString& path, qsizetype bufferBytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path.toStdString());
    std::vector<char> buffer(static_cast<size_t>(bufferBytes));
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // A read interrupted by a signal is retried. A return of 0 (end of file) or any other
        // error ends the loop, and the total then counts only the bytes actually read.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += n;
    }
    ::close(fd);
    return total;
}

qint64 readInSlices(const QString& path, int recordSize, qsizetype bufferBytes, int* slices) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path.toStdString());
    // Whole records only, so a trailing partial record is left out of the slices: a 10500-byte
    // file of 1000-byte records gives 10 records.
    const qint64 records = qint64(::lseek(fd, 0, SEEK_END)) / recordSize;
    const int n = scan::sliceCount(records, recordSize);
    if (slices) *slices = n;
    // Whole records per block, as the archive scan reads them.
    const qint64 perBlock = qMax<qint64>(1, bufferBytes / recordSize) * recordSize;
    // Atomic because every slice thread adds its own count to it.
    std::atomic<qint64> total{0};
    scan::runSlices(n, [&](int s) {
        std::vector<char> buffer(static_cast<size_t>(perBlock));
        qint64 at = scan::sliceStart(records, s, n) * recordSize;
        const qint64 end = scan::sliceStart(records, s + 1, n) * recordSize;
        qint64 read = 0;
        while (at < end) {
            // pread takes its own offset, so the slice threads share one descriptor without
            // sharing a file position. Each call stops at the slice end.
            const ssize_t got = ::pread(fd, buffer.data(), size_t(qMin(perBlock, end - at)), off_t(at));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            at += got;
            read += got;
        }
        total += read;
    });
    ::close(fd);
    return total;
}

void writeSequentially(const QString& path, const QByteArray& content, qint64 bytes, qsizetype blockBytes) {
    QByteArray block = content.left(blockBytes);
    // Pads the block with spaces up to blockBytes when `content` is shorter, including when it is
    // empty.
    block.append(QByteArray(blockBytes - block.size(), ' '));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw std::runtime_error("cannot create " + path.toStdString());
    for (qint64 at = 0; at < bytes;) {
        // The last write is shortened to the bytes still due, so exactly `bytes` bytes are
        // written.
        const ssize_t n = ::write(fd, block.constData(), size_t(qMin<qint64>(blockBytes, bytes - at)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write " + path.toStdString());
        at += n;
    }
    ::close(fd);
}

void dropFromCache(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void settleWrites() { ::sync(); }

bool dropPageCache() {
    settleWrites();
    const int fd = ::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Returns true only if the single byte was written; failing to open the file (as non-root)
    // returns false earlier.
    const bool dropped = ::write(fd, "3", 1) == 1;
    ::close(fd);
    return dropped;
}

qint64 residentBytes() { return procField("/proc/self/status", "VmRSS:", 1024); }
qint64 peakBytes() { return procField("/proc/self/status", "VmHWM:", 1024); }

bool resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write("5") == 1;
}

qint64 bytesRead() { return procField("/proc/self/io", "rchar:", 1); }

// Decimal megabytes with one decimal: 1234567 bytes gives "1.2 MB".
QString megabytes(qint64 bytes) { return QString::number(double(bytes) / 1e6, 'f', 1) + QStringLiteral(" MB"); }

}  // namespace measure
