#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

// Raised by every failing archive operation; callers show the archive
// access message in the form their window asks for.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// A register archive: fixed-size records back to back, no header. Opened for
// reading and writing by every operation and closed when the object goes.
class Archive {
public:
    // Opens the file, creating it empty when no file exists at the path. An
    // existing file that cannot be opened is a failure and is never replaced.
    Archive(const QString& path, int recordSize);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    qint64 count() const;  // whole records only: size / record size
    void seek(qint64 k);
    qint64 position() const { return m_position; }
    QByteArray read();     // record at the position; the position moves on
    // Overwrites the record at the position (at or past the end: appends).
    // Returns the record written (0-based); the position moves past it.
    qint64 write(const QByteArray& record);
    // Writes after the last whole record. The slot is taken from the file size
    // under the write lock, not from an earlier count, so two processes
    // appending at once never share a slot.
    qint64 append(const QByteArray& record);
    // The same when `admit`, asked under that one lock with the record count
    // found there, agrees; -1 and nothing written when it does not. No other
    // write can come between its answer and the append.
    qint64 append(const QByteArray& record, const std::function<bool(qint64 count)>& admit);
    void close();

    // Reads every whole record from the first, in large blocks; the visitor
    // returns false to stop early.
    void scan(const std::function<bool(qint64 index, const char* record)>& visit);
    // The same over records first to end - 1, leaving the position alone;
    // false when the visitor stopped. Several threads may scan apart ranges
    // of one archive at once.
    bool scanRange(qint64 first, qint64 end, const std::function<bool(qint64 index, const char* record)>& visit) const;

    int recordSize() const { return m_recordSize; }

private:
    void lock();
    void unlock();
    qint64 writeLocked(const QByteArray& record, bool append, const std::function<bool(qint64)>* admit = nullptr);

    int m_fd = -1;
    int m_recordSize;
    qint64 m_position = 0;
    QString m_path;
};
