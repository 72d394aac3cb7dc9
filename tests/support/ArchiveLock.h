#pragma once
// The archive's write lock held by a test, as a writing workstation holds it:
// a POSIX write lock over the whole file (from offset 0, length 0), waited
// for. The lock belongs to this process, so another process that writes the
// archive waits for it. Closing any other descriptor of the same file in
// this process would drop the lock: while it is held, the test reads the
// file through this object only.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

class HeldArchiveLock {
public:
    explicit HeldArchiveLock(const QString& path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0) return;
        struct flock fl = {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        while (::fcntl(m_fd, F_SETLKW, &fl) != 0) {
            if (errno == EINTR) continue;
            release();
            return;
        }
    }
    ~HeldArchiveLock() { release(); }
    HeldArchiveLock(const HeldArchiveLock&) = delete;
    HeldArchiveLock& operator=(const HeldArchiveLock&) = delete;

    bool held() const { return m_fd >= 0; }

    // Writes `bytes` at `offset` with the lock held.
    bool write(qint64 offset, const QByteArray& bytes) {
        return m_fd >= 0 && ::pwrite(m_fd, bytes.constData(), size_t(bytes.size()), off_t(offset)) == bytes.size();
    }
    // Writes `bytes` after the end of the file with the lock held.
    bool append(const QByteArray& bytes) {
        struct stat st;
        return m_fd >= 0 && ::fstat(m_fd, &st) == 0 && write(qint64(st.st_size), bytes);
    }

    void release() {
        if (m_fd < 0) return;
        struct flock fl = {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(m_fd, F_SETLK, &fl);
        ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Whether process `pid` waits for a record lock on the file at `path`: the
// kernel lists a blocked request with an arrow before it, followed by the
// lock's kind, the pid and the file as major:minor:inode.
inline bool waitsForLock(qint64 pid, const QString& path) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() > 6 && words.at(1) == "->" && words.at(5) == QByteArray::number(pid) &&
            words.at(6).split(':').value(2) == QByteArray::number(quint64(st.st_ino)))
            return true;
    }
    return false;
}
