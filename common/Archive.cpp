#include "common/Archive.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <vector>

namespace {
[[noreturn]] void fail(const QString& path, const char* what) {
    throw ArchiveError(QStringLiteral("%1: %2 (%3)").arg(path, QString::fromLatin1(what), QString::fromLocal8Bit(strerror(errno))));
}
}  // namespace

Archive::Archive(const QString& path, int recordSize) : m_recordSize(recordSize), m_path(path) {
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3 && m_fd < 0; ++attempt) {
        m_fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (m_fd >= 0) break;
        if (errno != ENOENT) fail(path, "open");
        m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) fail(path, "create");
    }
    if (m_fd < 0) fail(path, "open");
    struct stat st;
    if (::fstat(m_fd, &st) != 0) fail(path, "stat");
    if (S_ISDIR(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        errno = EISDIR;
        fail(path, "open");
    }
}

Archive::~Archive() {
    if (m_fd >= 0) ::close(m_fd);
}

void Archive::close() {
    if (m_fd >= 0 && ::close(m_fd) != 0) {
        m_fd = -1;
        fail(m_path, "close");
    }
    m_fd = -1;
}

qint64 Archive::count() const {
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) fail(m_path, "size");
    return qint64(st.st_size) / m_recordSize;
}

void Archive::seek(qint64 k) {
    if (k < 0) throw ArchiveError(m_path + ": seek before the first record");
    m_position = k;
}

QByteArray Archive::read() {
    QByteArray buffer(m_recordSize, Qt::Uninitialized);
    qint64 done = 0;
    const off_t at = off_t(m_position) * m_recordSize;
    while (done < m_recordSize) {
        ssize_t n = ::pread(m_fd, buffer.data() + done, size_t(m_recordSize - done), at + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(m_path, "read");
        if (n == 0) throw ArchiveError(m_path + ": record no longer whole in the file");
        done += n;
    }
    ++m_position;
    return buffer;
}

void Archive::lock() {
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    while (::fcntl(m_fd, F_SETLKW, &fl) != 0) {
        if (errno == EINTR) continue;
        // Devices and file systems without record locks: write unlocked.
        if (errno == EINVAL || errno == ENOLCK || errno == EBADF || errno == EOPNOTSUPP) return;
        fail(m_path, "lock");
    }
}

void Archive::unlock() {
    struct flock fl = {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    ::fcntl(m_fd, F_SETLK, &fl);
}

qint64 Archive::write(const QByteArray& record) { return writeLocked(record, false); }

qint64 Archive::append(const QByteArray& record) { return writeLocked(record, true); }

qint64 Archive::append(const QByteArray& record, const std::function<bool(qint64)>& admit) {
    return writeLocked(record, true, &admit);
}

qint64 Archive::writeLocked(const QByteArray& record, bool append, const std::function<bool(qint64)>* admit) {
    if (record.size() != m_recordSize) throw ArchiveError(m_path + ": record of the wrong size");
    // Every write holds the lock from sizing to writing, so a record is never
    // written over half of another process's record and an append finds the
    // end as it is now.
    lock();
    struct stat st;
    if (::fstat(m_fd, &st) != 0) {
        const int savedErrno = errno;
        unlock();
        errno = savedErrno;
        fail(m_path, "size");
    }
    const qint64 countNow = qint64(st.st_size) / m_recordSize;
    if (admit && !(*admit)(countNow)) {
        unlock();
        return -1;
    }
    const qint64 slot = append ? countNow : qMin(m_position, countNow);
    // One write of the whole record; a short one is a failure, and whatever
    // reached the file stays there (a partial last record is not counted).
    ssize_t n;
    do {
        n = ::pwrite(m_fd, record.constData(), size_t(m_recordSize), off_t(slot) * m_recordSize);
    } while (n < 0 && errno == EINTR);
    const int savedErrno = errno;
    unlock();
    if (n != m_recordSize) {
        errno = n < 0 ? savedErrno : ENOSPC;
        fail(m_path, "write");
    }
    m_position = slot + 1;
    return slot;
}

void Archive::scan(const std::function<bool(qint64, const char*)>& visit) {
    const qint64 total = count();
    if (scanRange(0, total, visit)) m_position = total;
}

bool Archive::scanRange(qint64 first, qint64 end, const std::function<bool(qint64, const char*)>& visit) const {
    // Blocks of up to 256 KiB, never larger than the range: a block stays in
    // the processor's cache while its records are visited (larger blocks are
    // read no faster, and the visit then waits on memory), and a search of a
    // few records does not clear megabytes first.
    const qint64 perBlock = qMax<qint64>(1, qMin<qint64>(end - first, (256 << 10) / m_recordSize));
    std::vector<char> block(size_t(perBlock * m_recordSize));
    qint64 index = first;
    while (index < end) {
        const qint64 want = qMin(perBlock, end - index);
        const size_t bytes = size_t(want * m_recordSize);
        size_t done = 0;
        while (done < bytes) {
            ssize_t n = ::pread(m_fd, block.data() + done, bytes - done, off_t(index * m_recordSize + qint64(done)));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail(m_path, "read");
            if (n == 0) break;
            done += size_t(n);
        }
        const qint64 whole = qint64(done) / m_recordSize;
        for (qint64 i = 0; i < whole; ++i)
            if (!visit(index + i, block.data() + i * m_recordSize)) return false;
        if (whole < want) throw ArchiveError(m_path + ": record no longer whole in the file");
        index += want;
    }
    return true;
}
